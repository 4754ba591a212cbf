// The rewrites of the roster subsystem under a failure part way: deleting a warrior,
// purging, importing, undoing, exporting and printing. Each leaves the old file whole and
// no temporary file, keeps no copy for an undo of a change it did not make, and tells
// the user.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "roster/listing.h"
#include "roster/print_export.h"
#include "roster/roster_file.h"
#include "roster/roster_import.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"
#include "roster/roster_undo.h"
#include "support/disk_faults.h"
#include "support/fixtures.h"
#include "support/results.h"

namespace {

// Some 30 kilobytes of roster in 400 records, with a duplicate of every tenth warrior.
std::string roster_of_four_hundred() {
    std::ostringstream out;
    write_version_line(out);
    for (int n = 0; n < 400; ++n) {
        roster_entry entry;
        entry.name = "Warrior number " + std::to_string(n);
        entry.arena = std::to_string(n % 7);
        entry.id = std::to_string(n % 10 == 0 ? n + 1 : n);
        entry.team = "Team " + std::to_string(n % 3);
        entry.style = "ST";
        entry.weapon = "Broadsword";
        entry.note = "Quick.\n";
        write_record(out, entry);
    }
    return out.str();
}

roster_entry warrior_3_17() {
    roster_entry warrior;
    warrior.arena = "3";
    warrior.id = "17";
    return warrior;
}

void put_roster() {
    write_file(roster_file_name, roster_of_four_hundred());
}

// The roster, and no copy kept for undo from an earlier rewrite: one that a rewrite that
// failed leaves behind would undo a change never made.
void put_roster_alone() {
    put_roster();
    std::remove(roster_undo_name);
}

void put_earlier_file(const std::string& path) {
    write_file(path, "An earlier file of this name, kept whole.\n");
}

const std::string cannot_write_roster =
    "Error 105 - could not write tqd.dat; the roster file is unchanged";
const std::string cannot_write_file = "Could not open file for writing.";

} // namespace

TEST(rewrite_faults, delete_from_file_leaves_the_roster_whole) {
    roster_entry warrior;
    warrior.arena = "3";
    warrior.id = "17";
    expect_rewrite_survives({
        .path = roster_file_name,
        .prepare = put_roster_alone,
        .rewrite = [&] { return delete_from_file(warrior); },
        .message = cannot_write_roster,
        // The copy "tempfile" is made first, beside tqd.dat: where that folder takes no
        // new file, the copy fails and nothing is deleted.
        .earlier_messages = {{disk_fault::folder_locked, "Error 133: Could not open tempfile"}},
        .also_gone = {roster_copy_name, roster_undo_name},
        // Room for the copy, not for the new roster as well.
        .room_left = 36 * 1024,
    });
}

TEST(rewrite_faults, a_delete_whose_copy_fills_the_disk_says_the_disk_is_full) {
    roster_entry warrior;
    warrior.arena = "3";
    warrior.id = "17";
    expect_rewrite_survives(
        {
            .path = roster_file_name,
            .prepare = put_roster,
            .rewrite = [&] { return delete_from_file(warrior); },
            .message = cannot_write_roster,
            .earlier_messages = {{disk_fault::disk_fills_up, "Error 133: Could not open tempfile"}},
            .also_gone = {roster_copy_name},
            // No room for the copy.
            .room_left = 4096,
            .reason = "No space left on device",
        },
        {disk_fault::disk_fills_up});
}

TEST(rewrite_faults, purge_roster_leaves_the_roster_whole) {
    expect_rewrite_survives({
        .path = roster_file_name,
        .prepare = put_roster_alone,
        .rewrite = [] { return purge_roster().status(); },
        .message = cannot_write_roster,
        .also_gone = {roster_undo_name},
    });
}

TEST(rewrite_faults, import_roster_leaves_the_roster_whole) {
    expect_rewrite_survives({
        .path = roster_file_name,
        .prepare =
            [] {
                put_roster_alone();
                write_file("league.dat", "Zed\n1 1\n\n\n\n\n\n***\n");
            },
        .rewrite = [] { return import_roster("league.dat").status(); },
        .message = cannot_write_roster,
        .also_gone = {roster_undo_name},
    });
}

TEST(rewrite_faults, an_undo_leaves_the_roster_and_its_kept_copy_whole) {
    expect_rewrite_survives({
        .path = roster_file_name,
        .prepare =
            [] {
                put_roster();
                ASSERT_TRUE(purge_roster().ok());
            },
        .rewrite =
            [] {
                const result undone = undo_roster_change(added_records::dropped).status();
                if (!undone.ok()) {
                    EXPECT_TRUE(kept_roster_change()) << "the kept copy is used up";
                }
                return undone;
            },
        .message = cannot_write_roster,
    });
}

TEST(rewrite_faults, a_purge_whose_copy_for_undo_fills_the_disk_says_so_and_purges_nothing) {
    const std::string keeping_failed =
        "Could not keep the roster for undo in tqd.undo; the roster file is unchanged";
    expect_rewrite_survives(
        {
            .path = roster_file_name,
            .prepare = put_roster_alone,
            .rewrite = [] { return purge_roster().status(); },
            .message = keeping_failed,
            .earlier_messages = {{disk_fault::disk_fills_up, keeping_failed}},
            .also_gone = {roster_undo_name},
            // Room for the purged roster, not for the old one kept beside it as well.
            .room_left = 40 * 1024,
            .reason = "No space left on device",
        },
        {disk_fault::disk_fills_up});
}

// The kept copy is written before tqd.dat is replaced: where it cannot be (a folder in
// its place), no rewrite is made.
TEST(rewrite_faults, a_rewrite_whose_copy_for_undo_cannot_be_kept_is_not_made) {
    const std::vector<std::pair<const char*, std::function<result()>>> rewrites = {
        {"delete", [] { return delete_from_file(warrior_3_17()); }},
        {"purge", [] { return purge_roster().status(); }},
        {"import", [] { return import_roster("league.dat").status(); }},
    };
    for (const auto& [what, rewrite] : rewrites) {
        put_roster();
        write_file("league.dat", "Zed\n1 1\n\n\n\n\n\n***\n");
        std::filesystem::create_directory(roster_undo_name);
        const result outcome = rewrite();
        EXPECT_TRUE(failed_with(outcome, 0,
                                "Could not keep the roster for undo in tqd.undo; the roster "
                                "file is unchanged"))
            << what;
        EXPECT_EQ(read_file(roster_file_name), roster_of_four_hundred()) << what;
        EXPECT_FALSE(temporary_file_in(".")) << what;
        std::filesystem::remove(roster_undo_name);
    }
}

TEST(rewrite_faults, export_roster_leaves_an_earlier_file_whole) {
    expect_rewrite_survives({
        .path = "OUT.DAT",
        .prepare =
            [] {
                put_roster();
                put_earlier_file("OUT.DAT");
                const result_of<loaded_roster> loaded = load_roster(roster_entry{});
                ASSERT_TRUE(loaded);
                set_roster(loaded.value());
            },
        .rewrite = [] { return export_roster("OUT.DAT"); },
        .message = cannot_write_file,
    });
}

TEST(rewrite_faults, print_to_file_leaves_an_earlier_file_whole) {
    // The listing window's actions are known once the program has started.
    copy_game_tables();
    ASSERT_FALSE(start_program().has_value());
    expect_rewrite_survives({
        .path = "OUT.TXT",
        .prepare =
            [] {
                put_roster();
                put_earlier_file("OUT.TXT");
                const result_of<loaded_roster> loaded = load_roster(roster_entry{});
                ASSERT_TRUE(loaded);
                set_roster(loaded.value());
                build_listing();
            },
        .rewrite = [] { return print_to_file("OUT.TXT"); },
        .message = cannot_write_file,
    });
}
