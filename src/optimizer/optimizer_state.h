// The optimizer's state for the whole run: the skill totals of the stats its result
// fields show, and the handle of its window.
#pragma once

#include <array>

#include "tables/game_tables.h"
#include "tables/lookups.h"
#include "toolkit/toolkit.h"

// Seven stat values in stat order ST, CN, SZ, WT, WL, SP, DF.
using stat_values = std::array<int, stat_count>;

struct optimizer_state {
    // The skill totals of the stats in the result fields: all zero at start, taken over
    // on every new best of a search and on every tweak, never cleared; a search that
    // finds nothing shows them again.
    skill_values result_skill_totals{};
    // The optimizer window most recently loaded by show_optimize, or null before the
    // first; the callbacks act on the window of the pressed button, or on this one.
    ui_window* optimize_window = nullptr;
};
extern optimizer_state optimizer;

// Puts the state back as it is at start-up.
void reset_optimizer_state();
