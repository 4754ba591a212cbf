// Working out an import from the two files' records, and writing it.
//
// Both files are read whole and scanned once. Records are known by hashes: of their
// arena and ID texts, to tell a new warrior from a new sighting, and of all eleven texts,
// to find a record already there. Both files' keys are sorted (a radix sort, a few
// passes) and walked together, so a million records are matched without a look into
// memory at random for each; a record found by its hash is compared text by text before
// it is left out, so no record is ever dropped for a hash alone.
#include "roster/roster_import.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/key_order.h"
#include "roster/roster_file.h"
#include "roster/roster_index.h"
#include "roster/roster_record.h"
#include "roster/roster_undo.h"

namespace fs = std::filesystem;

namespace {

const folder_writer roster_importer = {
    .cannot_write = "Error 105 - could not write tqd.dat; the roster file is unchanged",
    .consequence = "nothing was imported",
    .in_use = roster_in_use_message,
};

constexpr std::string_view not_imported = " Nothing was imported.";

std::uint64_t mixed(std::uint64_t h, std::string_view text) {
    h ^= std::hash<std::string_view>{}(text) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t warrior_key(const roster_entry_view& entry) {
    return mixed(mixed(0, entry.arena), entry.id);
}

std::uint64_t record_key(const roster_entry_view& entry) {
    std::uint64_t h = 0;
    for (std::string_view text :
         {entry.name, entry.arena, entry.id, entry.size, entry.team, entry.style, entry.handed,
          entry.weapon, entry.armor, entry.tactic, entry.note})
        h = mixed(h, text);
    return h;
}

// The records of one file, read whole, their texts where they lie.
struct read_file_records {
    std::shared_ptr<roster_store> store = std::make_shared<roster_store>();
    std::vector<bool> whole; // per record: ended by its end line
    // The lines of the last record when the end of the file cuts it short, else 0.
    std::size_t cut_lines = 0;
    std::uint32_t count() const { return static_cast<std::uint32_t>(store->records.size()); }
};

void scan_records(read_file_records& file) {
    record_scan scan(file.store->bytes);
    roster_store::record_places places;
    while (scan.next(places)) {
        file.store->add_read(places);
        file.whole.push_back(scan.whole());
    }
    if (!file.whole.empty() && !file.whole.back())
        file.cut_lines = scan.lines();
}

// Both keys of every record of a store, each list sorted by key, records of equal keys
// in file order; found in one walk along the store in file order.
struct sorted_keys {
    std::vector<keyed_record> records;
    std::vector<keyed_record> warriors;

    explicit sorted_keys(const roster_store& store) {
        const auto count = static_cast<std::uint32_t>(store.records.size());
        records.reserve(count);
        warriors.reserve(count);
        for (std::uint32_t record = 0; record < count; ++record) {
            const roster_entry_view entry = store.entry(record);
            records.push_back(keyed_record::of(record_key(entry), record));
            warriors.push_back(keyed_record::of(warrior_key(entry), record));
        }
        sort_by_key(records);
        sort_by_key(warriors);
    }
};

// Calls `each(first, last, found, found_end)` for every run of the other file's sorted
// keys that share one key, with the run of the roster's sorted keys that has it (empty
// when none): one walk along both, in the order of the keys.
template <typename visit>
void walk_together(const std::vector<keyed_record>& other, const std::vector<keyed_record>& roster,
                   visit each) {
    auto in_roster = roster.begin();
    for (auto first = other.begin(); first != other.end();) {
        const std::uint64_t key = first->key();
        auto last = first;
        while (last != other.end() && last->key() == key)
            ++last;
        while (in_roster != roster.end() && in_roster->key() < key)
            ++in_roster;
        auto found_end = in_roster;
        while (found_end != roster.end() && found_end->key() == key)
            ++found_end;
        each(first, last, in_roster, found_end);
        first = last;
    }
}

// What is known of each record of the other file before they are taken in file order.
struct record_standing {
    std::vector<bool> readable;         // whole, named, and written back as read
    std::vector<bool> already;          // equal to a roster record, or to a readable one before it
    std::vector<std::uint32_t> warrior; // its warrior's group among the other file's records
    std::vector<bool> known_warrior;    // per group: the roster holds that arena and ID
};

// A record of the other file and one of equal key, of the roster or of the other file
// before it, to be compared text by text.
struct candidate {
    std::uint32_t record;
    std::uint32_t match;
    bool in_roster;
};

record_standing stand_records(const read_file_records& other, const roster_store& roster) {
    const roster_store& store = *other.store;
    const std::uint32_t count = other.count();
    record_standing standing;
    standing.readable.resize(count);
    standing.already.resize(count);
    standing.warrior.resize(count);
    for (std::uint32_t record = 0; record < count; ++record) {
        const roster_entry_view entry = store.entry(record);
        standing.readable[record] =
            other.whole[record] && !entry.name.empty() && !record_refusal(entry);
    }
    const sorted_keys other_keys(store);
    const sorted_keys roster_keys(roster);
    // Equal records have equal keys. The pairs of equal keys are compared text by text in
    // the other file's order, so that its records are read in the order they lie. Records
    // of one key are one record repeated but for a hash that two texts share (once in
    // billions of billions): each is compared with the record before it of that key in
    // its own file, and with the first few of the roster, so that a file of one record
    // repeated a million times is no million squared comparisons.
    constexpr std::ptrdiff_t compared_in_roster = 4;
    std::vector<candidate> candidates;
    walk_together(other_keys.records, roster_keys.records,
                  [&](auto first, auto last, auto found, auto found_end) {
                      found_end = found + std::min(found_end - found, compared_in_roster);
                      for (auto at = first; at != last; ++at) {
                          for (auto in = found; in != found_end; ++in)
                              candidates.push_back({at->record, in->record, true});
                          if (at != first)
                              candidates.push_back({at->record, (at - 1)->record, false});
                      }
                  });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const candidate& a, const candidate& b) { return a.record < b.record; });
    for (const candidate& pair : candidates) {
        if (standing.already[pair.record])
            continue;
        const roster_entry_view entry = store.entry(pair.record);
        // The record before it is added, or is in the roster itself.
        const bool match_counts =
            pair.in_roster || standing.readable[pair.match] || standing.already[pair.match];
        standing.already[pair.record] =
            match_counts &&
            (pair.in_roster ? roster.entry(pair.match) : store.entry(pair.match)) == entry;
    }
    // A warrior by the key of his arena and ID alone: two whose keys were equal would only
    // count a new warrior as a new sighting.
    walk_together(other_keys.warriors, roster_keys.warriors,
                  [&](auto first, auto last, auto found, auto found_end) {
                      const auto group = static_cast<std::uint32_t>(standing.known_warrior.size());
                      standing.known_warrior.push_back(found != found_end);
                      for (auto at = first; at != last; ++at)
                          standing.warrior[at->record] = group;
                  });
    return standing;
}

// What the import does: its counts, and the other file's records to add, in its order.
struct import_plan {
    import_counts counts;
    read_file_records other;
    long long roster_records = 0;
    std::size_t roster_cut_lines = 0; // the roster's last record, when it is cut short
    std::vector<std::uint32_t> to_add;
};

// Where a path really leads, for comparing it with the game folder's own files.
fs::path where_it_is(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    fs::path place = fs::weakly_canonical(absolute, error);
    return error ? absolute : place;
}

// Whether `path` is the game folder's file `own`: by where it really leads, by letter
// case alone in the game folder (file systems that ignore it are common), or as another
// name of the same file (a hard link).
bool is_own_file(const std::string& path, std::string_view own) {
    const fs::path target = where_it_is(path);
    const std::string own_name(own);
    if (target == where_it_is(own_name))
        return true;
    if (target.parent_path() == where_it_is(".") &&
        equals_ignoring_case(target.filename().string(), own))
        return true;
    std::error_code ignored;
    return fs::equivalent(path, own_name, ignored);
}

std::optional<failure> refused_source(const std::string& path) {
    if (path.empty())
        return failure{0, "Give the name of the roster file to import." + std::string(not_imported),
                       "no file name was given"};
    if (is_own_file(path, roster_file_name))
        return failure{0,
                       std::string(roster_file_name) +
                           " is the roster itself: import another player's roster file." +
                           std::string(not_imported),
                       path + ": the roster file"};
    if (is_own_file(path, roster_undo_name))
        return failure{0,
                       std::string(roster_undo_name) +
                           " is the roster kept to undo the last change: Undo last roster "
                           "change puts it back." +
                           std::string(not_imported),
                       path + ": the kept copy"};
    return std::nullopt;
}

failure not_a_roster(const std::string& path, std::string_view why) {
    return {0,
            path + " is not a roster file: " + std::string(why) + "." + std::string(not_imported),
            path + ": " + std::string(why)};
}

result_of<import_plan> work_out(const std::string& path) {
    if (std::optional<failure> refused = refused_source(path))
        return *refused;
    import_plan plan;
    if (!read_roster_bytes(path, plan.other.store->bytes))
        return failure{0, "Could not read " + path + "." + std::string(not_imported),
                       failure_detail(path, errno)};
    const byte_buffer& other_bytes = plan.other.store->bytes;
    if (std::memchr(other_bytes.data.get(), 0, other_bytes.size) != nullptr)
        return not_a_roster(path, "it is not text");
    read_file_records roster;
    // A missing roster is an empty one: the import makes it.
    if (!read_roster_bytes(roster_file_name, roster.store->bytes) && errno != ENOENT)
        return failure{0, "Error 111 - Could not read tqd.dat",
                       failure_detail(roster_file_name, errno)};
    scan_records(roster);
    scan_records(plan.other);
    plan.roster_records = roster.count();
    plan.roster_cut_lines = roster.cut_lines;
    const record_standing standing = stand_records(plan.other, *roster.store);
    // Taken in file order: the first record added of a warrior the roster lacks is a new
    // warrior, the others of him new sightings.
    std::vector<bool> warrior_added(standing.known_warrior.size());
    import_counts& counts = plan.counts;
    for (std::uint32_t record = 0; record < plan.other.count(); ++record) {
        ++counts.records;
        if (!standing.readable[record]) {
            ++counts.unreadable;
            continue;
        }
        if (standing.already[record]) {
            ++counts.already_in;
            continue;
        }
        const std::uint32_t warrior = standing.warrior[record];
        if (standing.known_warrior[warrior] || warrior_added[warrior])
            ++counts.new_sightings;
        else
            ++counts.new_warriors;
        warrior_added[warrior] = true;
        plan.to_add.push_back(record);
    }
    if (counts.records == counts.unreadable)
        return not_a_roster(path, "it holds no warrior record that the roster can read");
    return plan;
}

} // namespace

result_of<import_counts> plan_import(const std::string& path) {
    result_of<import_plan> plan = work_out(path);
    if (!plan)
        return plan.error();
    return plan.value().counts;
}

result_of<import_counts> import_roster(const std::string& path) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(roster_importer);
    result_of<import_plan> worked_out = work_out(path);
    if (!worked_out)
        return worked_out.error();
    const import_plan& plan = worked_out.value();
    if (plan.counts.added() == 0)
        return plan.counts;
    std::vector<roster_entry_view> records;
    records.reserve(plan.to_add.size());
    for (std::uint32_t record : plan.to_add)
        records.push_back(plan.other.store->entry(record));
    result written =
        rewrite_roster_keeping_undo(roster_importer, [&](std::ostream& out, roster_change& change) {
            change.what = "the import of " + path;
            change.records_before = plan.roster_records;
            change.records_after = plan.roster_records + plan.counts.added();
            // The roster's own bytes stay as they are, the new records after them.
            std::string last_line;
            if (!copy_roster_file(out, &last_line))
                return false;
            std::string added;
            append_records_after(added, last_line, records, plan.roster_cut_lines);
            out.write(added.data(), static_cast<std::streamsize>(added.size()));
            return static_cast<bool>(out);
        });
    if (!written)
        return written.error();
    return plan.counts;
}
