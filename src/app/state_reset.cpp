// One reset per subsystem, called in turn.
#include "app/state_reset.h"

#include "app/info_viewer.h"
#include "app/startup.h"
#include "base/errors.h"
#include "optimizer/optimizer_state.h"
#include "roster/listing.h"
#include "roster/roster_callbacks.h"
#include "roster/warrior_window.h"
#include "tables/game_tables.h"
#include "tables/lookups.h"
#include "warrior/chooser.h"
#include "warrior/history_screen.h"
#include "warrior/personal_screen.h"
#include "warrior/stat_screen.h"
#include "warrior/warrior_detail.h"

void keep_window_handles() {
    ui_window** handles[] = {&main_window,   &error_window,    &view_window, &warrior_window,
                             &list_window,   &personal_window, &stat_window, &history_window,
                             &dialog_window, &optimize_window};
    for (ui_window** handle : handles)
        ui_keep_window_handle(handle);
}

void reset_program_state() {
    keep_window_handles();
    reset_error_state();
    reset_info_viewer();
    main_window = nullptr;
    reset_roster_state();
    reset_listing_state();
    reset_print_export_state();
    reset_warrior_window_state();
    reset_game_tables();
    reset_lookups();
    reset_optimizer_state();
    reset_warrior_state();
    reset_personal_state();
    reset_chooser_state();
    reset_stat_screen();
    reset_history_screen();
}
