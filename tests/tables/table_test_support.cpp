// Readable differences between two sets of game tables.
#include "table_test_support.h"

#include <array>

namespace {

// Compares two table sets cell by cell and writes one line for each difference, so that equal sets
// give an empty string and a failed test names the exact entries. table_differences walks through
// the tables and builds the name of each cell; the values go to compare, which alone decides
// whether a line is written. The name arrays are indexed by the same codes as the tables, so they
// must keep the order of those codes.
constexpr std::array<const char*, stat_count> stat_names = {"ST", "CN", "SZ", "WT",
                                                            "WL", "SP", "DF"};
// These follow the skill codes. A skill added to the count without a name here would leave a null
// pointer at the end, which must not be joined to a string.
constexpr std::array<const char*, skill_count> skill_names = {"Att", "Dec", "Def",
                                                              "Ini", "Par", "Rip"};
constexpr std::array<const char*, 4> formula_names = {"DAMAGE", "ENCUMBRANCE", "ENDURANCE",
                                                      "CONSTITUTION"};

// Takes int for each kind of cell. Quickness cells are converted from char on the way in, so a
// letter is printed as its number, 'a' as 97, and an empty cell as a readable 0.
void compare(std::ostringstream& out, const std::string& where, int expected, int actual) {
    if (expected != actual)
        out << where << ": expected " << expected << ", got " << actual << '\n';
}

// A difference reads like "ST Att[3]: expected 1, got 0", where the number in brackets is the stat
// value and not the position of a word in the file.
void compare_stat_table(std::ostringstream& out, const std::string& name,
                        const stat_skill_table& expected, const stat_skill_table& actual) {
    for (int skill = 0; skill < skill_count; ++skill)
        for (int column = 0; column < stat_columns; ++column)
            compare(out, name + " " + skill_names[skill] + "[" + std::to_string(column) + "]",
                    expected[skill][column], actual[skill][column]);
}

void compare_formula(std::ostringstream& out, const std::string& name, const formula& expected,
                     const formula& actual) {
    // Coefficients are named by index in the order ST CN SZ WL, so "coefficient 2" is the one for
    // SZ.
    for (int i = 0; i < 4; ++i)
        compare(out, name + " coefficient " + std::to_string(i), expected.coefficients[i],
                actual.coefficients[i]);
    for (int band = 0; band < band_count; ++band) {
        // Named from 1 as in the test cases and in in_band, so bands[0] is reported as band 1.
        std::string where = name + " band " + std::to_string(band + 1);
        compare(out, where + " lo", expected.bands[band].lo, actual.bands[band].lo);
        compare(out, where + " hi", expected.bands[band].hi, actual.bands[band].hi);
    }
}

} // namespace

std::string table_differences(const game_table_set& expected, const game_table_set& actual) {
    std::ostringstream out;
    for (int stat = 0; stat < stat_count; ++stat)
        compare_stat_table(out, stat_names[stat], expected.stat_skill_tables[stat],
                           actual.stat_skill_tables[stat]);
    // Included so that rows read before any section cannot go unnoticed.
    compare_stat_table(out, "scratch", expected.scratch_table, actual.scratch_table);
    for (int code = 0; code < 4; ++code)
        compare_formula(out, formula_names[code], expected.formulas[code], actual.formulas[code]);
    // Covers the full grid, including rows and columns 0 to 2, where a reader that starts too
    // early would leave characters.
    for (int row = 0; row < quickness_size; ++row)
        for (int column = 0; column < quickness_size; ++column)
            compare(out, "quickness[" + std::to_string(row) + "][" + std::to_string(column) + "]",
                    expected.quickness_table[row][column], actual.quickness_table[row][column]);
    // Runs over the spare row 10 as well, so figures stored for no known style are reported.
    for (int style = 0; style < style_rows; ++style)
        for (int skill = 0; skill < skill_count; ++skill) {
            std::string where = "style " + std::to_string(style) + " " + skill_names[skill];
            const style_skill& e = expected.style_skill_table[style][skill];
            const style_skill& a = actual.style_skill_table[style][skill];
            // The three figures are compared separately, so a line that was only partly read shows
            // which of them is wrong.
            compare(out, where + " range_low", e.range_low, a.range_low);
            compare(out, where + " range_high", e.range_high, a.range_high);
            compare(out, where + " base", e.base, a.base);
        }
    return out.str();
}
