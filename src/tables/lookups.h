// The lookups made in the game tables: skill modifiers of six attributes, the style row
// of a style text, formula values and bands, and the quickness letter.
//
// They read the global game_tables and keep no state of their own. They never read
// outside a table, whatever values they get.
#pragma once

#include <array>
#include <string_view>

#include "tables/game_tables.h"

using skill_values = std::array<int, skill_count>;

// The highest stat value skill_modifiers takes with strict set, and without it.
inline constexpr int strict_stat_limit = 21;
inline constexpr int stat_limit = 25;

// What skill_modifiers adds up: the totals of each skill, in skill order, and the grand
// total of everything added.
struct skill_sums {
    skill_values totals{};
    int total = 0;

    bool operator==(const skill_sums&) const = default;
};

// Sums the stat-skill tables for six attributes. All zero when a value is above 21
// (strict) or above 25. SZ adds its own column; every other stat adds its columns 0 to
// its value. A negative value of any stat, SZ included, adds nothing.
skill_sums skill_modifiers(int st, int sz, int wt, int wl, int sp, int df, bool strict);

// The style row 0 to 10 of a style code or style name as the user typed it.
int style_index(std::string_view text);

// The coefficients of the formula times ST, CN, SZ and WL, summed.
int formula_value(const formula& f, int st, int cn, int sz, int wl);

// Whether value falls in band k (1 to 9) of the formula. Band 1 has no lower end, the
// band the caller marks as last no upper end; a band whose hi is 0 never holds anything,
// nor does a k outside 1 to 9.
bool in_band(const formula& f, int k, int value, bool last);

// The quickness grid's character at [row][column]: 'a' when either value is below 3,
// 'u' when either is above 20.
char quickness_letter(int row_value, int column_value);
