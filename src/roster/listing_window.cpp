// The listing window: a fresh LIST_WINDOW with the listing text in LIST_TEXT, in the
// fixed-pitch font so that the columns line up.
#include "roster/listing.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "app/errors.h"
#include "roster/window_names.h"

ui_window* list_window = nullptr;

void build_listing() {
    list_window = ui_load_window(list_window_resource);
    if (list_window == nullptr) {
        report_error(1, "Error 100 - No mem for LIST_WINDOW");
        return;
    }
    ui_object* text_field = ui_find_field(list_window, list_text_field);
    if (text_field == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in main()");
        return;
    }
    ui_use_fixed_font(text_field);
    // The column heads above the text line up with its rows only in the same font.
    if (ui_object* header = ui_find_field(list_window, list_header_field))
        ui_use_fixed_font(header);
    std::string text = listing_text(roster);
    // The listing walks every entry, so the browsing position ends past the last one.
    roster.current_entry = {roster_place::past_last, roster.entries.end()};
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    ui_set_whole_text(text_field, std::move(text), length);
}

void reset_listing_state() {
    list_window = nullptr;
}
