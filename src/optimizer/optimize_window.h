// The optimizer window and its alternatives window: the callbacks of their buttons and
// the operations that read the fields, run the search or the tweak, and fill the
// results, ranges and overview. The work itself is in search.h, results.h and overview.h.
#pragma once

#include "optimizer/optimizer_state.h"

// Reads the base stats of the window, searches, and shows the result, the ties and the
// overview in it.
void get_optimize(ui_window* window);
// Reads the window's result stats back and recomputes its ranges and overview for them.
void get_tweak(ui_window* window);
// Writes the window's seven result fields, and its six skill ranges from the totals.
void set_optimize(ui_window* window, const stat_values& stats, const skill_values& totals);
// Builds the overview of the stats and their skill totals into the window's OVERVIEW.
void set_overview(ui_window* window, const stat_values& stats, const skill_values& totals);

int show_optimize(ui_object* object, ui_event* event, int code);
int do_optimize(ui_object* object, ui_event* event, int code);
int do_tweak(ui_object* object, ui_event* event, int code);
int done_optimize(ui_object* object, ui_event* event, int code);
int opt_alt_ok(ui_object* object, ui_event* event, int code);
