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

// How a message names the fields of the lists above, in the same order.
inline constexpr std::array<std::string_view, 7> base_stat_names = {
    "the base ST", "the base CN", "the base SZ", "the base WT",
    "the base WL", "the base SP", "the base DF"};
inline constexpr std::array<std::string_view, 7> current_stat_names = {
    "the current ST", "the current CN", "the current SZ", "the current WT",
    "the current WL", "the current SP", "the current DF"};
inline constexpr std::array<std::string_view, 6> skill_names = {"the ATT points", "the DEC points",
                                                                "the DEF points", "the INIT points",
                                                                "the PAR points", "the RIP points"};
inline constexpr std::array<std::string_view, 6> skill_act_names = {"the ATT acts", "the DEC acts",
                                                                    "the DEF acts", "the INIT acts",
                                                                    "the PAR acts", "the RIP acts"};
inline constexpr std::array<std::string_view, 6> skill_rating_names = {
    "the ATT rating",  "the DEC rating", "the DEF rating",
    "the INIT rating", "the PAR rating", "the RIP rating"};

// Calls visit(id, name, field) for every stored field of the record, in the screen's
// order: the window field's string ID, the field as a message names it ("the base ST"),
// and the record's text. The one list of the record's texts but its wins, losses and
// fights.
template <class Detail, class Visit>
void visit_named_personal_fields(Detail& detail, Visit&& visit) {
    visit(personal_name_field, "the name", detail.name);
    visit("P_TEAMSTR", "the team", detail.team);
    visit(personal_id_field, "the ID", detail.id);
    visit(personal_arena_field, "the arena", detail.arena);
    visit("P_STYLESTR", "the style", detail.style);
    visit("P_HANDED_STR", "the handedness", detail.handed);
    for (std::size_t i = 0; i < base_stat_fields.size(); ++i)
        visit(base_stat_fields[i], base_stat_names[i], detail.base_stats[i]);
    for (std::size_t i = 0; i < current_stat_fields.size(); ++i)
        visit(current_stat_fields[i], current_stat_names[i], detail.current_stats[i]);
    visit("P_FAVSTR", "Fav", detail.fav);
    visit("P_REGSTR", "Reg", detail.reg);
    visit("P_TOUSTR", "Tou", detail.tou);
    visit("P_STATSTR", "the stat trainings", detail.stat);
    visit("P_SKISTR", "the skill trainings", detail.ski);
    visit("P_TSTAT", "the T-stat trainings", detail.tstat);
    visit("P_TSKILL", "the T-skill trainings", detail.tskill);
    visit("OFF_ACT", "Off. act", detail.off_act);
    for (std::size_t i = 0; i < skill_fields.size(); ++i)
        visit(skill_fields[i], skill_names[i], detail.skills[i]);
    for (std::size_t i = 0; i < skill_act_fields.size(); ++i)
        visit(skill_act_fields[i], skill_act_names[i], detail.skill_acts[i]);
    for (std::size_t i = 0; i < skill_rating_fields.size(); ++i)
        visit(skill_rating_fields[i], skill_rating_names[i], detail.skill_ratings[i]);
    visit("DMG", "the damage", detail.dmg);
    visit("CANTAKE", "Can take", detail.cantake);
    visit("HASEND", "the endurance", detail.hasend);
    visit("WEIGHT", "the weight", detail.weight);
}

// Calls visit(id, field) for every stored field of the record, in the screen's order.
template <class Detail, class Visit> void visit_personal_fields(Detail& detail, Visit&& visit) {
    visit_named_personal_fields(
        detail, [&visit](std::string_view id, std::string_view, auto& field) { visit(id, field); });
}
