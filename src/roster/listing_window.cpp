// The listing window: a fresh LIST_WINDOW with the listing text in LIST_TEXT, in the
// fixed-pitch font so that the columns line up.
#include "roster/listing.h"

#include <algorithm>
#include <climits>

#include "base/errors.h"
#include "roster/roster_names.h"
#include "roster/roster_state.h"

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
    std::string text = listing_text(roster);
    // The listing walks every entry, so the browsing position ends past the last one.
    move_past_last_entry();
    ui_set_whole_text(text_field, text,
                      static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX)));
}
