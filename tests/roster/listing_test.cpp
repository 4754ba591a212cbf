// The listing text against golden texts: rows, counts, the duplicates line, and the style
// and handedness blocks with their truncated shares.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "roster/listing.h"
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
