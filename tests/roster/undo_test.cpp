// Undoing the last rewrite of tqd.dat: the roster comes back byte for byte after a delete,
// a purge or an import; one generation is kept, across a restart; warriors added since
// are kept only when asked for, and a roster changed otherwise is not undone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "roster/roster_file.h"
#include "roster/roster_import.h"
#include "roster/roster_record.h"
#include "roster/roster_undo.h"
#include "support/fixtures.h"
#include "support/results.h"

#include "roster_entries.h"

namespace {

// The duplicates fixture with its second half in CR LF line ends and no version line at
// its head: a rewrite changes all of that, an undo must give it back.
std::string mixed_roster() {
    std::string bytes = read_file(fixture_path("roster/fixtures/duplicates_and_order.dat"));
    bytes = bytes.substr(bytes.find('\n') + 1);
    std::string mixed;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == '\n' && at > bytes.size() / 2)
            mixed += '\r';
        mixed += bytes[at];
    }
    return mixed;
}

roster_entry orla() {
    roster_entry entry = warrior("Orla Quick", "5", "2301");
    entry.weapon = "Hand Axe";
    return entry;
}

std::string as_record(const roster_entry& entry) {
    std::string bytes;
    append_record(bytes, entry, false);
    return bytes;
}

undo_outlook looked() {
    const result_of<undo_outlook> outlook = look_at_undo();
    EXPECT_TRUE(outlook.ok()) << outlook.error();
    return outlook ? outlook.value() : undo_outlook{};
}

struct rewrite_case {
    const char* what;
    std::function<result()> rewrite;
};

const std::vector<rewrite_case> rewrites = {
    {"the delete of Cato, arena 3, ID 17",
     [] { return delete_from_file(warrior("Cato", "3", "17")); }},
    {"the purge", [] { return purge_roster().status(); }},
    {"the import of league.dat",
     [] {
         write_file("league.dat", "Zed\n1 1\n\n\n\n\n\n***\n");
         return import_roster("league.dat").status();
     }},
};

} // namespace

TEST(undo_roster_change, puts_back_the_roster_byte_for_byte_after_a_delete_a_purge_an_import) {
    for (const rewrite_case& test : rewrites) {
        write_file(roster_file_name, mixed_roster());
        ASSERT_TRUE(test.rewrite().ok()) << test.what;
        ASSERT_NE(read_file(roster_file_name), mixed_roster()) << test.what;
        const std::optional<roster_change> kept = kept_roster_change();
        ASSERT_TRUE(kept) << test.what;
        EXPECT_EQ(kept->what, test.what);
        EXPECT_EQ(kept->records_before, 9) << test.what;
        EXPECT_EQ(looked().standing, undo_standing::unchanged) << test.what;
        const result_of<undo_outlook> undone = undo_roster_change(added_records::dropped);
        ASSERT_TRUE(undone.ok()) << test.what << ": " << undone.error();
        EXPECT_EQ(read_file(roster_file_name), mixed_roster()) << test.what;
        // Used up: nothing is left to undo.
        EXPECT_FALSE(kept_roster_change()) << test.what;
        EXPECT_TRUE(failed_with(undo_roster_change(added_records::dropped).status(), 0,
                                "Nothing to undo: no rewrite of tqd.dat is kept"));
    }
}

TEST(undo_roster_change, keeps_one_generation_which_survives_a_restart) {
    write_file(roster_file_name, mixed_roster());
    ASSERT_TRUE(purge_roster().ok());
    const std::string purged = read_file(roster_file_name);
    ASSERT_TRUE(delete_from_file(warrior("Cato", "3", "17")).ok());
    // The next start clears what a killed rewrite left, never the kept copy.
    clean_game_folder();
    ASSERT_TRUE(undo_roster_change(added_records::dropped).ok());
    EXPECT_EQ(read_file(roster_file_name), purged);
    EXPECT_FALSE(kept_roster_change());
}

TEST(undo_roster_change, keeps_warriors_added_since_only_when_asked) {
    write_file(roster_file_name, mixed_roster());
    ASSERT_TRUE(purge_roster().ok());
    ASSERT_TRUE(append_entry(orla()).ok());
    const std::string purged_and_added = read_file(roster_file_name);
    const undo_outlook outlook = looked();
    EXPECT_EQ(outlook.standing, undo_standing::records_added);
    EXPECT_EQ(outlook.added, std::vector<roster_entry>{orla()});
    EXPECT_TRUE(failed_with(undo_roster_change(added_records::dropped).status(), 0,
                            "Warriors were added to tqd.dat since the purge; nothing was undone"));
    EXPECT_EQ(read_file(roster_file_name), purged_and_added);
    ASSERT_TRUE(undo_roster_change(added_records::kept).ok());
    EXPECT_EQ(read_file(roster_file_name), mixed_roster() + as_record(orla()));
}

// A delete that leaves the version line alone, then a warrior whose name holds a version
// mark: the record reader takes that name whole after the version line, and so does the
// undo that keeps him.
TEST(undo_roster_change, reads_what_was_added_as_the_roster_reads_it_there) {
    write_file(roster_file_name, "Cato\n17 3\n\n\n\n\n\n***\n");
    ASSERT_TRUE(delete_from_file(warrior("Cato", "3", "17")).ok());
    ASSERT_EQ(read_file(roster_file_name), with_line_ends("3.3\n"));
    const roster_entry marked = warrior("Kill 3.1", "7", "31");
    ASSERT_TRUE(append_entry(marked).ok());
    EXPECT_EQ(looked().added, std::vector<roster_entry>{marked});
    ASSERT_TRUE(undo_roster_change(added_records::kept).ok());
    EXPECT_EQ(read_file(roster_file_name), "Cato\n17 3\n\n\n\n\n\n***\n" + as_record(marked));
}

// A roster whose last record was cut short by a failure: the warrior kept after it is
// not taken for that record's missing lines.
TEST(undo_roster_change, ends_a_cut_record_before_the_warriors_it_keeps) {
    const std::string cut = "3.3\nCato\n17 3\nReds\n";
    write_file(roster_file_name, cut);
    ASSERT_TRUE(purge_roster().ok());
    ASSERT_TRUE(append_entry(orla()).ok());
    ASSERT_TRUE(undo_roster_change(added_records::kept).ok());
    EXPECT_EQ(read_file(roster_file_name),
              cut + with_line_ends("\n\n\n\n***\n") + as_record(orla()));
}

TEST(undo_roster_change, refuses_a_roster_changed_otherwise_and_keeps_the_copy) {
    write_file(roster_file_name, mixed_roster());
    ASSERT_TRUE(purge_roster().ok());
    // Edited by hand: not the purged roster with records after it.
    const std::string edited = "3.3\n" + as_record(orla());
    write_file(roster_file_name, edited);
    EXPECT_EQ(looked().standing, undo_standing::changed_otherwise);
    EXPECT_TRUE(failed_with(undo_roster_change(added_records::kept).status(), 0,
                            "tqd.dat was changed since the purge, not only by warriors added at "
                            "its end: undoing the purge would lose that change, so the roster "
                            "stays as it is",
                            "tqd.undo still holds the roster as it was before the purge"));
    EXPECT_EQ(read_file(roster_file_name), edited);
    EXPECT_TRUE(kept_roster_change());
}

TEST(undo_roster_change, puts_back_a_roster_that_is_gone_and_leaves_one_already_back) {
    write_file(roster_file_name, mixed_roster());
    ASSERT_TRUE(purge_roster().ok());
    std::remove(roster_file_name);
    ASSERT_TRUE(undo_roster_change(added_records::dropped).ok());
    EXPECT_EQ(read_file(roster_file_name), mixed_roster());

    ASSERT_TRUE(purge_roster().ok());
    write_file(roster_file_name, mixed_roster());
    const result_of<undo_outlook> undone = undo_roster_change(added_records::dropped);
    ASSERT_TRUE(undone.ok());
    EXPECT_EQ(undone.value().standing, undo_standing::already_undone);
    EXPECT_EQ(read_file(roster_file_name), mixed_roster());
    EXPECT_FALSE(kept_roster_change());
}

TEST(undo_roster_change, takes_a_damaged_kept_copy_for_nothing_to_undo) {
    write_file(roster_file_name, mixed_roster());
    for (const std::string& damaged :
         {std::string(), std::string("A roster\n17 3\n"),
          std::string(kept_roster_heading) + "\nthe purge\nmany\n12 ab\n"}) {
        write_file(roster_undo_name, damaged);
        EXPECT_FALSE(kept_roster_change());
        EXPECT_TRUE(failed_with(undo_roster_change(added_records::kept).status(), 0,
                                "Nothing to undo: no rewrite of tqd.dat is kept"));
        EXPECT_EQ(read_file(roster_file_name), mixed_roster());
    }
}
