// Changing the roster file: append, delete a warrior's records, purge, the purge
// callback; the exact bytes left behind, and tqd.dat left as it was when a rewrite fails.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "base/errors.h"
#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_file.h"
#include "roster/roster_record.h"
#include "roster_entries.h"
#include "roster_reference.h"
#include "support/fixtures.h"
#include "support/results.h"

namespace {

std::string fixture(const std::string& name) {
    return read_file(fixture_path("roster/fixtures/" + name));
}

// The expected bytes come from write_record itself, so the tests below hold append, delete and
// purge to the record writer's own layout. No version line is added here; where a rewrite puts one
// in, the test adds version_line.
std::string record_bytes(const roster_entry& entry) {
    std::ostringstream out;
    write_record(out, entry);
    return out.str();
}

// Goes through with_line_ends because a rewrite ends its lines as the platform does, not
// necessarily with a bare LF.
const std::string version_line = with_line_ends("3.3\n");

} // namespace

TEST(append_entry, creates_the_file_without_a_version_line_and_appends_after) {
    const roster_entry smith = warrior("Smith", "3", "17");
    const roster_entry jones = warrior("Jones", "4", "8");
    EXPECT_TRUE(succeeded(append_entry(smith)));
    EXPECT_TRUE(succeeded(append_entry(jones)));
    EXPECT_EQ(read_file(roster_file_name), record_bytes(smith) + record_bytes(jones));
}

TEST(append_entry, writes_nothing_for_an_empty_name) {
    // An entry without a name counts as success, not as an error, and the file is not even created
    // for it.
    EXPECT_TRUE(succeeded(append_entry(warrior("", "3", "17"))));
    EXPECT_FALSE(file_exists(roster_file_name));
}

TEST(append_entry, ends_a_last_line_that_lacks_its_line_end_first) {
    // Without the added line end the file would go on with "***Jones". Any line holding three
    // stars ends a note, so that line would close Smith's record and swallow the name, and the
    // next record would begin with "8 4 " as its name.
    write_file(roster_file_name, "Smith\n17 3 \n\nST \n\n\n\n***");
    EXPECT_TRUE(succeeded(append_entry(warrior("Jones", "4", "8"))));
    EXPECT_EQ(read_file(roster_file_name), "Smith\n17 3 \n\nST \n\n\n\n***" +
                                               std::string(platform_line_end) +
                                               record_bytes(warrior("Jones", "4", "8")));
}

// Code 0: the program goes on, so the warrior typed is not lost with it.
TEST(append_entry, fails_with_code_0_on_a_file_it_cannot_open) {
    // A folder under the roster's name makes opening it for writing fail, whatever rights the test
    // runs with.
    std::filesystem::create_directory(roster_file_name);
    EXPECT_TRUE(failed_with(append_entry(warrior("Smith", "3", "17")), 0,
                            "Error 105 - could not open tqd.dat file for writing",
                            "tqd.dat: Is a directory"));
}

TEST(append_entry, a_disk_that_fills_up_part_way_leaves_no_half_record) {
    const std::string before = record_bytes(warrior("Smith", "3", "17"));
    write_file(roster_file_name, before);
    roster_entry long_note = warrior("Jones", "4", "8");
    long_note.note = std::string(200, 'x') + "\n";
    // The process may write no file beyond a few bytes more than the roster holds: the
    // record's write stops part way, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
    // instead, which becomes the "File too large" detail below.
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    // With LF line ends, the lines of Jones before his note take 17 bytes, so 20 bytes more let
    // the write get three x's into the note before it stops. Lowering just the soft limit leaves
    // the process free to raise it again.
    small.rlim_cur = before.size() + 20;
    setrlimit(RLIMIT_FSIZE, &small);
    const result appended = append_entry(long_note);
    // The limit holds for the whole process, so it is put back before any check can fail and end
    // the test or write output of its own. That is why the result is kept in a variable first.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_EQ(read_file(roster_file_name), before);
    EXPECT_TRUE(failed_with(appended, 0,
                            "Error 105 - could not write tqd.dat; the roster file is unchanged",
                            "tqd.dat: File too large"));
}

TEST(delete_from_file, removes_every_record_of_the_pair_and_every_empty_name) {
    write_file(roster_file_name, fixture("duplicates_and_order.dat"));
    // Records are matched by arena and ID. No record of the fixture is called "anyone", yet those
    // of 3/17 go.
    EXPECT_TRUE(succeeded(delete_from_file(warrior("anyone", "3", "17"))));
    EXPECT_EQ(read_file(roster_file_name), fixture("duplicates_and_order.after_delete_3_17.dat"));
    EXPECT_FALSE(file_exists(roster_copy_name));
    EXPECT_FALSE(temporary_file_in("."));
}

TEST(delete_from_file, writes_the_version_line_into_an_emptied_file) {
    // An empty file can still be copied, so the delete goes through, unlike the one on a missing
    // file below. The rewrite then puts in the version line even with no record to follow it.
    write_file(roster_file_name, "");
    EXPECT_TRUE(succeeded(delete_from_file(warrior("Smith", "3", "17"))));
    EXPECT_EQ(read_file(roster_file_name), version_line);
}

TEST(delete_from_file, fails_on_a_roster_it_cannot_copy_and_changes_nothing) {
    // A copy left from before must not stand in for the missing roster.
    write_file(roster_copy_name, fixture("three_warriors.dat"));
    EXPECT_TRUE(failed_with(delete_from_file(warrior("Smith", "3", "17")), 0,
                            "Error 133: Could not open tempfile",
                            "tempfile from tqd.dat: No such file or directory"));
    // The failed delete neither makes a roster out of the old copy nor leaves that copy behind.
    EXPECT_FALSE(file_exists(roster_file_name));
    EXPECT_FALSE(file_exists(roster_copy_name));
}

TEST(delete_from_file, leaves_the_roster_as_it_was_when_the_rewrite_fails) {
    for (replace_result step : {replace_result::cannot_create, replace_result::cannot_write,
                                replace_result::cannot_rename}) {
        const std::string before = fixture("duplicates_and_order.dat");
        write_file(roster_file_name, before);
        // Set again in each round, after the roster is put back, so that each of the three steps
        // fails once on the same starting file.
        fail_next_replace(step);
        const result deleted = delete_from_file(warrior("anyone", "3", "17"));
        EXPECT_EQ(read_file(roster_file_name), before);
        // All three steps give the same message and detail; the step carried in the error is what
        // tells them apart.
        EXPECT_TRUE(failed_with(deleted, 0,
                                "Error 105 - could not write tqd.dat; the roster file is unchanged",
                                "tqd.dat: Input/output error"));
        // Which step failed is carried up with the failure.
        EXPECT_EQ(deleted.error().rewrite_step, step);
        EXPECT_FALSE(file_exists(roster_copy_name));
        EXPECT_FALSE(temporary_file_in("."));
    }
}

TEST(purge_roster, writes_one_record_per_pair_in_order_with_ws_as_wos) {
    write_file(roster_file_name, fixture("duplicates_and_order.dat"));
    const result_of<purge_counts> purged = purge_roster();
    // An assertion, since the counts below can be read only from a purge that succeeded.
    ASSERT_TRUE(succeeded(purged.status()));
    // Nine records: four go (the duplicates and the empty name), five remain.
    EXPECT_EQ(purged.value().removed, 4);
    // Of the nine, Gale and Hugo repeat Bela and Dora, Cato gives way to Fenn, and one has no
    // name. Dora, Fenn, Ezra, Bela and Arno stay.
    EXPECT_EQ(purged.value().remaining, 5);
    // Of Fenn and Cato (both 3/17) Fenn has more filled in; the empty name goes; the
    // styles "ws" and "Ws" become "WOS".
    EXPECT_EQ(read_file(roster_file_name), fixture("duplicates_and_order.purged.dat"));
    // What remains is in the file alone: the roster in memory is left empty, with its position
    // before the first entry.
    EXPECT_TRUE(roster.entries.empty());
    EXPECT_EQ(roster.current_entry.place, roster_place::before_first);
}

TEST(purge_roster, keeps_the_fullest_record_of_a_pair_and_the_first_among_equals) {
    // Equal numbers, so all stay in one group of the roster; only the "03" text parts
    // them, which keeps every "3"/"17" record in the roster for the purge to choose from.
    roster_entry sparse = warrior("Sparse", "3", "17");
    roster_entry full = warrior("Full", "3", "17");
    // Full and Also full each have two fields filled, but different ones, so the tie shows that
    // the number of filled fields decides and not which they are.
    full.team = "Reds";
    full.handed = "Left";
    roster_entry also_full = warrior("Also full", "3", "17");
    also_full.tactic = "Bash";
    also_full.note = "Quick.\n";
    const roster_entry other_text = warrior("Other", "03", "17");
    std::string file;
    // Loading compares a record only with the first of its group. Two "3" records side by side
    // would lose the later one there, so an "03" record stands between them.
    for (const roster_entry* entry :
         std::vector<const roster_entry*>{&sparse, &other_text, &full, &other_text, &also_full})
        file += record_bytes(*entry);
    write_file(roster_file_name, file);
    EXPECT_TRUE(succeeded(purge_roster().status()));
    // Each record differs in texts from the one kept before it, so the roster holds all
    // five, newest first; Also full is first of the two with two fields filled.
    EXPECT_EQ(read_file(roster_file_name),
              version_line + record_bytes(also_full) + record_bytes(other_text));
}

TEST(purge_roster, changes_nothing_when_there_is_no_record) {
    EXPECT_TRUE(failed_with(purge_roster().status(), 0, "Error 111 - Could not read tqd.dat",
                            "tqd.dat: No such file or directory"));
    EXPECT_FALSE(file_exists(roster_file_name));
    // Neither content holds a record, so the file is not rewritten. A rewrite would show: it would
    // put a version line into the empty file, as a delete does.
    for (const char* content : {"", "3.3\n"}) {
        write_file(roster_file_name, content);
        EXPECT_TRUE(succeeded(purge_roster().status()));
        EXPECT_EQ(read_file(roster_file_name), content);
    }
}

TEST(purge_roster, leaves_the_roster_file_as_it_was_when_the_rewrite_fails) {
    const std::string before = fixture("duplicates_and_order.dat");
    write_file(roster_file_name, before);
    fail_next_replace(replace_result::cannot_write);
    EXPECT_TRUE(failed_with(purge_roster().status(), 0,
                            "Error 105 - could not write tqd.dat; the roster file is unchanged"));
    EXPECT_EQ(read_file(roster_file_name), before);
    // The roster in memory is empty after a failed rewrite too, just as after one that went
    // through.
    EXPECT_TRUE(roster.entries.empty());
}

TEST(purge_roster, writes_exactly_what_the_pairwise_search_leaves) {
    // "3" and "03", like "17" and "017", are equal numbers but different texts, and "x" and "" are
    // no numbers. So few values make repeated pairs common.
    const std::vector<std::string> arenas = {"3", "03", "12", "x", ""};
    const std::vector<std::string> ids = {"17", "017", "5", ""};
    const std::vector<std::string> styles = {"ws", "WS", "WOS", "ST", "wS"};
    // The fixed seed gives the same rosters on each run of a build, so a failure can be found
    // again by its round.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<roster_entry> records;
        // From 1 to 80 records, never none: a file without records is left as it is, while the
        // expected text starts with a version line.
        const int count = 1 + static_cast<int>(random() % 80);
        for (int i = 0; i < count; ++i) {
            // About one record in ten has no name and must not be written back. The others are
            // numbered, so it shows which record of a pair was kept.
            roster_entry record =
                warrior(random() % 10 ? "W" + std::to_string(i) : "",
                        arenas[random() % arenas.size()], ids[random() % ids.size()]);
            record.style = styles[random() % styles.size()];
            record.team = random() % 2 ? "Reds" : "";
            record.handed = random() % 2 ? "Left" : "";
            record.tactic = random() % 2 ? "Bash" : "";
            record.note = random() % 2 ? "Quick.\n" : "";
            records.push_back(record);
        }
        std::string file;
        for (const roster_entry& record : records)
            file += record_bytes(record);
        write_file(roster_file_name, file);

        // The reference starts from the file read back, not from the records made above. An empty
        // ID shifts the words of its line: arena "12" with ID "" is written as " 12 " and reads
        // back as ID "12" with an empty arena.
        std::list<roster_entry> kept = reference_load(records_in_file(), roster_entry{}).entries;
        reference_remove_duplicates(kept);
        std::string expected = version_line;
        for (roster_entry& entry : kept) {
            // These are the spellings of "WS" that the styles above can give. "Ws" also becomes
            // "WOS" in a purge, so adding it to that list means adding it here.
            if (entry.style == "ws" || entry.style == "WS" || entry.style == "wS")
                entry.style = "WOS";
            // Records without a name are loaded like the others and drop out here, as the expected
            // text is built.
            if (!entry.name.empty())
                expected += record_bytes(entry);
        }
        EXPECT_TRUE(succeeded(purge_roster().status()));
        EXPECT_EQ(read_file(roster_file_name), expected) << "round " << round;
    }
}

TEST(run_purge, purges_on_select_only_and_restores_the_cursor) {
    const std::string before = fixture("duplicates_and_order.dat");
    write_file(roster_file_name, before);
    // Any code other than a select is handed back and leaves the file alone.
    for (int code : {EVENT_CURRENT, EVENT_REDISPLAY, 0}) {
        EXPECT_EQ(run_purge(nullptr, nullptr, code), code);
        EXPECT_EQ(read_file(roster_file_name), before);
    }
    EXPECT_EQ(run_purge(nullptr, nullptr, EVENT_SELECT), EVENT_SELECT);
    EXPECT_EQ(read_file(roster_file_name), fixture("duplicates_and_order.purged.dat"));
    EXPECT_FALSE(ui_busy_cursor());
}

// The detail says what failed and, as every file error does, what to do about it.
TEST(run_purge, reports_the_failure_the_purge_returns_with_its_detail) {
    // The callback returns the same code when the purge fails; the failure shows in the error
    // state alone.
    EXPECT_EQ(run_purge(nullptr, nullptr, EVENT_SELECT), EVENT_SELECT);
    EXPECT_EQ(last_error_message(), "Error 111 - Could not read tqd.dat");
    EXPECT_EQ(last_error_detail(), "tqd.dat: No such file or directory\nNothing was purged: press "
                                   "Purge duplicates again once tqd.dat can be read and the game "
                                   "folder written.");
    EXPECT_EQ(error_state.code, 0);
    // The busy cursor must be taken off on the failing path as well as after a purge that worked.
    EXPECT_FALSE(ui_busy_cursor());
}

TEST(roster_file, a_roster_that_leads_out_of_the_game_folder_is_read_but_never_written) {
    std::filesystem::create_directory("game");
    write_file("outside.dat", fixture("three_warriors.dat"));
    // The target is relative to the folder holding the link, so it leads from game/ up to the file
    // beside that folder.
    std::filesystem::create_symlink("../outside.dat", "game/tqd.dat");
    std::filesystem::current_path("game");
    const std::string outside_message =
        "tqd.dat leads to a file outside the game folder, which the program reads but never "
        "writes; ";
    result added = append_entry(warrior("Grim", "3", "17"));
    ASSERT_FALSE(added.ok());
    EXPECT_EQ(added.error().message, outside_message + "the warrior was not added");
    // Both calls are made while the list is built, before the first check. The fixture holds Smith
    // at 3/17, so the delete has a record to remove, and the purge gets past reading: its error is
    // the refusal to write, not Error 111.
    for (const result& rewritten :
         {delete_from_file(warrior("Smith", "3", "17")), purge_roster().status()}) {
        ASSERT_FALSE(rewritten.ok());
        EXPECT_EQ(rewritten.error().message, outside_message + "the roster file is unchanged");
    }
    EXPECT_EQ(read_file("../outside.dat"), fixture("three_warriors.dat"));
    // Renaming a new file onto tqd.dat would replace the link and still leave the outside file
    // untouched, so the link itself is checked too.
    EXPECT_TRUE(std::filesystem::is_symlink("tqd.dat"));
    EXPECT_FALSE(file_exists(roster_copy_name));
    EXPECT_FALSE(temporary_file_in("."));
}
