// The win/loss screen's ratios and totals.
#include "warrior/win_loss.h"

#include <algorithm>
#include <cstdio>

#include "base/text_io.h"

std::string win_ratio_text(int wins, int losses) {
    // Single precision, as the figures have always been computed. printf rounds a value
    // exactly halfway between two whole numbers to the even one (1 win, 7 losses: 12.5
    // gives " 12%").
    float ratio = 100.0f * static_cast<float>(wins) / static_cast<float>(wins + losses);
    char text[32];
    std::snprintf(text, sizeof text, "%3.0f%c", static_cast<double>(ratio), '%');
    return text;
}

win_loss_figures compute_win_loss_figures(const win_loss_block& block) {
    win_loss_figures figures;
    // The texts hold at most three characters, so the sums stay far inside an int.
    int total_wins = 0;
    int total_losses = 0;
    for (int style = 0; style < win_loss_style_count; ++style) {
        int wins = read_int(block[2 * style]);
        int losses = read_int(block[2 * style + 1]);
        total_wins += wins;
        total_losses += losses;
        if (wins + losses != 0)
            figures.ratios[style] = win_ratio_text(wins, losses);
    }
    if (total_wins != 0)
        figures.total_wins = std::to_string(total_wins);
    if (total_losses != 0)
        figures.total_losses = std::to_string(total_losses);
    if (total_wins + total_losses != 0)
        figures.total_ratio = win_ratio_text(total_wins, total_losses);
    return figures;
}

std::array<win_loss_bar, win_loss_style_count> compute_win_loss_bars(const win_loss_block& block) {
    std::array<win_loss_bar, win_loss_style_count> bars;
    int largest = 0;
    for (int style = 0; style < win_loss_style_count; ++style) {
        win_loss_bar& bar = bars[static_cast<std::size_t>(style)];
        bar.wins = std::max(0, read_int(block[2 * style]));
        bar.losses = std::max(0, read_int(block[2 * style + 1]));
        largest = std::max({largest, bar.wins, bar.losses});
    }
    if (largest == 0)
        return bars;
    for (win_loss_bar& bar : bars) {
        bar.wins_share = bar.wins * 100 / largest;
        bar.losses_share = bar.losses * 100 / largest;
    }
    return bars;
}
