// The personal screen's derived figures.
//
// The rates are computed in single precision, as they always have been: the figures the
// screen shows depend on it (one skill point over 200 trainings shows 0.00, not 0.01).
#include "warrior/personal_figures.h"

#include <cstdio>

#include "base/text_io.h"
#include "base/wrapping.h"
#include "tables/lookups.h"

namespace {

// The stats whose gain counts: all but SZ.
constexpr std::array<int, 6> gaining_stats = {stat_st, stat_cn, stat_wt, stat_wl, stat_sp, stat_df};

// Each skill point and each modifier point is worth this much of a skill's level.
constexpr int level_per_point = 5;

std::string formatted_rate(float rate) {
    char text[64];
    std::snprintf(text, sizeof text, "%3.2f", static_cast<double>(rate));
    return text;
}

std::string formatted_percent(float percent) {
    char text[64];
    std::snprintf(text, sizeof text, "%3.0f%c", static_cast<double>(percent), '%');
    return text;
}

// Attribute points gained per training, as a percentage: at most 100, but no lower
// bound, so a warrior who lost points shows a negative figure.
std::string attribute_rate(const warrior_detail& detail) {
    int gain = 0;
    for (int stat : gaining_stats)
        gain += read_int(detail.current_stats[stat]) - read_int(detail.base_stats[stat]);
    const float trainings = static_cast<float>(read_int(detail.stat)) +
                            0.5f * static_cast<float>(read_int(detail.tstat));
    float rate = 0;
    if (gain != 0 && trainings > 0) {
        rate = static_cast<float>(gain) / trainings;
        if (rate > 1)
            rate = 1;
    }
    return formatted_percent(rate * 100);
}

std::string skill_rate(int points, const warrior_detail& detail) {
    const float trainings = static_cast<float>(read_int(detail.ski)) +
                            0.5f * static_cast<float>(read_int(detail.tskill));
    float rate = 0;
    if (points != 0 && trainings > 0)
        rate = static_cast<float>(points) / trainings;
    return formatted_rate(rate);
}

} // namespace

personal_figures derive_personal_figures(const warrior_detail& detail) {
    personal_figures figures;
    figures.attribute_rate = attribute_rate(detail);

    const auto current = [&](int stat) { return read_int(detail.current_stats[stat]); };
    // A refusal (a current value above 25) leaves the totals at 0; the figures go on.
    skill_values totals =
        skill_modifiers(current(stat_st), current(stat_sz), current(stat_wt), current(stat_wl),
                        current(stat_sp), current(stat_df), false)
            .totals;

    int points = 0;
    for (int skill = 0; skill < skill_count; ++skill) {
        const int value = read_int(detail.skills[skill]);
        totals[skill] = wrapping_add(totals[skill], value);
        points += value;
    }
    figures.skill_rate = skill_rate(points, detail);
    figures.skill_total = points != 0 ? std::to_string(points) : std::string();

    const auto& style_row = game_tables.style_skill_table[style_index(detail.style)];
    for (int skill = 0; skill < skill_count; ++skill)
        figures.effective[skill] = std::to_string(
            wrapping_add(wrapping_mul(level_per_point, totals[skill]), style_row[skill].base));
    return figures;
}
