// The names shared between the roster's windows in resources/windows and the code: the
// resource names the windows are loaded by, and the string ID of every field the code
// reads or writes.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::string_view warrior_window_resource = "TQ.DAT~WARRIOR_WINDOW";
inline constexpr std::string_view list_window_resource = "TQ.DAT~LIST_WINDOW";
inline constexpr std::string_view ask_window_resource = "TQ.DAT~ASK_WINDOW";
inline constexpr std::string_view replace_window_resource = "TQ.DAT~REPLACE_WINDOW";

// WARRIOR_WINDOW: one field per text of a roster_entry.
inline constexpr std::string_view name_field = "NAME_STR";
inline constexpr std::string_view arena_field = "ARENA_STR";
inline constexpr std::string_view id_field = "ID_STR";
inline constexpr std::string_view team_field = "TEAM_STR";
inline constexpr std::string_view size_field = "SIZE_STR";
inline constexpr std::string_view style_field = "STYLE_STR";
inline constexpr std::string_view handed_field = "HANDED_STR";
inline constexpr std::string_view weapon_field = "WEAPON_STR";
inline constexpr std::string_view armor_field = "ARMOR_STR";
inline constexpr std::string_view tactic_field = "TACTIC_STR";
inline constexpr std::string_view note_field = "NOTE_TEXT"; // several lines

// WARRIOR_WINDOW: the line that says what the window is doing in the current mode.
inline constexpr std::string_view mode_prompt_field = "MODE_PROMPT";
// Delete, enabled only while stepping through warriors found, where it has one to delete.
inline constexpr std::string_view delete_button_field = "DELETE_BUTTON";

// LIST_WINDOW: the whole listing, in the fixed-pitch font.
inline constexpr std::string_view list_text_field = "LIST_TEXT";
// LIST_WINDOW: the column heads above the listing.
inline constexpr std::string_view list_header_field = "LIST_HEADER";

// LIST_WINDOW: the table of the listed warriors, and the summary beside it: the counts,
// the duplicates line, and the style and handedness shares with their bars.
inline constexpr std::string_view list_table_field = "LIST_TABLE";
inline constexpr std::string_view list_counts_field = "LIST_COUNTS";
inline constexpr std::string_view list_duplicates_field = "LIST_DUPLICATES";
inline constexpr std::string_view list_style_shares_field = "LIST_STYLE_SHARES";
inline constexpr std::string_view list_hand_shares_field = "LIST_HAND_SHARES";

// ASK_WINDOW: the name of the file to print or export to.
inline constexpr std::string_view ask_file_field = "ASKFILE";
// ASKFILE holds at most 31 characters.
inline constexpr std::size_t ask_file_capacity = 31;
// ASK_WINDOW: the line that says whether the listing is printed or the warriors exported.
inline constexpr std::string_view ask_prompt_field = "ASK_PROMPT";

// REPLACE_WINDOW: the question "<name> exists. Replace it?".
inline constexpr std::string_view replace_question_field = "REPLACE_QUESTION";
