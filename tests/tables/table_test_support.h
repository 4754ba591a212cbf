// Helpers for the game table tests: a reader run over a text, and readable differences
// between two table sets, so a failing case says which entry is wrong.
#pragma once

#include <istream>
#include <sstream>
#include <string>

#include "tables/game_tables.h"

using table_reader = void (*)(std::istream&, game_table_set&);

inline game_table_set read_text(table_reader reader, const std::string& text) {
    game_table_set tables;
    std::istringstream in(text);
    reader(in, tables);
    return tables;
}

// One line per entry that differs ("SZ Att[4]: expected 2, got 0"); empty when equal.
std::string table_differences(const game_table_set& expected, const game_table_set& actual);
