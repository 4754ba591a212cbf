// The listing text against golden texts: rows, counts, the duplicates line, and the style
// and handedness blocks with their truncated shares.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "roster/listing.h"
#include "roster/listing_row.h"
#include "roster/listing_table.h"
#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "support/fixtures.h"

namespace {

roster_entry warrior(std::string name, std::string arena, std::string id, std::string style,
                     std::string handed, std::string size = "", std::string weapon = "",
                     std::string armor = "") {
    roster_entry entry;
    entry.name = std::move(name);
    entry.arena = std::move(arena);
    entry.id = std::move(id);
    entry.style = std::move(style);
    entry.handed = std::move(handed);
    entry.size = std::move(size);
    entry.weapon = std::move(weapon);
    entry.armor = std::move(armor);
    return entry;
}

roster_list loaded(std::vector<roster_entry> entries, int total, bool duplicates) {
    roster_list list;
    list.entries.assign(entries.begin(), entries.end());
    list.found_count = static_cast<int>(entries.size());
    list.total_count = total;
    list.duplicates_found = duplicates;
    return list;
}

// 29 Strikers (shown as 28), 53 Parry-Strikers, 7 Aimed Blows, 11 unknown or empty
// styles; 29 left-handed (28) and 71 right-handed.
roster_list hundred_warriors() {
    std::vector<roster_entry> entries;
    for (int i = 0; i < 100; ++i) {
        std::string style = i < 29 ? "ST" : i < 82 ? "PS" : i < 89 ? "AB" : i % 2 ? "XX" : "";
        entries.push_back(warrior("W" + std::to_string(i), "1", std::to_string(i + 1), style,
                                  i < 29 ? "Left" : "Right"));
    }
    return loaded(entries, 100, false);
}

struct listing_case {
    const char* golden;
    roster_list list;
};

std::vector<listing_case> listing_cases() {
    return {
        {"listing_three_styles.txt",
         loaded({warrior("Smith", "3", "17", "AB", "Right", "Tall", "Mace", "Chain"),
                 warrior("Smaug", "3", "40", "ab", "Left"),
                 warrior("Bork", "12", "5", "BA", "right", "Small", "Spear", "Leather")},
                5, true)},
        // The Grim row; a name cut to 16; a handedness and an armor that widen their
        // columns; WS and WOS in one group; 'ambi' and 'Ambidextrous' counted,
        // 'ambidextrous' not.
        {"listing_grim_and_wide_values.txt",
         loaded({warrior("Grim", "3", "17", "ST", "Right", "Tall", "Scimitar", "Leather"),
                 warrior("Bartholomew Quill", "4", "2", "WS", "ambi"),
                 warrior("Ulla", "4", "9", "WOS", "ambidextrous", "Big", "Flail", "Ring Mail Coat"),
                 warrior("Tam", "7", "1", "tp", "Ambidextrous")},
                4, false)},
        {"listing_hundred_warriors.txt", hundred_warriors()},
        {"listing_single_wall_of_steel.txt",
         loaded({warrior("Iron", "2", "8", "WS", "Ambidextrous")}, 1, false)},
        {"listing_unknown_styles.txt",
         loaded({warrior("A", "1", "1", "AB", "Right"), warrior("B", "1", "2", "BA", "Right"),
                 warrior("C", "1", "3", "", "Right"), warrior("D", "1", "4", "Zz", "Left")},
                4, false)},
    };
}

// A listing that differs is also written beside the build, to be diffed by hand.
void keep_actual(const std::string& golden, const std::string& actual) {
    std::ofstream(std::string(TQ_BINARY_DIR) + "/" + golden + ".actual", std::ios::binary)
        << actual;
}

} // namespace

TEST(listing_text, matches_the_golden_texts) {
    for (const listing_case& c : listing_cases()) {
        std::string expected = read_file(fixture_path(std::string("roster/fixtures/") + c.golden));
        ASSERT_FALSE(expected.empty()) << c.golden;
        std::string actual = listing_text(c.list);
        EXPECT_EQ(actual, expected) << c.golden;
        if (actual != expected)
            keep_actual(c.golden, actual);
    }
}

TEST(listing_text, reports_no_shares_for_a_roster_that_found_nothing) {
    roster_list empty;
    empty.total_count = 3;
    EXPECT_EQ(listing_text(empty), "\n\n     0 Found out of a total 3 warriors\n\n"
                                   "          100% Unknown*\n\n"
                                   "          100% Unknown*       ");
}

// A roster file with every kind of field the rows show: empty ones, values wider than
// their columns, control bytes and bytes past 0x7F, a name of a megabyte (whose record
// the index cannot hold in 16 bits), CR LF line ends, and a record cut short by the end.
TEST(listing_lines, are_made_as_the_lines_of_the_whole_text) {
    const std::string megabyte_name(std::size_t{1} << 20, 'M');
    write_file(roster_file_name,
               "3.3\r\n"
               "\n\n\n\n\n\n\n***\n"
               "Bartholomew Quill the Younger\n123456 4000 Enormous\nReds\nWOS Ambidextrous\n"
               "Two-handed great sword\nRing Mail Coat Of Many Colours\nBash\nA note\n***\n"
               "Tab\there\r\n9 1 \x01\x02\r\n\r\n\x7f\x1b \xe9\xff\r\na\rb\r\n\xe9\r\n\r\n***\r\n" +
                   megabyte_name + "\n5 2\n\nST Left\n\n\n\n***\n" + "Last\n8 1 Tall\nReds");
    const result_of<loaded_roster> loaded = load_roster(roster_entry{});
    ASSERT_EQ(loaded.value().found_count, 5);
    const listing_lines lines = listing_lines_of(loaded.value());
    const std::string whole = listing_text(loaded.value());
    std::vector<std::string> expected;
    for (std::size_t from = 0;;) {
        const std::size_t end = whole.find('\n', from);
        expected.push_back(whole.substr(from, end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    ASSERT_EQ(lines.count(), expected.size());
    std::string room;
    std::size_t widest = 0;
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_EQ(lines.line(index, room), expected[index]) << "line " << index;
        widest = std::max(widest, expected[index].size());
    }
    EXPECT_EQ(lines.line(expected.size(), room), "");
    EXPECT_EQ(lines.widest, widest);
    EXPECT_EQ(lines.length, whole.size());
    // The megabyte name is cut to 16 in its row; the wide values shift the rest of theirs.
    EXPECT_NE(whole.find(" MMMMMMMMMMMMMMMM 2    5      ST             Left   "),
              std::string::npos);
    EXPECT_NE(whole.find(" Bartholomew Quil 4000 123456 WOS    Enormous Ambidextrous "
                         "Two-handed great sword Ring Mail Coat Of Many Colours\n"),
              std::string::npos);
    // The tally the load counted as it read gives the text of a count over the entries.
    loaded_roster counted_again = loaded.value();
    counted_again.tally.reset();
    EXPECT_EQ(listing_text(counted_again), whole);
}

TEST(style_group_of, takes_a_code_only_when_its_bytes_equal_it_regardless_of_case) {
    const struct {
        std::string style;
        int group;
    } cases[] = {
        {"AB", aimed},
        {"ab", aimed},
        {"aB", aimed},
        {"WS", wall_of_steel},
        {"wos", wall_of_steel},
        {"WOS", wall_of_steel},
        {"tp", total_parries},
        {std::string("\0AB", 3), -1},
        {std::string("AB\0", 3), -1},
        {" AB", -1},
        {"ABC", -1},
        {"A", -1},
        {"", -1},
        {"WOSS", -1},
        {"\xc1\xc2", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(style_group_of(c.style), c.group) << testing::PrintToString(c.style);
    // The warrior whose style is a NUL and "AB" counts among the unknown styles.
    write_file(roster_file_name,
               read_file(fixture_path("roster/fixtures/style_nul_before_ab.dat")));
    const result_of<loaded_roster> loaded = load_roster(roster_entry{});
    ASSERT_EQ(loaded.value().found_count, 2);
    const listing_shares shares = shares_of(loaded.value());
    ASSERT_EQ(shares.styles.size(), 2u);
    EXPECT_EQ(shares.styles[0].label, "Aimed Blows");
    EXPECT_EQ(shares.styles[0].percent, 50);
    EXPECT_EQ(shares.styles[1].label, "Unknown*");
    EXPECT_EQ(shares.styles[1].percent, 50);
}
