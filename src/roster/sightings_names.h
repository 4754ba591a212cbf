// The names shared between SIGHTINGS_WINDOW in resources/windows and the code.
#pragma once

#include <string_view>

inline constexpr std::string_view sightings_window_resource = "TQ.DAT~SIGHTINGS_WINDOW";

// The line above the table: "3 sightings of Grim, arena 3, ID 17".
inline constexpr std::string_view sightings_summary_field = "SIGHTINGS_SUMMARY";
// One row per sighting, oldest first, the cells that changed from the row above marked.
inline constexpr std::string_view sightings_table_field = "SIGHTINGS_TABLE";
