// The game tables in data/, as a new game folder gets them: they load without a report,
// have the shape the screens rely on, and read the same with CR LF line ends.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/errors.h"
#include "support/fixtures.h"
#include "table_test_support.h"

namespace {

// Copies the shipped tables into the working directory, loads them with init_stat_link and checks
// what arrives in the global game_tables. Each test makes its own copy before loading, so none
// leans on another. The checks combine rules for a whole table, such as bands that join without a
// gap, with a few exact figures that catch rows or columns that have moved. The last test rewrites
// the files with other line ends and loads them a second time.
const char* const table_names[] = {"stats.dat", "formulas.dat", "quicknes.dat", "stylesk.dat"};

// A band is present when its high end is not 0, the same mark in_band goes by. This counts bands
// without looking at their position, so using the count as an upper index supposes that the
// present bands come first.
int present_bands(const formula& f) {
    int count = 0;
    for (const formula_band& band : f.bands)
        count += band.hi != 0 ? 1 : 0;
    return count;
}

TEST(shipped_tables, load_without_a_failure) {
    copy_game_tables();
    EXPECT_EQ(init_stat_link(), std::vector<failure>{});
}

TEST(shipped_tables, give_each_stat_but_cn_figures_over_the_values_3_to_25) {
    copy_game_tables();
    // Stops here if the load failed, since the checks below would then only report its
    // consequences.
    ASSERT_EQ(init_stat_link(), std::vector<failure>{});
    for (int stat = 0; stat < stat_count; ++stat) {
        const stat_skill_table& table = game_tables.stat_skill_tables[stat];
        int nonzero = 0;
        for (int skill = 0; skill < skill_count; ++skill)
            for (int value = 0; value < stat_columns; ++value) {
                // A zero in the file looks the same as a column the file never set, so zeros are
                // passed over and only other figures must lie in columns 3 to 25.
                if (table[skill][value] == 0)
                    continue;
                ++nonzero;
                EXPECT_TRUE(value >= 3 && value <= 25) << "stat " << stat << " value " << value;
            }
        // Works both ways: CN must have no figure at all, and each other stat at least one.
        EXPECT_EQ(nonzero > 0, stat != stat_cn) << "stat " << stat;
    }
    EXPECT_EQ(game_tables.stat_skill_tables[stat_st][skill_att][3], -1);
    EXPECT_EQ(game_tables.stat_skill_tables[stat_st][skill_att][7], 1);
    EXPECT_EQ(game_tables.stat_skill_tables[stat_sz][skill_def][3], 3);
    EXPECT_EQ(game_tables.stat_skill_tables[stat_sz][skill_def][25], -3);
    EXPECT_EQ(game_tables.stat_skill_tables[stat_df][skill_rip][24], 1);
    // Rows that come before the first section go to the scratch table, so an empty one shows that
    // no shipped row lacks its section.
    EXPECT_EQ(game_tables.scratch_table, stat_skill_table{});
}

TEST(shipped_tables, give_the_four_formulas_with_9_7_6_and_6_rising_bands) {
    copy_game_tables();
    ASSERT_EQ(init_stat_link(), std::vector<failure>{});
    const formula& damage = game_tables.formulas[formula_damage];
    // The order is ST CN SZ WL, so this is ST + SZ; the endurance line below is ST + 2 CN + 2 WL.
    EXPECT_EQ(damage.coefficients, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(game_tables.formulas[formula_encumbrance].coefficients,
              (std::array<int, 4>{2, 1, 0, 0}));
    EXPECT_EQ(game_tables.formulas[formula_endurance].coefficients,
              (std::array<int, 4>{1, 2, 0, 2}));
    EXPECT_EQ(game_tables.formulas[formula_constitution].coefficients,
              (std::array<int, 4>{0, 2, 1, 1}));
    EXPECT_EQ(present_bands(damage), 9);
    EXPECT_EQ(present_bands(game_tables.formulas[formula_encumbrance]), 6);
    EXPECT_EQ(present_bands(game_tables.formulas[formula_endurance]), 7);
    EXPECT_EQ(present_bands(game_tables.formulas[formula_constitution]), 6);
    // Each band must start one above the end of the band before it, so that no value falls between
    // two bands or into both. Damage band 2 starts at 19, which puts the end of band 1 at 18.
    for (const formula& f : game_tables.formulas)
        for (int band = 1; band < present_bands(f); ++band)
            EXPECT_EQ(f.bands[band].lo, f.bands[band - 1].hi + 1) << "band " << band + 1;
    EXPECT_EQ(damage.bands[1].lo, 19);
    EXPECT_EQ(damage.bands[1].hi, 26);
}

TEST(shipped_tables, fill_the_quickness_grid_with_every_letter_a_to_v) {
    copy_game_tables();
    ASSERT_EQ(init_stat_link(), std::vector<failure>{});
    std::set<char> letters;
    for (int row = 0; row < quickness_size; ++row)
        for (int column = 0; column < quickness_size; ++column) {
            char cell = game_tables.quickness_table[row][column];
            // The grid starts at row 3 and column 3; the cells before that are never filled from
            // the file and must hold zero, not a blank or a letter.
            if (row < 3 || column < 3) {
                EXPECT_EQ(cell, 0) << row << " " << column;
                continue;
            }
            EXPECT_TRUE(cell >= 'a' && cell <= 'v') << row << " " << column;
            letters.insert(cell);
        }
    // a to v are 22 letters. The range check above lets no other character in, so a size of 22
    // means that each of them occurs.
    EXPECT_EQ(letters.size(), 22u);
    EXPECT_EQ(game_tables.quickness_table[3][3], 'b');
    EXPECT_EQ(game_tables.quickness_table[20][20], 'u');
}

TEST(shipped_tables, give_the_ten_styles_six_skills_each) {
    copy_game_tables();
    ASSERT_EQ(init_stat_link(), std::vector<failure>{});
    for (int style = 0; style < style_rows; ++style)
        for (int skill = 0; skill < skill_count; ++skill) {
            const style_skill& figures = game_tables.style_skill_table[style][skill];
            // Row 10 is the index style_index gives for a text that matches no style, and it must
            // stay zero. The other ten rows need a low end strictly below the high end, which a
            // row left at zero would fail.
            if (style == 10)
                EXPECT_EQ(figures, style_skill{});
            else
                EXPECT_LT(figures.range_low, figures.range_high) << style << " " << skill;
        }
    // The figures are range_low, range_high and base, so this one is 15 to 25 with base 20.
    EXPECT_EQ(game_tables.style_skill_table[4][skill_par], (style_skill{15, 25, 20}));
    EXPECT_EQ(game_tables.style_skill_table[9][skill_par], (style_skill{20, 30, 25}));
    EXPECT_EQ(game_tables.style_skill_table[8][skill_def], (style_skill{10, 15, 12}));
}

TEST(shipped_tables, read_the_same_with_cr_lf_line_ends) {
    copy_game_tables();
    ASSERT_EQ(init_stat_link(), std::vector<failure>{});
    // A copy is needed because the second load writes over game_tables.
    const game_table_set with_lf = game_tables;
    for (const char* name : table_names) {
        std::string crlf;
        // The new text is complete before the file of the same name is written. Only line feeds
        // change, each to a CR LF pair; the other characters are copied as they are.
        for (char c : read_file(name))
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        write_file(name, crlf);
    }
    ASSERT_EQ(init_stat_link(), std::vector<failure>{});
    EXPECT_EQ(table_differences(with_lf, game_tables), "");
}

} // namespace
