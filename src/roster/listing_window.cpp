// The listing window: a fresh LIST_WINDOW with the listed warriors in a table that sorts
// by its column heads, the summary of the load beside it with a bar for each share, and
// on its second page the listing text in LIST_TEXT, in the fixed-pitch font so that the
// columns line up.
//
// Each listing window shares the roster's entries it shows, which are never changed: a
// later search, listing or purge gives the roster new ones, and changes nothing in a
// window already on the screen.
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

// One line of a share table: the group, its share as "66%", and the share alone for the
// bar.
struct share_line {
    std::string label;
    std::string percent;
    std::string bar;
};

// What one listing window shows.
struct shown_listing {
    roster_entries entries;           // shared with the roster of the listing
    std::vector<std::uint32_t> order; // row numbers in the order shown
    int sorted_column = -1;           // -1: the roster's order
    bool descending = false;
    std::vector<share_line> style_shares;
    std::vector<share_line> hand_shares;
};

namespace {

std::string_view warrior_cell(const void* rows, int row, int column) {
    const auto* shown = static_cast<const shown_listing*>(rows);
    const auto at = static_cast<std::size_t>(row);
    if (at >= shown->order.size())
        return {};
    return listing_cell(shown->entries[shown->order[at]], column);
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

// The rows of the roster's order: row r shown r-th.
std::vector<std::uint32_t> roster_order(std::size_t count) {
    std::vector<std::uint32_t> order(count);
    for (std::size_t row = 0; row < count; ++row)
        order[row] = static_cast<std::uint32_t>(row);
    return order;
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
void show_table(ui_window* window, shown_listing& shown) {
    if (ui_object* table = ui_find_field(window, list_table_field)) {
        ui_set_table_rows(table, &shown, table_size(shown.order.size()), warrior_cell);
        ui_set_table_action(table, sort_listing);
    }
    show_share_table(window, list_style_shares_field, shown.style_shares);
    show_share_table(window, list_hand_shares_field, shown.hand_shares);
    if (ui_object* counts = ui_find_field(window, list_counts_field))
        ui_set_text(counts, std::to_string(roster.found_count) + " Found out of a total " +
                                std::to_string(roster.total_count) + " warriors");
    if (ui_object* duplicates = ui_find_field(window, list_duplicates_field))
        ui_set_text(duplicates,
                    roster.duplicates_found ? "(Duplicates were found - Please purge)" : "");
}

} // namespace

void build_listing() {
    roster_screen.list_window = ui_load_window(list_window_resource);
    if (roster_screen.list_window == nullptr) {
        report_error(1, "Error 100 - No mem for LIST_WINDOW");
        return;
    }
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
    shown->entries = roster.entries;
    shown->order = roster_order(shown->entries.size());
    listing_shares shares;
    std::string text = listing_text(roster, &shares);
    shown->style_shares = share_lines(shares.styles);
    shown->hand_shares = share_lines(shares.hands);
    show_table(roster_screen.list_window, *shown);
    roster_screen.listings[roster_screen.list_window] = std::move(shown);
    // The listing walks every entry, so the browsing position ends past the last one.
    move_past_last_entry();
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    ui_set_whole_text(text_field, std::move(text), length);
}

int sort_listing(ui_object* table, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    auto found = roster_screen.listings.find(ui_parent_window(table));
    const int column = ui_table_clicked_column(table);
    if (found == roster_screen.listings.end() || column < 0)
        return code;
    shown_listing& shown = *found->second;
    // A second click on the same head turns the order round.
    shown.descending = column == shown.sorted_column && !shown.descending;
    shown.sorted_column = column;
    shown.order = listing_order(shown.entries, column, shown.descending);
    ui_table_rows_changed(table, column, shown.descending);
    return code;
}
