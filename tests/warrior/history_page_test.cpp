// Paging through the fights list: what each arrow shows, stores and adds, without a
// window. A row is told by its opponent's name; blank rows have none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "warrior/history_page.h"

namespace {

// Numbers the fights from 1, so a name in an expected list is also a place in the list:
// fights_named(3) holds F1, F2 and F3, and a count of 0 gives an empty list.
fight_list fights_named(int count) {
    fight_list fights;
    for (int n = 1; n <= count; ++n) {
        fight_entry fight;
        fight.opponent = "F" + std::to_string(n);
        fight.t = "T" + std::to_string(n);
        fights.push_back(fight);
    }
    return fights;
}

std::vector<std::string> opponents(const history_rows& rows) {
    std::vector<std::string> names;
    for (const fight_entry& row : rows)
        names.push_back(row.opponent.str());
    return names;
}

// The same reading of the stored list. Comparing it with the rows tells what an arrow stored from
// what it displayed.
std::vector<std::string> opponents(const fight_list& fights) {
    std::vector<std::string> names;
    for (const fight_entry& fight : fights)
        names.push_back(fight.opponent.str());
    return names;
}

// A screen over a list: the rows as last shown, handed back unchanged unless a test
// edits them, as the window's fields would be.
struct screen {
    fight_list fights;
    // Its first and end are positions inside this screen's own list, so a screen should not be
    // copied: the copy's page would still point into the list of the original.
    history_page page{};
    history_rows rows{};

    // The list is filled in the initialiser because top_page, in the body, takes positions from
    // it.
    explicit screen(int count) : fights(fights_named(count)) {
        page = top_page(fights);
        rows = show_page(page);
    }
    // Runs one arrow and reloads the rows when it reports a move. After a refusal the rows keep
    // what the test typed, so a later press can still store it.
    bool press(bool (*arrow)(fight_list&, history_page&, const history_rows&)) {
        bool moved = arrow(fights, page, rows);
        if (moved)
            rows = show_page(page);
        return moved;
    }
};

using names = std::vector<std::string>;

} // namespace

TEST(history_page, a_warrior_without_fights_opens_on_five_blank_rows_and_keeps_five) {
    screen s(0);
    EXPECT_EQ(opponents(s.rows), (names{"", "", "", "", ""}));
    s.rows[0].opponent = "Darius";
    s.rows[1].opponent = "Porus";
    // Storing writes the whole page, blank rows included, which is why two typed names leave five
    // fights.
    store_page(s.fights, s.page, s.rows);
    EXPECT_EQ(opponents(s.fights), (names{"Darius", "Porus", "", "", ""}));
    EXPECT_EQ(s.page.first, s.fights.begin()) << "the first entry made becomes first";
    EXPECT_EQ(s.page.end, s.fights.end());
}

TEST(history_page, down_at_the_last_fight_appends_a_blank_one_while_row_2_has_an_opponent) {
    screen s(7);
    EXPECT_EQ(opponents(s.rows), (names{"F1", "F2", "F3", "F4", "F5"}));
    EXPECT_TRUE(s.press(page_down));
    EXPECT_TRUE(s.press(page_down));
    // Two steps of one fight each take the page from fights 1-5 to 3-7, with the list still at
    // seven.
    EXPECT_EQ(opponents(s.rows), (names{"F3", "F4", "F5", "F6", "F7"}));
    EXPECT_EQ(s.fights.size(), 7u);
    // Row 2 now shows F4, so the page may pass the end: an eighth, blank fight is added and the
    // page becomes 4-8.
    EXPECT_TRUE(s.press(page_down));
    EXPECT_EQ(opponents(s.rows), (names{"F4", "F5", "F6", "F7", ""}));
    EXPECT_EQ(s.fights.size(), 8u);
    EXPECT_TRUE(s.press(page_up));
    EXPECT_EQ(opponents(s.rows), (names{"F3", "F4", "F5", "F6", "F7"}));
}

TEST(history_page, down_stops_at_the_end_when_row_2_has_no_opponent_but_stores_the_rows) {
    screen s(1);
    s.rows[0].l = "edited";
    // The refusal comes after the store: the list has grown from one fight to five and holds the
    // edit, though the page stays put.
    EXPECT_FALSE(s.press(page_down));
    EXPECT_EQ(opponents(s.fights), (names{"F1", "", "", "", ""}));
    EXPECT_EQ(s.fights.front().l.str(), "edited");
    EXPECT_EQ(s.page.first, s.fights.begin());

    // Typing an opponent into row 2 lets the page move on.
    s.rows[1].opponent = "Bessus";
    EXPECT_TRUE(s.press(page_down));
    EXPECT_EQ(opponents(s.rows), (names{"Bessus", "", "", "", ""}));
    // Five fights from the earlier store, and one added for the page to reach fights 2-6.
    EXPECT_EQ(s.fights.size(), 6u);
}

TEST(history_page, up_on_the_first_page_does_nothing_not_even_store) {
    screen s(3);
    s.rows[0].opponent = "typed";
    // Unlike a refused page_down, this leaves the list at three fights, neither padded to five nor
    // changed by the typed name.
    EXPECT_FALSE(s.press(page_up));
    EXPECT_EQ(opponents(s.fights), (names{"F1", "F2", "F3"}));
}

TEST(history_page, end_shows_the_last_five_after_storing_the_rows) {
    screen three(3);
    EXPECT_TRUE(three.press(page_to_end));
    EXPECT_EQ(opponents(three.rows), (names{"F1", "F2", "F3", "", ""}))
        << "its own store added two blank fights, and the last five are fights 1 to 5";
    EXPECT_EQ(three.fights.size(), 5u);

    screen twelve(12);
    twelve.rows[2].out = "W";
    EXPECT_TRUE(twelve.press(page_to_end));
    EXPECT_EQ(opponents(twelve.rows), (names{"F8", "F9", "F10", "F11", "F12"}));
    // The edit was made in row 3 of the first page, so it belongs to fight 3. Stored after the
    // move, it would have gone to fight 10.
    EXPECT_EQ(std::next(twelve.fights.begin(), 2)->out.str(), "W");
    EXPECT_TRUE(twelve.press(page_down));
    EXPECT_EQ(opponents(twelve.rows), (names{"F9", "F10", "F11", "F12", ""}));
}

TEST(history_page, top_stores_the_rows_before_it_moves) {
    screen s(7);
    s.press(page_down);
    s.press(page_down);
    // The page shows fights 3-7, so row 5 must be stored before the page returns to 1-5, where the
    // same row is fight 5.
    s.rows[4].opponent = "Memnon"; // fight 7
    EXPECT_TRUE(s.press(page_to_top));
    EXPECT_EQ(opponents(s.rows), (names{"F1", "F2", "F3", "F4", "F5"}));
    EXPECT_EQ(s.fights.back().opponent.str(), "Memnon");
}

TEST(history_page, marks_keep_a_page_and_never_point_outside_a_shorter_list) {
    screen s(9);
    s.press(page_down);
    history_marks marks = mark_page(s.fights, s.page);
    // Marks count from 0 and the end is one past the last row: fights 2-6 give 1 and 6. Being
    // numbers, they can be applied to another list, as positions in this one cannot.
    EXPECT_EQ(marks.first, 1u);
    EXPECT_EQ(marks.end, 6u);
    history_page again = page_at_marks(s.fights, marks);
    EXPECT_EQ(again.first, s.page.first);
    EXPECT_EQ(again.end, s.page.end);

    fight_list shorter = fights_named(3);
    // The first mark, 1, still fits three fights and gives F2. The end mark, 6, is brought back to
    // the list's end, and the rows left over are blank.
    history_page clamped = page_at_marks(shorter, marks);
    EXPECT_EQ(opponents(show_page(clamped)), (names{"F2", "F3", "", "", ""}));
}
