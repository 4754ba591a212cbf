// The roster listing: one row per entry of the roster as the last load left it, the
// load's counts, a warning when duplicates were dropped, and the share of each fighting
// style and handedness among the entries listed; and the listing window that shows it.
//
// The listing is lines: a row for each entry, made when it is asked for (the window
// paints a screen of them, a copy takes the lines chosen), then the summary, made once.
// The whole text, which a print takes, is those lines joined. Both are plain functions of
// a load, tested without a window; build_listing puts them into a fresh LIST_WINDOW.
// Printing and export are in print_export.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roster/roster.h"

// Named here, not included: the listing text needs no window.
struct ui_window;
struct ui_object;
struct ui_event;

// The listing as lines, with "\n" between them (the text field holds it so; the print
// file gets the platform's line ends): the entries' rows in the roster's order, then the
// summary.
struct listing_lines {
    roster_entries entries;
    // The text after the last row's line end, from the empty lines before the counts to
    // the end of the handedness block, and where each of its lines begins.
    std::string summary;
    std::vector<std::size_t> summary_starts;
    std::size_t widest = 0;   // the longest line's bytes
    std::uint64_t length = 0; // the whole text's bytes

    std::size_t count() const { return entries.size() + summary_starts.size(); }
    // Line `index` without its line end: a row, written into `room`, or a line of the
    // summary. Empty past the last line.
    std::string_view line(std::size_t index, std::string& room) const;
};

// The listing of a load, counted from the load's tally (or from its entries, where it
// has none). With `shares`, also the style and handedness shares the summary gives
// (listing_table.h).
struct listing_shares;
listing_lines listing_lines_of(const loaded_roster& list, listing_shares* shares = nullptr);
// The whole listing text: the lines of listing_lines_of joined.
std::string listing_text(const loaded_roster& list, listing_shares* shares = nullptr);

// Loads a fresh LIST_WINDOW into roster_screen.list_window and fills it with the listing
// of the roster; current_entry is past the last entry afterwards. Does not show the
// window.
void build_listing();

// The action of the listing table's column heads: sorts the rows by the column clicked,
// turning the order round on a second click of the same head.
int sort_listing(ui_object* table, ui_event* event, int code);
// The action of Enter or a double click on a row of the listing table: the warrior's
// sightings (sightings_window.h).
int show_row_sightings(ui_object* table, ui_event* event, int code);
