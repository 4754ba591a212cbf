// The example a new game folder gets, data/example: a roster of a dozen warriors and two
// warrior files of version 3.3 whose warriors are in the roster.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/text_io.h"
#include "roster/roster_record.h"
#include "support/fixtures.h"

namespace {

const std::string example = std::string(TQ_SOURCE_DIR) + "/data/example/";

std::vector<roster_entry> example_records() {
    std::ifstream in(example + "tqd.dat", std::ios::binary);
    std::vector<roster_entry> records;
    while (std::optional<roster_entry> entry = get_war(in))
        records.push_back(*entry);
    return records;
}

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (read_line(in, line))
        lines.push_back(line);
    return lines;
}

TEST(example_roster, writes_back_byte_for_byte) {
    std::ostringstream out;
    write_version_line(out);
    for (const roster_entry& entry : example_records())
        write_record(out, entry);
    EXPECT_EQ(out.str(), with_line_ends(read_file(example + "tqd.dat")));
}

TEST(example_roster, holds_a_dozen_warriors_of_every_style_in_four_arenas) {
    std::vector<roster_entry> records = example_records();
    std::set<std::pair<std::string, std::string>> warriors;
    std::set<std::string> styles, arenas, teams;
    for (const roster_entry& entry : records) {
        warriors.insert({entry.arena, entry.id});
        styles.insert(entry.style);
        arenas.insert(entry.arena);
        teams.insert(entry.team);
    }
    // One warrior has an older, sparser record as well, for purge to remove.
    EXPECT_EQ(records.size(), 13u);
    EXPECT_EQ(warriors.size(), 12u);
    EXPECT_EQ(styles, (std::set<std::string>{"AB", "BA", "LU", "PL", "PR", "PS", "SL", "ST", "TP",
                                             "WOS", "WS"}));
    EXPECT_EQ(arenas, (std::set<std::string>{"3", "5", "7", "12"}));
    EXPECT_GE(teams.size(), 5u);
}

// Line 1 the name, line 2 "3.3", lines 4 and 5 the ID and arena, 71 fixed lines and
// then five lines per fight, at least five fights.
TEST(example_warrior_files, are_version_3_3_of_warriors_in_the_roster) {
    std::vector<roster_entry> records = example_records();
    for (const char* stem : {"GrimTusk", "VelaThor"}) {
        std::vector<std::string> lines = lines_of(example + "warriors/" + stem + ".txt");
        ASSERT_GE(lines.size(), 71u + 25u) << stem;
        EXPECT_EQ((lines.size() - 71) % 5, 0u) << stem;
        EXPECT_EQ(lines[1], "3.3") << stem;
        bool in_roster = false;
        for (const roster_entry& entry : records)
            in_roster |= entry.name == lines[0] && entry.id == lines[3] && entry.arena == lines[4];
        EXPECT_TRUE(in_roster) << stem;
    }
}

} // namespace
