// Reads formulas.dat, the four formulas with their bands.
//
// Each line that is not a comment is tested in this order (case-sensitive, the word
// anywhere in the line); the first test that holds decides:
//
//   "DAMAGE"        DAMAGE becomes current, bands counted from 0 again;
//                   "DAMAGE: ST * %d + SZ * %d"                 gives ST, SZ
//   "ENCUMBRANCE"   "ENCUMBRANCE: ST * %d + CN * %d"            gives ST, CN
//   "ENDURANCE"     "ENDURANCE: ST * %d + CN * %d + WL * %d"    gives ST, CN, WL
//   "CONSTITUTION"  "CONSTITUTION: CN * %d + SZ * %d + WL * %d" gives CN, SZ, WL
//   ":"             band line: the count goes up by one, and bands 1 to 9 are read
//                   from the first ":" on with ": %d - %d" into (lo, hi)
//   anything else   ignored
//
// A formula pattern is matched from the very start of the line, as formatted input
// matches it (see scan_pattern): a title line that only mentions DAMAGE sets no
// coefficient but still makes DAMAGE current. The patterns have no blank before their
// ":", so "DAMAGE : ST * 1 + SZ * 2" sets no coefficient either, as formatted input
// reads it; blanks after the ":" and around "*" and "+" may be there or not.
//
// A band line counts even when its numbers cannot be read. The text before a band
// line's ":" is a label and is not kept. Tokens and numbers of any length are read whole
// (a number beyond the 32-bit range is held at its nearest end).
#include <array>
#include <string>

#include "tables/table_files.h"

namespace {

// Indices into formula::coefficients.
enum coefficient_index { coefficient_st = 0, coefficient_cn, coefficient_sz, coefficient_wl };

struct formula_line {
    std::string_view word;
    formula_code code;
    std::string_view pattern;
    // Where the pattern's numbers go, in order; two-number patterns leave the last unused.
    std::array<coefficient_index, 3> coefficients;
};

constexpr std::array<formula_line, 4> formula_lines = {{
    {"DAMAGE",
     formula_damage,
     "DAMAGE: ST * %d + SZ * %d",
     {coefficient_st, coefficient_sz, coefficient_st}},
    {"ENCUMBRANCE",
     formula_encumbrance,
     "ENCUMBRANCE: ST * %d + CN * %d",
     {coefficient_st, coefficient_cn, coefficient_st}},
    {"ENDURANCE",
     formula_endurance,
     "ENDURANCE: ST * %d + CN * %d + WL * %d",
     {coefficient_st, coefficient_cn, coefficient_wl}},
    {"CONSTITUTION",
     formula_constitution,
     "CONSTITUTION: CN * %d + SZ * %d + WL * %d",
     {coefficient_cn, coefficient_sz, coefficient_wl}},
}};

struct formulas_reader {
    // None until the first formula line: band lines before it are counted for nothing
    // and stored nowhere.
    formula* current = nullptr;
    int band_counter = 0;
};

bool read_formula_line(std::string_view line, formulas_reader& reader, game_table_set& tables) {
    for (const formula_line& rule : formula_lines) {
        if (!line_contains(line, rule.word))
            continue;
        reader.current = &tables.formulas[rule.code];
        reader.band_counter = 0;
        // A pattern has at most three numbers, so the scan gives at most three.
        std::vector<int> numbers = scan_pattern(line, rule.pattern).numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            reader.current->coefficients[rule.coefficients[i]] = numbers[i];
        return true;
    }
    return false;
}

void read_band_line(std::string_view line, formulas_reader& reader) {
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    ++reader.band_counter;
    if (reader.current == nullptr || reader.band_counter > band_count)
        return;
    formula_band& band = reader.current->bands[reader.band_counter - 1];
    std::vector<int> numbers = scan_pattern(line.substr(colon), ": %d - %d").numbers;
    if (numbers.size() >= 1)
        band.lo = numbers[0];
    if (numbers.size() >= 2)
        band.hi = numbers[1];
}

} // namespace

void read_formulas_file(std::istream& in, game_table_set& tables) {
    formulas_reader reader;
    std::string line;
    while (read_table_line(in, line)) {
        if (is_comment_line(line))
            continue;
        if (!read_formula_line(line, reader, tables))
            read_band_line(line, reader);
    }
}
