// Field access by string ID, with missing fields named on standard error.
#include "base/fields.h"

#include <iostream>

// Looks fields up by string ID for the setter and the getter, which both go through this one
// function. A null window or an unknown ID gives a warning and null, so callers need no check of
// their own.
ui_object* find_field_or_warn(ui_window* window, std::string_view id) {
    if (window == nullptr) {
        std::cerr << "tq: no window to find the field " << id << " in\n";
        return nullptr;
    }
    ui_object* field = ui_find_field(window, id);
    if (field == nullptr)
        std::cerr << "tq: the window " << ui_window_name(window) << " has no field " << id << '\n';
    return field;
}

void set_field_text(ui_window* window, std::string_view id, std::string_view text) {
    if (ui_object* field = find_field_or_warn(window, id))
        ui_set_text(field, text);
}

std::string get_field_text(ui_window* window, std::string_view id, std::size_t capacity) {
    ui_object* field = find_field_or_warn(window, id);
    if (field == nullptr)
        return {};
    std::string text = ui_get_text(field);
    // Longer text loses its end: with a capacity of 255, 300 bytes become the first 255.
    if (text.size() > capacity)
        text.resize(capacity);
    return text;
}

void set_fixed_font() {
    ui_map_fixed_font();
}
