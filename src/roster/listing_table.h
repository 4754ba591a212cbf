// The listing as a table: the listed warriors' eight shown texts, kept by the listing
// window for as long as it shows them (a later load of the roster changes nothing
// shown), the order a click on a column head puts them in, and the shares of the
// summary beside the table.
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

// The shown texts of the listed warriors, in the roster's order, all in one buffer: row
// r's column c is the bytes from ends[r * 8 + c - 1] (0 for the first) to ends[r * 8 + c].
struct listing_rows {
    std::string bytes;
    std::vector<std::uint32_t> ends;

    std::size_t size() const { return ends.size() / listing_column_count; }
    std::string_view cell(std::size_t row, int column) const;
};

// The rows of the roster's entries: the whole name (not cut as in the text), arena, ID,
// style, size, handedness, weapon and armor.
listing_rows make_listing_rows(const roster_entries& entries);

// The rows' order sorted by the column: arena and ID by their numbers (a text that does
// not begin with a number counts as 0, as in the roster's own order), the others as texts
// with ASCII letters folded; rows that compare equal stay in the roster's order, both
// ascending and descending. The result lists row numbers in the order shown.
std::vector<std::uint32_t> listing_order(const listing_rows& rows, int column, bool descending);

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
listing_shares shares_of(const roster_list& list);
