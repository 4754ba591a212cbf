// Start-up, the error window and the callbacks' convention, on real off-screen windows.
#include <gtest/gtest.h>

#include "app/callbacks.h"
#include "app/startup.h"
#include "base/errors.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "toolkit/driver.h"

TEST(error_window, the_code_of_the_last_report_decides_what_acknowledging_does) {
    start_with_game_tables();
    report_error(0, "first");
    report_error(1, "second");
    ui_object* text = ui_find_field(error_window, "ERROR_STRING");
    EXPECT_EQ(ui_get_text(text), "second");
    ui_event event{EVENT_SELECT};
    ok_error(nullptr, &event, EVENT_SELECT);
    EXPECT_EQ(event.type, EVENT_EXIT) << "code 1 last: acknowledging ends the program";
    EXPECT_TRUE(ui_window_shown(error_window));
}

TEST(error_window, a_code_0_report_last_only_closes_the_window) {
    start_with_game_tables();
    report_error(1, "first");
    report_error(0, "second");
    ui_event event{EVENT_SELECT};
    ok_error(nullptr, &event, EVENT_SELECT);
    EXPECT_EQ(event.type, EVENT_SELECT);
    EXPECT_FALSE(ui_window_shown(error_window));
    EXPECT_TRUE(ui_window_shown(main_window));
}

TEST(callbacks, every_bound_callback_called_with_another_code_returns_it_and_does_nothing) {
    start_with_game_tables();
    report_error(1, "shown");
    for (const callback_entry& entry : callback_table) {
        if (entry.function == nullptr)
            continue;
        for (int code : {0, EVENT_EXIT, EVENT_NO_WINDOW, EVENT_REDISPLAY}) {
            ui_event event{code};
            EXPECT_EQ(entry.function(nullptr, &event, code), code) << entry.name;
            EXPECT_EQ(event.type, code) << entry.name;
        }
    }
    EXPECT_TRUE(ui_window_shown(error_window));
    EXPECT_EQ(last_error_message(), "shown");
    EXPECT_FALSE(ui_busy_cursor());
}
