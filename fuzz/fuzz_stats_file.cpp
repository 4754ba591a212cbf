// read_stats_file: the stat-skill modifiers of stats.dat.
//
// What must hold: only the six stat tables and the scratch table are written; there is
// no table for CN, so its entry stays zero whatever the file says.
#include "table_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game_table_set tables = read_tables(data, size, read_stats_file);
    fuzz_check(tables.stat_skill_tables[stat_cn] == stat_skill_table{},
               "stats.dat filled the CN table");
    fuzz_check(only_own_tables_filled(tables,
                                      [](game_table_set& t) {
                                          t.stat_skill_tables = {};
                                          t.scratch_table = {};
                                      }),
               "stats.dat filled a table of another file");
    return 0;
}
