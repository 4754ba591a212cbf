// save_view under a failure part way: info.dat stays whole, no temporary file is left,
// the user is told, and the viewer keeps what was typed.
#include <gtest/gtest.h>

#include "app/info_viewer.h"
#include "app/startup.h"
#include "base/save_question.h"
#include "support/disk_faults.h"
#include "support/fixtures.h"
#include "toolkit/driver.h"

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
                ui_set_text(ui_find_field(view_window, "VIEW_TEXT"), text);
            },
        .rewrite = [&] { save_view(nullptr, &event, EVENT_SELECT); },
        .message = "Could not open file for writing.",
    });
}

// Save in the question asked on closing the viewer: a save that fails leaves the viewer
// open with the text typed, so nothing is lost.
TEST(save_faults, a_failed_save_on_closing_keeps_the_viewer_and_its_text) {
    copy_game_tables();
    ASSERT_FALSE(start_program().has_value());
    ui_event event{EVENT_SELECT};
    const std::string typed = "Notes typed and not yet saved.\n";
    expect_rewrite_survives({
        .path = "info.dat",
        .prepare =
            [&] {
                write_file("info.dat", "The old notes, kept whole.\n");
                run_view(nullptr, &event, EVENT_SELECT);
                std::string text;
                for (int line = 0; line < 1000; ++line)
                    text += typed;
                ui_set_text(ui_find_field(view_window, "VIEW_TEXT"), text);
            },
        .rewrite =
            [&] {
                close_view(nullptr, &event, EVENT_SELECT);
                ui_window* question = ui_find_shown_window("SAVE_WINDOW");
                ASSERT_NE(question, nullptr);
                ui_click(ui_find_button(question, "answer_save", answer_save_changes));
                EXPECT_TRUE(ui_window_shown(view_window));
                EXPECT_EQ(
                    ui_get_text(ui_find_field(view_window, "VIEW_TEXT")).substr(0, typed.size()),
                    typed);
            },
        .message = "Could not open file for writing.",
    });
}
