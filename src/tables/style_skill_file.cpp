// Reads stylesk.dat, each style's starting range and base figure for the six skills.
//
// For each line that is not a comment, in this order:
//
//   1. style      the first of "AB" "BA" "LU" "PL" "PR" "PS" "SL" "ST" "WS" "WOS" "TP"
//                 (in this order, case-sensitive) found anywhere in the line becomes the
//                 current style; none found, the style stays. AB before the first one.
//   2. commas     every "," becomes a blank
//   3. fields     "%s %d %d %d": a name and three numbers
//   4. skill      a name equal, ignoring case, to ATT DEC DEF INIT PAR or RIP gives the
//                 current style's range_low, range_high and base for that skill; any
//                 other name (a style heading) stores nothing
//
// Step 1 looks at every line, skill lines too: a skill line that carried a style code
// would change the style for itself and the lines after it.
#include <array>
#include <string>

#include "base/text_io.h"
#include "tables/table_files.h"

namespace {

struct style_code_text {
    std::string_view code;
    int style;
};

// The search order, which is not the style order: WOS is looked for after WS.
constexpr std::array<style_code_text, 11> style_search_order = {{{"AB", 0},
                                                                 {"BA", 1},
                                                                 {"LU", 2},
                                                                 {"PL", 3},
                                                                 {"PR", 4},
                                                                 {"PS", 5},
                                                                 {"SL", 6},
                                                                 {"ST", 7},
                                                                 {"WS", 8},
                                                                 {"WOS", 8},
                                                                 {"TP", 9}}};

// In skill order.
constexpr std::array<std::string_view, skill_count> skill_names = {"ATT",  "DEC", "DEF",
                                                                   "INIT", "PAR", "RIP"};

void select_style(std::string_view line, int& style) {
    for (const style_code_text& entry : style_search_order) {
        if (line_contains(line, entry.code)) {
            style = entry.style;
            return;
        }
    }
}

int skill_of_name(std::string_view name) {
    for (int skill = 0; skill < skill_count; ++skill) {
        if (equals_ignoring_case(name, skill_names[skill]))
            return skill;
    }
    return -1;
}

// A skill line with fewer than three numbers stores those it has, in order; the
// figures it lacks keep what they held (zero, unless an earlier line of the same style
// and skill set them), as a missing number does in the other table files.
void read_skill_line(std::string line, int style, game_table_set& tables) {
    for (char& c : line) {
        if (c == ',')
            c = ' ';
    }
    scanned_fields fields = scan_pattern(line, "%s %d %d %d");
    if (fields.words.empty())
        return;
    int skill = skill_of_name(fields.words.front());
    if (skill < 0)
        return;
    style_skill& entry = tables.style_skill_table[style][skill];
    const std::vector<int>& numbers = fields.numbers;
    if (numbers.size() >= 1)
        entry.range_low = numbers[0];
    if (numbers.size() >= 2)
        entry.range_high = numbers[1];
    if (numbers.size() >= 3)
        entry.base = numbers[2];
}

} // namespace

void read_style_skill_file(std::istream& in, game_table_set& tables) {
    int style = 0;
    std::string line;
    while (read_table_line(in, line)) {
        if (is_comment_line(line))
            continue;
        select_style(line, style);
        read_skill_line(line, style, tables);
    }
}
