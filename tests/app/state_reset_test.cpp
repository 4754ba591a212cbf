// The reset between two runs in one process: a run that quit leaves the next one a loop
// that runs, and nothing it left queued or on the screen.
//
// The two tests run in this order within the executable; the second checks what the
// first left behind.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/callbacks.h"
#include "support/program.h"
#include "toolkit/driver.h"

TEST(state_reset, a_run_that_quits_and_leaves_a_click_queued) {
    start_with_game_tables();
    ui_click(ui_find_button(app.main_window, "run_quit", std::nullopt));
    ASSERT_EQ(ui_loop_end_code(), EVENT_EXIT);
    // Queued after the end: the next run must not be the one to handle it.
    ui_post_exit(nullptr);
    ui_set_busy_cursor(true);
}

TEST(state_reset, the_next_run_starts_with_a_loop_that_runs) {
    EXPECT_EQ(ui_loop_end_code(), std::nullopt);
    EXPECT_FALSE(ui_busy_cursor());
    EXPECT_TRUE(ui_shown_window_names().empty());
    start_with_game_tables();
    ui_run_pending();
    EXPECT_EQ(ui_loop_end_code(), std::nullopt) << "the exit left queued ended this run";
    EXPECT_EQ(ui_shown_window_names(), std::vector<std::string>{"TQ_WINDOW"});
}
