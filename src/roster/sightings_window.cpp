// The sightings window: its summary line, its table with the changed cells marked, and
// the callbacks that open and close it.
#include "roster/sightings_window.h"

#include <memory>

#include "base/errors.h"
#include "base/fields.h"
#include "base/status_line.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_state.h"
#include "roster/sightings.h"
#include "roster/sightings_names.h"
#include "roster/warrior_window.h"

namespace {

std::string_view sighting_cell(const void* rows, int row, int column) {
    return static_cast<const sighting_rows*>(rows)->cell(row, column);
}

bool sighting_changed(const void* rows, int row, int column) {
    return static_cast<const sighting_rows*>(rows)->changed(row, column);
}

// A window off the screen shows nothing more: its rows go before new ones are read.
void release_hidden_sightings() {
    std::erase_if(roster_screen.sightings, [](const auto& shown) {
        if (ui_window_shown(shown.first))
            return false;
        ui_set_table_rows(ui_find_field(shown.first, sightings_table_field), nullptr, 0, nullptr);
        return true;
    });
}

// The warrior as the window names him: a warrior typed without his name is named as his
// last sighting is.
std::string shown_name(const std::vector<roster_entry>& records, const std::string& name) {
    return name.empty() && !records.empty() ? records.back().name : name;
}

} // namespace

void open_sightings(const std::string& name, const std::string& arena, const std::string& id) {
    ui_set_busy_cursor(true);
    result_of<std::vector<roster_entry>> read = read_sightings(arena, id);
    ui_set_busy_cursor(false);
    if (!report_if_failed(read.status()))
        return;
    ui_window* window =
        load_window_or_report(sightings_window_resource, "Error 100 - No mem for SIGHTINGS_WINDOW");
    if (window == nullptr)
        return;
    release_hidden_sightings();
    const std::vector<roster_entry>& records = read.value();
    const std::string warrior = shown_name(records, name);
    // "3 sightings of Grim, arena 3, ID 17".
    set_field_text(window, sightings_summary_field,
                   counted(static_cast<long long>(records.size()), "sighting", "sightings") +
                       " of " + warrior + ", arena " + arena + ", ID " + id);
    ui_set_window_title(window, "Warrior roster: sightings of " + warrior + " (arena " + arena +
                                    ", ID " + id + ")");
    auto rows = std::make_shared<sighting_rows>(records);
    if (ui_object* table = ui_find_field(window, sightings_table_field)) {
        ui_set_table_rows(table, rows.get(), rows->count(), sighting_cell);
        ui_mark_table_cells(table, sighting_changed);
    }
    roster_screen.sightings[window] = std::move(rows);
    ui_show_window(window);
}

int show_sightings(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    roster_entry typed;
    if (!get_params(typed))
        return code;
    if (typed.arena.empty() && typed.id.empty()) {
        report_error(failure{0, "Type the warrior's arena and ID to see his sightings",
                             "Sightings... lists the records of tqd.dat with the arena and ID "
                             "the record window holds"});
        return code;
    }
    open_sightings(typed.name, typed.arena, typed.id);
    return code;
}

int done_sightings(ui_object* object, ui_event*, int code) {
    if (code == EVENT_SELECT)
        ui_remove_window(ui_parent_window(object));
    return code;
}
