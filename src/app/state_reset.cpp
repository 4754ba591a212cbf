// One reset per subsystem, called in turn.
#include "app/state_reset.h"

#include "app/info_viewer.h"
#include "app/startup.h"
#include "base/errors.h"
#include "optimizer/optimizer_state.h"
#include "roster/listing.h"
#include "roster/warrior_window.h"
#include "tables/game_tables.h"
#include "tables/lookups.h"
#include "warrior/chooser.h"
#include "warrior/history_screen.h"
#include "warrior/personal_screen.h"
#include "warrior/stat_screen.h"
#include "warrior/warrior_detail.h"

void reset_program_state() {
    reset_error_state();
    reset_info_viewer();
    main_window = nullptr;
    reset_roster_state();
    reset_listing_state();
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
