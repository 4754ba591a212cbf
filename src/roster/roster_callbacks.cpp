// The callbacks of the warrior window and of the main window's roster buttons, run_purge
// among them: what done_warrior, next_warrior and delete_warrior do in each
// roster_screen.warrior_mode.
//
// Some steps look odd but are the roster's own and players' files rely on them:
// next_warrior appends whatever the window holds in every mode, done_warrior in
// mode_browse appends the shown entry again, and a deleted entry stays in the roster in
// memory (only the file changes). Every callback leaves the normal cursor behind.
#include "roster/roster_callbacks.h"

#include <optional>
#include <string>

#include "base/errors.h"
#include "base/save_question.h"
#include "base/status_line.h"
#include "roster/listing.h"
#include "roster/modes.h"
#include "roster/roster_file.h"
#include "roster/roster_names.h"
#include "roster/roster_record.h"
#include "roster/roster_state.h"
#include "roster/undo_window.h"
#include "roster/warrior_window.h"

namespace {

void open_in_mode(warrior_window_mode mode) {
    roster_screen.warrior_mode = mode;
    open_warrior_window();
}

// "Grim, arena 3, ID 17": the warrior as the status line names him.
std::string warrior_words(const roster_entry& entry) {
    return entry.name + ", arena " + entry.arena + ", ID " + entry.id;
}

// Appends the entry and says so; false (reported) when tqd.dat could not take it.
bool record_entry(const roster_entry& entry) {
    // A warrior the roster would read back otherwise stays in the window, with the reason.
    if (std::optional<std::string> why =
            entry.name.empty() ? std::nullopt : record_refusal(entry)) {
        report_error(failure{0, *why, "Nothing was written: the warrior stays in the window."});
        return false;
    }
    if (!report_if_failed(append_entry(entry),
                          "The warrior stays in the window: press the button again once "
                          "tqd.dat can be written."))
        return false;
    if (!entry.name.empty())
        show_status("Added " + warrior_words(entry));
    return true;
}

void finish_warrior_window() {
    roster_entry entry;
    const warrior_window_mode mode = roster_screen.warrior_mode;
    if (mode != mode_listing && !get_params(entry))
        return;
    // A warrior that tqd.dat could not take stays in the window, to be tried again.
    if ((mode == mode_add || mode == mode_browse) && !record_entry(entry))
        return;
    ui_remove_window(roster_screen.warrior_window);
    ui_remove_window(roster_screen.list_window);
    switch (mode) {
    case mode_add:
    case mode_browse:
        roster_screen.warrior_mode = mode_idle;
        break;
    case mode_search:
        load_and_show(entry, mode_browse);
        break;
    case mode_list_criteria:
        load_and_show(entry, mode_listing);
        break;
    default:
        roster_screen.warrior_mode = mode_idle;
        break;
    }
}

void discard_warrior_window() {
    ui_remove_window(roster_screen.warrior_window);
    roster_screen.warrior_mode = mode_idle;
}

// Whether the window holds what Done would save and closing would lose: a warrior typed
// in to be added, or one found and changed since.
bool warrior_window_edited() {
    roster_entry typed;
    if (!get_params(typed))
        return false;
    if (roster_screen.warrior_mode == mode_add)
        return !(typed == roster_entry{});
    if (roster_screen.warrior_mode == mode_browse)
        if (const std::optional<roster_entry> shown = current_roster_entry();
            shown && roster.current_entry.place == roster_place::on_entry)
            return !(typed == *shown);
    return false;
}

void save_and_go_on() {
    roster_entry entry;
    if (!get_params(entry) || !record_entry(entry))
        return;
    switch (roster_screen.warrior_mode) {
    case mode_add:
        move_to_blank_entry();
        set_params();
        // The next warrior is typed from his name on.
        ui_focus_field(ui_find_field(roster_screen.warrior_window, name_field));
        break;
    case mode_search:
        load_and_show(entry, mode_browse);
        break;
    case mode_browse:
        move_to_next_entry();
        show_current(nullptr);
        break;
    default:
        break;
    }
}

void delete_shown() {
    if (roster_screen.warrior_mode != mode_browse)
        return;
    // The window may still be up after the browsing reached the end (a second copy of
    // it); then there is no entry to delete.
    if (const std::optional<roster_entry> shown = current_roster_entry();
        shown && roster.current_entry.place == roster_place::on_entry) {
        ui_set_busy_cursor(true);
        const bool deleted =
            report_if_failed(delete_from_file(*shown),
                             "Nothing was deleted: press Delete again once the game folder "
                             "can be written.");
        ui_set_busy_cursor(false);
        show_undo_state();
        // A warrior who is still in the file stays on the screen.
        if (!deleted)
            return;
        show_status("Deleted " + warrior_words(*shown));
    }
    move_to_next_entry();
    show_current(nullptr);
}

// Runs the action on the select code and returns the code, with the normal cursor
// whatever the action did.
int on_select(int code, void (*action)()) {
    if (code == EVENT_SELECT) {
        action();
        ui_set_busy_cursor(false);
    }
    return code;
}

} // namespace

int add_warrior(ui_object*, ui_event*, int code) {
    return on_select(code, [] { open_in_mode(mode_add); });
}

int search_warrior(ui_object*, ui_event*, int code) {
    return on_select(code, [] { open_in_mode(mode_search); });
}

int list_warrior(ui_object*, ui_event*, int code) {
    return on_select(code, [] { open_in_mode(mode_list_criteria); });
}

int done_warrior(ui_object*, ui_event*, int code) {
    return on_select(code, finish_warrior_window);
}

int next_warrior(ui_object*, ui_event*, int code) {
    return on_select(code, save_and_go_on);
}

int delete_warrior(ui_object*, ui_event*, int code) {
    return on_select(code, delete_shown);
}

int run_purge(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_set_busy_cursor(true);
    const result_of<purge_counts> purged = purge_roster();
    ui_set_busy_cursor(false);
    show_undo_state();
    if (!report_if_failed(purged.status(),
                          "Nothing was purged: press Purge duplicates again once tqd.dat can be "
                          "read and the game folder written."))
        return code;
    const purge_counts& counts = purged.value();
    show_status("Purged: " + counted(counts.removed, "duplicate", "duplicates") + " removed, " +
                counted(counts.remaining, "warrior", "warriors") + " remain");
    return code;
}

int close_warrior(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    // An older copy of the window, which the buttons no longer act on, only closes.
    if (ui_window* closed = ui_parent_window(object);
        closed != nullptr && closed != roster_screen.warrior_window) {
        ui_remove_window(closed);
        return code;
    }
    if (warrior_window_edited())
        ask_to_save(roster_file_name, finish_warrior_window, discard_warrior_window);
    else
        discard_warrior_window();
    return code;
}
