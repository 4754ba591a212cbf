// The main routine of every unit test executable: the C locale, the off-screen display,
// and for each test a fresh temporary working directory and the program's global state
// reset, so no test sees what another left behind.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "app/state_reset.h"
#include "support/fresh_directory.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    setenv("LC_ALL", "C", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::setlocale(LC_ALL, "C");
    testing::InitGoogleTest(&argc, argv);
    ui_use_temporary_settings();
    ui_open_display(argc, argv);
    // The windows come from the build's TQ.DAT whatever the working directory.
    ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    testing::UnitTest::GetInstance()->listeners().Append(
        new fresh_directory_listener(reset_program_state, reset_program_state));
    return RUN_ALL_TESTS();
}
