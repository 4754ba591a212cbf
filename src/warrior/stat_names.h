// The names shared between STAT_WINDOW in resources/windows and the code: the resource
// name it is loaded by and the string ID of every field the code reads or writes.
#pragma once

#include <array>
#include <string_view>

#include "warrior/win_loss.h"

inline constexpr std::string_view stat_window_resource = "TQ.DAT~STAT_WINDOW";

// One row of the window: a style's wins and losses (stored), its ratio (derived), the
// bars drawn beside its figures, and the style as a screen reader names it with them
// ("5 wins against Aimed Blows"). The totals' row has no bars.
struct stat_row_fields {
    std::string_view wins;
    std::string_view losses;
    std::string_view ratio;
    std::string_view win_bar = {};
    std::string_view loss_bar = {};
    std::string_view style = {};
};

// The rows in the order of the win/loss block: TP before WOS.
inline constexpr std::array<stat_row_fields, win_loss_style_count> stat_style_fields = {{
    {"AB_WIN_STR", "AB_LOSS_STR", "AB_RATIO_STR", "AB_WIN_BAR", "AB_LOSS_BAR", "Aimed Blows"},
    {"BA_WIN_STR", "BA_LOSS_STR", "BA_RATIO_STR", "BA_WIN_BAR", "BA_LOSS_BAR", "Bashers"},
    {"LU_WIN_STR", "LU_LOSS_STR", "LU_RATIO_STR", "LU_WIN_BAR", "LU_LOSS_BAR", "Lungers"},
    {"PL_WIN_STR", "PL_LOSS_STR", "PL_RATIO_STR", "PL_WIN_BAR", "PL_LOSS_BAR", "Parry-Lungers"},
    {"PR_WIN_STR", "PR_LOSS_STR", "PR_RATIO_STR", "PR_WIN_BAR", "PR_LOSS_BAR", "Parry-Ripostes"},
    {"PS_WIN_STR", "PS_LOSS_STR", "PS_RATIO_STR", "PS_WIN_BAR", "PS_LOSS_BAR", "Parry-Strikers"},
    {"SL_WIN_STR", "SL_LOSS_STR", "SL_RATIO_STR", "SL_WIN_BAR", "SL_LOSS_BAR", "Slashers"},
    {"ST_WIN_STR", "ST_LOSS_STR", "ST_RATIO_STR", "ST_WIN_BAR", "ST_LOSS_BAR", "Strikers"},
    {"TP_WIN_STR", "TP_LOSS_STR", "TP_RATIO_STR", "TP_WIN_BAR", "TP_LOSS_BAR", "Total Parries"},
    {"WOS_WIN_STR", "WOS_LOSS_STR", "WOS_RATIO_STR", "WOS_WIN_BAR", "WOS_LOSS_BAR",
     "Wall-Of-Steels"},
}};

// The totals over all styles (derived).
inline constexpr stat_row_fields stat_total_fields = {"TOTAL_WIN_STR", "TOTAL_LOSS_STR",
                                                      "TOTAL_RATIO_STR"};
