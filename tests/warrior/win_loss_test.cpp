// The win/loss screen's figures from the texts of a win/loss block, without a window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "warrior/win_loss.h"

namespace {

// A block from the wins and losses texts of the first styles; the rest stay empty.
win_loss_block block_of(std::initializer_list<std::pair<const char*, const char*>> styles) {
    // Value initialisation leaves every text empty, so a style the caller doesn't list counts as
    // one without fights.
    win_loss_block block{};
    int style = 0;
    for (const auto& [wins, losses] : styles) {
        // Wins and losses alternate in the block: the style at position 2 has its wins in entry 4
        // and its losses in entry 5. A style is known by its position alone, so one to be skipped
        // still needs an empty pair.
        block[2 * style] = wins;
        block[2 * style + 1] = losses;
        ++style;
    }
    return block;
}

} // namespace

// The ratio is wins as a share of wins plus losses, so 2 and 1 give 66.7, shown as 67. Figures
// below zero go through the same sum: 5 and -1 give 5 of 4, or 125%, and -3 and 1 give -3 of -2,
// or 150%.
TEST(win_loss, ratios_are_rounded_and_right_aligned_in_three_characters) {
    struct {
        int wins, losses;
        const char* shown;
    } cases[] = {
        // clang-format off
        {3,  1,  " 75%"},
        {2,  1,  " 67%"},
        {0,  4,  "  0%"},
        {1,  0,  "100%"},
        {1,  7,  " 12%"}, // 12.5, halfway: the even neighbour
        {1,  2,  " 33%"},
        {5,  -1, "125%"},
        {-3, 1,  "150%"},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(win_ratio_text(c.wins, c.losses), c.shown) << c.wins << " - " << c.losses;
}

// An unwritten ratio is nullopt, which differs from the "  0%" of a style with losses only. The
// pair "x" and "0" adds up to no fights, just as the empty pair does.
TEST(win_loss, a_style_without_fights_and_texts_without_numbers_leave_the_ratio_unwritten) {
    win_loss_figures figures =
        compute_win_loss_figures(block_of({{"3", "1"}, {"", ""}, {"x", "0"}}));
    EXPECT_EQ(figures.ratios[0], " 75%");
    EXPECT_EQ(figures.ratios[1], std::nullopt);
    EXPECT_EQ(figures.ratios[2], std::nullopt);
}

TEST(win_loss, totals_add_every_style_and_are_left_unwritten_when_zero) {
    // Wins are 5 + 0 + 2 and losses 1 + 3 with the empty text as 0; 7 of 11 is 63.6, hence 64%.
    win_loss_figures totals =
        compute_win_loss_figures(block_of({{"5", "1"}, {"0", "3"}, {"2", ""}}));
    EXPECT_EQ(totals.total_wins, "7");
    EXPECT_EQ(totals.total_losses, "4");
    EXPECT_EQ(totals.total_ratio, " 64%");

    // Each total is left out by itself: no wins hides that total, yet 0 of 5 still has a ratio.
    // The blank before the 3 doesn't stop it from being read.
    win_loss_figures losses_only = compute_win_loss_figures(block_of({{"", "2"}, {"0", " 3"}}));
    EXPECT_EQ(losses_only.total_wins, std::nullopt);
    EXPECT_EQ(losses_only.total_losses, "5");
    EXPECT_EQ(losses_only.total_ratio, "  0%");

    win_loss_figures none = compute_win_loss_figures(win_loss_block{});
    EXPECT_EQ(none.total_wins, std::nullopt);
    EXPECT_EQ(none.total_losses, std::nullopt);
    EXPECT_EQ(none.total_ratio, std::nullopt);
}

TEST(win_loss, bars_draw_every_figure_to_the_scale_of_the_largest) {
    // The largest figure, 10, is sought over wins and losses of all styles together, so 5 wins
    // draw 50 and 1 loss draws 10.
    win_loss_block block = block_of({{"5", "1"}, {"2", ""}, {"abc", "-3"}, {"10", "0"}});
    const auto bars = compute_win_loss_bars(block);
    EXPECT_EQ(bars[0].wins_share, 50);
    EXPECT_EQ(bars[0].losses_share, 10);
    EXPECT_EQ(bars[1].wins_share, 20);
    EXPECT_EQ(bars[1].losses_share, 0) << "an empty text is no fight";
    EXPECT_EQ(bars[2].wins, 0) << "a text without a number";
    EXPECT_EQ(bars[2].losses, 0) << "below 0 counts as 0";
    EXPECT_EQ(bars[3].wins_share, 100);
    EXPECT_EQ(bars[9].wins_share, 0);
    // No fight at all: every bar empty.
    for (const win_loss_bar& bar : compute_win_loss_bars(win_loss_block{}))
        EXPECT_EQ(bar.wins_share + bar.losses_share, 0);
}
