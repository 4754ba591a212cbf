// Reads quicknes.dat, the quickness grid of letters, indexed by the RIP and INIT totals.
//
//   lines 1 to 3    discarded, whatever they hold (a comment among them counts)
//   then            each line that is not a comment is the next grid row, from row 3
//                   to row 20; reading stops after row 20
//   a row line      "%s %c %c ... %c": a label word that is not kept, then 18
//                   characters, each after optional white space, for columns 3 to 20
//
// A blank line after the first three is a row with every cell left zero; a row with
// fewer characters leaves its remaining cells zero. Any character may stand in a cell
// and is kept as it is.
#include <string>

#include "tables/table_files.h"

namespace {

constexpr int discarded_lines = 3;
constexpr int first_grid_index = 3;
constexpr int last_grid_index = 20;

// "%s" and then one " %c" per column.
std::string row_pattern() {
    std::string pattern = "%s";
    for (int column = first_grid_index; column <= last_grid_index; ++column)
        pattern += " %c";
    return pattern;
}

void read_grid_row(std::string_view line, int row, game_table_set& tables) {
    static const std::string pattern = row_pattern();
    std::vector<char> cells = scan_pattern(line, pattern).characters;
    for (std::size_t i = 0; i < cells.size(); ++i)
        tables.quickness_table[row][first_grid_index + i] = cells[i];
}

} // namespace

void read_quickness_file(std::istream& in, game_table_set& tables) {
    std::string line;
    for (int i = 0; i < discarded_lines; ++i) {
        if (!read_table_line(in, line))
            return;
    }
    int row = first_grid_index;
    while (row <= last_grid_index && read_table_line(in, line)) {
        if (is_comment_line(line))
            continue;
        read_grid_row(line, row, tables);
        ++row;
    }
}
