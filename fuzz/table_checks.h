// Checks shared by the game table targets: a reader writes only inside the tables of its
// own file, and never into the entries no rule can fill.
#pragma once

#include <sstream>

#include "support.h"
#include "tables/table_files.h"

using table_reader = void (*)(std::istream&, game_table_set&);

// Reads the input with the reader into a zero set of tables.
inline game_table_set read_tables(const std::uint8_t* data, std::size_t size, table_reader reader) {
    std::istringstream in{std::string(as_text(data, size))};
    game_table_set tables{};
    reader(in, tables);
    return tables;
}

// Whether every table but the ones `keep` names is still zero: `keep` clears the tables
// the reader may fill in a copy, which must then equal a zero set.
template <class Keep> bool only_own_tables_filled(game_table_set tables, Keep keep) {
    keep(tables);
    return tables == game_table_set{};
}
