// The listing table: its rows copied from the roster, their order by a column head, and
// the shares of the summary as the listing text gives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/listing.h"
#include "roster/listing_table.h"

namespace {

// Takes the arena before the ID, the order of the table's columns. The fields it has no parameter
// for stay at their defaults, so a test sets those itself.
roster_entry row(const std::string& name, const std::string& arena, const std::string& id,
                 const std::string& style = "", const std::string& size = "") {
    roster_entry entry;
    entry.name = name;
    entry.arena = arena;
    entry.id = id;
    entry.style = style;
    entry.size = size;
    return entry;
}

// The names of the rows in the order shown.
std::vector<std::string> names_in_order(const roster_entries& entries, int column,
                                        bool descending) {
    std::vector<std::string> names;
    // listing_order gives positions in entries and moves no row, so each name is looked up by its
    // position.
    for (std::uint32_t at : listing_order(entries, column, descending))
        names.emplace_back(entries[at].name);
    return names;
}

// Several tests of one rule share this shape: the column and direction to sort by, and the names
// expected from top to bottom.
struct order_case {
    const char* what;
    roster_entries entries;
    int column;
    bool descending;
    std::vector<std::string> expected;
};

} // namespace

TEST(listing_order, sorts_numbers_as_numbers_and_texts_as_texts_with_ties_in_roster_order) {
    // Descending is not ascending read backwards. IDs 7, 9, 7 for A, B, C give A, C, B ascending,
    // which reversed would be B, C, A, yet B, A, C is expected because the tie of A and C keeps
    // roster order. The styles "st", "ST", "AB" show the folding: compared byte by byte, b would
    // come before a. The byte 0xE9 must compare as unsigned, since as a negative char it would
    // sort before "Zed".
    const std::vector<order_case> cases = {
        {"arena by number, not as text",
         {row("A", "12", "1"), row("B", "3", "1"), row("C", "100", "1")},
         column_arena,
         false,
         {"B", "A", "C"}},
        {"\"03\" and \"3\" are one number: a tie, in roster order",
         {row("First", "3", "1"), row("Second", "03", "1"), row("Third", "2", "1")},
         column_arena,
         false,
         {"Third", "First", "Second"}},
        {"a text that holds no number counts as 0, an empty one too",
         {row("Num", "1", "5"), row("Text", "1", "abc"), row("Empty", "1", ""),
          row("Minus", "1", "-2")},
         column_id,
         false,
         {"Minus", "Text", "Empty", "Num"}},
        {"descending keeps ties in roster order",
         {row("A", "1", "7"), row("B", "1", "9"), row("C", "1", "7")},
         column_id,
         true,
         {"B", "A", "C"}},
        {"names as texts: \"10\" before \"9\", letters folded",
         {row("smith", "1", "1"), row("9", "1", "2"), row("Smaug", "1", "3"), row("10", "1", "4")},
         column_name,
         false,
         {"10", "9", "Smaug", "smith"}},
        {"texts equal once folded tie in roster order",
         {row("a", "1", "1", "st"), row("b", "1", "2", "ST"), row("c", "1", "3", "AB")},
         column_style,
         false,
         {"c", "a", "b"}},
        {"empty texts first, last when descending",
         {row("a", "1", "1", "", "Tall"), row("b", "1", "2", "", ""),
          row("c", "1", "3", "", "Short")},
         column_size,
         true,
         {"a", "c", "b"}},
        {"bytes past 0x7F after the letters",
         {row("\xe9mile", "1", "1"), row("Zed", "1", "2"), row("", "1", "3")},
         column_name,
         false,
         {"", "Zed", "\xe9mile"}},
    };
    for (const order_case& c : cases)
        EXPECT_EQ(names_in_order(c.entries, c.column, c.descending), c.expected) << c.what;
}

// The name here is longer than the 16 characters a row of the listing text has room for, so a cell
// cut in that way would fail.
TEST(listing_cell, gives_the_shown_texts_whole) {
    roster_entry entry = row("A name of twenty-two", "3", "17", "WS", "");
    entry.handed = "Ambi";
    entry.weapon = "Scimitar";
    entry.armor = "Leather and more";
    // No column shows the team. It is filled in so that a cell taking its text from the wrong
    // field would be noticed.
    entry.team = "Not shown";
    // Stands in the order of the column numbers and needs one text per column: the loop below runs
    // to listing_column_count, so a new column without a text here would read past the end.
    const std::vector<std::string> shown = {
        "A name of twenty-two", "3", "17", "WS", "", "Ambi", "Scimitar", "Leather and more"};
    for (int column = 0; column < listing_column_count; ++column)
        EXPECT_EQ(listing_cell(entry, column), shown[static_cast<std::size_t>(column)]);
    EXPECT_EQ(listing_cell(entry, listing_column_count), "");
    // A column that does not exist leaves the roster's order.
    const roster_entries entries = {row("B", "2", "1"), row("A", "1", "1")};
    // Sorting by name or by arena would give 1, 0, so 0, 1 shows that no sort took place.
    EXPECT_EQ(listing_order(entries, listing_column_count, false),
              (std::vector<std::uint32_t>{0, 1}));
}

TEST(shares_of, gives_the_shares_of_the_listing_blocks) {
    roster_list list;
    // The entries go straight into the list without a load, so three warriors with the same arena
    // and ID all count.
    std::vector<roster_entry> entries = {row("W", "1", "1", "AB"), row("W", "1", "1", "ab"),
                                         row("W", "1", "1", "BA")};
    entries[0].handed = "Right";
    entries[1].handed = "Left";
    entries[2].handed = "right";
    list.entries.assign(entries.begin(), entries.end());
    list.found_count = list.total_count = 3;
    const listing_shares shares = shares_of(list);
    // Plain pairs let one expectation compare labels, percentages and their order together.
    const auto as_pairs = [](const std::vector<listing_share>& block) {
        std::vector<std::pair<std::string, int>> pairs;
        for (const listing_share& share : block)
            pairs.emplace_back(share.label, share.percent);
        return pairs;
    };
    using pairs = std::vector<std::pair<std::string, int>>;
    // Shares are cut, not rounded: 2 of 3 gives 66 and 1 of 3 gives 33. The missing 100 - 66 - 33
    // = 1 is shown as Unknown*, though every style here is known.
    EXPECT_EQ(as_pairs(shares.styles),
              (pairs{{"Aimed Blows", 66}, {"Bashers", 33}, {"Unknown*", 1}}));
    EXPECT_EQ(as_pairs(shares.hands),
              (pairs{{"Right Handed", 66}, {"Left Handed", 33}, {"Unknown*", 1}}));
    // The same figures stand in the listing text.
    const std::string text = listing_text(list);
    EXPECT_NE(text.find("66% Aimed Blows"), std::string::npos);
    // The leading space matters: without it a share such as 31% would match as well.
    EXPECT_NE(text.find(" 1% Unknown*"), std::string::npos);
}
