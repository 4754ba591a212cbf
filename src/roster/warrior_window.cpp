// Filling the warrior window from the roster and reading it back, and showing what a
// load or a step through the roster found.
#include "roster/warrior_window.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "base/errors.h"
#include "base/fields.h"
#include "base/status_line.h"
#include "roster/listing.h"
#include "roster/modes.h"
#include "roster/roster_load.h"
#include "roster/roster_names.h"
#include "roster/roster_state.h"

namespace {

struct field_binding {
    std::string_view id;
    std::string roster_entry::*text;
};

// The eleven fields in the order the window is read.
constexpr std::array<field_binding, 11> warrior_fields = {{
    {name_field, &roster_entry::name},
    {arena_field, &roster_entry::arena},
    {id_field, &roster_entry::id},
    {team_field, &roster_entry::team},
    {size_field, &roster_entry::size},
    {style_field, &roster_entry::style},
    {handed_field, &roster_entry::handed},
    {weapon_field, &roster_entry::weapon},
    {armor_field, &roster_entry::armor},
    {tactic_field, &roster_entry::tactic},
    {note_field, &roster_entry::note},
}};

// The line above the fields that tells the user what the window is doing now.
std::string_view mode_prompt(warrior_window_mode mode) {
    switch (mode) {
    case mode_add:
        return "Add warriors: Next saves this one and clears the form, Done saves it and "
               "closes. A warrior without a name is not saved.";
    case mode_search:
        return "Search: fill in what to look for and press Done. A * ends a name, arena, ID "
               "or team that may go on with anything; empty fields match every warrior.";
    case mode_list_criteria:
        return "List: fill in which warriors to list and press Done. A * ends a name, "
               "arena, ID or team that may go on with anything; empty fields list all.";
    case mode_browse:
        return "Found: Next shows the following warrior. Next and Done also save what the "
               "form shows as a new record; Delete removes this arena and ID from the file.";
    default:
        return "";
    }
}

// The prompt of the mode, and Delete enabled in the one mode where it acts.
void show_mode_prompt() {
    if (ui_object* prompt = ui_find_field(roster_screen.warrior_window, mode_prompt_field))
        ui_set_text(prompt, mode_prompt(roster_screen.warrior_mode));
    ui_set_enabled(ui_find_field(roster_screen.warrior_window, delete_button_field),
                   roster_screen.warrior_mode == mode_browse);
}

bool load_warrior_window() {
    roster_screen.warrior_window =
        load_window_or_report(warrior_window_resource, "Error 100 - No mem for WARRIOR_WINDOW");
    if (roster_screen.warrior_window == nullptr)
        return false;
    show_mode_prompt();
    return true;
}

// Puts the window away and the cursor back at the end of the roster.
void remove_at_end() {
    ui_set_busy_cursor(false);
    if (roster_screen.warrior_mode == mode_browse)
        ui_remove_window(roster_screen.warrior_window);
    else if (roster_screen.warrior_mode == mode_listing)
        ui_remove_window(roster_screen.list_window);
}

} // namespace

void open_warrior_window() {
    if (load_warrior_window())
        ui_show_window(roster_screen.warrior_window);
}

bool get_params(roster_entry& entry) {
    if (roster_screen.warrior_window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in get_params()");
        return false;
    }
    for (const field_binding& field : warrior_fields)
        entry.*field.text = get_field_text(roster_screen.warrior_window, field.id);
    return true;
}

void set_params() {
    if (roster_screen.warrior_window == nullptr && !load_warrior_window()) {
        report_error(1, "Error 102 - Inf Ptr lost in set_params()");
        return;
    }
    // Before the first entry there is nothing to show either: the window keeps its
    // fields, as it does past the last entry.
    const std::optional<roster_entry> entry = current_roster_entry();
    if (!entry)
        return;
    for (const field_binding& field : warrior_fields)
        set_field_text(roster_screen.warrior_window, field.id, (*entry).*field.text);
}

void show_current(ui_object*) {
    if (roster.current_entry.place == roster_place::past_last) {
        remove_at_end();
        return;
    }
    if (roster_screen.warrior_mode == mode_browse) {
        set_params();
        show_mode_prompt();
        ui_set_busy_cursor(false);
        ui_show_window(roster_screen.warrior_window);
    } else if (roster_screen.warrior_mode == mode_listing) {
        build_listing();
        ui_set_busy_cursor(false);
        ui_show_window(roster_screen.list_window);
    }
}

void load_and_show(const roster_entry& criteria, warrior_window_mode shown_mode) {
    ui_set_busy_cursor(true);
    // Only a listing shows the shares and widths the load can count as it reads.
    result_of<loaded_roster> loaded =
        load_roster(criteria, shown_mode == mode_listing ? listing_tally_wanted::counted
                                                         : listing_tally_wanted::left_out);
    report_if_failed(loaded.status());
    // A load that failed leaves the roster as it was.
    const int found = loaded ? loaded.value().found_count : 0;
    if (loaded)
        set_roster(loaded.value());
    roster_screen.warrior_mode = shown_mode;
    move_to_first_entry();
    if (found > 0) {
        show_status((shown_mode == mode_listing ? "Listed " : "Found ") +
                    counted(found, "warrior", "warriors"));
        show_current(nullptr);
    } else {
        ui_set_busy_cursor(false);
        roster_screen.warrior_mode = mode_idle;
        // The window closes; the status line tells why.
        if (loaded)
            show_status("No warrior matches");
    }
}

void show_search_result(const roster_entry& criteria) {
    load_and_show(criteria, mode_browse);
}
