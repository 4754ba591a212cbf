// One reset per subsystem, lowest layer first.
#include "app/state_reset.h"

#include "app/app_state.h"
#include "base/errors.h"
#include "optimizer/optimizer_state.h"
#include "roster/roster.h"
#include "tables/game_tables.h"
#include "warrior/warrior_state.h"

void reset_program_state() {
    reset_error_state();
    reset_game_tables();
    reset_roster_state();
    reset_warrior_state();
    reset_optimizer_state();
    reset_app_state();
}
