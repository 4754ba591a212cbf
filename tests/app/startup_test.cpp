// Start-up, the error window and the callbacks' convention, on real off-screen windows.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/callbacks.h"
#include "app/startup.h"
#include "base/errors.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "toolkit/driver.h"

// Both reports land in the same error window, and the second replaces the text and the code of the
// first. The codes rise from 0 to 1 here and fall in the next test, so keeping the first or the
// highest code would fail one of the two.
TEST(error_window, the_code_of_the_last_report_decides_what_acknowledging_does) {
    start_with_game_tables();
    report_error(0, "first");
    report_error(1, "second");
    ui_object* text = ui_find_field(error_state.window, "ERROR_STRING");
    EXPECT_EQ(ui_get_text(text), "second");
    ui_event event{EVENT_SELECT};
    // ok_error is called directly, with no event loop. It asks for the end of the program by
    // rewriting the type of the event it was handed.
    ok_error(nullptr, &event, EVENT_SELECT);
    EXPECT_EQ(event.type, EVENT_EXIT) << "code 1 last: acknowledging ends the program";
    EXPECT_TRUE(ui_window_shown(error_state.window));
}

TEST(error_window, a_code_0_report_last_only_closes_the_window) {
    start_with_game_tables();
    report_error(1, "first");
    report_error(0, "second");
    ui_event event{EVENT_SELECT};
    ok_error(nullptr, &event, EVENT_SELECT);
    EXPECT_EQ(event.type, EVENT_SELECT);
    EXPECT_FALSE(ui_window_shown(error_state.window));
    EXPECT_TRUE(ui_window_shown(app.main_window));
}

TEST(callbacks, every_bound_callback_called_with_another_code_returns_it_and_does_nothing) {
    start_with_game_tables();
    // With an error window up, a callback that acted on a wrong code, such as ok_error closing it,
    // would show in the checks after the loop.
    report_error(1, "shown");
    for (const callback_entry& entry : callback_table) {
        // An entry may have a name and no function; calling it would crash the test.
        if (entry.function == nullptr)
            continue;
        // EVENT_SELECT is left out, being the code that callbacks act on.
        for (int code : {0, EVENT_EXIT, EVENT_NO_WINDOW, EVENT_REDISPLAY}) {
            ui_event event{code};
            EXPECT_EQ(entry.function(nullptr, &event, code), code) << entry.name;
            EXPECT_EQ(event.type, code) << entry.name;
        }
    }
    EXPECT_TRUE(ui_window_shown(error_state.window));
    EXPECT_EQ(last_error_message(), "shown");
    EXPECT_FALSE(ui_busy_cursor());
}

TEST(start_program, shows_every_missing_table_at_once_and_keeps_their_details) {
    copy_game_tables();
    std::filesystem::remove("stats.dat");
    std::filesystem::remove("stylesk.dat");
    ASSERT_FALSE(start_program().has_value());
    EXPECT_EQ(ui_get_text(ui_find_field(error_state.window, "ERROR_STRING")),
              "Error 105 - Could not open 'stats.dat' for reading\n"
              "Error 105 - Could not open 'stylesk.dat' for reading");
    // Code 1 means that acknowledging this window ends the program.
    EXPECT_EQ(error_state.code, 1);
    EXPECT_EQ(last_error_detail(), "stats.dat: No such file or directory\n"
                                   "stylesk.dat: No such file or directory");
}
