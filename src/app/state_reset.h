// Puts every subsystem's state back as it is before start-up: start_program begins with
// it, and every test runs from it.
#pragma once

void reset_program_state();

// Keeps the program's handle of each kind of window (main, error, viewer, record,
// listing, personal, win/loss, fight history, chooser, optimizer) with the toolkit, so
// that the window one of them points at is never destroyed under it; every other window
// goes once it is off the screen.
void keep_window_handles();
