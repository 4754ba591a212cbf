// The personal screen's window: filling it from the current record, reading it back,
// opening it empty and closing it with the record saved.
#include "warrior/personal_screen.h"

#include <filesystem>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/fields.h"
#include "base/save_question.h"
#include "base/status_line.h"
#include "warrior/file_name.h"
#include "warrior/history_screen.h"
#include "warrior/personal_fields.h"
#include "warrior/personal_figures.h"
#include "warrior/personal_names.h"
#include "warrior/stat_screen.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"
#include "warrior/window_title.h"

namespace {

// The record as its file would hold it, less the empty fights at the end of the list:
// the history screen adds empty fights to fill its page, and those are no edit.
std::string record_text(const warrior_detail& detail) {
    warrior_detail compared = detail;
    while (!compared.fights.empty() && compared.fights.back() == fight_entry{})
        compared.fights.pop_back();
    std::ostringstream out;
    write_warrior(out, compared);
    return out.str();
}

void read_personal_fields(warrior_detail& detail) {
    visit_personal_fields(detail, [](std::string_view id, auto& field) {
        field = get_field_text(warrior_screen.personal_window, id, field.capacity);
    });
}

// Notes the record as the window shows it now, read back through the fields, so that a
// value the fields show otherwise than the record holds it is no edit.
void note_shown_record() {
    if (!current_warrior || warrior_screen.personal_window == nullptr)
        return;
    warrior_detail shown = *current_warrior;
    read_personal_fields(shown);
    warrior_screen.personal_shown_record = record_text(shown);
}

void set_derived_fields(const personal_figures& figures) {
    set_field_text(warrior_screen.personal_window, attribute_rate_field, figures.attribute_rate);
    set_field_text(warrior_screen.personal_window, skill_rate_field, figures.skill_rate);
    set_field_text(warrior_screen.personal_window, skill_total_field, figures.skill_total);
    for (int skill = 0; skill < skill_count; ++skill)
        set_field_text(warrior_screen.personal_window, effective_level_fields[skill],
                       figures.effective[skill]);
}

// Delete file acts on the file the name typed gives: it is enabled while that file is
// there, so a new warrior's screen has nothing to delete.
void enable_delete_file() {
    ui_window* window = warrior_screen.personal_window;
    const std::string name = get_field_text(window, personal_name_field);
    warrior_detail named;
    named.name = name;
    std::error_code ignored;
    ui_set_enabled(
        ui_find_field(window, delete_file_button),
        name_gives_file(named) &&
            std::filesystem::exists(existing_warrior_file(file_base_name(name)), ignored));
}

void follow_typed_name(ui_object*) {
    show_warrior_titles();
    enable_delete_file();
}

// The title and the Delete file button as the fields show the warrior now, and kept so
// while the player types his name, arena or ID.
void show_personal_state() {
    ui_window* window = warrior_screen.personal_window;
    for (std::string_view id : {personal_name_field, personal_arena_field, personal_id_field})
        ui_on_text_changed(ui_find_field(window, id), follow_typed_name);
    follow_typed_name(nullptr);
}

} // namespace

void set_personal() {
    if (warrior_screen.personal_window == nullptr) {
        warrior_screen.personal_window = load_window_or_report(
            personal_window_resource, "Cannot load PERSONAL WINDOW in set_personal()");
    }
    if (warrior_screen.personal_window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in set_personal()");
        return;
    }
    if (!current_warrior)
        return;
    const warrior_detail& detail = *current_warrior;
    visit_personal_fields(detail, [](std::string_view id, const auto& field) {
        set_field_text(warrior_screen.personal_window, id, field);
    });
    set_derived_fields(derive_personal_figures(detail));
    note_shown_record();
    show_personal_state();
}

void get_personal() {
    if (warrior_screen.personal_window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in get_personal()");
        return;
    }
    if (!current_warrior)
        return;
    read_personal_fields(*current_warrior);
}

namespace {

// A new, empty record on a fresh personal screen.
void open_new_personal() {
    try {
        open_new_current_warrior();
    } catch (const std::bad_alloc&) {
        report_error(1, "No memory for getx in show_personal()");
        return;
    }
    // One personal screen at a time: the one on the screen showed the record just
    // replaced, and its actions would now work on the new one.
    ui_remove_window(warrior_screen.personal_window);
    warrior_screen.personal_window = load_window_or_report(
        personal_window_resource, "Cannot load PERSONAL WINDOW in show_personal()");
    if (warrior_screen.personal_window == nullptr)
        return;
    note_shown_record();
    show_personal_state();
    ui_show_window(warrior_screen.personal_window);
}

} // namespace

int show_personal(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT && !ask_about_unsaved_personal(open_new_personal))
        open_new_personal();
    return code;
}

namespace {

// What was typed into a fight history or win/loss screen still open on this record
// belongs to it: those screens store their fields and close before the record is
// written, so closing the personal screen first loses nothing.
void store_open_screens() {
    ui_event event{EVENT_SELECT};
    if (ui_window_shown(warrior_screen.history_window))
        done_hist(nullptr, &event, EVENT_SELECT);
    if (ui_window_shown(warrior_screen.stat_window))
        done_stat(nullptr, &event, EVENT_SELECT);
}

// Closes the personal screen and the screens open on its record, and releases it.
void close_personal_screens() {
    release_warrior_detail();
    ui_remove_window(warrior_screen.personal_window);
    ui_remove_window(warrior_screen.history_window);
    ui_remove_window(warrior_screen.stat_window);
}

// The record as the screens show it now: the personal screen's fields, and the figures and
// fights of the win/loss and history screens open on it. The record itself stays as it is.
warrior_detail shown_record() {
    warrior_detail shown = *current_warrior;
    if (warrior_screen.personal_window != nullptr)
        read_personal_fields(shown);
    if (ui_window_shown(warrior_screen.stat_window))
        shown_stats_into(shown);
    if (ui_window_shown(warrior_screen.history_window))
        shown_history_into(shown.fights);
    return shown;
}

// The record as the screens show it now differs from the one they were filled with.
bool personal_edited() {
    return record_text(shown_record()) != warrior_screen.personal_shown_record;
}

// Done: the record is written and released, and the screen closes. A record that could
// not be written, for any reason (the folder or the disk, another copy of the program busy with the
// folder, a file that leads out of the game folder), stays open with everything typed
// into it, so the player can mend the cause and press Done again, or close the screen
// and discard it when asked.
void save_personal() {
    if (!current_warrior) {
        ui_remove_window(warrior_screen.personal_window);
        return;
    }
    const bool edited = personal_edited();
    get_personal();
    store_open_screens();
    // A screen that refused its Done stays open with its reason, and so does this one.
    if (ui_window_shown(warrior_screen.history_window) ||
        ui_window_shown(warrior_screen.stat_window))
        return;
    if (!name_gives_file(*current_warrior)) {
        // A screen left as it was opened (an empty one, or a warrior whose file was not
        // found) loses nothing; one with typed values stays open to be given a name.
        if (edited)
            report_error(failure{0, "The warrior was not saved: his name gives no file name",
                                 "A name of two letters or more, not \"Not found!\", gives "
                                 "his file: type one and press Done again."});
        else
            close_personal_screens();
        return;
    }
    if (std::optional<std::string> why = warrior_refusal(*current_warrior)) {
        report_error(
            failure{0, *why, "The screen keeps what was typed: change it and press Done again."});
        return;
    }
    if (!report_if_failed(write_warrior_file(*current_warrior),
                          "The screen keeps what was typed: press Done again once the file "
                          "can be written."))
        return;
    show_status("Saved " + existing_warrior_file(file_base_name(current_warrior->name)));
    close_personal_screens();
}

std::string record_place(const warrior_detail& detail) {
    if (!name_gives_file(detail))
        return "this warrior";
    return existing_warrior_file(file_base_name(detail.name));
}

} // namespace

bool personal_has_unsaved_edits() {
    return current_warrior && ui_window_shown(warrior_screen.personal_window) && personal_edited();
}

std::string personal_place() {
    return current_warrior ? record_place(shown_record()) : std::string("this warrior");
}

bool save_personal_screen() {
    save_personal();
    return !current_warrior;
}

void discard_personal_screen() {
    close_personal_screens();
}

namespace {

void save_then_open_next() {
    void (*open_next)() = std::exchange(warrior_screen.open_after_question, nullptr);
    save_personal();
    if (!current_warrior && open_next != nullptr)
        open_next();
}

void discard_then_open_next() {
    void (*open_next)() = std::exchange(warrior_screen.open_after_question, nullptr);
    close_personal_screens();
    if (open_next != nullptr)
        open_next();
}

} // namespace

bool ask_about_unsaved_personal(void (*open_next)()) {
    if (!personal_has_unsaved_edits())
        return false;
    warrior_screen.open_after_question = open_next;
    ask_to_save(personal_place(), save_then_open_next, discard_then_open_next);
    return true;
}

int done_personal(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        save_personal();
    return code;
}

// Closing the screen from its title bar, with Alt+F4 or Escape: unsaved edits, on it or
// on the win/loss or history screen open on its record, are not dropped unasked.
int close_personal(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    if (!current_warrior || warrior_screen.personal_window == nullptr || !personal_edited()) {
        close_personal_screens();
        return code;
    }
    ask_to_save(record_place(shown_record()), save_personal, close_personal_screens);
    return code;
}
