// The optimizer window and its alternatives window: the callbacks of their buttons and
// the operations that read the fields, run the search or the tweak, and fill the
// results, ranges and overview. The work itself is in search.h, results.h and overview.h.
#pragma once

#include "optimizer/optimizer_state.h"
#include "toolkit/toolkit.h"

// Reads the base stats, searches, and shows the result, the ties and the overview.
void get_optimize();
// Reads the result stats back and recomputes the ranges and the overview for them.
void get_tweak();
// Writes the seven result fields and the six skill ranges (from result_skill_totals).
void set_optimize(const stat_values& stats);
// Builds the overview of the stats and result_skill_totals into OVERVIEW.
void set_overview(const stat_values& stats);

int show_optimize(ui_object* object, ui_event* event, int code);
int do_optimize(ui_object* object, ui_event* event, int code);
int do_tweak(ui_object* object, ui_event* event, int code);
int done_optimize(ui_object* object, ui_event* event, int code);
int opt_alt_ok(ui_object* object, ui_event* event, int code);
