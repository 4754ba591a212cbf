// The warrior record window WARRIOR_WINDOW: one roster_entry in eleven fields, used to
// add records, to give the criteria of a search or a listing, and to step through the
// entries a load placed in the roster, as roster_screen.warrior_mode says (roster_state.h).
//
// This file fills the window and reads it back; the buttons' callbacks are in
// roster_callbacks.h. It does not read or write the roster file
// itself: that is roster_file.h.
#pragma once

#include "roster/modes.h"
#include "roster/roster.h"
#include "toolkit/toolkit.h"

// Loads a fresh WARRIOR_WINDOW into roster_screen.warrior_window and shows it.
void open_warrior_window();
// Copies the eleven fields of roster_screen.warrior_window into the entry (each at most 255
// characters). False, after reporting it, when no warrior window is held.
bool get_params(roster_entry& entry);
// Fills the eleven fields of roster_screen.warrior_window from current_entry, loading a window
// first if none is held; does not show it. Nothing is filled when current_entry is not on an entry
// or on blank_entry.
void set_params();
// Shows the outcome of a load or of a step through the roster, by roster_screen.warrior_mode: the
// entry in the warrior window (mode_browse) or the listing (mode_listing); at the end of
// the roster the window is removed. The busy cursor is back to normal afterwards.
void show_current(ui_object* object);
// Loads the roster with the criteria under the busy cursor and shows the first entry
// found (shown_mode mode_browse) or the listing (mode_listing); when nothing is found,
// or tqd.dat cannot be read (which is reported), the task ends in mode_idle.
void load_and_show(const roster_entry& criteria, warrior_window_mode shown_mode);
// load_and_show as a search does it: the first entry found in the warrior window.
void show_search_result(const roster_entry& criteria);
