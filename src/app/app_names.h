// The names shared between start-up's windows in resources/windows and the code: the
// resource names they are loaded by and the string IDs the code uses.
#pragma once

#include <string_view>

inline constexpr std::string_view main_window_resource = "TQ.DAT~TQ_WINDOW";

// VIEW_WINDOW: the whole of info.dat, in the fixed-pitch font.
inline constexpr std::string_view view_window_resource = "TQ.DAT~VIEW_WINDOW";
inline constexpr std::string_view view_text_field = "VIEW_TEXT";
