// The rewrites of the roster subsystem under a failure part way: deleting a warrior,
// purging, exporting and printing. Each leaves the old file whole and no temporary file,
// and tells the user.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/startup.h"
#include "roster/listing.h"
#include "roster/print_export.h"
#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"
#include "support/disk_faults.h"
#include "support/fixtures.h"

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

void put_roster() {
    write_file(roster_file_name, roster_of_four_hundred());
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
        .prepare = put_roster,
        .rewrite = [&] { return delete_from_file(warrior); },
        .message = cannot_write_roster,
        // The copy "tempfile" is made first, beside tqd.dat: where that folder takes no
        // new file, the copy fails and nothing is deleted.
        .earlier_messages = {{disk_fault::folder_locked, "Error 133: Could not open tempfile"}},
        .also_gone = {roster_copy_name},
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
        .prepare = put_roster,
        .rewrite = [] { return purge_roster().status(); },
        .message = cannot_write_roster,
    });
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
