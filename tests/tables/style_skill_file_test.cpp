// stylesk.dat: the style search order, commas as blanks, skill names in any case.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "table_test_support.h"
#include "tables/table_files.h"

namespace {

// Each case gives the text of a stylesk.dat file and the style and skill entries it should set.
// The text goes through read_style_skill_file, and the tables it returns are compared with a set
// built from the expected triples. The cases turn on the current style, which starts at 0, changes
// on a line that holds a style code in capitals, and applies to the skill lines after it.
struct triple {
    int style;
    int skill;
    style_skill figures;
};

struct style_case {
    const char* behaviour;
    std::string text;
    std::vector<triple> expected; // every other triple stays zero
};

// A triple replaces the three figures together, so a case has to list the final state of an entry
// and not the steps that led to it.
game_table_set expected_tables(const std::vector<triple>& triples) {
    game_table_set tables;
    for (const triple& t : triples)
        tables.style_skill_table[t.style][t.skill] = t.figures;
    return tables;
}

// A heading is settled by search order, not by position in the line: "PL LU" gives LU, style 2,
// and "WS ST" gives ST, style 7. The style is settled before the figures are stored, so "ATT 1 2 3
// TP" already belongs to style 9. Short lines write over only what they bring: DEF goes from 1 2 3
// to 7 8 3, then to 9 8 3, and a bare DEF changes nothing.
const std::vector<style_case> style_cases = {
    {"a skill line with commas and a name in any case, under a heading with BA",
     "BA Basher\npar,10,20,15\n",
     {{1, skill_par, {10, 20, 15}}}},
    {"skill lines before the first heading belong to AB",
     "ATT 1 2 3\n",
     {{0, skill_att, {1, 2, 3}}}},
    {"a heading with two codes takes the first in the search order",
     "Parry-Lunge PL LU\nDEF 1 2 3\nWall of Steel WS ST\nDEF 4 5 6\n",
     {{2, skill_def, {1, 2, 3}}, {7, skill_def, {4, 5, 6}}}},
    {"WS and WOS are style 8, TP is 9",
     "WS\nINIT 1 1 1\nWOS\nDEC 3 3 3\nTP\nRIP 2 2 2\n",
     {{8, skill_init, {1, 1, 1}}, {8, skill_dec, {3, 3, 3}}, {9, skill_rip, {2, 2, 2}}}},
    {"the style carries over; codes in lower case select nothing",
     "SL Slasher\nATT 1 2 3\nab lu\nDEC 4 5 6\n",
     {{6, skill_att, {1, 2, 3}}, {6, skill_dec, {4, 5, 6}}}},
    {"a comment line selects no style", "LU\n*PS\nATT 1 2 3\n", {{2, skill_att, {1, 2, 3}}}},
    {"only the whole skill words are names",
     "Attack 1 2 3\nATTX 1 2 3\nIN 1 2 3\nRIPOSTE 1 2 3\n",
     {}},
    {"a skill line that carries a style code changes the style",
     "ATT 1 2 3 TP\nDEF 4 5 6\n",
     {{9, skill_att, {1, 2, 3}}, {9, skill_def, {4, 5, 6}}}},
    // Missing figures keep what they held, as in the other table files.
    {"a line with fewer numbers stores those it has",
     "PR\nDEF 1 2 3\nDEF 7 8\nDEF 9\nDEF\n",
     {{4, skill_def, {9, 8, 3}}}},
    {"reading stops at the first word that is no number",
     "PS\nPAR 1 x 3\n",
     {{5, skill_par, {1, 0, 0}}}},
    {"numbers beyond 32 bits are held at the ends of the range",
     "ST\nPAR 99999999999 -99999999999 5\n",
     {{7, skill_par, {INT_MAX, INT_MIN, 5}}}},
    {"CR LF ends a line", "PL\r\nINIT 1, 2, 3\r\n", {{3, skill_init, {1, 2, 3}}}},
};

TEST(style_skill_file, reads_each_case_into_exactly_the_triples_expected) {
    for (const style_case& c : style_cases) {
        game_table_set actual = read_text(read_style_skill_file, c.text);
        // An unlisted triple must be zero, which is how the case with no valid skill name is
        // checked against an empty list.
        EXPECT_EQ(table_differences(expected_tables(c.expected), actual), "") << c.behaviour;
    }
}

} // namespace
