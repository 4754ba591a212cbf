// show_stat, set_stats, get_stats and done_stat over the current warrior_detail, and the
// bars that draw the wins and losses beside the figures.
#include "warrior/stat_screen.h"

#include <optional>
#include <string>

#include "base/errors.h"
#include "base/fields.h"
#include "warrior/stat_names.h"
#include "warrior/warrior_detail.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"
#include "warrior/win_loss.h"
#include "warrior/window_title.h"

namespace {

// Gives the record this window was opened on, or null once that record is released or replaced.
// Making or releasing a record raises current_warrior_number, so a window opened under number 4
// gets null as soon as the number is 5, even if another warrior is current by then. The figures of
// one warrior therefore can't land in another's record.
warrior_detail* stat_record() {
    if (!current_warrior || warrior_screen.stat_record != current_warrior_number)
        return nullptr;
    return &*current_warrior;
}

// An absent figure leaves the field untouched rather than blank, so whatever text it already has
// stays.
void set_if_present(std::string_view id, const std::optional<std::string>& text) {
    if (text)
        set_field_text(warrior_screen.stat_window, id, *text);
}

// The wins and losses drawn beside the figures, each bar read out with its figure.
void show_bars(const win_loss_block& block) {
    const auto bars = compute_win_loss_bars(block);
    // The same index picks the bar and its field names, so both must keep the style order of the
    // win/loss block.
    for (std::size_t style = 0; style < bars.size(); ++style) {
        const stat_row_fields& fields = stat_style_fields[style];
        const win_loss_bar& bar = bars[style];
        const std::string against = " against " + std::string(fields.style);
        // Only a count of exactly one takes the singular: "1 win against Bashers", but "0 wins
        // against Bashers".
        ui_set_share_bar(ui_find_field(warrior_screen.stat_window, fields.win_bar), bar.wins_share,
                         std::to_string(bar.wins) + (bar.wins == 1 ? " win" : " wins") + against);
        ui_set_share_bar(
            ui_find_field(warrior_screen.stat_window, fields.loss_bar), bar.losses_share,
            std::to_string(bar.losses) + (bar.losses == 1 ? " loss" : " losses") + against);
    }
}

} // namespace

void set_stats() {
    if (warrior_screen.stat_window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in set_stats()");
        return;
    }
    const warrior_detail* detail = stat_record();
    if (detail == nullptr)
        return;
    // Each style takes two neighbouring slots, wins first: Bashers, style 1, use slots 2 and 3,
    // and Total Parries, style 8, use 16 and 17.
    for (int style = 0; style < win_loss_style_count; ++style) {
        set_field_text(warrior_screen.stat_window, stat_style_fields[style].wins,
                       detail->win_loss[2 * style]);
        set_field_text(warrior_screen.stat_window, stat_style_fields[style].losses,
                       detail->win_loss[2 * style + 1]);
    }
    // The figures come from the stored block, not from the fields, so typed edits count only after
    // get_stats has stored them.
    win_loss_figures figures = compute_win_loss_figures(detail->win_loss);
    for (int style = 0; style < win_loss_style_count; ++style)
        set_if_present(stat_style_fields[style].ratio, figures.ratios[style]);
    set_if_present(stat_total_fields.wins, figures.total_wins);
    set_if_present(stat_total_fields.losses, figures.total_losses);
    set_if_present(stat_total_fields.ratio, figures.total_ratio);
    show_bars(detail->win_loss);
}

namespace {

// Builds a separate block and leaves the record alone, which lets done_stat check the typed values
// before anything is stored.
win_loss_block shown_win_loss() {
    win_loss_block block;
    constexpr std::size_t capacity = text_3::capacity;
    for (int style = 0; style < win_loss_style_count; ++style) {
        block[2 * style] =
            get_field_text(warrior_screen.stat_window, stat_style_fields[style].wins, capacity);
        block[2 * style + 1] =
            get_field_text(warrior_screen.stat_window, stat_style_fields[style].losses, capacity);
    }
    return block;
}

} // namespace

void get_stats() {
    if (warrior_screen.stat_window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in get_stats()");
        return;
    }
    // When the record is gone, the typed values are dropped without a message.
    if (warrior_detail* detail = stat_record())
        detail->win_loss = shown_win_loss();
}

void shown_stats_into(warrior_detail& detail) {
    // A missing window is an ordinary case here and leaves `detail` as it was, whereas get_stats
    // reports it as an error.
    if (warrior_screen.stat_window != nullptr && stat_record() != nullptr)
        detail.win_loss = shown_win_loss();
}

int show_stat(ui_object*, ui_event*, int code) {
    // Without a warrior open on the personal screen there is nothing to show.
    if (code != EVENT_SELECT || !current_warrior)
        return code;
    warrior_screen.stat_window =
        load_window_or_report(stat_window_resource, "Cannot load STAT WINDOW in show_stat()");
    if (warrior_screen.stat_window == nullptr)
        return code;
    // Must be set before set_stats, which would otherwise find no matching record and leave the
    // fields unfilled.
    warrior_screen.stat_record = current_warrior_number;
    set_stats();
    ui_show_window(warrior_screen.stat_window);
    show_warrior_titles();
    return code;
}

// A refused value, such as one ending in a carriage return, leaves both the record and the window
// as they are. If the record is gone there is nothing to check, and the window closes without
// storing anything.
int done_stat(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    // A value the warrior file would read back otherwise keeps the screen, with the reason.
    if (std::optional<std::string> why =
            stat_record() ? win_loss_refusal(shown_win_loss()) : std::nullopt) {
        report_error(
            failure{0, *why, "The screen keeps what was typed: change it and press Done again."});
        return code;
    }
    // Reads the fields while the window still exists, so this has to come before its removal.
    get_stats();
    ui_remove_window(warrior_screen.stat_window);
    return code;
}
