// Start-up and button presses for the unit tests.
#include "support/program.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "support/fixtures.h"

void start_with_game_tables() {
    copy_game_tables();
    ASSERT_FALSE(start_program().has_value()) << "start-up ended the program";
}

void press(ui_callback callback, ui_object* object) {
    ui_event event{EVENT_SELECT};
    callback(object, &event, EVENT_SELECT);
}
