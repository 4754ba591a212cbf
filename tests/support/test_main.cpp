// The main routine of every unit test executable: the C locale, the off-screen display,
// and for each test a fresh temporary working directory and the program's global state
// reset, so no test sees what another left behind.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/state_reset.h"
#include "toolkit/driver.h"
#include "toolkit/toolkit.h"

namespace {

// Takes every window off the screen, so a window a test showed is not counted by the next
// test of the same executable.
void remove_shown_windows() {
    for (const std::string& name : ui_shown_window_names())
        while (ui_window* window = ui_latest_shown_window(name))
            ui_remove_window(window);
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
        reset_program_state();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        remove_shown_windows();
        reset_program_state();
        std::filesystem::current_path(origin_);
        std::error_code ignored;
        std::filesystem::permissions(directory_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(directory_, ignored);
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("LC_ALL", "C", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    ui_open_display(argc, argv);
    // The windows come from the build's TQ.DAT whatever the working directory.
    ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    testing::UnitTest::GetInstance()->listeners().Append(new fresh_directory_listener);
    return RUN_ALL_TESTS();
}
