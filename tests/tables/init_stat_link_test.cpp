// init_stat_link: the four files of the working directory, and a file that is missing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "support/fixtures.h"
#include "table_test_support.h"

namespace {

// Writes four very small data files to the working directory, runs init_stat_link and looks at one
// telltale value per file in the global game_tables. The tests cover a full load over old values,
// a load with one file missing in turn, and a load with no files at all. The position of a file in
// small_files ties these together: it selects the file to remove, the probe that must then fail,
// and the place of its failure in the returned list.
struct small_table_file {
    const char* name;
    const char* content;
};

// Keep this order: stats, formulas, quickness, style skills. The missing-file test compares its
// index with 0 to 3 in that order, and the last test expects the failures to come in the same
// order.
const std::array<small_table_file, 4> small_files = {{
    {"stats.dat", "STRENGTH\nStat 3\nAtt 1\n"},
    {"formulas.dat", "DAMAGE: ST * 1 + SZ * 2\n"},
    {"quicknes.dat", "h\nh\nh\n3 a\n"},
    {"stylesk.dat", "ATT 1 2 3\n"},
}};

void write_small_files() {
    for (const small_table_file& file : small_files)
        write_file(file.name, file.content);
}

bool stats_loaded() {
    return game_tables.stat_skill_tables[stat_st][skill_att][3] == 1;
}
// Coefficients are held as ST CN SZ WL, so index 2 is the 2 of "SZ * 2".
bool formulas_loaded() {
    return game_tables.formulas[formula_damage].coefficients[2] == 2;
}
// The three "h" lines are discarded, so "3 a" is grid row 3 and its first character falls in
// column 3.
bool quickness_loaded() {
    return game_tables.quickness_table[3][3] == 'a';
}
// The file has no heading, which leaves its line with style 0; base is the last of the three
// figures 1 2 3.
bool style_skills_loaded() {
    return game_tables.style_skill_table[0][skill_att].base == 3;
}

TEST(init_stat_link, reads_the_four_files_without_a_failure) {
    write_small_files();
    // No small file sets this coefficient, so it can only return to 0 if the load clears the old
    // tables.
    game_tables.formulas[formula_encumbrance].coefficients[0] = 9; // from an earlier load
    EXPECT_EQ(init_stat_link(), std::vector<failure>{});
    EXPECT_TRUE(stats_loaded());
    EXPECT_TRUE(formulas_loaded());
    EXPECT_TRUE(quickness_loaded());
    EXPECT_TRUE(style_skills_loaded());
    EXPECT_EQ(game_tables.formulas[formula_encumbrance].coefficients[0], 0);
    EXPECT_EQ(last_error_message(), "");
}

TEST(init_stat_link, fails_on_a_missing_file_with_code_1_and_still_reads_the_others) {
    for (std::size_t missing = 0; missing < small_files.size(); ++missing) {
        // The pass before removed one of the files, so the full set is written again to leave
        // exactly one missing.
        write_small_files();
        std::filesystem::remove(small_files[missing].name);
        const std::vector<failure> failures = init_stat_link();
        const std::string name = small_files[missing].name;
        const std::vector<failure> expected = {
            {1, "Error 105 - Could not open '" + name + "' for reading",
             name + ": No such file or directory"}};
        EXPECT_EQ(failures, expected);
        EXPECT_EQ(last_error_message(), "") << name;
        // The tables are global and the pass before may have filled this one, so a false probe
        // also shows that old values do not survive a failed open.
        EXPECT_EQ(stats_loaded(), missing != 0) << name;
        EXPECT_EQ(formulas_loaded(), missing != 1) << name;
        EXPECT_EQ(quickness_loaded(), missing != 2) << name;
        EXPECT_EQ(style_skills_loaded(), missing != 3) << name;
    }
}

TEST(init_stat_link, leaves_every_table_zero_without_any_file_and_fails_on_each_in_order) {
    const std::vector<failure> failures = init_stat_link();
    EXPECT_EQ(table_differences(game_table_set{}, game_tables), "");
    // Must stop the test on a mismatch, because the loop below indexes failures by file number.
    ASSERT_EQ(failures.size(), small_files.size());
    for (std::size_t file = 0; file < small_files.size(); ++file)
        EXPECT_EQ(failures[file].detail,
                  std::string(small_files[file].name) + ": No such file or directory");
}

} // namespace
