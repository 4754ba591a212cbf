// The names shared between IMPORT_WINDOW in resources/windows and the code.
#pragma once

#include <string_view>

inline constexpr std::string_view import_window_resource = "TQ.DAT~IMPORT_WINDOW";

// What the import would do, with figures.
inline constexpr std::string_view import_summary_field = "IMPORT_SUMMARY";
// Import (value 1 of import_answer), greyed when there is nothing to add.
inline constexpr std::string_view import_button_field = "IMPORT_BUTTON";
