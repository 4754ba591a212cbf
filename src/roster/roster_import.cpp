// Working out an import from the two files' records, and writing it.
//
// Both files are read whole and scanned once. The roster's records are known by hashes:
// of their arena and ID texts, to tell a new warrior from a new sighting, and of all
// eleven texts, to find a record already there; a record found by its hash is compared
// text by text before it is left out, so no record is ever dropped for a hash alone.
#include "roster/roster_import.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/game_folder.h"
#include "base/text_io.h"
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
    std::uint32_t count() const { return static_cast<std::uint32_t>(store->records.size()); }
};

void scan_records(read_file_records& file) {
    record_scan scan(file.store->bytes);
    roster_store::record_places places;
    while (scan.next(places)) {
        file.store->add_read(places);
        file.whole.push_back(scan.whole());
    }
}

// The roster's records by their keys: sorted, to be looked up by halving.
struct roster_keys {
    std::vector<std::uint64_t> warriors;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> records;

    explicit roster_keys(const roster_store& store) {
        const auto count = static_cast<std::uint32_t>(store.records.size());
        warriors.reserve(count);
        records.reserve(count);
        for (std::uint32_t record = 0; record < count; ++record) {
            const roster_entry_view entry = store.entry(record);
            warriors.push_back(warrior_key(entry));
            records.emplace_back(record_key(entry), record);
        }
        std::sort(warriors.begin(), warriors.end());
        std::sort(records.begin(), records.end());
    }
    bool has_warrior(std::uint64_t key) const {
        return std::binary_search(warriors.begin(), warriors.end(), key);
    }
    // Whether a record of the store equals the entry in every text.
    bool has_record(std::uint64_t key, const roster_store& store,
                    const roster_entry_view& entry) const {
        auto at = std::lower_bound(records.begin(), records.end(),
                                   std::pair<std::uint64_t, std::uint32_t>{key, 0});
        for (; at != records.end() && at->first == key; ++at)
            if (store.entry(at->second) == entry)
                return true;
        return false;
    }
};

// What the import does: its counts, and the other file's records to add, in its order.
struct import_plan {
    import_counts counts;
    read_file_records other;
    long long roster_records = 0;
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
    const roster_keys keys(*roster.store);
    // What this import adds before each record, for the repeats within the file.
    std::unordered_set<std::uint64_t> warriors_added;
    std::unordered_multimap<std::uint64_t, std::uint32_t> records_added;
    import_counts& counts = plan.counts;
    const roster_store& other = *plan.other.store;
    for (std::uint32_t record = 0; record < plan.other.count(); ++record) {
        ++counts.records;
        const roster_entry_view entry = other.entry(record);
        if (!plan.other.whole[record] || entry.name.empty() || record_refusal(entry)) {
            ++counts.unreadable;
            continue;
        }
        const std::uint64_t key = record_key(entry);
        const auto [first, last] = records_added.equal_range(key);
        const bool repeated = std::any_of(
            first, last, [&](const auto& added) { return other.entry(added.second) == entry; });
        if (repeated || keys.has_record(key, *roster.store, entry)) {
            ++counts.already_in;
            continue;
        }
        const std::uint64_t warrior = warrior_key(entry);
        if (keys.has_warrior(warrior) || warriors_added.count(warrior) != 0)
            ++counts.new_sightings;
        else
            ++counts.new_warriors;
        warriors_added.insert(warrior);
        records_added.emplace(key, record);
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
            append_records_after(added, last_line, records);
            out.write(added.data(), static_cast<std::streamsize>(added.size()));
            return static_cast<bool>(out);
        });
    if (!written)
        return written.error();
    return plan.counts;
}
