// The figures of the win/loss screen: each style's share of fights won and the totals
// over all styles, computed from the wins and losses texts of a warrior_detail.
//
// Plain values only; the screen that shows them is stat_screen.h. A figure that the
// screen must leave as the window gives it is absent here, never an empty text.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "warrior/warrior_detail.h"

// The ten styles of the win/loss block, in its order (TP before WOS).
inline constexpr int win_loss_style_count = win_loss_count / 2;

struct win_loss_figures {
    // Per style: 100 w / (w + l) as "%3.0f%"; none when w + l is 0.
    std::array<std::optional<std::string>, win_loss_style_count> ratios;
    std::optional<std::string> total_wins;   // W with "%d"; none when W is 0
    std::optional<std::string> total_losses; // L with "%d"; none when L is 0
    std::optional<std::string> total_ratio;  // 100 W / (W + L); none when W + L is 0
};

// The share won, 100 * wins / (wins + losses) in single precision, as "%3.0f%": rounded
// to a whole number, right-aligned in at least three characters, then "%". wins +
// losses must not be 0.
std::string win_ratio_text(int wins, int losses);

// Every figure of the screen, the numbers read from the texts as "%d" reads them.
win_loss_figures compute_win_loss_figures(const win_loss_block& block);

// The bars beside the figures: each style's wins and losses as a share (0 to 100) of the
// largest of the twenty, so that every bar is drawn to one scale and a style fought often
// stands out from one fought once. All 0 when no style has a fight; a figure below 0
// counts as 0.
struct win_loss_bar {
    int wins = 0;
    int losses = 0;
    int wins_share = 0;
    int losses_share = 0;
};
std::array<win_loss_bar, win_loss_style_count> compute_win_loss_bars(const win_loss_block& block);
