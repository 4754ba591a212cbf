// The names shared between ERROR_WINDOW in resources/windows and the code: the resource
// name it is loaded by and the string IDs of its message and detail fields.
#pragma once

#include <string_view>

inline constexpr std::string_view error_window_resource = "TQ.DAT~ERROR_WINDOW";
inline constexpr std::string_view error_text_field = "ERROR_STRING";
// Below the message: what it was about and why, or what to do.
inline constexpr std::string_view error_detail_field = "ERROR_DETAIL";
