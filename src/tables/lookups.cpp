// The game table lookups: skill_modifiers, style_index, formula_value, in_band and
// quickness_letter.
#include "tables/lookups.h"

#include "base/text_io.h"

#include "base/wrapping.h"

namespace {

bool over(int value, int limit) {
    return value > limit;
}

// Only the upper end is tested, so negative values pass and are left to the loops of
// skill_modifiers.
bool any_over(const std::array<int, 6>& values, int limit) {
    for (int v : values)
        if (over(v, limit))
            return true;
    return false;
}

// Adds column `column` of the table to the sums.
void add_column(const stat_skill_table& table, int column, skill_sums& sums) {
    for (int s = 0; s < skill_count; ++s) {
        sums.totals[s] = wrapping_add(sums.totals[s], table[s][column]);
        sums.total = wrapping_add(sums.total, table[s][column]);
    }
}

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

} // namespace

skill_sums skill_modifiers(int st, int sz, int wt, int wl, int sp, int df, bool strict) {
    skill_sums sums;
    const std::array<int, 6> values = {st, sz, wt, wl, sp, df};
    // A value of 23 gives all zeros here when strict, but is summed when not.
    if (strict && any_over(values, strict_stat_limit))
        return sums;
    // This is also the bounds check for the columns below: a table has columns 0 to 29, and no
    // value above 25 gets past this line.
    if (any_over(values, stat_limit))
        return sums;
    // Must keep the order of values above. CN is left out, so i is not a stat code: SZ is at i = 1
    // while stat_sz is 2.
    const std::array<int, 6> stats = {stat_st, stat_sz, stat_wt, stat_wl, stat_sp, stat_df};
    for (int i = 0; i < 6; ++i) {
        const stat_skill_table& table = game_tables.stat_skill_tables[stats[i]];
        if (stats[i] == stat_sz) {
            // A negative SZ names no column and adds nothing, like any negative stat.
            if (values[i] >= 0)
                add_column(table, values[i], sums);
            continue;
        }
        // Column 0 counts too: a value of 3 adds columns 0, 1, 2 and 3. A negative value runs no
        // pass.
        for (int c = 0; c <= values[i]; ++c)
            add_column(table, c, sums);
    }
    return sums;
}

int style_index(std::string_view text) {
    // Lunge and Strike each belong to two styles, and this word decides which: "Lunge" gives 2,
    // "Parry-Lunge" 3, "Strike" 7, "Parry-Strike" 5. Codes must be the whole text, in either case;
    // names may stand anywhere in it but are case-sensitive.
    const bool parry = contains(text, "Parry");
    if (equals_ignoring_case(text, "AB") || contains(text, "Aimed"))
        return 0;
    if (equals_ignoring_case(text, "BA") || contains(text, "Bash"))
        return 1;
    if (equals_ignoring_case(text, "LU") || (contains(text, "Lunge") && !parry))
        return 2;
    if (equals_ignoring_case(text, "PL") || (parry && contains(text, "Lunge")))
        return 3;
    if (equals_ignoring_case(text, "PR") || contains(text, "Riposte"))
        return 4;
    if (equals_ignoring_case(text, "PS") || (parry && contains(text, "Strike")))
        return 5;
    if (equals_ignoring_case(text, "SL") || contains(text, "Slash"))
        return 6;
    if (equals_ignoring_case(text, "ST") || (contains(text, "Strike") && !parry))
        return 7;
    if (equals_ignoring_case(text, "WS") || equals_ignoring_case(text, "WOS") ||
        contains(text, "Waste") || contains(text, "Wall"))
        return 8;
    if (equals_ignoring_case(text, "TP") || contains(text, "Total"))
        return 9;
    // The reader of stylesk.dat sets only styles 0 to 9, so row 10 of style_skill_table stays
    // zero.
    return 10;
}

int formula_value(const formula& f, int st, int cn, int sz, int wl) {
    // Same order as formula::coefficients. With coefficients 1, 0, 2, 0, ST 10 and SZ 12 give 10 +
    // 24 = 34.
    const std::array<int, 4> stats = {st, cn, sz, wl};
    int value = 0;
    for (int i = 0; i < 4; ++i)
        value = wrapping_add(value, wrapping_mul(f.coefficients[i], stats[i]));
    return value;
}

bool in_band(const formula& f, int k, int value, bool last) {
    if (k < 1 || k > band_count)
        return false;
    const formula_band& band = f.bands[k - 1];
    if (band.hi == 0)
        return false;
    // Tested before last, so band 1 keeps its upper end even when it is also the last band; its lo
    // is ignored.
    if (k == 1)
        return value <= band.hi;
    // For a last band of 21 to 30, a value of 45 still holds.
    if (last)
        return value >= band.lo;
    return value >= band.lo && value <= band.hi;
}

char quickness_letter(int row_value, int column_value) {
    // The low test comes first: 2 with 25 gives 'a', not 'u'.
    if (row_value < 3 || column_value < 3)
        return 'a';
    if (row_value > 20 || column_value > 20)
        return 'u';
    // Both indices are 3 to 20 here. A cell the file did not fill gives the zero character.
    return game_tables.quickness_table[row_value][column_value];
}
