// Error reporting through the error window, and the two callbacks that end the program.
//
// report_error shows a message; the code decides what acknowledging it does: 0 closes
// the error window and the program goes on, any other code ends the program. A report
// made before the error window exists (while the roster and the game tables are set up
// at start-up) is held and shown as soon as the window is loaded; several such reports
// are shown together, one a line, with the code of the last.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

// The error window ERROR_WINDOW, loaded once at start-up and reused for every message.
extern ui_window* error_window;
// The code given to the last report_error call; 0 at start-up.
extern unsigned short error_code;

void report_error(unsigned short code, std::string_view message);

// Loads the error window and shows the messages held from before it existed. Returns
// false when the window cannot be loaded; the held messages then go to standard error.
bool load_error_window();

// The message shown last (or held), for tests.
const std::string& last_error_message();

// Callbacks: acknowledge the error window; end the program.
int ok_error(ui_object* object, ui_event* event, int code);
int run_quit(ui_object* object, ui_event* event, int code);

void reset_error_state();
