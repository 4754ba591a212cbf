// The four game table readers and the line rules they share. Private to src/tables:
// init_stat_link opens the files and hands each stream to its reader, and the tests
// hand the readers text of their own.
//
// The readers never report anything: a line that fits no rule is passed over and a
// number that cannot be read leaves its entry as it was. They only ever write inside
// the tables of the set they are given.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "tables/game_tables.h"

void read_stats_file(std::istream& in, game_table_set& tables);
void read_formulas_file(std::istream& in, game_table_set& tables);
void read_quickness_file(std::istream& in, game_table_set& tables);
void read_style_skill_file(std::istream& in, game_table_set& tables);

// The table files are read into a buffer of 256 characters: a longer line comes as
// several pieces of at most 255, each taken as a line of its own.
inline constexpr std::size_t table_line_limit = 255;

// The next line (or piece of a line) of a table file; false at the end of the file.
bool read_table_line(std::istream& in, std::string& line);

// A comment is a line whose very first character is "*"; an indented "*" is not one.
bool is_comment_line(std::string_view line);

bool line_contains(std::string_view line, std::string_view word);

// What a pattern of formatted input took from a text, each kind in the order read.
struct scanned_fields {
    std::vector<std::string_view> words; // "%s"
    std::vector<int> numbers;            // "%d"
    std::vector<char> characters;        // "%c"
};

// Matches `text` from its start against `pattern` the way formatted input does: a blank
// in the pattern takes any run of white space, none included; "%d" a signed decimal
// number after optional white space (held at the ends of the 32-bit range when it is
// larger); "%s" a word after optional white space; "%c" the next character, whatever it
// is; any other character must be the next one of the text. Matching stops at the first
// directive that fails, and what was read before it is kept.
scanned_fields scan_pattern(std::string_view text, std::string_view pattern);
