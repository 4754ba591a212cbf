// The one set of game tables, filled by init_stat_link at start-up and read-only after
// it. Kept apart from init_stat_link, which reports what it cannot read, so the lookups
// and their tests need no window.
#include "tables/game_tables.h"

game_table_set game_tables;

void reset_game_tables() {
    game_tables = game_table_set{};
}
