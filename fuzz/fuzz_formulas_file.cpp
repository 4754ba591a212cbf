// read_formulas_file: the four formulas of formulas.dat.
//
// What must hold: only the formulas are written, and of each formula only the
// coefficients its pattern names (DAMAGE ST and SZ, ENCUMBRANCE ST and CN, ENDURANCE ST,
// CN and WL, CONSTITUTION CN, SZ and WL; coefficients are kept as ST, CN, SZ, WL).
#include "table_checks.h"

namespace {

// Per formula, whether each coefficient ST, CN, SZ, WL can be set.
constexpr bool named[4][4] = {
    {true, false, true, false}, // DAMAGE
    {true, true, false, false}, // ENCUMBRANCE
    {true, true, false, true},  // ENDURANCE
    {false, true, true, true},  // CONSTITUTION
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game_table_set tables = read_tables(data, size, read_formulas_file);
    for (int f = 0; f < 4; ++f)
        for (int c = 0; c < 4; ++c)
            fuzz_check(named[f][c] || tables.formulas[f].coefficients[c] == 0,
                       "a formula got a coefficient its pattern does not name");
    fuzz_check(only_own_tables_filled(tables, [](game_table_set& t) { t.formulas = {}; }),
               "formulas.dat filled a table of another file");
    return 0;
}
