// The optimizer's state for the whole run: the skill totals of the stats its result
// fields show, and the handle of its window.
#pragma once

#include <array>

#include "tables/game_tables.h"
#include "tables/lookups.h"

// Named here, not included: the search and the overview need no window.
struct ui_window;

// Seven stat values in stat order ST, CN, SZ, WT, WL, SP, DF.
using stat_values = std::array<int, stat_count>;

// The skill totals of the stats in the result fields: all zero at start, taken over on
// every new best of a search and on every tweak, never cleared.
extern skill_values result_skill_totals;

// The optimizer window most recently loaded by show_optimize, or null before the first.
extern ui_window* optimize_window;

void reset_optimizer_state();
