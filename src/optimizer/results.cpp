// The optimizer's input checks, the tweak's skill totals and the skill range texts.
#include "optimizer/results.h"

#include <cstdio>

#include "base/wrapping.h"

long long stat_sum(const stat_values& stats) {
    long long sum = 0;
    for (int v : stats)
        sum += v;
    return sum;
}

std::optional<skill_values> tweak_totals(const stat_values& s) {
    if (stat_sum(s) < least_tweak_sum)
        return std::nullopt;
    return skill_modifiers(s[stat_st], s[stat_sz], s[stat_wt], s[stat_wl], s[stat_sp], s[stat_df],
                           false)
        .totals;
}

// Each text comes from the skill's total and the style row's two offsets: a total of 7 with
// range_low 2 and range_high 9 gives "37 - 44".
std::array<std::string, skill_count> range_texts(int style_row, const skill_values& totals) {
    std::array<std::string, skill_count> texts;
    // A row outside the table takes the last row, so the lookup below stays in bounds.
    if (style_row < 0 || style_row >= style_rows)
        style_row = style_rows - 1;
    for (int k = 0; k < skill_count; ++k) {
        const style_skill& range = game_tables.style_skill_table[style_row][k];
        const int t = wrapping_mul(5, totals[k]);
        // Two ints of at most 11 characters, the separator and the terminator need 26 bytes.
        char text[32];
        std::snprintf(text, sizeof text, "%d - %d", wrapping_add(t, range.range_low),
                      wrapping_add(t, range.range_high));
        texts[k] = text;
    }
    return texts;
}
