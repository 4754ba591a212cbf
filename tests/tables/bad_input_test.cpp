// The table readers given what no table file should hold: bytes of every value, a line
// of a megabyte. Each gives a defined result and writes only inside its tables.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "table_test_support.h"
#include "tables/table_files.h"

namespace {

struct named_reader {
    const char* name;
    table_reader read;
};

const std::array<named_reader, 4> readers = {{{"stats.dat", read_stats_file},
                                              {"formulas.dat", read_formulas_file},
                                              {"quicknes.dat", read_quickness_file},
                                              {"stylesk.dat", read_style_skill_file}}};

// Every byte value in turn, with line ends and the words the readers look for mixed in.
std::string garbage() {
    std::mt19937 random(1995);
    const std::array<std::string, 8> words = {
        "STRENGTH", "Stat", "Att", "DAMAGE:", ": ", "BA", "PAR", "\n"};
    std::string text;
    for (int byte = 0; byte < 256; ++byte)
        text += static_cast<char>(byte);
    for (int i = 0; i < 100000; ++i) {
        if (random() % 8 == 0)
            text += words[random() % words.size()];
        else
            text += static_cast<char>(random() % 256);
    }
    return text;
}

// What no reader may ever fill, whatever the file holds.
void expect_untouched_parts_zero(const game_table_set& tables, const char* name) {
    const stat_skill_table zero{};
    EXPECT_EQ(tables.stat_skill_tables[stat_cn], zero) << name;
    for (int i = 0; i < quickness_size; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(tables.quickness_table[i][j], 0) << name;
            EXPECT_EQ(tables.quickness_table[j][i], 0) << name;
        }
    const std::array<style_skill, skill_count> no_style{};
    EXPECT_EQ(tables.style_skill_table[10], no_style) << name;
}

TEST(table_files, garbage_gives_the_same_tables_every_time_and_nothing_outside_them) {
    const std::string text = garbage();
    for (const named_reader& reader : readers) {
        game_table_set first = read_text(reader.read, text);
        game_table_set second = read_text(reader.read, text);
        EXPECT_EQ(table_differences(first, second), "") << reader.name;
        expect_untouched_parts_zero(first, reader.name);
    }
}

TEST(table_files, a_megabyte_line_is_read_in_pieces_and_the_lines_after_it_still_count) {
    const std::string long_line(1 << 20, 'x');
    const std::string head = "h\nh\nh\n";
    struct long_line_case {
        table_reader read;
        std::string text;
        bool (*loaded)(const game_table_set&);
    };
    const std::array<long_line_case, 4> cases = {{
        {read_stats_file, "STRENGTH\n" + long_line + "\nStat 3\nAtt 1\n",
         [](const game_table_set& t) { return t.stat_skill_tables[stat_st][skill_att][3] == 1; }},
        {read_formulas_file, "DAMAGE\n" + long_line + "\nx: 1 - 2\n",
         [](const game_table_set& t) { return t.formulas[formula_damage].bands[0].hi == 2; }},
        {read_style_skill_file, long_line + "\nATT 1 2 3\n",
         [](const game_table_set& t) { return t.style_skill_table[0][skill_att].base == 3; }},
        // Each piece of the long line is a row of its own, so rows 3 to 20 are used up
        // by it (its pieces hold one word each and fill no cell).
        {read_quickness_file, head + long_line + "\n3 a\n",
         [](const game_table_set& t) { return t == game_table_set{}; }},
    }};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        game_table_set tables = read_text(cases[i].read, cases[i].text);
        EXPECT_TRUE(cases[i].loaded(tables)) << "case " << i;
    }
}

} // namespace
