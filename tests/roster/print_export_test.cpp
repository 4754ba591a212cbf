// The print file and the export file: exact bytes, and failures that leave nothing
// partial behind and an earlier file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/print_export.h"
#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "support/fixtures.h"
#include "support/results.h"

namespace {

// Ends with a line end of its own, so the empty last line of a print file is added by
// write_print_file. The text is passed in directly, and neither a roster nor a listing window is
// needed.
const std::string two_rows =
    " Grim             3    17     ST     Tall    Right   Scimitar   Leather   \n"
    " Smith            3    40     AB             Left                         \n"
    "\n\n     2 Found out of a total 2 warriors\n\n"
    "          50% Aimed Blows              50% Strikers       \n\n"
    "          50% Right Handed             50% Left Handed    \n";

roster_entry named(std::string name, std::string arena, std::string id) {
    roster_entry entry;
    entry.name = std::move(name);
    entry.arena = std::move(arena);
    entry.id = std::move(id);
    return entry;
}

} // namespace

// The expected text is put through with_line_ends, while what was read is compared as it stands,
// so a wrong line end in the file fails the test.
TEST(print_file, holds_the_header_an_empty_line_the_listing_and_one_more_line_end) {
    ASSERT_TRUE(write_print_file("OUT.TXT", two_rows));
    EXPECT_EQ(read_file("OUT.TXT"),
              with_line_ends("   NAME          ARENA  ID    STYLE  SIZE    HANDED  WEAPONS    "
                             "ARMOR\n\n" +
                             two_rows + "\n"));
}

// A record's second line holds the ID before the arena, the reverse of the arguments of named().
// Its separators are written even when fields are empty: "17 3 " ends in the space before a
// missing size, and the line for style and handedness is a single space. The warrior without a
// name still gets a record, which begins with an empty line.
TEST(export_file, holds_the_version_line_and_every_entry_empty_names_included) {
    roster_entries entries = {named("Smith", "3", "17"), named("", "3", "20"),
                              named("Smaug", "4", "2")};
    ASSERT_TRUE(write_export_file("SM.DAT", entries));
    EXPECT_EQ(read_file("SM.DAT"), with_line_ends("3.3\n"
                                                  "Smith\n17 3 \n\n \n\n\n\n***\n"
                                                  "\n20 3 \n\n \n\n\n\n***\n"
                                                  "Smaug\n2 4 \n\n \n\n\n\n***\n"));
}

TEST(export_file, reads_back_as_the_same_roster) {
    roster_entry smith = named("Smith", "3", "17");
    smith.size = "Tall";
    smith.style = "ST";
    smith.handed = "Right";
    smith.team = "Red Band";
    // A note of two lines has to come back whole, with both line ends, and must not run into the
    // "***" that closes the record.
    smith.note = "Fast\nStrong\n";
    // Given by arena and then ID as numbers, 3/17, 3/40, 12/1, which is the order of a loaded
    // roster. In another order the comparison of the entries below would fail even if no field
    // were lost.
    roster_entries listed = {smith, named("Smaug", "3", "40"), named("Smythe", "12", "1")};
    // Exported under the roster's own name because load_roster takes no path and reads that file.
    ASSERT_TRUE(write_export_file("tqd.dat", listed));
    const result_of<loaded_roster> loaded = load_roster(roster_entry{});
    ASSERT_EQ(loaded.value().found_count, 3);
    EXPECT_EQ(loaded.value().entries, listed);
    EXPECT_FALSE(loaded.value().duplicates_found);
}

// No entries is not a failure: the file is still made, and holds the version line alone.
TEST(export_file, of_an_empty_roster_holds_only_the_version_line) {
    ASSERT_TRUE(write_export_file("EMPTY.DAT", {}));
    EXPECT_EQ(read_file("EMPTY.DAT"), with_line_ends("3.3\n"));
}

TEST(print_and_export, write_nothing_where_the_file_cannot_be_made) {
    std::filesystem::create_directory("locked");
    write_file("locked/protected.txt", "kept");
    // Without further options this call replaces all the permissions, so nobody keeps the right to
    // write.
    std::filesystem::permissions("locked/protected.txt", std::filesystem::perms::owner_read);
    const struct {
        const char* name;
        const char* detail;
    } cases[] = {
        // clang-format off
        {"",                     "no file name was given"},
        {"missing/OUT.TXT",      "missing/OUT.TXT: No such file or directory"},
        {"locked",               "locked: Is a directory"},
        {"locked/protected.txt", "locked/protected.txt: Permission denied"},
        // clang-format on
    };
    // Both writers must fail alike, with a detail that gives the path as it was passed and the
    // cause. An empty name has no path to show and gets a detail of its own.
    for (const auto& [name, detail] : cases) {
        EXPECT_TRUE(failed_with(write_print_file(name, two_rows), 0,
                                "Could not open file for writing.", detail))
            << name;
        EXPECT_TRUE(failed_with(write_export_file(name, {named("Grim", "3", "17")}), 0,
                                "Could not open file for writing.", detail))
            << name;
    }
    // A missing folder must not be created on the way to the failure.
    EXPECT_FALSE(file_exists("missing"));
    EXPECT_EQ(read_file("locked/protected.txt"), "kept");
    EXPECT_TRUE(std::filesystem::is_directory("locked"));
}

// One failure comes while the new text is written and the other when it should take the old file's
// place. Neither may touch the earlier text, so one look at the end covers both calls.
TEST(print_and_export, leave_an_earlier_file_whole_when_writing_fails) {
    write_file("OUT.TXT", "earlier listing");
    fail_next_replace(replace_result::cannot_write);
    EXPECT_FALSE(write_print_file("OUT.TXT", two_rows));
    fail_next_replace(replace_result::cannot_rename);
    EXPECT_FALSE(write_export_file("OUT.TXT", {named("Grim", "3", "17")}));
    EXPECT_EQ(read_file("OUT.TXT"), "earlier listing");
    // After a failed rename the new text may already be complete under its temporary name, and
    // that file has to be gone too.
    EXPECT_FALSE(temporary_file_in("."));
}

TEST(export_roster, fails_on_a_file_it_cannot_write_and_ends_past_the_last_entry) {
    roster.entries = {named("Grim", "3", "17")};
    // Set after the entries, since assigning them would invalidate the iterator. Starting on an
    // entry makes the move to past_last visible, and that move is expected even though the export
    // fails.
    roster.current_entry = {roster_place::on_entry, roster.entries.begin()};
    EXPECT_TRUE(
        failed_with(export_roster("missing/OUT.DAT"), 0, "Could not open file for writing."));
    EXPECT_EQ(roster.current_entry.place, roster_place::past_last);
}

// build_listing is not called here, so there is no window to take the text from. The file name
// itself could be written, and still no file may appear.
TEST(print_to_file, without_a_listing_window_fails_with_the_lost_window) {
    EXPECT_TRUE(
        failed_with(print_to_file("OUT.TXT"), 1, "Error 102 - Ptr lost in print_to_file()"));
    EXPECT_FALSE(file_exists("OUT.TXT"));
}

TEST(print_export_targets, the_game_folders_own_files_are_refused_by_any_name) {
    write_file(roster_file_name, "3.3\n");
    std::filesystem::create_directory("warriors");
    write_file("warriors/GrimTusk.txt", "GrimTusk\n3.3\n");
    std::filesystem::create_directory("sub");
    // A link's target is read from the folder the link is in, so "../tqd.dat" leads from sub back
    // to the roster.
    std::filesystem::create_symlink("../tqd.dat", "sub/roster-link");
    // What counts is the file a name leads to, whatever its case or path: "sub/../tqd.dat" is
    // refused, while "sub/tqd.dat" is a different file and allowed. "Warriors/list.txt" is refused
    // though this test makes no such file. An empty name passes here, as the writers themselves
    // fail on it.
    const struct {
        const char* name;
        bool refused;
    } cases[] = {
        {"tqd.dat", true},
        {"./TQD.DAT", true},
        {"sub/../tqd.dat", true},
        {"sub/roster-link", true},
        {"TQ.DAT", true},
        {"tq.dat", true},
        {"stats.dat", true},
        {"formulas.dat", true},
        {"quicknes.dat", true},
        {"stylesk.dat", true},
        {"info.dat", true},
        {"OUT.TXT", false},
        {"sub/tqd.dat", false},
        {"tqd.dat.bak", false},
        {"", false},
        // What the next start removes, and the warriors' own folder.
        {"tempfile", true},
        {"TEMPFILE", true},
        {".tq-0123456789abcdef.new", true},
        {"warriors/GrimTusk.txt", true},
        {"Warriors/list.txt", true},
        {"tq.lck", true},
        {"warriors.txt", false},
        // The roster kept for undo.
        {"tqd.undo", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refused_target(c.name).has_value(), c.refused) << c.name;
    // The reason names the file as the game knows it, not as the user typed it.
    EXPECT_EQ(refused_target("./TQD.DAT"),
              "tqd.dat is the roster: a print or an export never writes over it. Choose "
              "another name.");
}
