// read_quickness_file: the quickness grid of quicknes.dat.
//
// What must hold: only the grid is written, and in it only rows and columns 3 to 20.
#include "table_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game_table_set tables = read_tables(data, size, read_quickness_file);
    for (int row = 0; row < quickness_size; ++row)
        for (int column = 0; column < quickness_size; ++column)
            fuzz_check((row >= 3 && column >= 3) || tables.quickness_table[row][column] == 0,
                       "quicknes.dat filled a cell outside rows and columns 3 to 20");
    fuzz_check(only_own_tables_filled(tables, [](game_table_set& t) { t.quickness_table = {}; }),
               "quicknes.dat filled a table of another file");
    return 0;
}
