// The state of start-up's own windows: the main window and the info viewer.
#pragma once

#include "toolkit/toolkit.h"

struct app_state {
    // The main window TQ_WINDOW, loaded once at start-up.
    ui_window* main_window = nullptr;
    // The viewer window loaded last; save_view and done_view act on it.
    ui_window* view_window = nullptr;
};
extern app_state app;

// Puts the state back as it is before start-up.
void reset_app_state();
