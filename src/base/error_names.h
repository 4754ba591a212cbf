// The names shared between ERROR_WINDOW in resources/windows and the code: the resource
// name it is loaded by and the string ID of its message field.
#pragma once

#include <string_view>

inline constexpr std::string_view error_window_resource = "TQ.DAT~ERROR_WINDOW";
inline constexpr std::string_view error_text_field = "ERROR_STRING";
