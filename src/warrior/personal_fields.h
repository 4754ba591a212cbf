// The stored fields of the personal screen: each window field with the record field it
// shows, in the order set_personal fills them and get_personal reads them back.
#pragma once

#include <array>
#include <string_view>

#include "warrior/warrior_detail.h"

// The warrior's name; the question before a deletion names him from it too.
inline constexpr std::string_view personal_name_field = "P_NAMESTR";
// His arena and ID; with the name, the titles of his screens follow them.
inline constexpr std::string_view personal_arena_field = "P_ARENASTR";
inline constexpr std::string_view personal_id_field = "P_IDSTR";
inline constexpr std::array<std::string_view, 7> base_stat_fields = {
    "P_STR_BASE", "P_CON_BASE", "P_SZ_BASE", "P_WT_BASE", "P_WL_BASE", "P_SP_BASE", "P_DF_BASE"};
inline constexpr std::array<std::string_view, 7> current_stat_fields = {
    "P_ST_CURRENT", "P_CN_CURRENT", "P_SZ_CURRENT", "P_WT_CURRENT",
    "P_WL_CURRENT", "P_SP_CURRENT", "P_DF_CURRENT"};
inline constexpr std::array<std::string_view, 6> skill_fields = {
    "P_ATTSTR", "P_DECSTR", "P_DEFSTR", "P_INITSTR", "P_PARSTR", "P_RIPSTR"};
inline constexpr std::array<std::string_view, 6> skill_act_fields = {
    "ATT_ACT", "DEC_ACT", "DEF_ACT", "INIT_ACT", "PAR_ACT", "RIP_ACT"};
inline constexpr std::array<std::string_view, 6> skill_rating_fields = {
    "P_ATT_RATINGS",  "P_DEC_RATINGS", "P_DEF_RATINGS",
    "P_INIT_RATINGS", "P_PAR_RATINGS", "P_RIP_RATINGS"};

// Calls visit(id, field) for every stored field of the record, in the screen's order.
template <class Detail, class Visit> void visit_personal_fields(Detail& detail, Visit&& visit) {
    visit(personal_name_field, detail.name);
    visit("P_TEAMSTR", detail.team);
    visit(personal_id_field, detail.id);
    visit(personal_arena_field, detail.arena);
    visit("P_STYLESTR", detail.style);
    visit("P_HANDED_STR", detail.handed);
    for (std::size_t i = 0; i < base_stat_fields.size(); ++i)
        visit(base_stat_fields[i], detail.base_stats[i]);
    for (std::size_t i = 0; i < current_stat_fields.size(); ++i)
        visit(current_stat_fields[i], detail.current_stats[i]);
    visit("P_FAVSTR", detail.fav);
    visit("P_REGSTR", detail.reg);
    visit("P_TOUSTR", detail.tou);
    visit("P_STATSTR", detail.stat);
    visit("P_SKISTR", detail.ski);
    visit("P_TSTAT", detail.tstat);
    visit("P_TSKILL", detail.tskill);
    visit("OFF_ACT", detail.off_act);
    for (std::size_t i = 0; i < skill_fields.size(); ++i)
        visit(skill_fields[i], detail.skills[i]);
    for (std::size_t i = 0; i < skill_act_fields.size(); ++i)
        visit(skill_act_fields[i], detail.skill_acts[i]);
    for (std::size_t i = 0; i < skill_rating_fields.size(); ++i)
        visit(skill_rating_fields[i], detail.skill_ratings[i]);
    visit("DMG", detail.dmg);
    visit("CANTAKE", detail.cantake);
    visit("HASEND", detail.hasend);
    visit("WEIGHT", detail.weight);
}
