// Leaving the program by Quit: a screen that holds unsaved edits (the personal screen
// with its win/loss and history screens, the info viewer) is asked about first with
// "Save changes to <what>?", one at a time, and the program ends once none is left.
// Cancel keeps the program running.
#pragma once

#include "toolkit/toolkit.h"

// The callback of the main window's Quit button (the action run_quit).
int quit_program(ui_object* object, ui_event* event, int code);
