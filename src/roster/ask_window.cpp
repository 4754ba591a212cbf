// The file-name window ASK_WINDOW: asked for by the listing window's print and export
// buttons and the main window's import, confirmed by run_print; and REPLACE_WINDOW, the question
// asked before a file that exists is replaced. The program keeps no handle to either; the callbacks
// reach them through the pressed button.
#include "base/errors.h"
#include "base/fields.h"
#include "base/status_line.h"
#include "roster/import_window.h"
#include "roster/modes.h"
#include "roster/print_export.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_names.h"
#include "roster/roster_state.h"

namespace {

// Prints or exports, and says in the status line what was written.
void write_to(const std::string& name, ask_window_mode mode) {
    const char* const advice = "Nothing was written: press the button again and give "
                               "another name or place.";
    // Success is announced only when report_if_failed returns true; any other mode writes nothing
    // and says nothing.
    if (mode == ask_print_listing) {
        if (report_if_failed(print_to_file(name), advice))
            show_status("Printed the listing to " + name);
    } else if (mode == ask_export_roster) {
        if (report_if_failed(export_roster(name), advice))
            show_status(
                "Exported " +
                counted(static_cast<long long>(roster.entries.size()), "warrior", "warriors") +
                " to " + name);
    }
}

// Only puts the question. The write itself waits for replace_answer, which takes the name and mode
// from roster_screen because a callback receives just the pressed button.
void ask_to_replace(const std::string& name, ask_window_mode mode) {
    ui_window* window =
        load_window_or_report(replace_window_resource, "Error 100 - No mem for REPLACE_WINDOW");
    // Leaving before the pending fields are set means a window that failed to load leaves no write
    // waiting.
    if (window == nullptr)
        return;
    roster_screen.pending_name = name;
    roster_screen.pending_mode = mode;
    set_field_text(window, replace_question_field, name + " exists. Replace it?");
    ui_show_window(window);
}

std::string_view ask_prompt(ask_window_mode mode) {
    switch (mode) {
    case ask_print_listing:
        return "Print the listing to the file:";
    case ask_export_roster:
        return "Export the listed warriors as a roster file:";
    case ask_import_roster:
        return "Import the warriors of another roster file (a friend's export, for example) "
               "at the end of tqd.dat; the next window says what would be added:";
    default:
        return "";
    }
}

void open_ask_window(ask_window_mode mode) {
    // run_print reads this mode back to choose between printing, exporting and importing, so it
    // must be set before the window can be confirmed.
    roster_screen.ask_mode = mode;
    ui_window* window =
        load_window_or_report(ask_window_resource, "Error 100 - No mem for ASK_WINDOW");
    if (window == nullptr)
        return;
    // Without a prompt field the window still opens, just without this text.
    if (ui_object* prompt = ui_find_field(window, ask_prompt_field))
        ui_set_text(prompt, ask_prompt(mode));
    // The file is read, not written, for an import.
    if (mode == ask_import_roster)
        ui_set_window_title(window, "Warrior roster: import a roster file");
    ui_show_window(window);
}

} // namespace

int ask_print(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        open_ask_window(ask_print_listing);
    return code;
}

int ask_data(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        open_ask_window(ask_export_roster);
    return code;
}

int ask_import(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        open_ask_window(ask_import_roster);
    return code;
}

// Takes the typed name, closes the window and passes the name on by mode: an import goes to
// ask_to_import, while a print or export is checked and then written at once or after a question.
int run_print(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_window* window = ui_parent_window(object);
    if (window == nullptr)
        return code;
    // The name is copied out of the field before the window holding that field is removed.
    std::string name = get_field_text(window, ask_file_field, ask_file_capacity);
    ui_remove_window(window);
    const ask_window_mode mode = roster_screen.ask_mode;
    // An import leaves here because the checks below concern a file about to be written.
    if (mode == ask_import_roster) {
        ask_to_import(name);
        return code;
    }
    if (mode != ask_print_listing && mode != ask_export_roster)
        return code;
    // A refused name is reported before the existence test, so nobody is asked to replace a file
    // that would then be turned down.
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

// Carries out or drops the write that ask_to_replace left pending. A button value of 1 means yes;
// any other value writes nothing.
int replace_answer(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_remove_window(ui_parent_window(object));
    // These must be copies, since the pending fields are emptied next, whatever the answer. Once
    // they are, the mode is ask_nothing, and another answer without a new question writes nothing.
    const std::string name = roster_screen.pending_name;
    const ask_window_mode mode = roster_screen.pending_mode;
    roster_screen.pending_name.clear();
    roster_screen.pending_mode = ask_nothing;
    if (ui_object_value(object) == 1 && mode != ask_nothing)
        write_to(name, mode);
    return code;
}
