// A roster of a million records, made here and never kept in the source tree: loaded,
// listed in the listing window, printed, exported and purged, through the same functions the
// screens call. Nothing is cut, nothing runs into another record; the time it takes is
// the benchmarks' business, not this test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/startup.h"
#include "roster/listing.h"
#include "roster/print_export.h"
#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "roster/roster_names.h"
#include "roster/roster_record.h"
#include "roster/roster_state.h"
#include "support/fixtures.h"

namespace {

constexpr int warrior_count = 1000000;
constexpr int duplicate_count = 1000;

// Warrior n: arena n / 1000, ID n % 1000, so the file's order is the roster's order.
roster_entry warrior(int n) {
    roster_entry entry;
    entry.name = "Warrior " + std::to_string(n);
    entry.arena = std::to_string(n / 1000);
    entry.id = std::to_string(n % 1000);
    entry.style = n % 2 == 0 ? "ST" : "AB";
    entry.handed = n % 3 == 0 ? "Left" : "Right";
    entry.weapon = "Broadsword";
    return entry;
}

struct roster_texts {
    std::string clean;           // one record per warrior, in order: what a purge writes
    std::string with_duplicates; // the same, with a sparser copy of every thousandth one
};

roster_texts million_record_files() {
    std::ostringstream clean;
    std::ostringstream with_duplicates;
    write_version_line(clean);
    write_version_line(with_duplicates);
    for (int n = 0; n < warrior_count; ++n) {
        const roster_entry entry = warrior(n);
        write_record(clean, entry);
        write_record(with_duplicates, entry);
        if (n % (warrior_count / duplicate_count) == 0) {
            roster_entry copy = entry;
            copy.handed.clear();
            write_record(with_duplicates, copy);
        }
    }
    return {clean.str(), with_duplicates.str()};
}

} // namespace

TEST(million_records, are_listed_exported_and_purged_whole) {
    copy_game_tables();
    ASSERT_FALSE(start_program().has_value());
    const roster_texts files = million_record_files();
    write_file(roster_file_name, files.with_duplicates);

    const result_of<loaded_roster> loaded = load_roster(roster_entry{});
    ASSERT_EQ(loaded.value().found_count, warrior_count);
    EXPECT_EQ(loaded.value().total_count, warrior_count + duplicate_count);
    EXPECT_TRUE(loaded.value().duplicates_found);
    set_roster(loaded.value());

    build_listing();
    ASSERT_NE(roster_screen.list_window, nullptr);
    const std::string listing =
        ui_get_text(ui_find_field(roster_screen.list_window, list_text_field));
    EXPECT_EQ(listing, listing_text(roster));
    EXPECT_NE(listing.find("1000000 Found out of a total 1001000 warriors"), std::string::npos);
    // A row for every warrior, the last one last.
    const std::string rows = listing.substr(0, listing.find("\n\n\n"));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n') + 1, warrior_count);
    EXPECT_EQ(rows.substr(rows.rfind('\n') + 1, 16), " Warrior 999999 ");

    ASSERT_TRUE(print_to_file("ALL.TXT"));
    EXPECT_EQ(read_file("ALL.TXT"),
              with_line_ends(std::string(print_header) + "\n\n" + listing + "\n"));

    // The roster kept the first of each pair, in the file's order: the export is the
    // clean file.
    ASSERT_TRUE(export_roster("ALL.DAT"));
    EXPECT_EQ(read_file("ALL.DAT"), files.clean);

    ASSERT_TRUE(purge_roster());
    EXPECT_EQ(read_file(roster_file_name), files.clean);
    EXPECT_TRUE(roster.entries.empty());
}
