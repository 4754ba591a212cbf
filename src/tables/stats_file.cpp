// Reads stats.dat, the modifiers each stat but CN gives the six skills at each value.
//
// Each line that is not a comment is tested in this order; the first test that holds
// decides (all tests case-sensitive, the word anywhere in the line):
//
//   "STRENGTH" "SIZE" "WIT" "WILL" "SPEED" "DEFTNESS"
//                    the stat's table becomes the current table
//   "Stat"           column map: all 26 entries cleared, then word i after the label
//                    gives the stat value (table column) that column i of the rows
//                    below stands for
//   "Att" "Dec" "Def" "Ini" "Par" "Rip"
//                    value row of that skill: word i after the label goes into the
//                    current table at the column that map entry i names
//   anything else    ignored
//
// The first word of a "Stat" line or a value row is its label, whatever it says. After
// it, words are taken in order, each once, at most 26; the rest of the line is dropped.
// Rows before the first section word go into the scratch table, which nothing reads.
// There is no section for CN.
#include <array>
#include <string>

#include "base/text_io.h"
#include "tables/table_files.h"

namespace {

constexpr std::size_t column_map_size = 26;
using column_map = std::array<int, column_map_size>;

struct section_word {
    std::string_view word;
    stat_code stat;
};

constexpr std::array<section_word, 6> section_words = {{{"STRENGTH", stat_st},
                                                        {"SIZE", stat_sz},
                                                        {"WIT", stat_wt},
                                                        {"WILL", stat_wl},
                                                        {"SPEED", stat_sp},
                                                        {"DEFTNESS", stat_df}}};

// In skill order.
constexpr std::array<std::string_view, skill_count> row_labels = {"Att", "Dec", "Def",
                                                                  "Ini", "Par", "Rip"};

struct stats_reader {
    stat_skill_table* current;
    // Before the first "Stat" line every entry is 0, so a value row there puts all its
    // values at stat value 0, the last one winning, just as the extra values of a row
    // longer than its "Stat" line go there.
    column_map columns{};
};

// The words after the label, at most 26 of them.
std::vector<std::string_view> value_words(std::string_view line) {
    std::vector<std::string_view> words = split_words(line);
    if (words.empty())
        return words;
    words.erase(words.begin());
    if (words.size() > column_map_size)
        words.resize(column_map_size);
    return words;
}

void read_column_map(std::string_view line, stats_reader& reader) {
    reader.columns.fill(0);
    std::vector<std::string_view> words = value_words(line);
    for (std::size_t i = 0; i < words.size(); ++i) {
        int value = 0;
        std::size_t used = 0;
        if (scan_int(words[i], value, used))
            reader.columns[i] = value;
    }
}

void read_value_row(std::string_view line, int skill, stats_reader& reader) {
    std::vector<std::string_view> words = value_words(line);
    for (std::size_t i = 0; i < words.size(); ++i) {
        int column = reader.columns[i];
        int value = 0;
        std::size_t used = 0;
        // A column outside 0 to 29 names no stat value: the word is dropped.
        if (column < 0 || column >= stat_columns || !scan_int(words[i], value, used))
            continue;
        (*reader.current)[skill][column] = value;
    }
}

bool select_section(std::string_view line, stats_reader& reader, game_table_set& tables) {
    for (const section_word& section : section_words) {
        if (line_contains(line, section.word)) {
            reader.current = &tables.stat_skill_tables[section.stat];
            return true;
        }
    }
    return false;
}

void read_stats_line(std::string_view line, stats_reader& reader, game_table_set& tables) {
    if (select_section(line, reader, tables))
        return;
    if (line_contains(line, "Stat")) {
        read_column_map(line, reader);
        return;
    }
    for (int skill = 0; skill < skill_count; ++skill) {
        if (line_contains(line, row_labels[skill])) {
            read_value_row(line, skill, reader);
            return;
        }
    }
}

} // namespace

void read_stats_file(std::istream& in, game_table_set& tables) {
    stats_reader reader{&tables.scratch_table};
    std::string line;
    while (read_table_line(in, line)) {
        if (!is_comment_line(line))
            read_stats_line(line, reader, tables);
    }
}
