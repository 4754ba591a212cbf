// The roster file at the sizes a player's roster reaches: loading all of it, loading with
// a name prefix, purging and deleting one warrior (each keeping the old roster for undo),
// a warrior's sightings, an import and an undo, on generated rosters of 10,000, 100,000
// and 1,000,000 records; and, as the floor they are measured against, reading the same
// file's lines once.
//
// It runs in a temporary folder of its own, which it removes at the end. Every purge and
// delete starts from the generated file; the copy is made outside the timed part.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_import.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"
#include "roster/roster_undo.h"
#include "roster/sightings.h"

namespace {

constexpr std::array<const char*, 12> first_names = {
    "Karn", "Vosk", "Mira", "Tull", "Bryn", "Odo", "Sela", "Garth", "Ilsa", "Rook", "Wend", "Zora"};
constexpr std::array<const char*, 6> teams = {"",          "Red Hand", "The Fens", "Iron Wolves",
                                              "Blue Moon", ""};
constexpr std::array<const char*, 11> styles = {"AB", "BA", "LU", "PL",  "PR", "PS",
                                                "SL", "ST", "WS", "WOS", "TP"};
constexpr std::array<const char*, 4> hands = {"Right", "Left", "Ambi", ""};
constexpr std::array<const char*, 6> weapons = {"Broadsword", "Epee",       "Morningstar",
                                                "Scimitar",   "War hammer", "Short spear"};
constexpr std::array<const char*, 4> armors = {"Leather", "Scale", "Plate", "Chain"};
constexpr std::array<const char*, 5> tactics = {"", "Bash", "Lunge", "Slash", "Decisiveness"};
constexpr std::array<const char*, 4> notes = {"", "Fast.\n", "Beware his left.\nTires late.\n",
                                              "Strong riposte.\n"};

template <typename list> const char* pick(std::mt19937& random, const list& from) {
    return from[random() % from.size()];
}

// A valid roster of `count` records in the order a player adds them: arenas 1 to 60,
// mostly distinct IDs, and about one record in fifty repeating an earlier warrior's arena
// and ID (a later sighting), so the load and the purge meet duplicates.
std::string generate_roster(int count) {
    const std::string path = "generated-" + std::to_string(count) + ".dat";
    std::ofstream out(path, std::ios::binary);
    write_version_line(out);
    std::mt19937 random(static_cast<unsigned>(count));
    std::vector<std::pair<std::string, std::string>> seen;
    seen.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        roster_entry entry;
        if (!seen.empty() && random() % 50 == 0) {
            std::tie(entry.arena, entry.id) = seen[random() % seen.size()];
        } else {
            entry.arena = std::to_string(1 + random() % 60);
            entry.id = std::to_string(1 + random() % (static_cast<unsigned>(count) * 4));
            seen.emplace_back(entry.arena, entry.id);
        }
        entry.name = std::string(pick(random, first_names)) + " " + pick(random, first_names) +
                     " " + std::to_string(i);
        entry.size = random() % 3 ? "Tall" : "";
        entry.team = pick(random, teams);
        entry.style = pick(random, styles);
        entry.handed = pick(random, hands);
        entry.weapon = pick(random, weapons);
        entry.armor = pick(random, armors);
        entry.tactic = pick(random, tactics);
        entry.note = pick(random, notes);
        write_record(out, entry);
    }
    return path;
}

const std::string& generated_roster(int count) {
    static std::map<int, std::string> generated;
    auto found = generated.find(count);
    if (found == generated.end())
        found = generated.emplace(count, generate_roster(count)).first;
    return found->second;
}

// Puts a fresh copy of the generated roster in place as tqd.dat.
void use_roster(int count) {
    std::filesystem::copy_file(generated_roster(count), roster_file_name,
                               std::filesystem::copy_options::overwrite_existing);
}

void set_records_per_second(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void read_lines_once(benchmark::State& state) {
    use_roster(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(roster_file_name, std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        while (read_line(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    set_records_per_second(state);
}

// The floor of a load: the file's bytes read once, whole, as load_roster reads them.
void read_bytes_once(benchmark::State& state) {
    use_roster(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string bytes;
        benchmark::DoNotOptimize(read_whole_file(roster_file_name, bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    set_records_per_second(state);
}

void load(benchmark::State& state, const roster_entry& criteria) {
    use_roster(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        result_of<loaded_roster> loaded = load_roster(criteria);
        benchmark::DoNotOptimize(loaded);
        // The roster is let go inside the timed part, as a load's replacing the last one is.
    }
    set_records_per_second(state);
}

void load_everything(benchmark::State& state) {
    load(state, roster_entry{});
}

void load_name_prefix(benchmark::State& state) {
    // About one name in 144 begins so.
    const roster_entry criteria{"Karn V*", "", "", "", "", "", "", "", "", "", ""};
    load(state, criteria);
}

void purge(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        use_roster(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        if (!purge_roster())
            state.SkipWithError("tqd.dat could not be rewritten");
    }
    set_records_per_second(state);
}

void delete_one_warrior(benchmark::State& state) {
    // Arena 30, ID 17: every record of that pair goes, and the rest is written back.
    const roster_entry warrior{"", "30", "17", "", "", "", "", "", "", "", ""};
    for (auto _ : state) {
        state.PauseTiming();
        use_roster(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        if (!delete_from_file(warrior))
            state.SkipWithError("tqd.dat could not be rewritten");
    }
    set_records_per_second(state);
}

// The sightings of one warrior: one pass over the file, his records copied out.
void sightings_of_one_warrior(benchmark::State& state) {
    use_roster(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        result_of<std::vector<roster_entry>> read = read_sightings("30", "17");
        benchmark::DoNotOptimize(read);
    }
    set_records_per_second(state);
}

// Importing a friend's roster of 10,000 records, nearly all of them new, into the roster:
// both files read and scanned, the roster kept for undo, the whole roster rewritten.
void import_ten_thousand(benchmark::State& state) {
    std::filesystem::copy_file(generated_roster(10'000), "friend.dat",
                               std::filesystem::copy_options::overwrite_existing);
    for (auto _ : state) {
        state.PauseTiming();
        use_roster(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        if (!import_roster("friend.dat"))
            state.SkipWithError("tqd.dat could not be rewritten");
    }
    set_records_per_second(state);
}

// Working out the import of a copy of the roster itself, where every record is found in
// the roster and compared field by field: the most an import's counting can cost.
void plan_import_of_a_copy(benchmark::State& state) {
    use_roster(static_cast<int>(state.range(0)));
    std::filesystem::copy_file(generated_roster(static_cast<int>(state.range(0))), "copy.dat",
                               std::filesystem::copy_options::overwrite_existing);
    for (auto _ : state) {
        result_of<import_counts> planned = plan_import("copy.dat");
        if (!planned || planned.value().added() != 0)
            state.SkipWithError("the copy was not found in the roster");
    }
    set_records_per_second(state);
}

// Undoing a purge: both files read whole and compared, the old roster written back.
void undo_a_purge(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        use_roster(static_cast<int>(state.range(0)));
        if (!purge_roster())
            state.SkipWithError("tqd.dat could not be rewritten");
        state.ResumeTiming();
        if (!undo_roster_change(added_records::dropped))
            state.SkipWithError("the purge could not be undone");
    }
    set_records_per_second(state);
}

void roster_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
    benchmark->UseRealTime();
}

BENCHMARK(read_bytes_once)->Apply(roster_sizes);
BENCHMARK(read_lines_once)->Apply(roster_sizes);
BENCHMARK(load_everything)->Apply(roster_sizes);
BENCHMARK(load_name_prefix)->Apply(roster_sizes);
BENCHMARK(purge)->Apply(roster_sizes);
BENCHMARK(delete_one_warrior)->Apply(roster_sizes);
BENCHMARK(sightings_of_one_warrior)->Apply(roster_sizes);
BENCHMARK(import_ten_thousand)->Apply(roster_sizes);
BENCHMARK(plan_import_of_a_copy)->Apply(roster_sizes);
BENCHMARK(undo_a_purge)->Apply(roster_sizes);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::filesystem::path origin = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tq-bench-roster-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    init_link();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::current_path(origin);
    std::filesystem::remove_all(folder);
    return 0;
}
