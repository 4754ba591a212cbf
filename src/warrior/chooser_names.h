// The names shared between DIALOG_WINDOW in resources/windows and the code: the resource
// name it is loaded by and the string ID of its list.
#pragma once

#include <string_view>

inline constexpr std::string_view dialog_window_resource = "TQ.DAT~DIALOG_WINDOW";
// The list of warriors; one line a warrior file, and a last line "CANCEL".
inline constexpr std::string_view dialog_list_field = "DIALOG_NAME";
