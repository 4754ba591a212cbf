// read_style_skill_file: the style skill triples of stylesk.dat.
//
// What must hold: only the triples are written, and row 10, which belongs to no style,
// stays zero so that a lookup with an unknown style adds nothing.
#include "table_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game_table_set tables = read_tables(data, size, read_style_skill_file);
    fuzz_check(tables.style_skill_table[10] == std::array<style_skill, skill_count>{},
               "stylesk.dat filled the row of no style");
    fuzz_check(only_own_tables_filled(tables, [](game_table_set& t) { t.style_skill_table = {}; }),
               "stylesk.dat filled a table of another file");
    return 0;
}
