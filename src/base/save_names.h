// The names shared between SAVE_WINDOW in resources/windows and the code: the resource
// name it is loaded by and the string ID of its question.
#pragma once

#include <string_view>

inline constexpr std::string_view save_window_resource = "TQ.DAT~SAVE_WINDOW";
inline constexpr std::string_view save_question_field = "SAVE_QUESTION";
