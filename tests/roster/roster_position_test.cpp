// The roster's position: set-up, clearing and the moves the browsing screens share.
#include <gtest/gtest.h>

#include "roster/roster.h"

namespace {
roster_entry named(const char* name) {
    roster_entry entry;
    entry.name = name;
    return entry;
}
} // namespace

TEST(roster_position, steps_from_before_the_first_to_past_the_last) {
    init_link();
    EXPECT_EQ(current_roster_entry(), std::nullopt);
    move_to_next_entry();
    // With no entries, one step leads from before the first straight to past the last.
    EXPECT_EQ(roster.current_entry.place, roster_place::past_last); // empty roster
    roster.entries = {named("Smith"), named("Jones")};
    // The step above left the position past the last, where further steps do not move it, so it is
    // set back by hand.
    roster.current_entry.place = roster_place::before_first;
    move_to_next_entry();
    // An assertion, because the next line reads through the optional.
    ASSERT_NE(current_roster_entry(), std::nullopt);
    EXPECT_EQ(current_roster_entry()->name, "Smith");
    move_to_next_entry();
    EXPECT_EQ(current_roster_entry()->name, "Jones");
    move_to_next_entry();
    EXPECT_EQ(roster.current_entry.place, roster_place::past_last);
    EXPECT_EQ(current_roster_entry(), std::nullopt);
    move_to_next_entry();
    EXPECT_EQ(roster.current_entry.place, roster_place::past_last);
    move_to_first_entry();
    EXPECT_EQ(current_roster_entry()->name, "Smith");
    move_to_blank_entry();
    EXPECT_EQ(current_roster_entry(), blank_entry);
    // The blank entry is not one of the list, so a step from it stays there; only an explicit move
    // leads away.
    move_to_next_entry();
    EXPECT_EQ(current_roster_entry(), blank_entry);
    move_past_last_entry();
    EXPECT_EQ(roster.current_entry.place, roster_place::past_last);
    EXPECT_EQ(current_roster_entry(), std::nullopt);
}

TEST(clear_roster, empties_the_roster_and_keeps_the_load_summary) {
    roster.entries = {named("Smith")};
    // The three summary values differ from zero and false, so a clear that reset them would show.
    // The counts also differ from the one entry's removal, which leaves them alone.
    roster.found_count = 1;
    roster.total_count = 2;
    roster.duplicates_found = true;
    move_to_first_entry();
    clear_roster();
    EXPECT_TRUE(roster.entries.empty());
    EXPECT_EQ(roster.current_entry.place, roster_place::before_first);
    EXPECT_EQ(roster.found_count, 1);
    EXPECT_EQ(roster.total_count, 2);
    EXPECT_TRUE(roster.duplicates_found);
}
