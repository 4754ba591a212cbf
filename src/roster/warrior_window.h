// The warrior record window WARRIOR_WINDOW: one roster_entry in eleven fields, used to
// add records, to give the criteria of a search or a listing, and to step through the
// entries a load placed in the roster, as warrior_mode says (modes.h).
//
// This file fills the window and reads it back; the buttons' callbacks are in
// roster_callbacks.h. It does not read or write the roster file
// itself: that is roster_file.h.
#pragma once

#include "roster/roster.h"
#include "toolkit/toolkit.h"

// The most recently loaded warrior window; null until the first one is opened.
extern ui_window* warrior_window;

// Loads a fresh WARRIOR_WINDOW into warrior_window and shows it.
void open_warrior_window();
// Copies the eleven fields of warrior_window into the entry (each at most 255
// characters). False, after reporting it, when no warrior window is held.
bool get_params(roster_entry& entry);
// Fills the eleven fields of warrior_window from current_entry, loading a window first
// if none is held; does not show it. Nothing is filled when current_entry is not on an
// entry or on blank_entry.
void set_params();
// Shows the outcome of a load or of a step through the roster, by warrior_mode: the
// entry in the warrior window (mode_browse) or the listing (mode_listing); at the end of
// the roster the window is removed. The busy cursor is back to normal afterwards.
void show_current(ui_object* object);

void reset_warrior_window_state();
