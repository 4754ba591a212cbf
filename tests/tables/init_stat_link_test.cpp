// init_stat_link: the four files of the working directory, and a file that is missing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "base/errors.h"
#include "support/fixtures.h"
#include "table_test_support.h"

namespace {

struct small_table_file {
    const char* name;
    const char* content;
};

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
bool formulas_loaded() {
    return game_tables.formulas[formula_damage].coefficients[2] == 2;
}
bool quickness_loaded() {
    return game_tables.quickness_table[3][3] == 'a';
}
bool style_skills_loaded() {
    return game_tables.style_skill_table[0][skill_att].base == 3;
}

TEST(init_stat_link, reads_the_four_files_without_a_report) {
    write_small_files();
    game_tables.formulas[formula_encumbrance].coefficients[0] = 9; // from an earlier load
    init_stat_link();
    EXPECT_TRUE(stats_loaded());
    EXPECT_TRUE(formulas_loaded());
    EXPECT_TRUE(quickness_loaded());
    EXPECT_TRUE(style_skills_loaded());
    EXPECT_EQ(game_tables.formulas[formula_encumbrance].coefficients[0], 0);
    EXPECT_EQ(error_code, 0);
    EXPECT_EQ(last_error_message(), "");
}

TEST(init_stat_link, reports_a_missing_file_with_code_1_and_still_reads_the_others) {
    for (std::size_t missing = 0; missing < small_files.size(); ++missing) {
        reset_error_state();
        write_small_files();
        std::filesystem::remove(small_files[missing].name);
        init_stat_link();
        const std::string name = small_files[missing].name;
        EXPECT_EQ(last_error_message(), "Error 105 - Could not open '" + name + "' for reading");
        EXPECT_EQ(error_code, 1) << name;
        EXPECT_EQ(stats_loaded(), missing != 0) << name;
        EXPECT_EQ(formulas_loaded(), missing != 1) << name;
        EXPECT_EQ(quickness_loaded(), missing != 2) << name;
        EXPECT_EQ(style_skills_loaded(), missing != 3) << name;
    }
}

TEST(init_stat_link, leaves_every_table_zero_without_any_file) {
    init_stat_link();
    EXPECT_EQ(table_differences(game_table_set{}, game_tables), "");
    EXPECT_EQ(error_code, 1);
}

} // namespace
