// formulas.dat: the four patterns, matched as formatted input matches them, and the
// band lines counted up to nine.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "table_test_support.h"
#include "tables/table_files.h"

namespace {

// Each case pairs the text of a formulas.dat file with the coefficients and bands it should leave
// in the tables. The test passes the text through read_formulas_file, builds a second table set
// from the expected list, and compares the two sets whole. A value written to the wrong place
// therefore fails a case just as a missing one does.
struct band_value {
    int band; // 1 to 9
    int lo;
    int hi;
};

struct formula_value {
    formula_code code;
    std::array<int, 4> coefficients; // ST CN SZ WL
    std::vector<band_value> bands;
};

struct formulas_case {
    const char* behaviour;
    std::string text;
    std::vector<formula_value> expected; // formulas not listed stay all zero
};

// Only the listed entries are assigned, so the comparison relies on a new game_table_set starting
// out at zero. A formula listed with empty bands still has its coefficients checked, and its nine
// bands are expected to be zero.
game_table_set expected_tables(const std::vector<formula_value>& values) {
    game_table_set tables;
    for (const formula_value& v : values) {
        formula& f = tables.formulas[v.code];
        f.coefficients = v.coefficients;
        // Bands are numbered from 1 in the cases but stored from index 0, so band 9 goes to
        // bands[8]. The number is not checked here; a case must stay within 1 to 9.
        for (const band_value& b : v.bands)
            f.bands[b.band - 1] = {b.lo, b.hi};
    }
    return tables;
}

// Line n gives the band n to 10n, for example "band 3: 3 - 30". No two lines carry the same
// numbers, so a band stored one place off, or overwritten by a tenth line, shows up in the
// comparison.
std::string band_lines(int count) {
    std::string text;
    for (int n = 1; n <= count; ++n)
        text += "band " + std::to_string(n) + ": " + std::to_string(n) + " - " +
                std::to_string(n * 10) + "\n";
    return text;
}

// Where the count restarts, old bands are not cleared: a and b fill DAMAGE bands 1 and 2, then
// "DAMAGE again" sends d to band 1, giving 7 - 8 there while band 2 keeps 3 - 4. That title line
// does not fit the pattern, so the coefficients 1 and 1 stay too. In the unreadable case, "none"
// uses up band 1 and leaves it zero, and "half" stores the 5 as its low end before stopping, so
// its high end stays 0.
const std::vector<formulas_case> formulas_cases = {
    {"each formula line fills the coefficients it names",
     "DAMAGE: ST * 1 + SZ * 2\nENCUMBRANCE: ST * 3 + CN * 4\n"
     "ENDURANCE: ST * 5 + CN * 6 + WL * 7\nCONSTITUTION: CN * 8 + SZ * 9 + WL * 10\n",
     {{formula_damage, {1, 0, 2, 0}, {}},
      {formula_encumbrance, {3, 4, 0, 0}, {}},
      {formula_endurance, {5, 6, 0, 7}, {}},
      {formula_constitution, {0, 8, 9, 10}, {}}}},
    {"blanks in the pattern take any run of white space, none included",
     "DAMAGE:ST*1+SZ*2\nENDURANCE:   ST\t*5+ CN*6 +WL *  7\n",
     {{formula_damage, {1, 0, 2, 0}, {}}, {formula_endurance, {5, 6, 0, 7}, {}}}},
    {"numbers take a sign", "DAMAGE: ST * -1 + SZ * +2\n", {{formula_damage, {-1, 0, 2, 0}, {}}}},
    // The pattern has no blank before its ":", so formatted input stops there.
    {"a blank before the colon sets no coefficient",
     "DAMAGE : ST * 1 + SZ * 2\n",
     {{formula_damage, {0, 0, 0, 0}, {}}}},
    {"the pattern is matched from the very start of the line",
     " DAMAGE: ST * 1 + SZ * 2\n",
     {{formula_damage, {0, 0, 0, 0}, {}}}},
    {"matching stops at the first difference and keeps what it read",
     "ENDURANCE: ST * 5 + WL * 7\n",
     {{formula_endurance, {5, 0, 0, 0}, {}}}},
    {"a title line makes its formula current for the bands that follow",
     "DAMAGE TABLE\nweak: 1 - 10\nfair: 11 - 20\n",
     {{formula_damage, {0, 0, 0, 0}, {{1, 1, 10}, {2, 11, 20}}}}},
    {"each formula line starts the band count again",
     "DAMAGE: ST * 1 + SZ * 1\na: 1 - 2\nb: 3 - 4\nENDURANCE\nc: 5 - 6\nDAMAGE again\nd: 7 - 8\n",
     {{formula_damage, {1, 0, 1, 0}, {{1, 7, 8}, {2, 3, 4}}},
      {formula_endurance, {0, 0, 0, 0}, {{1, 5, 6}}}}},
    {"of twelve band lines the first nine are kept",
     "ENCUMBRANCE\n" + band_lines(12),
     {{formula_encumbrance,
       {0, 0, 0, 0},
       {{1, 1, 10},
        {2, 2, 20},
        {3, 3, 30},
        {4, 4, 40},
        {5, 5, 50},
        {6, 6, 60},
        {7, 7, 70},
        {8, 8, 80},
        {9, 9, 90}}}}},
    {"band lines before any formula are stored nowhere",
     "a: 1 - 2\nb: 3 - 4\nDAMAGE\nc: 5 - 6\n",
     {{formula_damage, {0, 0, 0, 0}, {{1, 5, 6}}}}},
    {"a band line counts even when its numbers cannot be read",
     "DAMAGE\nnone: x - 1\nhalf: 5 - x\nfull: 7 - 9\n",
     {{formula_damage, {0, 0, 0, 0}, {{2, 5, 0}, {3, 7, 9}}}}},
    {"a band is read from the first colon on",
     "CONSTITUTION\nlight 1: 2 - 3: 4\n",
     {{formula_constitution, {0, 0, 0, 0}, {{1, 2, 3}}}}},
    {"a band's numbers may run into the dash",
     "CONSTITUTION\na:-5--1\nb:1-10\n",
     {{formula_constitution, {0, 0, 0, 0}, {{1, -5, -1}, {2, 1, 10}}}}},
    {"a band line with a formula word is a formula line", "DAMAGE\nENDURANCE bonus: 1 - 2\n", {}},
    {"comments are skipped, and only a * in the first place makes one",
     "*DAMAGE: ST * 1 + SZ * 2\nENCUMBRANCE\n*a: 1 - 2\n *b: 3 - 4\n",
     {{formula_encumbrance, {0, 0, 0, 0}, {{1, 3, 4}}}}},
    {"numbers beyond 32 bits are held at the ends of the range",
     "DAMAGE: ST * 99999999999 + SZ * -99999999999\nx: 99999999999 - 1\n",
     {{formula_damage, {INT_MAX, 0, INT_MIN, 0}, {{1, INT_MAX, 1}}}}},
    {"CR LF ends a line",
     "DAMAGE: ST * 1 + SZ * 2\r\na: 1 - 2\r\n",
     {{formula_damage, {1, 0, 2, 0}, {{1, 1, 2}}}}},
};

TEST(formulas_file, reads_each_case_into_exactly_the_entries_expected) {
    for (const formulas_case& c : formulas_cases) {
        game_table_set actual = read_text(read_formulas_file, c.text);
        // An empty string means no differences. EXPECT rather than ASSERT lets the remaining cases
        // run after one fails, and the behaviour text tells which one it was.
        EXPECT_EQ(table_differences(expected_tables(c.expected), actual), "") << c.behaviour;
    }
}

} // namespace
