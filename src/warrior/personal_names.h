// The names shared between the personal screen's windows in resources/windows and the
// code: the resource names the windows are loaded by and the string IDs the code uses.
// The stored fields' IDs are listed with their record fields in personal_fields.h.
#pragma once

#include <array>
#include <string_view>

#include "tables/game_tables.h"

inline constexpr std::string_view personal_window_resource = "TQ.DAT~PERSONAL_WINDOW";
inline constexpr std::string_view confirm_window_resource = "TQ.DAT~CONFIRM_WINDOW";

// PERSONAL_WINDOW, derived figures: filled by set_personal, never read back.
inline constexpr std::string_view attribute_rate_field = "P_CHASTR";
inline constexpr std::string_view skill_rate_field = "P_LEASTR";
inline constexpr std::string_view skill_total_field = "P_TOTALSTR";
inline constexpr std::array<std::string_view, skill_count> effective_level_fields = {
    "ATT_SKI", "DEC_SKI", "DEF_SKI", "INI_SKI", "PAR_SKI", "RIP_SKI"};

// PERSONAL_WINDOW's Delete file button: enabled while the name typed gives a warrior
// file that exists, the one it deletes.
inline constexpr std::string_view delete_file_button = "DELETE_BUTTON";

// CONFIRM_WINDOW: the question "Delete <name>?"; its two buttons both have the action
// delete_button, the one that deletes with the value 1.
inline constexpr std::string_view delete_question_field = "DELETE_STRING";
inline constexpr int delete_yes_value = 1;
