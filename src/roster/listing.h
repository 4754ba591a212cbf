// The roster listing: one row per entry of the roster as the last load left it, the
// load's counts, a warning when duplicates were dropped, and the share of each fighting
// style and handedness among the entries listed; and the listing window that shows it.
//
// listing_text is a plain function of the roster, so the text is tested without a
// window; build_listing puts it into a fresh LIST_WINDOW. Printing and export are in
// print_export.h.
#pragma once

#include <string>

#include "roster/roster.h"

// Named here, not included: the listing text needs no window.
struct ui_window;
struct ui_object;
struct ui_event;

// The whole listing text of the roster's entries, with "\n" as line end (the text field
// holds it so; the print file gets the platform's line ends).
// With `shares`, also the style and handedness shares the text gives (listing_table.h),
// from the same walk along the entries.
struct listing_shares;
std::string listing_text(const roster_list& list, listing_shares* shares = nullptr);

// Loads a fresh LIST_WINDOW into roster_screen.list_window and fills LIST_TEXT with the listing of
// the roster; current_entry is past the last entry afterwards. Does not show the window.
void build_listing();

// The action of the listing table's column heads: sorts the rows by the column clicked,
// turning the order round on a second click of the same head.
int sort_listing(ui_object* table, ui_event* event, int code);
