// The main routine of the core's unit tests (the build without windows): the C locale,
// and for each test a fresh temporary working directory, removed after it, and the
// core's global state reset (the game tables, the roster, the warrior screens' state with
// the current record, the optimizer's totals).
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "optimizer/optimizer_state.h"
#include "roster/roster.h"
#include "support/fresh_directory.h"
#include "tables/game_tables.h"
#include "warrior/warrior_state.h"

namespace {

void reset_core_state() {
    reset_game_tables();
    reset_roster_state();
    reset_warrior_state();
    reset_optimizer_state();
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(
        new fresh_directory_listener(reset_core_state, reset_core_state));
    return RUN_ALL_TESTS();
}
