// The optimizer's search: where to place 14 further points on base stats so that the
// warrior gets the most skill points, and every placement that does as well.
//
// Plain functions of the base stats and the game tables; nothing here touches a window
// or optimizer.result_skill_totals, and the base stats are not checked here.
#pragma once

#include <cstddef>
#include <string>

#include "optimizer/optimizer_state.h"

// The points placed, and the most any one stat takes.
inline constexpr int placed_points = 14;
inline constexpr int most_per_stat = 6;
// The longest alternatives text; lines that would not fit whole are left out.
inline constexpr std::size_t alternatives_capacity = 1000;

struct search_result {
    // The first candidate in loop order with the highest score; all zero when no
    // candidate scored above 0.
    stat_values best{};
    int best_score = 0;
    // Whether some candidate scored above 0, and then the skill totals of the best.
    bool found = false;
    skill_values best_totals{};
    // One line per placement at the best score, the best's first; empty without ties.
    std::string alternatives;
};

// The increments go on ST, CN, WT, WL, SP and DF (SZ never changes), each 0 to 6, in six
// nested loops in that order, outermost first; a candidate is scored by skill_modifiers
// with strict set. This one visits only the placements that add up to 14 and scores
// them from running sums of the tables; it gives exactly what search_placements_plain
// gives.
search_result search_placements(const stat_values& base);

// The search step by step: all 117,649 tuples, one skill_modifiers call for each of the
// 6,891 that add up to 14. Kept as the reference the quick search is checked against.
search_result search_placements_plain(const stat_values& base);

// One line of the alternatives text: "%4d %4d %4d %4d %4d %4d %4d\n" in stat order.
std::string alternative_line(const stat_values& stats);
