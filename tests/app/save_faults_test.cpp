// Saving info.dat under a failure part way: info.dat stays whole, no temporary file is
// left, the failure says so, and the viewer keeps what was typed.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/info_viewer.h"
#include "app/startup.h"
#include "base/errors.h"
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

// Save in the question asked on closing the viewer: a save that fails is reported with
// its detail, and the viewer stays open with the text typed, so nothing is lost.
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
                ui_set_text(ui_find_field(app.view_window, "VIEW_TEXT"), text);
            },
        .rewrite = [&]() -> result {
            close_view(nullptr, &event, EVENT_SELECT);
            ui_window* question = ui_find_shown_window("SAVE_WINDOW");
            EXPECT_NE(question, nullptr);
            if (question == nullptr)
                return {};
            ui_click(ui_find_button(question, "answer_save", answer_save_changes));
            // Saved (the rewrite went on under another name): the viewer has closed.
            if (last_error_message().empty()) {
                EXPECT_FALSE(ui_window_shown(app.view_window));
                return {};
            }
            EXPECT_TRUE(ui_window_shown(app.view_window));
            EXPECT_TRUE(
                ui_get_text(ui_find_field(app.view_window, "VIEW_TEXT")).starts_with(typed));
            failure shown{error_state.code, last_error_message(), last_error_detail()};
            // Handed to the harness as the outcome; the report itself was the screen's.
            reset_error_state();
            return shown;
        },
        .message = "Could not open file for writing.",
    });
}
