// The main routine of the core's unit tests (the build without windows): the C locale,
// and for each test a fresh temporary working directory, removed after it, and the
// core's global state reset (the game tables, the roster, the warrior screens' state with
// the current record, the optimizer's totals).
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <random>
#include <string>

#include "optimizer/optimizer_state.h"
#include "roster/roster.h"
#include "tables/game_tables.h"
#include "warrior/warrior_state.h"

namespace {

void reset_core_state() {
    reset_game_tables();
    reset_roster_state();
    reset_warrior_state();
    reset_optimizer_state();
}

class fresh_directory_listener : public testing::EmptyTestEventListener {
    std::filesystem::path origin_;
    std::filesystem::path directory_;

    void OnTestStart(const testing::TestInfo& info) override {
        origin_ = std::filesystem::current_path();
        std::random_device random;
        directory_ =
            std::filesystem::temp_directory_path() /
            ("tq-test-" + std::string(info.name()).substr(0, 40) + "-" + std::to_string(random()));
        std::filesystem::create_directories(directory_);
        std::filesystem::current_path(directory_);
        reset_core_state();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        reset_core_state();
        std::filesystem::current_path(origin_);
        std::error_code ignored;
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(directory_, ignored);
    }
};

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new fresh_directory_listener);
    return RUN_ALL_TESTS();
}
