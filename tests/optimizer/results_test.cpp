// The optimizer's checks of typed stats, the tweak's skill totals and the range texts.
#include <gtest/gtest.h>

#include <climits>

#include "optimizer/results.h"

namespace {

TEST(stat_sum, is_the_true_sum_of_seven_values) {
    EXPECT_EQ(stat_sum({10, 10, 10, 10, 10, 10, 9}), 69);
    EXPECT_EQ(stat_sum({10, 10, 10, 10, 10, 10, 11}), 71);
    // Wrapping 32-bit arithmetic would make these 70.
    EXPECT_EQ(stat_sum({INT_MAX, INT_MAX, 1, 0, 0, 0, 70}), 2LL * INT_MAX + 71);
    EXPECT_NE(stat_sum({INT_MIN, INT_MIN, 70, 0, 0, 0, 0}), 70);
}

TEST(tweak_totals, needs_84_and_takes_values_up_to_25) {
    for (int c = 0; c < stat_columns; ++c)
        game_tables.stat_skill_tables[stat_wt][skill_init][c] = 1;
    // The sum counts CN too; SZ 0 and WT 0 leave INIT at 1.
    EXPECT_FALSE(tweak_totals({14, 14, 14, 13, 14, 7, 7}).has_value());                     // 83
    EXPECT_EQ(tweak_totals({14, 15, 14, 13, 14, 7, 7}), (skill_values{0, 0, 0, 14, 0, 0})); // 84
    EXPECT_EQ(tweak_totals({14, 21, 14, 13, 14, 7, 7}), (skill_values{0, 0, 0, 14, 0, 0})); // 90
    EXPECT_EQ(tweak_totals({14, 15, 2, 25, 14, 7, 7}), (skill_values{0, 0, 0, 26, 0, 0}));
    EXPECT_EQ(tweak_totals({14, 15, 2, 26, 14, 7, 7}), skill_values{}); // above 25
}

TEST(range_texts, five_times_the_total_plus_the_style_range) {
    game_tables.style_skill_table[4][skill_att] = {-2, 5, 99};
    game_tables.style_skill_table[4][skill_rip] = {10, 20, 0};
    const auto pr = range_texts(4, {7, 0, 1, 2, 3, -4});
    EXPECT_EQ(pr[skill_att], "33 - 40");
    EXPECT_EQ(pr[skill_dec], "0 - 0");
    EXPECT_EQ(pr[skill_rip], "-10 - 0");
    // Row 10 belongs to no style: both ends are 5 times the total.
    const auto none = range_texts(10, {7, 0, 0, 0, 0, 0});
    EXPECT_EQ(none[skill_att], "35 - 35");
}

} // namespace
