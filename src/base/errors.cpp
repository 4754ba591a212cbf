// Error window, held start-up messages, ok_error and run_quit.
#include "base/errors.h"

#include <iostream>
#include <utility>

#include "base/error_names.h"
#include "base/fields.h"

// Carries a code, a message and a detail from the reporting functions through show_report into the
// shared error_state. While its window is null, reports pile up there as text; load_error_window
// later shows them together, or writes the messages to standard error. The code stays stored after
// the report, and ok_error reads it to choose between closing the window and ending the program.
error_report_state error_state;

namespace {
void append_line(std::string& lines, std::string_view line) {
    // The line break goes before every line but the first: "A" then "B" gives "A\nB", with none at
    // the end.
    if (!lines.empty())
        lines += '\n';
    lines += line;
}

// The message in its field and the detail in the field below it; the window opens over
// the one the person was working in (modal, as the window file makes it).
void show_report(unsigned short code, std::string_view message, std::string_view detail) {
    error_state.code = code;
    error_state.last_message = std::string(message);
    error_state.last_detail = std::string(detail);
    // Code and last texts are already stored here, so a held report counts as the latest one too.
    if (error_state.window == nullptr) {
        append_line(error_state.held_messages, message);
        if (!detail.empty())
            append_line(error_state.held_details, detail);
        return;
    }
    set_field_text(error_state.window, error_text_field, message);
    set_field_text(error_state.window, error_detail_field, detail);
    ui_show_window_over(error_state.window, ui_active_window());
}

} // namespace

void report_error(unsigned short code, std::string_view message) {
    show_report(code, message, {});
}

void report_error(const failure& failed) {
    show_report(failed.code, failed.message, failed.detail);
}

bool report_if_failed(const result& outcome) {
    if (!outcome.ok())
        report_error(outcome.error());
    return outcome.ok();
}

bool report_if_failed(const result& outcome, std::string_view advice) {
    if (outcome.ok())
        return true;
    // The outcome is const, so the advice is added to a copy.
    failure advised = outcome.error();
    append_line(advised.detail, advice);
    report_error(advised);
    return false;
}

ui_window* load_window_or_report(std::string_view resource, std::string_view message) {
    ui_window* window = ui_load_window(resource);
    if (window == nullptr)
        report_error(1, message);
    return window;
}

bool load_error_window() {
    error_state.window = ui_load_window(error_window_resource);
    // A moved-from string has no guaranteed content, hence the explicit clear after each move.
    std::string held = std::move(error_state.held_messages);
    error_state.held_messages.clear();
    std::string details = std::move(error_state.held_details);
    error_state.held_details.clear();
    if (error_state.window == nullptr) {
        if (!held.empty())
            std::cerr << held << '\n';
        return false;
    }
    // With the window now set, show_report displays the joined text, which also replaces
    // last_message.
    if (!held.empty())
        show_report(error_state.code, held, details);
    return true;
}

const std::string& last_error_message() {
    return error_state.last_message;
}

const std::string& last_error_detail() {
    return error_state.last_detail;
}

int ok_error(ui_object*, ui_event* event, int code) {
    if (code != EVENT_SELECT)
        return code;
    if (error_state.code != 0)
        ui_post_exit(event);
    else
        ui_remove_window(error_state.window);
    return code;
}

int run_quit(ui_object*, ui_event* event, int code) {
    if (code == EVENT_SELECT)
        ui_post_exit(event);
    return code;
}

void reset_error_state() {
    error_state = {};
}
