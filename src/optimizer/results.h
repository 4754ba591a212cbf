// What the optimizer shows beside a set of stats: the checks of the typed stats, the
// skill totals of a tweak and the skill ranges of a style. Plain functions of values.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "optimizer/optimizer_state.h"

// The sum the base stats must have, and the least sum a tweak accepts.
inline constexpr int base_stat_sum = 70;
inline constexpr int least_tweak_sum = 84;

// The true sum of seven stats (it cannot overflow, whatever the values).
long long stat_sum(const stat_values& stats);

// The skill totals of hand-edited result stats: those of skill_modifiers with strict
// cleared (all zero when a stat is above 25), or nothing when the stats add up to less
// than 84.
std::optional<skill_values> tweak_totals(const stat_values& stats);

// The six range texts "%d - %d" in skill order: 5 times each total plus the range_low
// and range_high of that skill in the style row (0 to 10) of the style_skill_table.
std::array<std::string, skill_count> range_texts(int style_row, const skill_values& totals);
