// The state of the roster's screens: the windows last loaded and what they are doing.
// reset_roster_state (roster.h) puts it back as it is at start-up, with the roster.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "roster/modes.h"

// Named here, not included: the state is plain data and needs no window.
struct ui_window;

// What a listing window shows: its entries, their order and shares (listing_window.cpp).
struct shown_listing;
// What a sightings window shows (sightings.h).
struct sighting_rows;

struct roster_screen_state {
    // The most recently loaded warrior window; null until the first one is opened.
    ui_window* warrior_window = nullptr;
    // The most recently built listing window; null until the first listing.
    ui_window* list_window = nullptr;
    // What the warrior window is doing.
    warrior_window_mode warrior_mode = mode_idle;
    // What the file-name window is asked for: nothing until the listing asks for a print
    // or an export, or the main window for an import.
    ask_window_mode ask_mode = ask_nothing;
    // The listing windows on the screen and what each shows; a window taken off the
    // screen lets its entries go at the next listing.
    std::map<ui_window*, std::shared_ptr<shown_listing>> listings;
    // The print or export waiting for the answer of REPLACE_WINDOW: the file's name and
    // the mode (ask_nothing when none waits).
    std::string pending_name;
    ask_window_mode pending_mode = ask_nothing;
    // The sightings windows on the screen and the rows each shows; a window taken off the
    // screen lets its rows go when the next one opens.
    std::map<ui_window*, std::shared_ptr<sighting_rows>> sightings;
    // The roster file named for an import, waiting for the answer of IMPORT_WINDOW.
    std::string pending_import;
    // The window of the Undo button (the main window), which is enabled while a rewrite
    // of tqd.dat can be undone; null in the tests that have none.
    ui_window* undo_window = nullptr;
};
extern roster_screen_state roster_screen;
