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

#include "base/result.h"
#include "toolkit/toolkit.h"

// The state of error reporting; reset_error_state puts it back as it is at start-up.
struct error_report_state {
    // The error window ERROR_WINDOW, loaded once at start-up and reused for every message.
    ui_window* window = nullptr;
    // The code given to the last report_error call; 0 at start-up.
    unsigned short code = 0;
    // The message and the detail reported last: the detail says what failed and why,
    // where the operation knew it (result.h); the tests read both.
    std::string last_message;
    std::string last_detail;
    // Reports made before the error window exists, each on a line of its own: at
    // start-up several game tables may be missing, and the player should learn of every
    // one. Their details are held the same way.
    std::string held_messages;
    std::string held_details;
};
extern error_report_state error_state;

// Shows the message in the error window's ERROR_STRING, word for word. The window opens
// over the window the person was working in, modal to the program, with the focus on
// its button.
void report_error(unsigned short code, std::string_view message);
// As above, with the failure's detail in ERROR_DETAIL below the message: what it was
// about and why ("warriors/Grim.txt: Permission denied"), or what to do.
void report_error(const failure& failed);
// Reports the failure the result holds; nothing for success. Returns whether the result
// was ok, so a callback can stop where its operation failed.
bool report_if_failed(const result& outcome);
// As above, with what the player can do next on a line of its own after the detail.
bool report_if_failed(const result& outcome, std::string_view advice);

// Loads a fresh copy of the window named by its resource name ("TQ.DAT~LIST_WINDOW"); when
// it cannot be loaded, reports `message` with code 1 (acknowledging it ends the program)
// and gives null.
ui_window* load_window_or_report(std::string_view resource, std::string_view message);

// Loads the error window and shows the messages held from before it existed. Returns
// false when the window cannot be loaded; the held messages then go to standard error.
bool load_error_window();

// The message shown last (or held), for tests.
const std::string& last_error_message();
// The detail of the failure reported last; empty when the last report had none. The
// reports held from before the error window existed give their details one a line.
const std::string& last_error_detail();

// Callbacks: acknowledge the error window; end the program.
int ok_error(ui_object* object, ui_event* event, int code);
int run_quit(ui_object* object, ui_event* event, int code);

void reset_error_state();
