// The page of the fight history: which five fights of a warrior's fights list the
// screen's rows show, and how storing the rows and the four arrows move it and grow the
// list.
//
// Plain functions over a fight_list and two positions in it; no window. The screen
// (history_screen.h) reads its rows into a history_rows, calls these, and writes the
// rows they give back.
#pragma once

#include <array>
#include <cstddef>

#include "warrior/warrior_detail.h"

inline constexpr int history_row_count = 5;

// The texts of the five rows, row 1 first.
using history_rows = std::array<fight_entry, history_row_count>;

// Two positions in the fights list: `first`, the entry in row 1, and `end`, the
// position after the last entry shown (the list's end when that is the last entry).
struct history_page {
    fight_list::iterator first;
    fight_list::iterator end;
};

// The page on the list's first fights: `first` its first entry (its end when empty),
// `end` its end.
history_page top_page(fight_list& fights);

// show_page: the entries from `first` up to `end`, at most five, in rows 1 on, the rows
// after them blank; `end` becomes the position after the last one shown.
history_rows show_page(history_page& page);

// store_page: the five rows into the page's five entries. Where the page has fewer, a
// blank entry is inserted before `end` for each missing row (and becomes `first` when
// the list was empty), so the page then always holds five entries and `end` is where it
// was.
void store_page(fight_list& fights, history_page& page, const history_rows& rows);

// The arrows. Each stores the rows first (up_arrow not on the first page) and returns
// whether the page moved, so that it has to be shown again.
//
// One fight up; on the first page nothing happens, not even storing.
bool page_up(fight_list& fights, history_page& page, const history_rows& rows);
// One fight down. On the page with the list's last fight, a blank fight is appended
// first, unless row 2 has no opponent: then the page stays.
bool page_down(fight_list& fights, history_page& page, const history_rows& rows);
// The first five fights.
bool page_to_top(fight_list& fights, history_page& page, const history_rows& rows);
// The last five fights (all of them when there are fewer).
bool page_to_end(fight_list& fights, history_page& page, const history_rows& rows);

// A page as entry numbers counted from 0, for keeping it between two events; and back.
// Going back, numbers beyond the list are taken as its end, so a page never points
// outside the list it is used on.
struct history_marks {
    std::size_t first = 0;
    std::size_t end = 0;
};
history_marks mark_page(fight_list& fights, const history_page& page);
history_page page_at_marks(fight_list& fights, const history_marks& marks);
