// Deleting the open warrior's file from the personal screen, after a question in a
// fresh CONFIRM_WINDOW. No handle to that window is kept: the answer's button leads to
// it as its parent.
#include <string>

#include "base/errors.h"
#include "base/fields.h"
#include "base/status_line.h"
#include "warrior/file_name.h"
#include "warrior/history_screen.h"
#include "warrior/personal_fields.h"
#include "warrior/personal_names.h"
#include "warrior/personal_screen.h"
#include "warrior/stat_screen.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"

namespace {
// The name in the question is at most 31 characters.
constexpr std::size_t question_name_capacity = 31;
} // namespace

int delete_confirm(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    const std::string name =
        get_field_text(warrior_screen.personal_window, personal_name_field, question_name_capacity);
    ui_window* confirm_window =
        load_window_or_report(confirm_window_resource, "Error 100 - No mem for CONFIRM_WINDOW");
    if (confirm_window == nullptr)
        return code;
    set_field_text(confirm_window, delete_question_field, "Delete " + name + "?");
    ui_show_window(confirm_window);
    return code;
}

int delete_button(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_remove_window(ui_parent_window(object));
    // A second question still open after the first was answered yes finds no record:
    // it only closes.
    if (ui_object_value(object) != delete_yes_value || !current_warrior)
        return code;
    get_personal();
    // A file that could not be deleted leaves the screen as it was, edits and all.
    const std::string path = existing_warrior_file(file_base_name(current_warrior->name));
    if (!report_if_failed(delete_warrior_file(*current_warrior)))
        return code;
    show_status("Deleted " + path);
    release_warrior_detail();
    ui_remove_window(warrior_screen.personal_window);
    // The fight history and win/loss screens of the deleted warrior go with him.
    ui_remove_window(warrior_screen.history_window);
    ui_remove_window(warrior_screen.stat_window);
    return code;
}
