// Saving info.dat under a failure part way: info.dat stays whole, no temporary file is
// left and the failure says so.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/info_viewer.h"
#include "app/startup.h"
#include "support/disk_faults.h"
#include "support/fixtures.h"

TEST(save_faults, save_view_leaves_info_dat_whole) {
    copy_game_tables();
    ASSERT_FALSE(start_program().has_value());
    ui_event event{EVENT_SELECT};
    expect_rewrite_survives({
        .path = "info.dat",
        .prepare =
            [&] {
                write_file("info.dat", "The old notes, kept whole.\n");
                run_view(nullptr, &event, EVENT_SELECT);
                // Longer than the room the small disk leaves.
                std::string text;
                for (int line = 0; line < 1000; ++line)
                    text += "A new line of notes that will not fit on the disk.\n";
                ui_set_text(ui_find_field(app.view_window, "VIEW_TEXT"), text);
            },
        // What save_view writes; that it reports the failure is info_viewer_test's.
        .rewrite =
            [&] {
                return write_info_text("info.dat",
                                       ui_get_text(ui_find_field(app.view_window, "VIEW_TEXT")));
            },
        .message = "Could not open file for writing.",
    });
}
