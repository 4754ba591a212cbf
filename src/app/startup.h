// The program's start-up and main routine.
#pragma once

#include <optional>

#include "toolkit/toolkit.h"

// Removes the temporary files and the roster copy that a rewrite killed part way left in
// the game folder and in warriors/. Done only when no other copy of the program holds
// the folder, since those files would be its own work in progress.
void clean_game_folder();

// Start-up, in this order: every subsystem's state as at its reset (the modes and
// the error code 0, the empty roster, the blank entry), the leftovers of a killed
// rewrite removed, the game tables, the error
// window, the fixed-pitch font, the main window shown.
// Returns the exit status when start-up itself ends the program (the error window could
// not be loaded); otherwise nothing, and the event loop is to run.
std::optional<int> start_program();

// The whole program: display, start-up, event loop. Returns the exit status.
int run_program(int argc, char** argv);
