// The fight history around the current record's lifetime, and the opponent link when
// the roster holds nobody of that name: nothing is shown, touched or reported.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "base/errors.h"
#include "base/fields.h"
#include "roster/modes.h"
#include "roster/roster_state.h"
#include "roster/warrior_window.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "toolkit/driver.h"
#include "warrior/history_screen.h"
#include "warrior/warrior_detail.h"
#include "warrior/warrior_state.h"

namespace {

warrior_detail with_fights(const char* name, int count) {
    warrior_detail detail = new_warrior_detail();
    detail.name = name;
    for (int n = 1; n <= count; ++n) {
        fight_entry fight;
        // The warrior's name is part of each opponent's, so a fight stored into the wrong record
        // shows whose it was.
        fight.opponent = std::string(name) + " foe " + std::to_string(n);
        detail.fights.push_back(fight);
    }
    return detail;
}

} // namespace

TEST(history_screen, without_a_current_record_show_hist_does_nothing) {
    start_with_game_tables();
    press(show_hist);
    EXPECT_EQ(warrior_screen.history_window, nullptr);
    EXPECT_EQ(last_error_message(), "");
}

TEST(history_screen, the_buttons_touch_no_record_but_the_one_it_was_opened_on) {
    start_with_game_tables();
    current_warrior = with_fights("Grim", 7);
    press(show_hist);
    press(down_arrow);
    press(down_arrow);
    // Two steps down put fight 3 in row 1. The page is off the top, so each arrow would have
    // somewhere to go if it still acted on Grim.
    ASSERT_EQ(ui_get_text(ui_find_field(warrior_screen.history_window, "O1")), "Grim foe 3");

    // Grim saved and released, then Bessus with two fights opened.
    release_warrior_detail();
    // The window is still open here but has no record behind it, so each handler has to cope with
    // that before it reads or stores fights.
    for (auto arrow : {up_arrow, down_arrow, top_arrow, end_arrow})
        press(arrow);
    current_warrior = with_fights("Bessus", 2);
    for (auto arrow : {up_arrow, down_arrow, top_arrow, end_arrow, done_hist})
        press(arrow);
    // Storing Grim's rows would put his foes in this list, and storing any page would pad its two
    // fights to five. Comparing with a freshly built list catches both.
    EXPECT_EQ(current_warrior->fights, with_fights("Bessus", 2).fights);
    EXPECT_FALSE(ui_window_shown(warrior_screen.history_window));
    EXPECT_EQ(last_error_message(), "");
}

TEST(history_screen, an_opponent_missing_from_the_roster_opens_nothing) {
    start_with_game_tables();
    // With an empty file there is no entry that the opponent's name could match.
    write_file("tqd.dat", "");
    current_warrior = with_fights("Grim", 1);
    press(show_hist);
    ui_object* opponent = ui_find_field(warrior_screen.history_window, "O1");
    for (int code : {EVENT_SELECT, EVENT_CURRENT}) {
        ui_event event{code};
        // The handler hands back the code it was given, for either event, even when the search
        // finds nobody.
        EXPECT_EQ(show_hist_warrior(opponent, &event, code), code);
        // A failed search must also undo its own preparations: the mode is idle again and the busy
        // cursor is off.
        EXPECT_EQ(roster_screen.warrior_mode, mode_idle);
        EXPECT_EQ(roster_screen.warrior_window, nullptr);
        EXPECT_FALSE(ui_busy_cursor());
    }
}

// A reader hears each row's fields by the fight the row shows, page after page.
TEST(history_screen, each_row_is_named_by_the_fight_it_shows) {
    start_with_game_tables();
    open_new_current_warrior() = with_fights("Grim", 7);
    press(show_hist);
    auto name = [](const char* id) {
        return ui_accessible_name(ui_find_field(warrior_screen.history_window, id));
    };
    EXPECT_EQ(name("T1"), "Fight 1 turn");
    press(down_arrow);
    EXPECT_EQ(name("T1"), "Fight 2 turn");
    // The number is the row's place on the page added to the fights before it: one step down, row
    // 5 shows fight 6.
    EXPECT_EQ(name("L5"), "Fight 6 note");
    press(end_arrow);
    // The last five of seven fights are 3-7, so row 1 is fight 3.
    EXPECT_EQ(name("O1"), "Fight 3 opponent");
    press(top_arrow);
    EXPECT_EQ(name("OUT3"), "Fight 3 outcome");
}
