// The main window's status line.
#include "base/status_line.h"

#include "base/fields.h"

namespace {

// Keeps the last status text, even while no window is set, and formats counts for it; a window set
// later shows the text only at the next show_status.
ui_window* status_window = nullptr;
std::string status;

} // namespace

void set_status_window(ui_window* window) {
    ui_keep_window_handle(&status_window);
    status_window = window;
}

void show_status(std::string_view text) {
    status = std::string(text);
    if (status_window != nullptr)
        set_field_text(status_window, status_field, status);
}

const std::string& status_text() {
    return status;
}

std::string with_thousands(long long count) {
    std::string digits = std::to_string(count < 0 ? -count : count);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left are a multiple of three: in 96882 that
        // is i = 2, giving 96,882.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return count < 0 ? "-" + grouped : grouped;
}

std::string counted(long long count, std::string_view one, std::string_view several) {
    return with_thousands(count) + " " + std::string(count == 1 ? one : several);
}

void reset_status_line() {
    status_window = nullptr;
    status.clear();
}
