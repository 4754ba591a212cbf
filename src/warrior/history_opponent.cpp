// show_hist_warrior: from an opponent's name in a row of the fight history to his record
// in the roster, shown in the warrior window as a search result is.
#include <string>

#include "base/fields.h"
#include "roster/roster.h"
#include "roster/warrior_window.h"
#include "warrior/history_names.h"
#include "warrior/history_page.h"
#include "warrior/history_screen.h"

namespace {

// The row (1 to 5) of an opponent field of the window, or 0. The row is the number in
// the field's string ID, O1 to O5.
int row_of_opponent_field(ui_window* window, const ui_object* field) {
    for (int row = 1; row <= history_row_count; ++row)
        if (ui_find_field(window, opponent_field(row)) == field)
            return row;
    return 0;
}

} // namespace

// Acts on select and also when the field becomes current, so that moving into an
// opponent's name opens his record.
int show_hist_warrior(ui_object* object, ui_event*, int code) {
    if ((code != EVENT_SELECT && code != EVENT_CURRENT) || object == nullptr)
        return code;
    std::string name = ui_get_text(object);
    if (name.empty())
        return code;
    ui_window* window = ui_parent_window(object);
    int row = row_of_opponent_field(window, object);
    if (row == 0)
        return code;
    roster_entry criteria;
    make_blank_entry(criteria);
    criteria.name = name;
    criteria.arena = get_field_text(window, arena_field_of_row(row));
    criteria.id = get_field_text(window, id_field_of_row(row));

    // His record opens beside the history without taking the focus: the person moving
    // through the rows with Tab goes on in the history.
    ui_keep_focus_in(window);
    show_search_result(criteria);
    ui_keep_focus_in(nullptr);
    return code;
}
