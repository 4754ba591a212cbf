// Error window, held start-up messages, ok_error and run_quit.
#include "base/errors.h"

#include <iostream>
#include <utility>

#include "base/error_names.h"
#include "base/fields.h"

error_report_state error_state;

namespace {
void append_line(std::string& lines, std::string_view line) {
    if (!lines.empty())
        lines += '\n';
    lines += line;
}
} // namespace

void report_error(unsigned short code, std::string_view message) {
    error_state.code = code;
    error_state.last_message = std::string(message);
    error_state.last_detail.clear();
    if (error_state.window == nullptr) {
        append_line(error_state.held_messages, message);
        return;
    }
    set_field_text(error_state.window, error_text_field, message);
    ui_show_window(error_state.window);
}

void report_error(const failure& failed) {
    report_error(failed.code, failed.message);
    error_state.last_detail = failed.detail;
    if (error_state.window == nullptr && !failed.detail.empty())
        append_line(error_state.held_details, failed.detail);
}

bool report_if_failed(const result& outcome) {
    if (!outcome.ok())
        report_error(outcome.error());
    return outcome.ok();
}

bool load_error_window() {
    error_state.window = ui_load_window(error_window_resource);
    std::string held = std::move(error_state.held_messages);
    error_state.held_messages.clear();
    std::string details = std::move(error_state.held_details);
    error_state.held_details.clear();
    if (error_state.window == nullptr) {
        if (!held.empty())
            std::cerr << held << '\n';
        return false;
    }
    if (!held.empty()) {
        report_error(error_state.code, held);
        error_state.last_detail = std::move(details);
    }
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
