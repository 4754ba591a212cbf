// The roster's writers over typed warriors made at random: what the warrior window holds,
// appended (as Done and Next append it, the criteria a search's Next appends included) or
// exported, reads back as typed, or is refused, and then only because it would not; an
// export imported into another roster adds what that roster lacks, and the undo of the
// import gives the roster back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "roster/print_export.h"
#include "roster/roster_file.h"
#include "roster/roster_import.h"
#include "roster/roster_record.h"
#include "roster/roster_undo.h"
#include "roster_entries.h"
#include "support/fixtures.h"
#include "support/typed_texts.h"

namespace {

// The longest text the warrior window gives for a field.
constexpr std::size_t window_field = 255;

roster_entry typed_warrior(typed_texts& typed) {
    roster_entry entry;
    for (std::string* text :
         {&entry.name, &entry.arena, &entry.id, &entry.size, &entry.team, &entry.style,
          &entry.handed, &entry.weapon, &entry.armor, &entry.tactic})
        *text = typed.text(window_field);
    // Mostly a name, or nothing is written at all.
    if (entry.name.empty() && !typed.one_in(10))
        entry.name = "Grim";
    entry.note = typed.lines(window_field);
    return entry;
}

bool is_blank_text(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The warrior as the roster must give him back: every field as typed, the note as its
// lines, each with its line end, less blanks typed after its last line end.
roster_entry as_read_back(roster_entry entry) {
    const std::size_t last_end = entry.note.rfind('\n');
    if (last_end != std::string::npos && is_blank_text(entry.note.substr(last_end + 1)))
        entry.note.resize(last_end + 1);
    else if (!entry.note.empty())
        entry.note += '\n';
    return entry;
}

// A roster file to append to: none, an empty one, one of a version line alone, or some
// warriors appended before.
void put_earlier_roster(typed_texts& typed, std::vector<roster_entry>& earlier) {
    std::remove(roster_file_name);
    earlier.clear();
    switch (typed.text(1).size() + (typed.one_in(2) ? 2 : 0)) {
    case 0:
        break;
    case 1:
        write_file(roster_file_name, with_line_ends("3.3\n"));
        break;
    default:
        for (int added = 0; added < 2; ++added) {
            roster_entry entry = typed_warrior(typed);
            if (!record_refusal(entry) && append_entry(entry).ok())
                earlier.push_back(as_read_back(entry));
        }
    }
}

} // namespace

TEST(round_trip, a_typed_warrior_appended_reads_back_as_typed_or_is_refused_for_cause) {
    typed_texts typed(18);
    std::vector<roster_entry> earlier;
    int added = 0;
    for (int run = 0; run < 400; ++run) {
        put_earlier_roster(typed, earlier);
        const std::string before = read_file(roster_file_name);
        const roster_entry entry = typed_warrior(typed);
        SCOPED_TRACE(testing::PrintToString(entry.name) + " " + testing::PrintToString(entry.note) +
                     " after " + testing::PrintToString(before));
        const std::optional<std::string> refused = record_refusal(entry);
        const result appended = append_entry(entry);
        std::vector<roster_entry> expected = earlier;
        if (entry.name.empty()) {
            // A warrior without a name is never written, and that is no refusal.
            EXPECT_TRUE(appended.ok());
            EXPECT_EQ(read_file(roster_file_name), before);
            continue;
        }
        if (refused) {
            EXPECT_FALSE(appended.ok());
            EXPECT_EQ(read_file(roster_file_name), before);
            // Refused only what would not read back: written anyway, it reads otherwise.
            std::string forced = before;
            append_record(forced, entry);
            expected.push_back(as_read_back(entry));
            EXPECT_NE(read_all(forced), expected) << *refused;
            continue;
        }
        ASSERT_TRUE(appended.ok()) << appended.error();
        expected.push_back(as_read_back(entry));
        EXPECT_EQ(read_all(read_file(roster_file_name)), expected);
        ++added;
    }
    // Both ways are walked: warriors added, and warriors refused.
    EXPECT_GT(added, 0);
    EXPECT_LT(added, 400);
}

TEST(round_trip, typed_warriors_exported_read_back_as_typed_or_the_export_is_refused) {
    typed_texts typed(1822);
    for (int run = 0; run < 300; ++run) {
        std::vector<roster_entry> typed_ones(typed.text(4).size() + 1);
        std::vector<roster_entry> expected;
        bool any_refused = false;
        for (roster_entry& entry : typed_ones) {
            entry = typed_warrior(typed);
            any_refused = any_refused || record_refusal(entry).has_value();
            expected.push_back(as_read_back(entry));
        }
        roster_entries entries;
        entries.assign(typed_ones.begin(), typed_ones.end());
        std::remove("OUT.DAT");
        const result exported = write_export_file("OUT.DAT", entries);
        EXPECT_EQ(exported.ok(), !any_refused);
        if (any_refused) {
            EXPECT_FALSE(file_exists("OUT.DAT"));
            continue;
        }
        EXPECT_EQ(read_all(read_file("OUT.DAT")), expected)
            << testing::PrintToString(read_file("OUT.DAT"));
    }
}

TEST(round_trip, a_typed_export_imported_adds_what_the_roster_lacks_and_is_undone_byte_for_byte) {
    typed_texts typed(2317);
    int imported = 0;
    for (int run = 0; run < 200; ++run) {
        std::vector<roster_entry> earlier;
        put_earlier_roster(typed, earlier);
        // A warrior without a name was never written.
        std::erase_if(earlier, [](const roster_entry& entry) { return entry.name.empty(); });
        const std::string before = read_file(roster_file_name);
        // The friend's export: typed warriors, some of them the roster's own.
        std::vector<roster_entry> exported;
        for (std::size_t count = typed.text(3).size() + 1; exported.size() < count;) {
            roster_entry entry = !earlier.empty() && typed.one_in(4)
                                     ? earlier[exported.size() % earlier.size()]
                                     : typed_warrior(typed);
            if (!record_refusal(entry))
                exported.push_back(entry);
        }
        roster_entries entries;
        entries.assign(exported.begin(), exported.end());
        ASSERT_TRUE(write_export_file("friend.dat", entries).ok());
        const result_of<import_counts> done = import_roster("friend.dat");
        SCOPED_TRACE(testing::PrintToString(read_file("friend.dat")));
        const std::vector<roster_entry> friends = read_all(read_file("friend.dat"));
        if (read_file("friend.dat").find('\0') != std::string::npos ||
            std::all_of(friends.begin(), friends.end(),
                        [](const roster_entry& entry) { return entry.name.empty(); })) {
            // Not text, or no warrior to read: refused whole.
            EXPECT_FALSE(done.ok());
            EXPECT_EQ(read_file(roster_file_name), before);
            continue;
        }
        ASSERT_TRUE(done.ok()) << done.error();
        // What the roster lacked, in the friend's order, once each.
        std::vector<roster_entry> expected = earlier;
        for (const roster_entry& entry : friends)
            if (!entry.name.empty() &&
                std::find(expected.begin(), expected.end(), entry) == expected.end())
                expected.push_back(entry);
        EXPECT_EQ(read_all(read_file(roster_file_name)), expected);
        EXPECT_EQ(done.value().added(), static_cast<long long>(expected.size() - earlier.size()));
        if (done.value().added() == 0)
            continue;
        ++imported;
        ASSERT_TRUE(undo_roster_change(added_records::dropped).ok());
        EXPECT_EQ(read_file(roster_file_name), before);
    }
    EXPECT_GT(imported, 0);
}
