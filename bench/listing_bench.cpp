// Figures for the listing and the export: the listing text of a loaded roster, a
// listing from the roster file to the shown window as the list button gives it, and
// the export of the listed entries. Sizes from ten thousand to a million warriors.
//
// With TQ_BENCH_ROSTER naming a roster file, the load benchmarks read that file instead
// of one made here (bench/compare_listing.sh times the same file with awk and sort).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/callbacks.h"
#include "roster/listing.h"
#include "roster/modes.h"
#include "roster/print_export.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"
#include "roster/roster_state.h"
#include "roster/warrior_window.h"

namespace {

const char* const styles[] = {"AB", "BA", "LU", "PL", "PR", "PS", "SL", "ST", "WS", "TP", "WOS"};
const char* const hands[] = {"Right", "Left", "Ambi", "right", ""};

roster_entry made_warrior(long i) {
    roster_entry entry;
    entry.name = "Warrior " + std::to_string(i * 7919 % 1000003);
    entry.arena = std::to_string(i * 31 % 97 + 1);
    entry.id = std::to_string(i * 104729 % 1000003);
    entry.size = i % 3 ? "Tall" : "";
    entry.team = "Team " + std::to_string(i % 50);
    entry.style = styles[i % 11];
    entry.handed = hands[i % 5];
    entry.weapon = "Scimitar";
    entry.armor = "Leather";
    entry.tactic = "Bash";
    entry.note = i % 4 ? "" : "Fast\n";
    return entry;
}

// The roster file for n warriors in a folder of its own, made once per size.
std::string roster_file_for(long n) {
    if (const char* given = std::getenv("TQ_BENCH_ROSTER"))
        return given;
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tq-listing-bench-" + std::to_string(n) + ".dat"))
                           .string();
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        write_version_line(out);
        for (long i = 0; i < n; ++i)
            write_record(out, made_warrior(i));
    }
    return path;
}

// Works in a folder whose tqd.dat is the roster file for n warriors.
void enter_roster_folder(long n) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tq-listing-bench-" + std::to_string(n));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(roster_file_for(n), folder / "tqd.dat",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(folder);
}

void load_all() {
    result_of<loaded_roster> loaded = load_roster(roster_entry{});
    if (!loaded)
        std::abort();
    set_roster(loaded.value());
}

void listing_text_of_loaded_roster(benchmark::State& state) {
    enter_roster_folder(state.range(0));
    load_all();
    for (auto _ : state) {
        std::string text = listing_text(roster);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * roster.found_count);
}

// From the list button's done_warrior to the listing window shown: the load, the text
// and the text field filled.
void listing_from_file_to_window(benchmark::State& state) {
    enter_roster_folder(state.range(0));
    ui_set_resource_file(TQ_BENCH_RESOURCE_FILE);
    for (auto _ : state) {
        roster_screen.warrior_mode = mode_list_criteria;
        open_warrior_window();
        done_warrior(nullptr, nullptr, EVENT_SELECT);
        state.PauseTiming();
        ui_remove_window(roster_screen.list_window);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * roster.found_count);
}

void export_of_loaded_roster(benchmark::State& state) {
    enter_roster_folder(state.range(0));
    load_all();
    for (auto _ : state)
        if (!write_export_file("export.dat", roster.entries))
            state.SkipWithError("export.dat could not be written");
    state.SetItemsProcessed(state.iterations() * roster.found_count);
}

} // namespace

BENCHMARK(listing_text_of_loaded_roster)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(listing_from_file_to_window)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(export_of_loaded_roster)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui_use_temporary_settings();
    ui_open_display(argc, argv);
    ui_set_callback_table(callback_table, callback_count);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
