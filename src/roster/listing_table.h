// The listing as a table: the listed warriors' eight shown texts (the listing window
// shares the roster's entries, which a later load replaces without changing them, so
// nothing shown changes), the order a click on a column head puts them in, and the
// shares of the summary beside the table.
//
// These are plain values and functions; listing_window.cpp puts them on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roster/roster.h"

// The table's columns, in order.
enum listing_column {
    column_name,
    column_arena,
    column_id,
    column_style,
    column_size,
    column_handed,
    column_weapon,
    column_armor,
    listing_column_count
};

// The text of a listed warrior shown in the column: the whole name (not cut as in the
// listing text), arena, ID, style, size, handedness, weapon or armor; of the entry at
// `index` of the roster's order, only that text is read.
std::string_view listing_cell(const roster_entry_view& entry, int column);
std::string_view listing_cell(const roster_entries& entries, std::size_t index, int column);

// The order of the entries sorted by the column: arena and ID by their numbers (a text
// that does not begin with a number counts as 0, as in the roster's own order), the
// others as texts with ASCII letters folded; entries that compare equal stay in the
// roster's order, both ascending and descending. The result lists entry numbers in the
// order shown.
std::vector<std::uint32_t> listing_order(const roster_entries& entries, int column,
                                         bool descending);

// One share of the summary, as the listing text gives it.
struct listing_share {
    std::string_view label;
    int percent = 0;
};

// The listing's style and handedness blocks as lists: the groups with a share other than
// 0, in the listing's order, and "Unknown*" for what the shares leave of 100.
struct listing_shares {
    std::vector<listing_share> styles;
    std::vector<listing_share> hands;
};
listing_shares shares_of(const loaded_roster& list);
