// The file-name window ASK_WINDOW: asked for by the listing window's print and export
// buttons, confirmed by run_print; and REPLACE_WINDOW, the question asked before a file
// that exists is replaced. The program keeps no handle to either; the callbacks reach
// them through the pressed button.
#include "base/errors.h"
#include "base/fields.h"
#include "roster/modes.h"
#include "roster/print_export.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_names.h"
#include "roster/roster_state.h"

namespace {

void write_to(const std::string& name, int mode) {
    if (mode == 1)
        report_if_failed(print_to_file(name));
    else if (mode == 2)
        report_if_failed(export_roster(name));
}

void ask_to_replace(const std::string& name, int mode) {
    ui_window* window = ui_load_window(replace_window_resource);
    if (window == nullptr) {
        report_error(1, "Error 100 - No mem for REPLACE_WINDOW");
        return;
    }
    roster_screen.pending_name = name;
    roster_screen.pending_mode = mode;
    set_field_text(window, replace_question_field, name + " exists. Replace it?");
    ui_show_window(window);
}

void open_ask_window(int mode) {
    roster_screen.ask_mode = mode;
    ui_window* window = ui_load_window(ask_window_resource);
    if (window == nullptr) {
        report_error(1, "Error 100 - No mem for ASK_WINDOW");
        return;
    }
    if (ui_object* prompt = ui_find_field(window, ask_prompt_field))
        ui_set_text(prompt, mode == 1 ? "Print the listing to the file:"
                                      : "Export the listed warriors as a roster file:");
    ui_show_window(window);
}

} // namespace

int ask_print(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        open_ask_window(1);
    return code;
}

int ask_data(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        open_ask_window(2);
    return code;
}

int run_print(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_window* window = ui_parent_window(object);
    if (window == nullptr)
        return code;
    std::string name = get_field_text(window, ask_file_field, ask_file_capacity);
    ui_remove_window(window);
    const int mode = roster_screen.ask_mode;
    if (mode != 1 && mode != 2)
        return code;
    if (std::optional<std::string> refused = refused_target(name)) {
        report_error(0, *refused);
        return code;
    }
    if (exists_to_replace(name))
        ask_to_replace(name, mode);
    else
        write_to(name, mode);
    return code;
}

int replace_answer(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_remove_window(ui_parent_window(object));
    const std::string name = roster_screen.pending_name;
    const int mode = roster_screen.pending_mode;
    roster_screen.pending_name.clear();
    roster_screen.pending_mode = 0;
    if (ui_object_value(object) == 1 && mode != 0)
        write_to(name, mode);
    return code;
}
