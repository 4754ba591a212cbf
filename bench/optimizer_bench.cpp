// The optimizer's search, quick and step by step, and the overview text, over tables
// of small random figures like the game's own.
#include <benchmark/benchmark.h>

#include <random>

#include "optimizer/overview.h"
#include "optimizer/search.h"

namespace {

void fill_tables() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> entry(-1, 3);
    for (auto& table : game_tables.stat_skill_tables)
        for (auto& row : table)
            for (int& value : row)
                value = entry(random);
}

const stat_values base = {12, 11, 10, 13, 9, 8, 7};

void search_quick(benchmark::State& state) {
    fill_tables();
    for (auto _ : state)
        benchmark::DoNotOptimize(search_placements(base));
}
BENCHMARK(search_quick)->Unit(benchmark::kMicrosecond);

void search_plain(benchmark::State& state) {
    fill_tables();
    for (auto _ : state)
        benchmark::DoNotOptimize(search_placements_plain(base));
}
BENCHMARK(search_plain)->Unit(benchmark::kMicrosecond);

// Every placement ties (only SZ, which no placement changes, scores): the alternatives
// text fills to its limit.
void search_quick_all_tied(benchmark::State& state) {
    game_tables = game_table_set{};
    game_tables.stat_skill_tables[stat_sz][skill_def][base[stat_sz]] = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(search_placements(base));
}
BENCHMARK(search_quick_all_tied)->Unit(benchmark::kMicrosecond);

void overview(benchmark::State& state) {
    fill_tables();
    for (auto _ : state)
        benchmark::DoNotOptimize(overview_text({16, 11, 10, 19, 9, 12, 7}, {9, 4, 6, 13, 8, 11}));
}
BENCHMARK(overview)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
