// The callbacks of the warrior window and of the main window's roster buttons, run_purge
// among them: what done_warrior, next_warrior and delete_warrior do in each
// roster_screen.warrior_mode.
//
// Some steps look odd but are the roster's own and players' files rely on them:
// next_warrior appends whatever the window holds in every mode, done_warrior in
// mode_browse appends the shown entry again, and a deleted entry stays in the roster in
// memory (only the file changes). Every callback leaves the normal cursor behind.
#include "roster/roster_callbacks.h"
#include "base/errors.h"
#include "roster/listing.h"
#include "roster/modes.h"
#include "roster/roster_file.h"
#include "roster/roster_state.h"
#include "roster/warrior_window.h"

namespace {

void open_in_mode(warrior_window_mode mode) {
    roster_screen.warrior_mode = mode;
    open_warrior_window();
}

void finish_warrior_window() {
    roster_entry entry;
    if (roster_screen.warrior_mode != mode_listing && !get_params(entry))
        return;
    ui_remove_window(roster_screen.warrior_window);
    ui_remove_window(roster_screen.list_window);
    switch (roster_screen.warrior_mode) {
    case mode_add:
    case mode_browse:
        report_if_failed(append_entry(entry));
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

void save_and_go_on() {
    roster_entry entry;
    if (!get_params(entry))
        return;
    report_if_failed(append_entry(entry));
    switch (roster_screen.warrior_mode) {
    case mode_add:
        move_to_blank_entry();
        set_params();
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
    if (const roster_entry* shown = current_roster_entry();
        shown != nullptr && roster.current_entry.place == roster_place::on_entry) {
        ui_set_busy_cursor(true);
        report_if_failed(delete_from_file(*shown));
        ui_set_busy_cursor(false);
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
    report_if_failed(purge_roster());
    ui_set_busy_cursor(false);
    return code;
}
