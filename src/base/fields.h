// Setting and reading a window's fields by string ID.
//
// A field that is not in the window is reported on standard error with both names at
// the moment it is asked for; setting then does nothing and reading gives the empty text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

// How many bytes of a field's text most callers take: 255 (the buffers of 256 characters
// of the older program, their terminator left out).
inline constexpr std::size_t field_text_capacity = 255;

void set_field_text(ui_window* window, std::string_view id, std::string_view text);

// The field's text, at most `capacity` bytes of it.
std::string get_field_text(ui_window* window, std::string_view id,
                           std::size_t capacity = field_text_capacity);

// Maps logical font 3 of the display to the platform's fixed-pitch font, once at start-up;
// the screens that show column-aligned text switch their fields to it.
void set_fixed_font();

// The field, or null after reporting it missing on standard error.
ui_object* find_field_or_warn(ui_window* window, std::string_view id);
