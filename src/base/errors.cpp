// Error window, held start-up messages, ok_error and run_quit.
#include "base/errors.h"

#include <iostream>
#include <utility>

#include "base/fields.h"

ui_window* error_window = nullptr;
unsigned short error_code = 0;

namespace {
std::string last_message;
std::string last_detail;
// Reports made before the error window exists, each on a line of its own: at start-up
// several game tables may be missing, and the player should learn of every one.
std::string held_messages;
std::string held_details;

void hold(std::string& held, std::string_view text) {
    if (text.empty())
        return;
    if (!held.empty())
        held += '\n';
    held += text;
}

} // namespace

void report_error(unsigned short code, std::string_view message, std::string_view detail) {
    error_code = code;
    last_message = std::string(message);
    last_detail = std::string(detail);
    if (error_window == nullptr) {
        hold(held_messages, message);
        hold(held_details, detail);
        return;
    }
    set_field_text(error_window, "ERROR_STRING", message);
    set_field_text(error_window, "ERROR_DETAIL", detail);
    ui_show_window_over(error_window, ui_active_window());
}

bool load_error_window() {
    error_window = ui_load_window("TQ.DAT~ERROR_WINDOW");
    std::string held = std::move(held_messages);
    std::string details = std::move(held_details);
    held_messages.clear();
    held_details.clear();
    if (error_window == nullptr) {
        if (!held.empty())
            std::cerr << held << '\n';
        if (!details.empty())
            std::cerr << details << '\n';
        return false;
    }
    if (!held.empty())
        report_error(error_code, held, details);
    return true;
}

const std::string& last_error_message() {
    return last_message;
}

const std::string& last_error_detail() {
    return last_detail;
}

int ok_error(ui_object*, ui_event* event, int code) {
    if (code != EVENT_SELECT)
        return code;
    if (error_code != 0)
        ui_post_exit(event);
    else
        ui_remove_window(error_window);
    return code;
}

int run_quit(ui_object*, ui_event* event, int code) {
    if (code == EVENT_SELECT)
        ui_post_exit(event);
    return code;
}

void reset_error_state() {
    error_window = nullptr;
    error_code = 0;
    last_message.clear();
    last_detail.clear();
    held_messages.clear();
    held_details.clear();
}
