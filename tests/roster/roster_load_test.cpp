// Loading the roster: criteria, the order of arena and ID numbers, duplicates, the load
// summary, an unreadable file, and the fast placement held against the walk it replaces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"
#include "roster_entries.h"
#include "roster_reference.h"
#include "support/fixtures.h"
#include "support/results.h"

namespace {

std::vector<std::string> roster_names() {
    std::vector<std::string> names;
    for (const roster_entry_view entry : roster.entries)
        names.emplace_back(entry.name);
    return names;
}

// Loads with the criteria and keeps what was loaded as the screens' roster, as a search
// does; the count found, or -1 when the load failed (the roster then stays as it was).
int load_as_search(const roster_entry& criteria) {
    const result_of<loaded_roster> loaded = load_roster(criteria);
    if (!loaded)
        return -1;
    set_roster(loaded.value());
    return loaded.value().found_count;
}

void write_roster(const std::vector<roster_entry>& records) {
    std::ofstream out(roster_file_name, std::ios::binary);
    write_version_line(out);
    for (const roster_entry& record : records)
        write_record(out, record);
}

} // namespace

TEST(load_roster, orders_by_arena_number_then_id_number_and_keeps_the_first_duplicate) {
    write_file(roster_file_name,
               read_file(fixture_path("roster/fixtures/duplicates_and_order.dat")));
    EXPECT_EQ(load_as_search(roster_entry{}), 7);
    // Gale (3/40) and Hugo (3/7) repeat Bela and Dora and are dropped; Ezra's arena "03"
    // is another text, so Fenn, read after him, is not seen as repeating Cato.
    const std::vector<std::string> expected = {"", "Dora", "Fenn", "Ezra", "Cato", "Bela", "Arno"};
    EXPECT_EQ(roster_names(), expected);
    EXPECT_TRUE(roster.duplicates_found);
    EXPECT_EQ(roster.found_count, 7);
    EXPECT_EQ(roster.total_count, 9);
    EXPECT_EQ(roster.current_entry.place, roster_place::before_first);
}

TEST(load_roster, looks_only_at_the_first_entry_of_equal_numbers_for_a_duplicate) {
    write_roster({warrior("first", "3", "17"), warrior("second", "03", "17"),
                  warrior("third", "3", "17"), warrior("fourth", "3", "17")});
    EXPECT_EQ(load_as_search(roster_entry{}), 3);
    const std::vector<std::string> expected = {"third", "second", "first"};
    EXPECT_EQ(roster_names(), expected);
    EXPECT_TRUE(roster.duplicates_found);
    EXPECT_EQ(roster.total_count, 4);
}

TEST(load_roster, keeps_the_roster_and_its_summary_when_the_file_cannot_be_read) {
    write_roster({warrior("Smith", "3", "17"), warrior("Jones", "3", "17")});
    ASSERT_EQ(load_as_search(roster_entry{}), 1);
    std::filesystem::remove(roster_file_name);
    EXPECT_TRUE(failed_with(load_roster(roster_entry{}).status(), 0,
                            "Error 111 - Could not read tqd.dat",
                            "tqd.dat: No such file or directory"));
    EXPECT_EQ(roster_names(), std::vector<std::string>{"Smith"});
    EXPECT_TRUE(roster.duplicates_found);
    EXPECT_EQ(roster.total_count, 2);
    // A folder in the file's place is no roster.
    std::filesystem::create_directory(roster_file_name);
    EXPECT_TRUE(failed_with(load_roster(roster_entry{}).status(), 0,
                            "Error 111 - Could not read tqd.dat", "tqd.dat: Is a directory"));
    EXPECT_EQ(roster.found_count, 1);
}

TEST(load_roster, gives_what_it_loaded_and_leaves_the_screens_roster_as_it_was) {
    write_roster({warrior("Smith", "3", "17"), warrior("Jones", "4", "2")});
    roster_entry smith;
    smith.name = "Smith";
    ASSERT_EQ(load_as_search(smith), 1);
    const result_of<loaded_roster> everything = load_roster(roster_entry{});
    ASSERT_TRUE(everything);
    EXPECT_EQ(everything.value().found_count, 2);
    EXPECT_EQ(everything.value().entries.size(), 2u);
    EXPECT_EQ(roster_names(), std::vector<std::string>{"Smith"});
    EXPECT_EQ(roster.total_count, 2);
    EXPECT_EQ(roster.found_count, 1);
}

TEST(load_roster, finds_nothing_in_an_empty_file_without_an_error) {
    write_roster({warrior("Smith", "3", "17")});
    ASSERT_EQ(load_as_search(roster_entry{}), 1);
    write_file(roster_file_name, "");
    const result_of<loaded_roster> loaded = load_roster(roster_entry{});
    EXPECT_TRUE(succeeded(loaded.status()));
    EXPECT_EQ(loaded.value().found_count, 0);
    set_roster(loaded.value());
    EXPECT_TRUE(roster.entries.empty());
    EXPECT_EQ(roster.total_count, 0);
}

TEST(load_roster, survives_garbage_and_a_megabyte_line) {
    std::string garbage = read_file(fixture_path("roster/fixtures/every_byte_value.dat"));
    write_file(roster_file_name, garbage + garbage + "\n" + std::string(1 << 20, '\0') + "\n");
    EXPECT_EQ(load_as_search(roster_entry{}), 1);
    EXPECT_EQ(roster.total_count, 1);
    EXPECT_EQ(roster.entries.front().name, garbage.substr(0, 10));
}

TEST(entry_matches, takes_a_star_in_name_arena_id_and_team_only) {
    struct match_case {
        std::string roster_entry::*field;
        const char* criterion;
        const char* text;
        bool matches;
    };
    const match_case cases[] = {
        {&roster_entry::name, "Sm*", "Smith", true},
        {&roster_entry::name, "Sm*", "Smaug", true},
        {&roster_entry::name, "Sm*", "smith", false},
        {&roster_entry::name, "*", "anyone", true},
        {&roster_entry::name, "S*h", "Sam", true}, // what follows the star is ignored
        {&roster_entry::name, "Smith", "Smithers", false},
        {&roster_entry::name, "", "anyone", true},
        {&roster_entry::arena, "1*", "12", true},
        {&roster_entry::id, "*", "", true},
        {&roster_entry::team, "Red*", "Red Hand", true},
        {&roster_entry::team, "Red", "Red Hand", false},
        {&roster_entry::style, "WS", "WOS", false},
        {&roster_entry::style, "W*", "WS", false},
        {&roster_entry::style, "W*", "W*", true},
        {&roster_entry::size, "Tall", "Tall", true},
        {&roster_entry::handed, "right", "Right", false},
        {&roster_entry::weapon, "Sword*", "Swordfish", false},
        {&roster_entry::armor, "", "Plate", true},
        {&roster_entry::tactic, "Bash", "Bash", true},
        {&roster_entry::note, "Fast", "Fast\n", false},
    };
    for (const match_case& c : cases) {
        roster_entry criteria;
        roster_entry entry;
        criteria.*c.field = c.criterion;
        entry.*c.field = c.text;
        EXPECT_EQ(entry_matches(criteria, entry), c.matches)
            << "criterion '" << c.criterion << "' on '" << c.text << "'";
    }
}

TEST(load_roster, places_records_exactly_as_the_walk_does) {
    // Texts that share numbers ("3", "03", "+3", " 3"), texts without a number, and
    // repeats, so groups of equal numbers hold several texts and duplicates of each.
    const std::vector<std::string> arenas = {"3", "03", "+3", "12", "x", "", "-1", "2"};
    const std::vector<std::string> ids = {"17", "017", "5", "40", "abc", "", "7", "99999999999"};
    const std::vector<std::string> names = {"Smith", "Smaug", "Jones", "Sam"};
    std::mt19937 random(20240601);
    for (int round = 0; round < 60; ++round) {
        std::vector<roster_entry> records;
        const int count = static_cast<int>(random() % 120);
        for (int i = 0; i < count; ++i) {
            roster_entry record =
                warrior(names[random() % names.size()] + std::to_string(i),
                        arenas[random() % arenas.size()], ids[random() % ids.size()]);
            record.team = random() % 2 ? "Reds" : "";
            records.push_back(record);
        }
        write_roster(records);
        roster_entry criteria;
        if (round % 3 == 1)
            criteria.name = "Sm*";
        if (round % 3 == 2)
            criteria.team = "Reds";
        reference_load_result expected = reference_load(records_in_file(), criteria);
        EXPECT_EQ(load_as_search(criteria), expected.found_count) << "round " << round;
        EXPECT_EQ(roster.entries, expected.entries) << "round " << round;
        EXPECT_EQ(roster.duplicates_found, expected.duplicates_found) << "round " << round;
        EXPECT_EQ(roster.total_count, expected.total_count) << "round " << round;
    }
}

// The roster holds its entries compactly, moved down inside the file's bytes: every
// fixture, read so, gives the entries that the record reader gives one by one, with the
// same walk, line ends, notes, cut records and bytes of every value included.
TEST(load_roster, holds_the_entries_the_record_reader_reads_from_every_fixture) {
    for (const char* name :
         {"duplicates_and_order.dat", "every_byte_value.dat", "name_mark_3_1.dat",
          "note_of_one_empty_line.dat", "note_without_end_line.dat",
          "record_cut_short_after_team.dat", "three_warriors.dat", "three_warriors_cr_cr_lf.dat",
          "three_warriors_crlf.dat"}) {
        write_file(roster_file_name,
                   read_file(fixture_path(std::string("roster/fixtures/") + name)));
        for (const char* criterion : {"", "S*"}) {
            roster_entry criteria;
            criteria.name = criterion;
            const reference_load_result expected = reference_load(records_in_file(), criteria);
            EXPECT_EQ(load_as_search(criteria), expected.found_count) << name;
            EXPECT_EQ(roster.entries, expected.entries) << name << " " << criterion;
        }
    }
}

TEST(load_roster, holds_texts_of_any_length_and_notes_joined_from_cr_lf_lines) {
    // A name of 300 bytes, a note of 70,000 (past what 16 bits of place can say), then
    // an ordinary record, all with CR LF line ends.
    std::string long_note;
    for (int line = 0; line < 1000; ++line)
        long_note += std::string(69, 'a' + line % 26) + "\r\n";
    const std::string file = "3.3\r\n" + std::string(300, 'N') + "\r\n17 3 Tall\r\nReds\r\n" +
                             "ST Right\r\nSword\r\nLeather\r\nBash\r\n" + long_note +
                             "***\r\nSmall\r\n5 3\r\n\r\nAB\r\n\r\n\r\n\r\nOne line\r\n***\r\n";
    write_file(roster_file_name, file);
    const reference_load_result expected = reference_load(records_in_file(), roster_entry{});
    ASSERT_EQ(load_as_search(roster_entry{}), 2);
    EXPECT_EQ(roster.entries, expected.entries);
    EXPECT_EQ(roster.entries[1].note.size(), 70000u);
    EXPECT_EQ(roster.entries[1].name, std::string(300, 'N'));
    EXPECT_EQ(roster.entries[0].note, "One line\n");
    // A search that keeps less than half the file keeps its records' bytes alone: the
    // long record among others as long, the short one alone, each cut short at the end.
    std::string named_o = file;
    std::string named_p = file;
    named_o.replace(5, 300, std::string(300, 'O'));
    named_p.replace(5, 300, std::string(300, 'P'));
    write_file(roster_file_name,
               file + named_o + named_p + "Cut\r\n9 9\r\nReds\r\nST\r\nS\r\nL\r\nB\r\nnote");
    for (const char* criterion : {"O*", "Small", "Cut"}) {
        roster_entry criteria;
        criteria.name = criterion;
        const reference_load_result kept = reference_load(records_in_file(), criteria);
        EXPECT_EQ(load_as_search(criteria), kept.found_count) << criterion;
        EXPECT_EQ(roster.entries, kept.entries) << criterion;
    }
    write_file(roster_file_name, file);
    ASSERT_EQ(load_as_search(roster_entry{}), 2);
    // A later load replaces the entries and leaves those shared before as they were.
    const roster_entries shared = roster.entries;
    write_file(roster_file_name, "3.3\nOther\n1 1\n\n\n\n\n\n***\n");
    ASSERT_EQ(load_as_search(roster_entry{}), 1);
    EXPECT_EQ(shared, expected.entries);
    EXPECT_EQ(roster.entries.front().name, "Other");
}
