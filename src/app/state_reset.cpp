// One reset per subsystem, lowest layer first.
#include "app/state_reset.h"

#include "app/app_state.h"
#include "base/errors.h"
#include "base/save_question.h"
#include "base/status_line.h"
#include "optimizer/optimizer_state.h"
#include "roster/roster.h"
#include "roster/roster_state.h"
#include "tables/game_tables.h"
#include "warrior/warrior_state.h"

// Hands the toolkit the addresses of the program's window pointers, then puts each subsystem back
// to its starting state, the toolkit first and the application last. Because addresses are passed
// rather than windows, a pointer may be null now and filled later.
void keep_window_handles() {
    ui_window** handles[] = {
        &app.main_window,
        &app.view_window,
        &error_state.window,
        &roster_screen.warrior_window,
        &roster_screen.list_window,
        &warrior_screen.personal_window,
        &warrior_screen.stat_window,
        &warrior_screen.history_window,
        &warrior_screen.dialog_window,
        &optimizer.optimize_window,
    };
    for (ui_window** handle : handles)
        ui_keep_window_handle(handle);
}

void reset_program_state() {
    // This runs before the resets, so error_state.window still has its old value here;
    // reset_error_state makes it null.
    keep_window_handles();
    ui_reset_toolkit();
    reset_error_state();
    reset_save_question();
    reset_status_line();
    reset_game_tables();
    reset_roster_state();
    reset_warrior_state();
    reset_optimizer_state();
    reset_app_state();
}
