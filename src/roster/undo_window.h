// Undoing the last rewrite of tqd.dat from the main window: its button "Undo last roster
// change", enabled while a rewrite is kept, and UNDO_WINDOW, the question asked when
// warriors were added to tqd.dat since that rewrite. The work is roster_undo.h's.
#pragma once

struct ui_window;

// The window whose Undo button follows the kept copy (start-up gives the main window);
// enables or greys the button at once.
void watch_roster_undo(ui_window* main_window);
// Enables the Undo button while a rewrite of tqd.dat is kept, greys it otherwise: after
// every delete, purge, import and undo.
void show_undo_state();
