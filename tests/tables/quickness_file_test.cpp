// quicknes.dat: three discarded lines, then grid rows 3 to 20 of 18 characters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "table_test_support.h"
#include "tables/table_files.h"

namespace {

// Each case gives the text of a quicknes.dat file and the grid cells it should fill. The text is
// read by read_quickness_file, and the result is compared with a table set built by
// expected_tables, so characters that land in a wrong cell are reported too.
struct quickness_case {
    const char* behaviour;
    std::string text;
    // Row number and the characters of columns 3 on; every other cell stays zero.
    std::vector<std::pair<int, std::string>> expected;
};

// The first character of a row belongs to column 3, so "abc" in row 3 fills columns 3, 4 and 5.
// Cells not listed are expected to be zero.
game_table_set expected_tables(const std::vector<std::pair<int, std::string>>& rows) {
    game_table_set tables;
    for (const auto& [row, cells] : rows)
        for (std::size_t i = 0; i < cells.size(); ++i)
            tables.quickness_table[row][3 + i] = cells[i];
    return tables;
}

// Must stay above quickness_cases: both are built at start-up in order of definition, and the
// cases use this text.
const std::string head = "quickness\nby RIP and INIT\n3 4 5\n";

std::string rows_of(int count, const std::string& row) {
    std::string text;
    for (int n = 0; n < count; ++n)
        text += row + "\n";
    return text;
}

// A row's number comes from its position, not from its label: after "3 a" the blank line uses row
// 4, so "5 b" is row 5, and the rows labelled "r" fill the grid just as well. The label is dropped
// even when it is a "*" after a blank. Of the 22 letters a to v, the 18 from a to r fit columns 3
// to 20.
const std::vector<quickness_case> quickness_cases = {
    {"the first three lines are discarded whatever they hold, comments included",
     "*quickness\n3 x y\n4 x y\n3 a b c\n4 d e\n",
     {{3, "abc"}, {4, "de"}}},
    {"a comment after them uses no row, a blank line uses one",
     head + "*x\n3 a\n\n5 b\n",
     {{3, "a"}, {5, "b"}}},
    {"an indented * is a row like any other", head + " * c\n", {{3, "c"}}},
    {"the characters need no blanks between them",
     head + "3 abcdefghijklmnopqrstuv\n",
     {{3, "abcdefghijklmnopqr"}}},
    {"a label alone uses its row and fills nothing", head + "3\n4 a\n", {{4, "a"}}},
    {"reading stops after row 20", head + rows_of(25, "r x"),
     [] {
         // Of the 25 rows in the text, only the first 18 have a place, rows 3 to 20, and each sets
         // column 3 alone.
         std::vector<std::pair<int, std::string>> rows;
         for (int row = 3; row <= 20; ++row)
             rows.push_back({row, "x"});
         return rows;
     }()},
    {"any character stands in a cell as it is", head + "3 * 1 ~ \xff \x01\n", {{3, "*1~\xff\x01"}}},
    {"CR LF ends a line, and no CR lands in a cell",
     "h\r\nh\r\nh\r\n3 a b\r\n4 c\r\n",
     {{3, "ab"}, {4, "c"}}},
    {"a file of fewer than four lines fills nothing", "a\nb\n", {}},
};

TEST(quickness_file, reads_each_case_into_exactly_the_cells_expected) {
    for (const quickness_case& c : quickness_cases) {
        game_table_set actual = read_text(read_quickness_file, c.text);
        EXPECT_EQ(table_differences(expected_tables(c.expected), actual), "") << c.behaviour;
    }
}

} // namespace
