// The file-name window ASK_WINDOW: asked for by the listing window's print and export
// buttons, confirmed by run_print. The program keeps no handle to it; run_print reaches
// it through the pressed button.
#include "base/errors.h"
#include "base/fields.h"
#include "roster/modes.h"
#include "roster/print_export.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_state.h"
#include "roster/window_names.h"

namespace {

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
    if (roster_screen.ask_mode == 1)
        report_if_failed(print_to_file(name));
    else if (roster_screen.ask_mode == 2)
        report_if_failed(export_roster(name));
    return code;
}
