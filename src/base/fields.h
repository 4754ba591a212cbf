// Setting and reading a window's fields by string ID.
//
// A field that is not in the window is reported on standard error with both names at
// the moment it is asked for; setting then does nothing and reading gives the empty text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

// The size of the buffer most callers read a field into: a field's text is at most
// field_buffer_size - 1 characters for them.
inline constexpr std::size_t field_buffer_size = 256;

void set_field_text(ui_window* window, std::string_view id, std::string_view text);

// The field's text, at most capacity - 1 bytes of it (the caller's buffer of `capacity`
// characters).
std::string get_field_text(ui_window* window, std::string_view id,
                           std::size_t capacity = field_buffer_size);

// Maps logical font 3 of the display to the platform's fixed-pitch font, once at start-up;
// the screens that show column-aligned text switch their fields to it.
void set_fixed_font();

// The field, or null after reporting it missing on standard error.
ui_object* find_field_or_warn(ui_window* window, std::string_view id);
