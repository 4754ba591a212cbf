// The placement search over small tables whose best placement can be worked out by hand,
// and the quick search checked against the step-by-step one.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "optimizer/search.h"
#include "support/fixtures.h"

namespace {

// Each value of a cumulative stat from 1 on adds `weight` to one skill, so the stat
// contributes weight times its value; SZ adds `sz_bonus` to DEF at value 5 only.
void weigh_stats(int st, int wt, int wl, int sp, int df, int sz_bonus = 0) {
    auto& t = game_tables.stat_skill_tables;
    for (int c = 1; c < stat_columns; ++c) {
        t[stat_st][skill_att][c] = st;
        t[stat_wt][skill_init][c] = wt;
        t[stat_wl][skill_par][c] = wl;
        t[stat_sp][skill_rip][c] = sp;
        t[stat_df][skill_dec][c] = df;
    }
    t[stat_sz][skill_def][5] = sz_bonus;
}

struct search_case {
    const char* what;
    std::array<int, 5> weights; // ST WT WL SP DF
    int sz_bonus;
    stat_values base;
    stat_values best;
    int score;
    skill_values totals; // ATT DEC DEF INIT PAR RIP
};

// The placements with ties are in the next test; here every best is the only one.
const search_case unique_cases[] = {
    // clang-format off
    // 6 ST + 6 WT + 2 WL is the only way to 6*6 + 5*6 + 4*2 more points.
    {"graded weights", {6, 5, 4, 3, 2},    0,
     {10, 10, 10, 10, 10, 10, 10}, {16, 10, 10, 16, 12, 10, 10},
     96 + 80 + 48 + 30 + 20,  {96, 20, 0, 80, 48, 30}},
    // ST at 21 cannot be raised: the points go to WT, WL and SP instead.
    {"ST at 21",       {6, 5, 4, 3, 2},    0,
     {21, 9, 10, 10, 10, 5, 5},    {21, 9, 10, 16, 16, 7, 5},
     126 + 80 + 64 + 21 + 10, {126, 10, 0, 80, 64, 21}},
    // WL, SP and DF cost points, so the last 2 go to CN, which may pass 21.
    {"CN past 21",     {1, 1, -1, -1, -1}, 100,
     {5, 21, 5, 5, 12, 11, 11},    {11, 23, 5, 11, 12, 11, 11},
     11 + 11 - 34 + 100,      {11, -11, 100, 11, -12, -11}},
    // clang-format on
};

TEST(search_placements, unique_best_and_no_alternatives) {
    for (const search_case& c : unique_cases) {
        reset_game_tables();
        const auto& w = c.weights;
        weigh_stats(w[0], w[1], w[2], w[3], w[4], c.sz_bonus);
        const search_result r = search_placements(c.base);
        EXPECT_TRUE(r.found) << c.what;
        EXPECT_EQ(r.best, c.best) << c.what;
        EXPECT_EQ(r.best_score, c.score) << c.what;
        EXPECT_EQ(r.best_totals, c.totals) << c.what;
        EXPECT_EQ(r.alternatives, "") << c.what;
    }
}

TEST(search_placements, ties_listed_best_first_in_loop_order) {
    // Only ST and WT count: every placement of 6 on each and 2 on the other four ties.
    weigh_stats(1, 1, 0, 0, 0);
    const search_result r = search_placements({10, 10, 10, 10, 10, 10, 10});
    EXPECT_EQ(r.best, (stat_values{16, 10, 10, 16, 10, 10, 12}));
    EXPECT_EQ(r.best_totals, (skill_values{16, 0, 0, 16, 0, 0}));
    EXPECT_EQ(r.alternatives, read_file(fixture_path("optimizer/fixtures/ties_alternatives.txt")));
}

TEST(search_placements, alternatives_stop_at_the_last_whole_line) {
    // Every placement scores the same: 6,891 ties, of which 28 lines of 35 fit in 1000.
    weigh_stats(0, 0, 0, 0, 0, 1);
    const search_result r = search_placements({10, 10, 5, 10, 10, 10, 15});
    EXPECT_EQ(r.best, (stat_values{10, 10, 5, 10, 12, 16, 21}));
    ASSERT_EQ(r.alternatives.size(), 28u * 35u);
    EXPECT_EQ(r.alternatives.substr(0, 70), "  10   10    5   10   12   16   21\n"
                                            "  10   10    5   10   13   15   21\n");
    EXPECT_EQ(r.alternatives.substr(27 * 35), "  10   10    5   11   15   14   19\n");
}

TEST(search_placements, nothing_found_when_every_candidate_scores_zero) {
    weigh_stats(6, 5, 4, 3, 2);
    for (const stat_values& base : {stat_values{10, 10, 22, 10, 10, 4, 4},    // SZ above 21
                                    stat_values{22, 10, 10, 10, 10, 4, 4}}) { // ST above 21
        const search_result r = search_placements(base);
        EXPECT_FALSE(r.found);
        EXPECT_EQ(r.best, stat_values{});
        EXPECT_EQ(r.best_score, 0);
        EXPECT_EQ(r.alternatives, "");
    }
}

void fill_random_tables(std::mt19937& random, int low, int high) {
    std::uniform_int_distribution<int> entry(low, high);
    for (auto& table : game_tables.stat_skill_tables)
        for (auto& row : table)
            for (int& value : row)
                value = entry(random);
}

stat_values random_base(std::mt19937& random, int low, int high) {
    std::uniform_int_distribution<int> value(low, high);
    stat_values base{};
    int sum = 0;
    for (int i = 0; i < 6; ++i)
        sum += base[i] = value(random);
    base[6] = 70 - sum;
    return base;
}

// Entries from few values give many ties; wide ones wrap the sums; bases run from
// negative values to values above 21.
TEST(search_placements, quick_search_matches_the_plain_one) {
    std::mt19937 random(20240611);
    const struct {
        int low, high;
    } entries[] = {{0, 1}, {-3, 3}, {-1000, 1000}, {INT_MIN / 2, INT_MAX / 2}};
    int compared = 0;
    for (const auto& e : entries) {
        fill_random_tables(random, e.low, e.high);
        for (int i = 0; i < 30; ++i) {
            const stat_values base = random_base(random, -3, 22);
            const search_result quick = search_placements(base);
            const search_result plain = search_placements_plain(base);
            const std::string where = "entries " + std::to_string(e.low) + ".." +
                                      std::to_string(e.high) + ", case " + std::to_string(i);
            ASSERT_EQ(quick.found, plain.found) << where;
            ASSERT_EQ(quick.best, plain.best) << where;
            ASSERT_EQ(quick.best_score, plain.best_score) << where;
            ASSERT_EQ(quick.best_totals, plain.best_totals) << where;
            ASSERT_EQ(quick.alternatives, plain.alternatives) << where;
            if (quick.found) {
                EXPECT_EQ(quick.best[stat_sz], base[stat_sz]) << where;
                int sum = 0;
                for (int v : quick.best)
                    sum += v;
                EXPECT_EQ(sum, 84) << where;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 30); // most cases found a best, so the comparison meant something
}

TEST(alternative_line, four_columns_a_number) {
    EXPECT_EQ(alternative_line({16, 10, 10, 16, 10, 10, 12}),
              "  16   10   10   16   10   10   12\n");
    EXPECT_EQ(alternative_line({-1, 0, 12345, 7, 8, 9, -100}),
              "  -1    0 12345    7    8    9 -100\n");
}

} // namespace
