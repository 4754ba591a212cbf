// The win/loss screen around the current record's lifetime: without a record it does
// not open, and once its record is released or replaced closing it stores nothing; its
// bars, read out with their figures and readable in both colour schemes.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "base/errors.h"
#include "base/fields.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "toolkit/driver.h"
#include "warrior/stat_screen.h"
#include "warrior/warrior_detail.h"
#include "warrior/warrior_state.h"

namespace {

warrior_detail named(const char* name) {
    warrior_detail detail = new_warrior_detail();
    detail.name = name;
    detail.win_loss[0] = "3";
    return detail;
}

} // namespace

TEST(stat_screen, without_a_current_record_show_stat_does_nothing) {
    start_with_game_tables();
    press(show_stat);
    EXPECT_EQ(warrior_screen.stat_window, nullptr);
    EXPECT_EQ(last_error_message(), "");
}

TEST(stat_screen, closing_stores_into_the_record_it_was_opened_on_only) {
    start_with_game_tables();
    current_warrior = named("Grim");
    press(show_stat);
    ASSERT_TRUE(ui_window_shown(warrior_screen.stat_window));
    set_field_text(warrior_screen.stat_window, "AB_WIN_STR", "12345");
    set_field_text(warrior_screen.stat_window, "AB_RATIO_STR", "99%");
    press(done_stat);
    EXPECT_EQ(current_warrior->win_loss[0].str(), "123") << "cut to three characters";
    EXPECT_FALSE(ui_window_shown(warrior_screen.stat_window));

    // Opened on Grim, then Grim released and Bessus opened: Bessus keeps his figures.
    press(show_stat);
    set_field_text(warrior_screen.stat_window, "AB_WIN_STR", "9");
    release_warrior_detail();
    current_warrior = named("Bessus");
    press(done_stat);
    EXPECT_EQ(current_warrior->win_loss[0].str(), "3");
    EXPECT_FALSE(ui_window_shown(warrior_screen.stat_window));

    release_warrior_detail();
    press(done_stat);
    EXPECT_EQ(last_error_message(), "");
}

TEST(stat_screen, draws_wins_and_losses_as_bars_read_out_with_their_figures) {
    start_with_game_tables();
    current_warrior = named("Grim");
    current_warrior->win_loss[1] = "1";
    current_warrior->win_loss[18] = "6";
    press(show_stat);
    ui_window* window = warrior_screen.stat_window;
    EXPECT_EQ(ui_get_text(ui_find_field(window, "AB_WIN_BAR")), "3 wins against Aimed Blows");
    EXPECT_EQ(ui_get_text(ui_find_field(window, "AB_LOSS_BAR")), "1 loss against Aimed Blows");
    EXPECT_EQ(ui_get_text(ui_find_field(window, "WOS_WIN_BAR")), "6 wins against Wall-Of-Steels");
    EXPECT_EQ(ui_get_text(ui_find_field(window, "BA_LOSS_BAR")), "0 losses against Bashers");
    // The bar stands out from its trough by 3:1 or more in every scheme, one whose
    // highlight is pale among them.
    for (ui_colour_scheme scheme :
         {ui_colour_scheme::standard, ui_colour_scheme::light, ui_colour_scheme::dark}) {
        ui_use_colour_scheme(scheme);
        const std::optional<double> contrast =
            ui_share_bar_contrast(ui_find_field(window, "AB_WIN_BAR"));
        ASSERT_TRUE(contrast);
        EXPECT_GE(*contrast, 3.0) << static_cast<int>(scheme);
    }
    ui_use_colour_scheme(ui_colour_scheme::standard);
}
