// The placement search, in its quick form and step by step, and the alternatives text
// both build.
#include "optimizer/search.h"

#include <algorithm>
#include <cstdio>

#include "base/wrapping.h"

namespace {

// The alternatives text as the search builds it. Once a line does not fit in the
// capacity no further line is added, so the text is always the start of the full list.
struct alternatives_text {
    std::string text;
    bool best_listed = false;
    bool full = false;

    void add(const stat_values& stats) {
        if (full)
            return;
        std::string line = alternative_line(stats);
        if (text.size() + line.size() > alternatives_capacity) {
            full = true;
            return;
        }
        text += line;
    }
};

// What one scored candidate does: a tie with a best above 0 is listed (the best's line
// first), a higher score makes a new best and empties the list.
struct search_state {
    search_result result;
    alternatives_text alternatives;

    // True when the candidate is a new best; the caller then fills best_totals.
    bool offer(const stat_values& candidate, int score) {
        if (score == result.best_score && result.best_score != 0) {
            if (!alternatives.best_listed) {
                alternatives.add(result.best);
                alternatives.best_listed = true;
            }
            alternatives.add(candidate);
            return false;
        }
        if (score > result.best_score) {
            result.best = candidate;
            result.best_score = score;
            result.found = true;
            alternatives = {};
            return true;
        }
        return false;
    }

    search_result finish() {
        result.alternatives = std::move(alternatives.text);
        return std::move(result);
    }
};

// The stats the increments go on, in loop order, outermost first.
constexpr int loop_stats[6] = {stat_st, stat_cn, stat_wt, stat_wl, stat_sp, stat_df};
// The stats whose contribution is cumulative over columns 0 to their value.
constexpr int cumulative_stats[5] = {stat_st, stat_wt, stat_wl, stat_sp, stat_df};

stat_values candidate_of(const stat_values& base, const int (&increments)[6]) {
    stat_values candidate = base;
    for (int i = 0; i < 6; ++i)
        candidate[loop_stats[i]] = wrapping_add(base[loop_stats[i]], increments[i]);
    return candidate;
}

skill_sums score_plain(const stat_values& c) {
    return skill_modifiers(c[stat_st], c[stat_sz], c[stat_wt], c[stat_wl], c[stat_sp], c[stat_df],
                           true);
}

// The tables summed once per search: for each cumulative stat and each value 0 to 21 (all
// a strict score takes) the sum of columns 0 to that value, per skill and in all, and
// SZ's own column. Scoring a candidate is then five reads.
struct running_sums {
    std::array<std::array<skill_values, strict_stat_limit + 1>, stat_count> per_skill{};
    std::array<std::array<int, strict_stat_limit + 1>, stat_count> total{};
    skill_values sz_column{};
    int sz_total = 0;
    bool sz_allowed = true;

    explicit running_sums(int sz) {
        for (int stat : cumulative_stats) {
            skill_values sums{};
            int all = 0;
            for (int v = 0; v <= strict_stat_limit; ++v) {
                for (int s = 0; s < skill_count; ++s) {
                    int entry = game_tables.stat_skill_tables[stat][s][v];
                    sums[s] = wrapping_add(sums[s], entry);
                    all = wrapping_add(all, entry);
                }
                per_skill[stat][v] = sums;
                total[stat][v] = all;
            }
        }
        sz_allowed = sz <= strict_stat_limit;
        if (sz_allowed && sz >= 0)
            for (int s = 0; s < skill_count; ++s) {
                sz_column[s] = game_tables.stat_skill_tables[stat_sz][s][sz];
                sz_total = wrapping_add(sz_total, sz_column[s]);
            }
    }

    // As skill_modifiers with strict set: 0 when a value is above 21, and a negative
    // value adds nothing.
    int score(const stat_values& c) const {
        if (!sz_allowed)
            return 0;
        int all = sz_total;
        for (int stat : cumulative_stats) {
            if (c[stat] > strict_stat_limit)
                return 0;
            if (c[stat] >= 0)
                all = wrapping_add(all, total[stat][c[stat]]);
        }
        return all;
    }

    // The skill totals of a candidate that score() did not refuse.
    skill_values skills(const stat_values& c) const {
        skill_values sums = sz_column;
        for (int stat : cumulative_stats)
            if (c[stat] >= 0)
                for (int s = 0; s < skill_count; ++s)
                    sums[s] = wrapping_add(sums[s], per_skill[stat][c[stat]][s]);
        return sums;
    }
};

// The range of one increment when `left` points remain for it and the `after` loops
// inside it: at least what those loops cannot take, at most 6 and what is left.
int lowest(int left, int after) {
    return std::max(0, left - most_per_stat * after);
}
int highest(int left) {
    return std::min(most_per_stat, left);
}

} // namespace

std::string alternative_line(const stat_values& s) {
    char line[96];
    std::snprintf(line, sizeof line, "%4d %4d %4d %4d %4d %4d %4d\n", s[0], s[1], s[2], s[3], s[4],
                  s[5], s[6]);
    return line;
}

search_result search_placements_plain(const stat_values& base) {
    search_state state;
    int d[6];
    for (d[0] = 0; d[0] <= most_per_stat; ++d[0])
        for (d[1] = 0; d[1] <= most_per_stat; ++d[1])
            for (d[2] = 0; d[2] <= most_per_stat; ++d[2])
                for (d[3] = 0; d[3] <= most_per_stat; ++d[3])
                    for (d[4] = 0; d[4] <= most_per_stat; ++d[4])
                        for (d[5] = 0; d[5] <= most_per_stat; ++d[5]) {
                            if (d[0] + d[1] + d[2] + d[3] + d[4] + d[5] != placed_points)
                                continue;
                            stat_values candidate = candidate_of(base, d);
                            const skill_sums sums = score_plain(candidate);
                            if (state.offer(candidate, sums.total))
                                state.result.best_totals = sums.totals;
                        }
    return state.finish();
}

search_result search_placements(const stat_values& base) {
    const running_sums sums(base[stat_sz]);
    search_state state;
    // The loops of the plain search with each range cut to the increments that can still
    // add up to 14: the same placements in the same order, and no others.
    int d[6];
    const int p = placed_points;
    for (d[0] = lowest(p, 5); d[0] <= highest(p); ++d[0]) {
        const int l1 = p - d[0];
        for (d[1] = lowest(l1, 4); d[1] <= highest(l1); ++d[1]) {
            const int l2 = l1 - d[1];
            for (d[2] = lowest(l2, 3); d[2] <= highest(l2); ++d[2]) {
                const int l3 = l2 - d[2];
                for (d[3] = lowest(l3, 2); d[3] <= highest(l3); ++d[3]) {
                    const int l4 = l3 - d[3];
                    for (d[4] = lowest(l4, 1); d[4] <= highest(l4); ++d[4]) {
                        d[5] = l4 - d[4];
                        stat_values candidate = candidate_of(base, d);
                        if (state.offer(candidate, sums.score(candidate)))
                            state.result.best_totals = sums.skills(candidate);
                    }
                }
            }
        }
    }
    return state.finish();
}
