// One warrior's part in the listing: his row, written from one table of columns so that
// its width is known without writing it, and the style and handedness groups he counts
// in; and the tally of those over a roster's entries, which the load keeps as it reads
// them so that a listing needs no second walk along a million entries.
//
// It names the roster's entry and does not include roster.h, which holds the tally in
// the summary of a load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct roster_entry_view;

// The style groups in listing order; the wall-of-steel group takes both of its codes.
enum style_group {
    aimed,
    bashers,
    lungers,
    parry_lungers,
    parry_ripostes,
    parry_strikers,
    slashers,
    strikers,
    wall_of_steel,
    total_parries,
    style_group_count
};
enum hand_group { right_handed, left_handed, ambidextrous, hand_group_count };

// The group whose code the style equals regardless of ASCII case ("AB", "ab"; "WOS" or
// "WS" for wall-of-steel), or -1: every byte counts, so "AB " and a NUL before "AB" are
// no code.
int style_group_of(std::string_view style);
// "Right" or "Left" regardless of case; "Ambi" regardless of case, or any text holding
// "Ambi" with exactly this case (so "ambi" and "Ambidextrous" count, "ambidextrous" does
// not); or -1.
int hand_group_of(std::string_view handed);

// The row's bytes without its line end: " %-16s %-4s %-6s %-7s" of the name cut to 16,
// arena, ID and style, directly followed by "%-7s %-7s %-10s %-10s" of size, handedness,
// weapon and armor. Only the name is cut; a longer value widens its column and shifts
// the rest of the row.
std::size_t listing_row_width(const roster_entry_view& entry);
void append_listing_row(std::string& out, const roster_entry_view& entry);

// The entries of each group, and the rows' widths, of the entries tallied.
struct listing_tally {
    std::array<int, style_group_count> styles{};
    std::array<int, hand_group_count> hands{};
    std::size_t widest_row = 0;     // the widest row's bytes
    std::size_t rows_at_widest = 0; // how many rows are that wide
    std::uint64_t row_bytes = 0;    // every row's bytes, line ends not counted
    std::uint64_t rows = 0;

    // Counts the entry in, or out again (a record the load dropped after counting it).
    // Taking out a widest row leaves `widest_row` as it was, with `rows_at_widest` 0
    // when it was the last that wide: the caller then counts the widths anew.
    void add(const roster_entry_view& entry);
    void remove(const roster_entry_view& entry);
    bool operator==(const listing_tally&) const = default;
};
