// The names shared between the optimizer's two windows in resources/windows and the
// code: the windows' names and the resource names they are loaded by, and the string ID
// of every field the code reads or writes, in the order the code walks them.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::string_view optimize_window_name = "OPTIMIZE_WINDOW";
inline constexpr std::string_view alternatives_window_name = "OPT_ALT_WINDOW";
inline constexpr std::string_view optimize_window_resource = "TQ.DAT~OPTIMIZE_WINDOW";
inline constexpr std::string_view alternatives_window_resource = "TQ.DAT~OPT_ALT_WINDOW";

// Base stats typed by the user, ST to DF; read by a search.
inline constexpr std::array<std::string_view, 7> optimize_base_fields = {
    "OPT_ST_STR", "OPT_CN_STR", "OPT_SZ_STR", "OPT_WT_STR",
    "OPT_WL_STR", "OPT_SP_STR", "OPT_DF_STR"};
// Result stats, ST to DF; written by set_optimize, read back by a tweak.
inline constexpr std::array<std::string_view, 7> optimize_result_fields = {
    "OPT_ST_RESULT", "OPT_CN_RESULT", "OPT_SZ_RESULT", "OPT_WT_RESULT",
    "OPT_WL_RESULT", "OPT_SP_RESULT", "OPT_DF_RESULT"};
// Skill ranges, ATT to RIP; written by set_optimize.
inline constexpr std::array<std::string_view, 6> optimize_range_fields = {
    "OPT_ATT_RES", "OPT_DEC_RES", "OPT_DEF_RES", "OPT_INIT_RES", "OPT_PAR_RES", "OPT_RIP_RES"};
// The style, as a style code or name; read by set_optimize.
inline constexpr std::string_view optimize_style_field = "STYLE";
// The overview text (multi-line).
inline constexpr std::string_view optimize_overview_field = "OVERVIEW";
// The alternatives text of OPT_ALT_WINDOW (multi-line).
inline constexpr std::string_view alternatives_field = "OPT_TEXT";
// The column heads above it, shown in the same fixed-pitch font.
inline constexpr std::string_view alternatives_header_field = "OPT_ALT_HEADER";
