// A warrior's sightings: every record of his arena and ID texts, in file order, as the
// record reader reads them; the cells that changed from one sighting to the next; and
// the window, opened from a listing row, that marks them for the eye and the ear.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "roster/listing.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_file.h"
#include "roster/roster_names.h"
#include "roster/roster_state.h"
#include "roster/sightings.h"
#include "roster/sightings_names.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "support/results.h"
#include "toolkit/driver.h"

#include "roster_entries.h"
#include "roster_reference.h"

namespace {

std::vector<roster_entry> sightings_of(const std::string& arena, const std::string& id) {
    const result_of<std::vector<roster_entry>> read = read_sightings(arena, id);
    EXPECT_TRUE(read.ok());
    return read ? read.value() : std::vector<roster_entry>{};
}

} // namespace

TEST(read_sightings, gives_each_record_of_the_warrior_in_file_order_as_the_reader_reads_it) {
    write_file(roster_file_name,
               read_file(fixture_path("roster/fixtures/three_sightings_of_grim.dat")));
    const std::vector<roster_entry> grim = sightings_of("3", "17");
    ASSERT_EQ(grim.size(), 3u);
    // The first with LF line ends, the second with CR LF, the third after a version line
    // and cut short by the end of the file; "03" is another warrior's arena.
    EXPECT_EQ(grim[0].weapon, "Scimitar");
    EXPECT_EQ(grim[1].weapon, "Morning Star");
    EXPECT_EQ(grim[1].note, "Fast on his feet.\nTires late.\n");
    EXPECT_EQ(grim[2].tactic, "Wait and riposte");
    EXPECT_EQ(grim[2].note, "");
    EXPECT_EQ(sightings_of("03", "17").front().name, "Orm");
    EXPECT_TRUE(sightings_of("3", "18").empty());
}

// Every fixture, every warrior in it: the sightings are the records the record reader
// reads one by one whose arena and ID texts are his, in the same order.
TEST(read_sightings, holds_the_records_the_record_reader_reads_from_every_fixture) {
    for (const char* name :
         {"duplicates_and_order.dat", "every_byte_value.dat", "name_mark_3_1.dat",
          "note_of_one_empty_line.dat", "note_without_end_line.dat",
          "record_cut_short_after_team.dat", "three_sightings_of_grim.dat",
          "three_warriors_cr_cr_lf.dat", "three_warriors_crlf.dat"}) {
        write_file(roster_file_name,
                   read_file(fixture_path(std::string("roster/fixtures/") + name)));
        const std::vector<roster_entry> records = records_in_file();
        std::set<std::pair<std::string, std::string>> warriors;
        for (const roster_entry& record : records)
            warriors.insert({record.arena, record.id});
        for (const auto& [arena, id] : warriors) {
            std::vector<roster_entry> expected;
            for (const roster_entry& record : records)
                if (record.arena == arena && record.id == id)
                    expected.push_back(record);
            EXPECT_EQ(sightings_of(arena, id), expected) << name << ": " << arena << " " << id;
        }
    }
}

TEST(read_sightings, fails_as_a_load_does_without_a_roster_file) {
    const result_of<std::vector<roster_entry>> read = read_sightings("3", "17");
    EXPECT_TRUE(failed_with(read.status(), 0, "Error 111 - Could not read tqd.dat"));
}

TEST(sighting_rows, marks_each_cell_that_differs_from_the_row_above_and_joins_note_lines) {
    roster_entry first = warrior("Grim", "3", "17");
    first.weapon = "Scimitar";
    first.note = "Fast.\n";
    roster_entry second = first;
    second.weapon = "Morning Star";
    second.note = "Fast.\n\nTires late.\n";
    roster_entry third = second;
    third.tactic = "Wait";
    const sighting_rows rows({first, second, third});
    EXPECT_EQ(rows.cell(1, sighting_note), "Fast. /  / Tires late.");
    std::vector<std::pair<int, int>> changed;
    for (int row = 0; row < rows.count(); ++row)
        for (int column = 0; column < sighting_column_count; ++column)
            if (rows.changed(row, column))
                changed.emplace_back(row, column);
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{
                           {1, sighting_weapon}, {1, sighting_note}, {2, sighting_tactic}}));
}

TEST(sightings_window, opens_from_a_double_clicked_listing_row_and_says_changed_cells_aloud) {
    write_file(roster_file_name,
               read_file(fixture_path("roster/fixtures/three_sightings_of_grim.dat")));
    start_with_game_tables();
    press(list_warrior);
    press(done_warrior);
    ui_object* listed = ui_find_field(roster_screen.list_window, list_table_field);
    // The listing's first row is the last record of Grim kept: arena 3, ID 17.
    ASSERT_TRUE(ui_double_click_table_row(listed, 0));
    ui_window* window = ui_latest_shown_window("SIGHTINGS_WINDOW");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ui_get_text(ui_find_field(window, sightings_summary_field)),
              "3 sightings of Grim, arena 3, ID 17");
    ui_object* table = ui_find_field(window, sightings_table_field);
    EXPECT_EQ(ui_table_cell_spoken(table, 0, sighting_weapon), "Scimitar");
    EXPECT_EQ(ui_table_cell_spoken(table, 1, sighting_weapon), "Morning Star, changed");
    EXPECT_EQ(ui_table_cell_spoken(table, 2, sighting_weapon), "Morning Star");
    EXPECT_EQ(ui_table_cell_spoken(table, 2, sighting_tactic), "Wait and riposte, changed");
}
