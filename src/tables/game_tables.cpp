// FIXME: the table loaders are still to be written.
#include "tables/game_tables.h"

game_table_set game_tables;

void init_stat_link() {}
void reset_game_tables() { game_tables = game_table_set{}; }
