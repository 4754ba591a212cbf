// Starting the real program inside a unit test and pressing its buttons from code.
#pragma once

#include "toolkit/toolkit.h"

// Copies the game tables of data/ into the working directory and runs the program's
// start-up, which must leave it running (a failure is reported to the test).
void start_with_game_tables();

// Calls a callback as a press of its button does: with the select code.
void press(ui_callback callback, ui_object* object = nullptr);
