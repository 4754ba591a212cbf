// Importing another roster file: what an import would do, counted before anything is
// written; the records it adds, at the end of tqd.dat in the other file's order and
// written as the roster writes records, the roster's own bytes untouched before them;
// and the files it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "roster/roster_file.h"
#include "roster/roster_import.h"
#include "roster/roster_undo.h"
#include "support/fixtures.h"
#include "support/results.h"

namespace fs = std::filesystem;

namespace {

// A record as the roster writes it, with "\n" line ends.
std::string record(const std::string& name, const std::string& second_line,
                   const std::string& weapon, const std::string& note = "") {
    // Seven lines come before the note. A note must bring its own line end, or "***" would join
    // its last line instead of standing alone as the end of the record.
    return name + "\n" + second_line + "\nReds\nST Right\n" + weapon + "\nLeather\nBash\n" + note +
           "***\n";
}

const std::string grim = record("Grim", "17 3 Tall", "Scimitar");
// Same name and second line as grim, but another weapon and a note: a new sighting of a known
// warrior, not a new one.
const std::string grim_again = record("Grim", "17 3 Tall", "Morning Star", "Tires late.\n");
const std::string vela = record("Vela", "20 3 Small", "Epee");
const std::string kestrel = record("Kestrel", "30 7 Small", "Spear");
// The name ends in what reads as a version mark, so the import has to put a version line before it
// unless one is there already.
const std::string marked_name = record("Kill 3.1", "31 7 Big", "Maul");

// The text must hold plain line feeds only; a CR already before one would be doubled.
std::string crlf(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

TEST(import_roster, counts_first_then_adds_new_warriors_and_sightings_in_the_files_order) {
    // The roster's own bytes, a CR LF record among them, stay exactly as they are.
    const std::string own_roster = "3.3\n" + grim + crlf(vela);
    write_file(roster_file_name, own_roster);
    // The friend's file: a repeat, a new sighting, a new warrior twice, a name with a
    // version mark after a version line, a record without a name, one cut short.
    write_file("league.dat",
               crlf("3.3\n" + grim + grim_again + kestrel + kestrel + "3.3\n" + marked_name +
                    record("", "25 7 Big", "Axe") + "Pell\n1999 12\nBlack Ring\n"));
    // The seven are, in order, Grim repeated, Grim's new sighting, Kestrel, Kestrel again, Kill
    // 3.1, the nameless record and Pell: 2 + 1 + 2 + 2. The second Kestrel counts as already in
    // because of the first, though the roster did not hold him. Version lines are not records.
    const import_counts expected{
        .records = 7, .new_warriors = 2, .new_sightings = 1, .already_in = 2, .unreadable = 2};
    const result_of<import_counts> planned = plan_import("league.dat");
    ASSERT_TRUE(planned.ok()) << planned.error();
    EXPECT_EQ(planned.value(), expected);
    EXPECT_EQ(read_file(roster_file_name), own_roster) << "counting writes nothing";
    EXPECT_FALSE(file_exists(roster_undo_name));

    const result_of<import_counts> imported = import_roster("league.dat");
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(imported.value(), expected);
    // The version line before "Kill 3.1" lets the reader take his name whole.
    EXPECT_EQ(read_file(roster_file_name),
              own_roster + with_line_ends(grim_again + kestrel + "3.3\n" + marked_name));
    // Before the import there are Grim and Vela; the three records added make 5.
    EXPECT_EQ(kept_roster_change(),
              (roster_change{
                  .what = "the import of league.dat", .records_before = 2, .records_after = 5}));
}

TEST(import_roster, follows_the_rosters_last_line_as_an_added_record_does) {
    struct last_line_case {
        const char* what;
        std::string roster;
        std::string imported;
        std::string expected;
    };
    // A record has seven lines before its note or "***". Cato with three gets four empty ones and
    // then the end line; with all seven and a note begun, he gets only the missing line end and
    // "***". Without that, the first imported lines would read as the rest of Cato.
    const std::vector<last_line_case> cases = {
        {"a last line without its line end gets one first",
         "3.3\n" + grim.substr(0, grim.size() - 1), vela,
         "3.3\n" + grim.substr(0, grim.size() - 1) + with_line_ends("\n" + vela)},
        {"after a version line the reader skips, a marked name needs none", "3.3\n",
         "3.3\n" + marked_name, "3.3\n" + with_line_ends(marked_name)},
        {"no roster file: the import makes it", "", vela, with_line_ends(vela)},
        {"a last record cut short after its team is ended first, as it reads",
         "3.3\nCato\n17 3\nReds\n", vela,
         "3.3\nCato\n17 3\nReds\n" + with_line_ends("\n\n\n\n***\n" + vela)},
        {"one cut short inside its note takes its end line alone", "Cato\n17 3\n\n\n\n\n\nQuick.",
         vela, "Cato\n17 3\n\n\n\n\n\nQuick." + with_line_ends("\n***\n" + vela)},
    };
    for (const last_line_case& test : cases) {
        // Each case starts without a roster, so that an empty roster text means no file rather
        // than an empty one.
        std::remove(roster_file_name);
        if (!test.roster.empty())
            write_file(roster_file_name, test.roster);
        write_file("league.dat", test.imported);
        const result_of<import_counts> imported = import_roster("league.dat");
        ASSERT_TRUE(imported.ok()) << test.what << ": " << imported.error();
        EXPECT_EQ(read_file(roster_file_name), test.expected) << test.what;
    }
}

TEST(import_roster, with_nothing_to_add_leaves_the_roster_and_keeps_no_copy) {
    write_file(roster_file_name, "3.3\n" + grim);
    // Grim is in the roster already and Cut is cut short, so neither is added.
    write_file("league.dat", grim + "Cut\n17 3\n");
    const result_of<import_counts> imported = import_roster("league.dat");
    ASSERT_TRUE(imported.ok()) << imported.error();
    EXPECT_EQ(imported.value().added(), 0);
    EXPECT_EQ(read_file(roster_file_name), "3.3\n" + grim);
    EXPECT_FALSE(file_exists(roster_undo_name));
}

TEST(import_roster, refuses_the_roster_itself_the_kept_copy_and_what_is_no_roster) {
    const std::string own_roster = "3.3\n" + grim;
    write_file(roster_file_name, own_roster);
    write_file(roster_undo_name, "kept\n");
    // A whole record follows the first bytes, so the refusal must come from the check for text and
    // not from a lack of records.
    write_file("photo.jpg", std::string("\xff\xd8\xff\xe0", 4) + std::string(1, '\0') + grim);
    write_file("notes.txt", "Things to buy:\nbread\n");
    write_file("version_only.dat", "3.3\n");
    // Links cannot be made on every system; the error code keeps a failure from throwing, and a
    // link that was not made is left out further down.
    std::error_code ignored;
    fs::create_symlink(roster_file_name, "link.dat", ignored);
    fs::create_hard_link(roster_file_name, "hard.dat", ignored);
    const std::string itself =
        "tqd.dat is the roster itself: import another player's roster file. Nothing was imported.";
    const std::string no_records = " is not a roster file: it holds no warrior record that the "
                                   "roster can read. Nothing was imported.";
    struct refusal_case {
        std::string path;
        std::string message;
    };
    // "./TQD.DAT" must be known as the roster by its name, whatever the case of its letters, since
    // a file system that tells cases apart has no such file here.
    std::vector<refusal_case> cases = {
        {"tqd.dat", itself},
        {"./TQD.DAT", itself},
        {"tqd.undo", "tqd.undo is the roster kept to undo the last change: Undo last roster "
                     "change puts it back. Nothing was imported."},
        {"photo.jpg", "photo.jpg is not a roster file: it is not text. Nothing was imported."},
        {"notes.txt", "notes.txt" + no_records},
        {"version_only.dat", "version_only.dat" + no_records},
        {"missing.dat", "Could not read missing.dat. Nothing was imported."},
        {"", "Give the name of the roster file to import. Nothing was imported."},
    };
    // A hard link shares no name with the roster, so comparing names would miss it; the files
    // themselves have to be compared.
    for (const char* link : {"link.dat", "hard.dat"})
        if (fs::exists(link))
            cases.push_back({link, itself});
    for (const refusal_case& test : cases) {
        // Counting and importing must refuse alike. The roster is read again after each path, so
        // that a stray write shows up under the path that made it.
        EXPECT_TRUE(failed_with(plan_import(test.path).status(), 0, test.message)) << test.path;
        EXPECT_TRUE(failed_with(import_roster(test.path).status(), 0, test.message)) << test.path;
        EXPECT_EQ(read_file(roster_file_name), own_roster) << test.path;
    }
}
