// The listing window: a fresh LIST_WINDOW with the listed warriors in a table that sorts
// by its column heads and opens a warrior's sightings on Enter or a double click, the summary of
// the load beside it with a bar for each share, and on its second page the listing text in
// LIST_TEXT, in the fixed-pitch font so that the columns line up.
//
// Each listing window shares the roster's entries it shows, which are never changed: a
// later search, listing or purge gives the roster new ones, and changes nothing in a
// window already on the screen. Neither the table nor the text holds a copy of the
// rows: both ask for the rows they show when they show them.
#include "roster/listing.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <utility>

#include "base/errors.h"
#include "roster/listing_table.h"
#include "roster/roster_names.h"
#include "roster/roster_state.h"
#include "roster/sightings_window.h"

// One line of a share table: the group, its share as "66%", and the share alone for the
// bar.
struct share_line {
    std::string label;
    std::string percent;
    std::string bar;
};

// What one listing window shows.
struct shown_listing {
    // The lines of LIST_TEXT, rows made as they are painted; the entries, shared with the
    // roster of the listing, are the table's rows too.
    listing_lines text;
    // The table's rows in the order shown, as places in the roster's order; empty while
    // the table shows the roster's order.
    std::vector<std::uint32_t> order;
    int sorted_column = -1; // -1: the roster's order
    bool descending = false;
    std::vector<share_line> style_shares;
    std::vector<share_line> hand_shares;
};

namespace {

// The place in the roster's order of the entry shown in the row.
std::size_t entry_at(const shown_listing& shown, std::size_t row) {
    return shown.order.empty() ? row : shown.order[row];
}

std::string_view warrior_cell(const void* rows, int row, int column) {
    const auto* shown = static_cast<const shown_listing*>(rows);
    const auto at = static_cast<std::size_t>(row);
    const roster_entries& entries = shown->text.entries;
    if (at >= entries.size())
        return {};
    return listing_cell(entries, entry_at(*shown, at), column);
}

std::string_view listing_line(const void* lines, std::size_t index, std::string& room) {
    return static_cast<const listing_lines*>(lines)->line(index, room);
}

std::string_view share_cell(const void* rows, int row, int column) {
    const auto* lines = static_cast<const std::vector<share_line>*>(rows);
    const share_line& line = (*lines)[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        return line.label;
    case 1:
        return line.percent;
    default:
        return line.bar;
    }
}

std::vector<share_line> share_lines(const std::vector<listing_share>& shares) {
    std::vector<share_line> lines;
    for (const listing_share& share : shares)
        lines.push_back({std::string(share.label), std::to_string(share.percent) + "%",
                         std::to_string(share.percent)});
    return lines;
}

// A window off the screen shows nothing more: its entries are let go before a new
// listing takes memory of its own.
void release_hidden_listings() {
    for (auto listing = roster_screen.listings.begin(); listing != roster_screen.listings.end();) {
        if (ui_window_shown(listing->first)) {
            ++listing;
            continue;
        }
        for (std::string_view id :
             {list_table_field, list_style_shares_field, list_hand_shares_field})
            ui_set_table_rows(ui_find_field(listing->first, id), nullptr, 0, nullptr);
        ui_set_text(ui_find_field(listing->first, list_text_field), "");
        listing = roster_screen.listings.erase(listing);
    }
}

int table_size(std::size_t rows) {
    return static_cast<int>(std::min<std::size_t>(rows, INT_MAX));
}

void show_share_table(ui_window* window, std::string_view id,
                      const std::vector<share_line>& lines) {
    ui_set_table_rows(ui_find_field(window, id), &lines, table_size(lines.size()), share_cell);
}

// Fills the table and the summary beside it.
void show_table(ui_window* window, shown_listing& shown, const loaded_roster& list) {
    if (ui_object* table = ui_find_field(window, list_table_field)) {
        ui_set_table_rows(table, &shown, table_size(shown.text.entries.size()), warrior_cell);
        ui_set_table_action(table, sort_listing);
        ui_set_table_row_action(table, show_row_sightings);
    }
    show_share_table(window, list_style_shares_field, shown.style_shares);
    show_share_table(window, list_hand_shares_field, shown.hand_shares);
    if (ui_object* counts = ui_find_field(window, list_counts_field))
        ui_set_text(counts, std::to_string(list.found_count) + " Found out of a total " +
                                std::to_string(list.total_count) + " warriors");
    if (ui_object* duplicates = ui_find_field(window, list_duplicates_field))
        ui_set_text(duplicates,
                    list.duplicates_found ? "(Duplicates were found - Please purge)" : "");
}

} // namespace

void build_listing() {
    roster_screen.list_window =
        load_window_or_report(list_window_resource, "Error 100 - No mem for LIST_WINDOW");
    if (roster_screen.list_window == nullptr)
        return;
    ui_object* text_field = ui_find_field(roster_screen.list_window, list_text_field);
    if (text_field == nullptr) {
        // The message names main(), not this function: players know it word for word,
        // so it is kept as it is.
        report_error(1, "Error 102 - Inf Ptr lost in main()");
        return;
    }
    ui_use_fixed_font(text_field);
    // The column heads above the text line up with its rows only in the same font.
    if (ui_object* header = ui_find_field(roster_screen.list_window, list_header_field))
        ui_use_fixed_font(header);
    release_hidden_listings();
    auto shown = std::make_shared<shown_listing>();
    listing_shares shares;
    shown->text = listing_lines_of(roster, &shares);
    shown->style_shares = share_lines(shares.styles);
    shown->hand_shares = share_lines(shares.hands);
    show_table(roster_screen.list_window, *shown, roster);
    // The text's maximum length is its length, as the whole text was given before; the
    // rows are made as they are shown, copied or printed.
    const listing_lines& text = shown->text;
    ui_set_text_lines(text_field, &text, text.count(), text.widest, text.length, listing_line);
    roster_screen.listings[roster_screen.list_window] = std::move(shown);
    // The listing walks every entry, so the browsing position ends past the last one.
    move_past_last_entry();
}

namespace {

// What the listing window of the table shows; null for a window that shows none.
shown_listing* listing_of(const ui_object* table) {
    auto found = roster_screen.listings.find(ui_parent_window(table));
    return found == roster_screen.listings.end() ? nullptr : found->second.get();
}

} // namespace

int show_row_sightings(ui_object* table, ui_event*, int code) {
    const shown_listing* shown = listing_of(table);
    const int row = ui_table_activated_row(table);
    if (code != EVENT_SELECT || shown == nullptr || row < 0 ||
        static_cast<std::size_t>(row) >= shown->text.entries.size())
        return code;
    const roster_entry_view entry =
        shown->text.entries[entry_at(*shown, static_cast<std::size_t>(row))];
    open_sightings(std::string(entry.name), std::string(entry.arena), std::string(entry.id));
    return code;
}

int sort_listing(ui_object* table, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    auto found = roster_screen.listings.find(ui_parent_window(table));
    const int column = ui_table_clicked_column(table);
    if (found == roster_screen.listings.end() || column < 0)
        return code;
    shown_listing& shown = *found->second;
    // A second click on the same head turns the order round; the keys name the order.
    switch (ui_table_asked_order(table)) {
    case ui_table_order::rising:
        shown.descending = false;
        break;
    case ui_table_order::falling:
        shown.descending = true;
        break;
    case ui_table_order::turned:
        shown.descending = column == shown.sorted_column && !shown.descending;
        break;
    }
    shown.sorted_column = column;
    shown.order = listing_order(shown.text.entries, column, shown.descending);
    ui_table_rows_changed(table, column, shown.descending);
    return code;
}
