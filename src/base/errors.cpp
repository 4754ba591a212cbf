// Error window, held start-up messages, ok_error and run_quit.
#include "base/errors.h"

#include <iostream>
#include <utility>

#include "base/fields.h"

ui_window* error_window = nullptr;
unsigned short error_code = 0;

namespace {
std::string last_message;
// Reports made before the error window exists, each on a line of its own: at start-up
// several game tables may be missing, and the player should learn of every one.
std::string held_messages;
} // namespace

void report_error(unsigned short code, std::string_view message) {
    error_code = code;
    last_message = std::string(message);
    if (error_window == nullptr) {
        if (!held_messages.empty())
            held_messages += '\n';
        held_messages += message;
        return;
    }
    set_field_text(error_window, "ERROR_STRING", message);
    ui_show_window(error_window);
}

bool load_error_window() {
    error_window = ui_load_window("TQ.DAT~ERROR_WINDOW");
    std::string held = std::move(held_messages);
    held_messages.clear();
    if (error_window == nullptr) {
        if (!held.empty())
            std::cerr << held << '\n';
        return false;
    }
    if (!held.empty())
        report_error(error_code, held);
    return true;
}

const std::string& last_error_message() {
    return last_message;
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
    held_messages.clear();
}
