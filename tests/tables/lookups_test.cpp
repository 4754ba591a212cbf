// The game table lookups over small tables built in the test.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tables/lookups.h"

namespace {

// Each stat feeds one skill with 1 per column, so a cumulative stat at value v adds v + 1;
// SZ feeds DEF with 10 times its value; ST also adds 1000 to DEF at column 5, and CN's
// table (which nothing may read) is full of 7s.
void fill_skill_tables() {
    // Writes straight into the global tables and clears nothing first, so the totals below hold
    // only if the cells not set here are zero.
    auto& t = game_tables.stat_skill_tables;
    for (int c = 0; c < stat_columns; ++c) {
        t[stat_st][skill_att][c] = 1;
        // SZ reads a single column: at 10 it adds 100, where a cumulative reading would add 0 + 10
        // + ... + 100 = 550.
        t[stat_sz][skill_def][c] = 10 * c;
        t[stat_wt][skill_init][c] = 1;
        t[stat_wl][skill_par][c] = 1;
        t[stat_sp][skill_rip][c] = 1;
        t[stat_df][skill_dec][c] = 1;
        for (int s = 0; s < skill_count; ++s)
            t[stat_cn][s][c] = 7;
    }
    // Reached by a cumulative ST of 5 or more and added once, so it shows in DEF whether the ST
    // columns were summed for more than one skill.
    t[stat_st][skill_def][5] = 1000;
}

// The stats and the totals run in different orders: DF, the last stat, feeds DEC, the second
// total.
struct modifier_case {
    const char* what;
    std::array<int, 6> stats; // ST SZ WT WL SP DF
    bool strict;
    skill_values totals; // ATT DEC DEF INIT PAR RIP
    int result;
};

// In the first case ST 10 sums columns 0 to 10, giving ATT 11 and DEF 1000; SZ adds 100 to DEF,
// and the four stats at 0 each add their column 0, so the result is 11 + 1100 + 4 = 1115. The
// highest accepted value is 21 when strict and 25 otherwise, and one stat above it empties the
// whole result. Negative values are no such failure: a cumulative stat adds nothing, SZ adds 0,
// and the other stats still count, which leaves 4.
const modifier_case modifier_cases[] = {
    {"SZ one column, ST cumulative", {10, 10, 0, 0, 0, 0}, true, {11, 1, 1100, 1, 1, 1}, 1115},
    {"all 21 strict", {21, 21, 21, 21, 21, 21}, true, {22, 22, 1210, 22, 22, 22}, 1320},
    {"ST 22 strict", {22, 0, 0, 0, 0, 0}, true, {}, 0},
    {"DF 22 strict", {0, 0, 0, 0, 0, 22}, true, {}, 0},
    {"all 25 not strict", {25, 25, 25, 25, 25, 25}, false, {26, 26, 1250, 26, 26, 26}, 1380},
    {"SZ 26 not strict", {0, 26, 0, 0, 0, 0}, false, {}, 0},
    {"WT 26 not strict", {0, 0, 26, 0, 0, 0}, false, {}, 0},
    {"negative ST and SZ", {-1, -5, 0, 0, 0, 0}, false, {0, 1, 0, 1, 1, 1}, 4},
    {"lowest SZ and ST", {INT_MIN, INT_MIN, 0, 0, 0, 0}, true, {0, 1, 0, 1, 1, 1}, 4},
};

TEST(skill_modifiers, bounds_columns_and_strict_flag) {
    fill_skill_tables();
    for (const modifier_case& c : modifier_cases) {
        const auto& v = c.stats;
        const skill_sums sums = skill_modifiers(v[0], v[1], v[2], v[3], v[4], v[5], c.strict);
        EXPECT_EQ(sums.total, c.result) << c.what;
        EXPECT_EQ(sums.totals, c.totals) << c.what;
    }
}

TEST(style_index, codes_names_and_test_order) {
    // The order of the tests decides between names that fit more than one style: "Aimed Bash" is 0
    // although "Basher" alone is 1, and "Parry Lunge Strike" is 3 rather than 5. Two-letter codes
    // match in either case but must be the whole text, so "AB " fails; names keep their case, so
    // "lunge" fails. 10 is the answer for no match.
    const std::pair<const char*, int> cases[] = {
        {"AB", 0},
        {"ab", 0},
        {"Aimed Blow", 0},
        {"Aimed Bash", 0},
        {"BA", 1},
        {"Basher", 1},
        {"LU", 2},
        {"Lunge", 2},
        {"Parry-Lunge", 3},
        {"pl", 3},
        {"Parry-Riposte", 4},
        {"PR", 4},
        {"Parry-Strike", 5},
        {"Parry Lunge Strike", 3},
        {"Slash", 6},
        {"sl", 6},
        {"Strike", 7},
        {"st", 7},
        {"ws", 8},
        {"WOS", 8},
        {"Wall of Steel", 8},
        {"Waste", 8},
        {"Total Parry", 9},
        {"tp", 9},
        {"", 10},
        {"AB ", 10},
        {"lunge", 10},
        {"Parry", 10},
    };
    // The quotes in the message make the empty text and the trailing blank visible.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(style_index(text), expected) << '"' << text << '"';
}

TEST(formula_value, sums_coefficient_times_stat) {
    formula f;
    f.coefficients = {2, 3, 5, 7}; // ST CN SZ WL
    // 2 * 1 + 3 * 10 + 5 * 100 + 7 * 1000 = 7532. With stats a power of ten apart, each digit
    // shows one coefficient, and two swapped arguments would change the result.
    EXPECT_EQ(formula_value(f, 1, 10, 100, 1000), 7532);
    EXPECT_EQ(formula_value(f, -1, 0, 0, 0), -2);
    f.coefficients = {INT_MAX, 0, 0, 0};
    EXPECT_EQ(formula_value(f, 2, 0, 0, 0), -2); // wraps as 32-bit arithmetic does
}

TEST(in_band, first_middle_last_and_absent_bands) {
    formula f;
    f.bands[0] = {50, 10}; // band 1: no lower end
    f.bands[1] = {5, 8};
    f.bands[2] = {-100, 0}; // absent
    f.bands[3] = {20, 21};
    f.bands[4] = {0, 0}; // absent
    // k counts bands from 1. Band 1 ignores its low end, so -5 is in 50 to 10; the last band
    // ignores its high end, so 9 is in 5 to 8 only when last is true. A high end of 0 marks an
    // absent band, which holds no value even as the last one or at its own low end of -100. Band
    // numbers 0, -1 and 10 give false.
    struct {
        int k;
        int value;
        bool last;
        bool expected;
    } cases[] = {
        {1, -5, false, true}, {1, 10, false, true},  {1, 11, false, false},
        {2, 4, false, false}, {2, 5, false, true},   {2, 8, false, true},
        {2, 9, false, false}, {2, 9, true, true},    {3, -100, false, false},
        {3, 0, true, false},  {4, 1000, true, true}, {4, 1000, false, false},
        {4, 19, true, false}, {5, 0, true, false},   {5, 0, false, false},
        {0, 0, false, false}, {10, 0, true, false},  {-1, 0, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(in_band(f, c.k, c.value, c.last), c.expected)
            << "band " << c.k << " value " << c.value << (c.last ? " last" : "");
}

TEST(quickness_letter, grid_and_out_of_range_letters) {
    // The mirrored pair of cells holds different letters, so a lookup with row and column
    // exchanged would be noticed.
    game_tables.quickness_table[3][20] = 'x';
    game_tables.quickness_table[20][3] = 'y';
    game_tables.quickness_table[12][13] = 'G';
    EXPECT_EQ(quickness_letter(3, 20), 'x');
    EXPECT_EQ(quickness_letter(20, 3), 'y');
    EXPECT_EQ(quickness_letter(12, 13), 'G');
    EXPECT_EQ(quickness_letter(4, 4), '\0'); // a cell the file left empty
    // One index is below the grid and the other above it; the low one wins. The cases below go out
    // of range on one side only, where below gives 'a' and above gives 'u'.
    EXPECT_EQ(quickness_letter(2, 25), 'a');
    EXPECT_EQ(quickness_letter(21, 5), 'u');
    EXPECT_EQ(quickness_letter(INT_MIN, 5), 'a');
    EXPECT_EQ(quickness_letter(5, INT_MAX), 'u');
}

} // namespace
