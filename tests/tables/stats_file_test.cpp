// stats.dat: sections, the column map, value rows and the scratch table.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "table_test_support.h"
#include "tables/table_files.h"

namespace {

// Stands for the scratch table where a case would otherwise give a stat code. Each case lists the
// text of a stats.dat file and the entries it should set; read_stats_file reads the text,
// expected_tables turns the list into a table set, and the two are compared whole. Most of what
// the cases pin down is state carried from line to line: the current section, and the map from
// word position to column that the last Stat line set.
constexpr int scratch = -1;

struct stat_value {
    int table; // a stat code, or scratch
    int skill;
    int column;
    int value;
};

struct stats_case {
    const char* behaviour;
    std::string text;
    std::vector<stat_value> expected; // every other entry stays 0
};

// Entries are assigned in list order over a table set that must start at zero, so a case names
// only what is not 0.
game_table_set expected_tables(const std::vector<stat_value>& values) {
    game_table_set tables;
    for (const stat_value& v : values) {
        // The marker -1 has to be tested before it can be used as an index; any other value
        // selects a stat table directly.
        stat_skill_table& table =
            v.table == scratch ? tables.scratch_table : tables.stat_skill_tables[v.table];
        table[v.skill][v.column] = v.value;
    }
    return tables;
}

// Each number has a blank before it, so the result can follow a label directly: numbers_from(0, 2)
// is " 0 1 2". Both ends are included.
std::string numbers_from(int first, int last) {
    std::string text;
    for (int n = first; n <= last; ++n)
        text += " " + std::to_string(n);
    return text;
}

// "Att 1", padded with blanks to 255 characters, then "Def 2" on the same line.
std::string line_of_two_pieces() {
    std::string line = "Att 1";
    // The blanks fill the first piece exactly to the limit, so the second piece starts with the D
    // of "Def" and is taken as a row of its own. One blank more or less would move the cut.
    line.resize(table_line_limit, ' ');
    return line + "Def 2\n";
}

// A word with no map entry goes to column 0: under "Stat 10 11" the row 1 2 8 9 puts 8 there and
// then 9 over it. A word that is no number still uses up its position, so in "x 1 Dec 2" under
// "Stat 3 4" the 1 goes to column 3, "Dec" leaves column 4 alone and the 2 falls to column 0. In
// the case on the order of tests, "STRENGTH Att 5" only selects the section, and "Rip 2 Def" is a
// Def row because Def is looked for before Rip.
const std::vector<stats_case> stats_cases = {
    {"a Stat line names the stat value of each column",
     "STRENGTH\nStat 3 4 5\nAtt 1 2 3\n",
     {{stat_st, skill_att, 3, 1}, {stat_st, skill_att, 4, 2}, {stat_st, skill_att, 5, 3}}},
    {"a row longer than its Stat line puts the extra values at 0, the last winning",
     "SIZE\nStat 10 11\nDec 1 2 8 9\n",
     {{stat_sz, skill_dec, 10, 1}, {stat_sz, skill_dec, 11, 2}, {stat_sz, skill_dec, 0, 9}}},
    {"each word lands in its own column, equal or not",
     "WIT\nStat 3 4 5 6 7 8 9 10\nDef 10 0 -1 1 0 0 0 7\n",
     {{stat_wt, skill_def, 3, 10},
      {stat_wt, skill_def, 5, -1},
      {stat_wt, skill_def, 6, 1},
      {stat_wt, skill_def, 10, 7}}},
    {"a section without a Stat line keeps the map before it",
     "STRENGTH\nStat 3 4\nAtt 1 2\nWILL\nAtt 5 6\n",
     {{stat_st, skill_att, 3, 1},
      {stat_st, skill_att, 4, 2},
      {stat_wl, skill_att, 3, 5},
      {stat_wl, skill_att, 4, 6}}},
    {"rows before the first section go to the scratch table, and their map stays",
     "Stat 7\nIni 4\nSPEED\nIni 9\n",
     {{scratch, skill_init, 7, 4}, {stat_sp, skill_init, 7, 9}}},
    {"rows before any Stat line put every value at 0",
     "DEFTNESS\nPar 1 2 3\n",
     {{stat_df, skill_par, 0, 3}}},
    {"a Stat line clears the whole map first",
     "STRENGTH\nStat 3 4 5\nStat 6\nAtt 1 2 3\n",
     {{stat_st, skill_att, 6, 1}, {stat_st, skill_att, 0, 3}}},
    {"a map entry outside 0 to 29 drops its column",
     "SPEED\nStat 3 30 -1 29 99999999999\nRip 1 2 3 4 5\n",
     {{stat_sp, skill_rip, 3, 1}, {stat_sp, skill_rip, 29, 4}}},
    {"at most 26 words after the label are read",
     "SIZE\nStat" + numbers_from(0, 26) + "\nAtt" + numbers_from(100, 126) + "\n",
     [] {
         std::vector<stat_value> values;
         // The text holds 27 columns and 27 values. Column 25 gets 125, and the last value, 126,
         // must not appear anywhere.
         for (int column = 0; column < 26; ++column)
             values.push_back({stat_sz, skill_att, column, 100 + column});
         return values;
     }()},
    {"only a * in the very first place makes a comment",
     "*STRENGTH\nStat 3\nAtt 1\n *SIZE\nAtt 2\n",
     {{scratch, skill_att, 3, 1}, {stat_sz, skill_att, 3, 2}}},
    {"the first test that holds decides: section, then Stat, then rows in skill order",
     "STRENGTH Att 5\nStat 3 Att\nPar 1 Att\nRip 2 Def\n",
     {{stat_st, skill_att, 3, 1}, {stat_st, skill_def, 3, 2}}},
    {"the label is passed over whatever it says",
     "WILL\nStat 3 4\nx 1 Dec 2\n",
     {{stat_wl, skill_dec, 3, 1}, {stat_wl, skill_dec, 0, 2}}},
    {"a word that holds no number leaves its entry as it was",
     "SIZE\nStat 3 4\nAtt 1 2\nAtt x 5\n",
     {{stat_sz, skill_att, 3, 1}, {stat_sz, skill_att, 4, 5}}},
    {"numbers beyond 32 bits are held at the ends of the range",
     "SIZE\nStat 3 4\nAtt 99999999999 -99999999999\n",
     {{stat_sz, skill_att, 3, INT_MAX}, {stat_sz, skill_att, 4, INT_MIN}}},
    {"CR LF ends a line", "STRENGTH\r\nStat 3\r\nAtt 1\r\n", {{stat_st, skill_att, 3, 1}}},
    {"a line longer than 255 characters is read as two lines",
     "STRENGTH\nStat 3\n" + line_of_two_pieces(),
     {{stat_st, skill_att, 3, 1}, {stat_st, skill_def, 3, 2}}},
    {"no section for CN: CONSTITUTION selects nothing",
     "SIZE\nCONSTITUTION\nStat 3\nAtt 1\n",
     {{stat_sz, skill_att, 3, 1}}},
};

TEST(stats_file, reads_each_case_into_exactly_the_entries_expected) {
    for (const stats_case& c : stats_cases) {
        game_table_set actual = read_text(read_stats_file, c.text);
        // The whole set is compared, scratch table included, so a row that went to the wrong
        // section is reported at both places.
        EXPECT_EQ(table_differences(expected_tables(c.expected), actual), "") << c.behaviour;
    }
}

} // namespace
