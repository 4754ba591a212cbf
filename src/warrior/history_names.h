// The names shared between HIST1_WINDOW in resources/windows and the code: the resource
// name it is loaded by and the string IDs of the rows' fields.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view history_window_resource = "TQ.DAT~HIST1_WINDOW";

// The six fields of row n (1 to 5): "T%d", "O%d", "A%d", "I%d", "OUT%d", "L%d". The
// opponent fields O1 to O5 have the action show_hist_warrior.
inline std::string turn_field(int row) {
    return "T" + std::to_string(row);
}
inline std::string opponent_field(int row) {
    return "O" + std::to_string(row);
}
inline std::string arena_field_of_row(int row) {
    return "A" + std::to_string(row);
}
inline std::string id_field_of_row(int row) {
    return "I" + std::to_string(row);
}
inline std::string out_field(int row) {
    return "OUT" + std::to_string(row);
}
inline std::string l_field(int row) {
    return "L" + std::to_string(row);
}

// What a reader hears a row's six fields as, by the fight they show: "Fight 12 turn",
// in the order of the fields above. The window file names them by the first page's
// fights.
inline constexpr std::string_view row_field_names[] = {"turn", "opponent", "arena",
                                                       "ID",   "outcome",  "note"};
