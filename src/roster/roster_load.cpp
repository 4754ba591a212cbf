// Loading the roster file into the roster: matching the criteria, and placing each
// record in order of arena number and then ID number.
//
// The order is the one players know from every listing and export, defined by a walk
// along the list for each record read:
//   1. walk past every entry whose arena number is less than the record's;
//   2. walk on past every entry of the same arena number whose ID number is less;
//   3. if the entry reached has the same arena and id texts as the record, the record is
//      a duplicate and is dropped; otherwise it is inserted before that entry.
// Among entries with equal (arena number, ID number) a later record therefore goes
// before the earlier ones, and the duplicate test looks only at the first entry of that
// group, which is the record of that pair kept last. So "3"/"17", "03"/"17", "3"/"17"
// keeps all three, in the order of the last, the second, the first.
//
// The walk is quadratic. The same result comes from sorting the matching records by
// (arena number, ID number, place in the file); within each group, a record is dropped
// when it has the same texts as the record of that group kept just before it, and the
// kept records of the group go into the roster newest first. Groups do not affect one
// another, so this is the walk's outcome exactly, in n log n.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "base/platform_files.h"
#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"

namespace {

// The criterion matches any text that begins with its part before the first "*".
bool matches_with_star(std::string_view criterion, std::string_view text) {
    if (criterion.empty())
        return true;
    std::size_t star = criterion.find('*');
    if (star == std::string_view::npos)
        return criterion == text;
    return text.starts_with(criterion.substr(0, star));
}

// "*" is an ordinary character in these fields.
bool matches_whole(std::string_view criterion, std::string_view text) {
    return criterion.empty() || criterion == text;
}

struct read_record {
    // The arena number in the high half and the ID number in the low, each moved to an
    // unsigned range, so one comparison orders by both.
    std::uint64_t numbers;
    std::uint32_t place_in_file; // the record's entry in the store being read
};

std::uint64_t numbers_key(int arena_number, int id_number) {
    const auto unsigned_of = [](int number) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(number) ^ 0x80000000u);
    };
    return unsigned_of(arena_number) << 32 | unsigned_of(id_number);
}

// Puts the records read into the walk's order; returns the store's entries in that
// order, and sets duplicates_found when one was dropped.
std::vector<roster_store::packed_entry> place_records(const roster_store& read,
                                                      std::vector<read_record>& records) {
    std::sort(records.begin(), records.end(), [](const read_record& a, const read_record& b) {
        if (a.numbers != b.numbers)
            return a.numbers < b.numbers;
        return a.place_in_file < b.place_in_file;
    });
    // The kept records in roster order: each group's newest first.
    std::vector<roster_store::packed_entry> order;
    order.reserve(records.size());
    for (auto group = records.begin(); group != records.end();) {
        auto group_end = std::find_if(group, records.end(), [&](const read_record& r) {
            return r.numbers != group->numbers;
        });
        const std::size_t group_start = order.size();
        std::size_t last_kept = 0;
        for (auto record = group; record != group_end; ++record) {
            // The records are taken in the roster's order, the entries lie in the file's:
            // asking for an entry a few records ahead keeps a large load from waiting on
            // memory at every one.
            if (records.end() - record > 8)
                __builtin_prefetch(&read.entries[record[8].place_in_file]);
            const std::size_t at = record->place_in_file;
            if (order.size() > group_start &&
                read.text(last_kept, roster_store::at_arena) ==
                    read.text(at, roster_store::at_arena) &&
                read.text(last_kept, roster_store::at_id) == read.text(at, roster_store::at_id)) {
                roster.duplicates_found = true;
            } else {
                order.push_back(read.entries[at]);
                last_kept = at;
            }
        }
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(group_start), order.end());
        group = group_end;
    }
    return order;
}

} // namespace

bool entry_matches(const roster_entry_view& criteria, const roster_entry_view& entry) {
    return matches_with_star(criteria.name, entry.name) &&
           matches_with_star(criteria.arena, entry.arena) &&
           matches_with_star(criteria.id, entry.id) &&
           matches_with_star(criteria.team, entry.team) &&
           matches_whole(criteria.size, entry.size) && matches_whole(criteria.style, entry.style) &&
           matches_whole(criteria.handed, entry.handed) &&
           matches_whole(criteria.weapon, entry.weapon) &&
           matches_whole(criteria.armor, entry.armor) &&
           matches_whole(criteria.tactic, entry.tactic) && matches_whole(criteria.note, entry.note);
}

result_of<int> load_roster(const roster_entry& criteria) {
    // Only a regular file is read: a pipe would block the program, a folder is none. It
    // is read whole, in one go, and parsed in place; nothing points into the file
    // afterwards, so another program changing it changes nothing loaded.
    errno = 0;
    std::string bytes;
    const file_kind kind = kind_of_file(roster_file_name);
    int error_number = kind == file_kind::folder ? EISDIR : kind == file_kind::other ? EINVAL : 0;
    bool was_read = false;
    if (kind == file_kind::regular || kind == file_kind::missing) {
        was_read = read_whole_file(roster_file_name, bytes);
        error_number = errno;
    }
    if (!was_read)
        return failure{0, "Error 111 - Could not read tqd.dat",
                       failure_detail(roster_file_name, error_number)};
    clear_roster();
    roster.duplicates_found = false;
    int total = 0;
    // The file's bytes become the store's: the texts of each matching record are moved
    // down in place to follow those of the one before, so the roster takes no more room
    // than the file; the order in the roster is found afterwards.
    auto read = std::make_shared<roster_store>();
    read->bytes = std::move(bytes);
    roster_bytes file{read->bytes};
    std::size_t written = 0;
    std::vector<read_record> records;
    roster_entry_view entry;
    std::string note;
    while (read_roster_record(file, entry, note)) {
        ++total;
        if (!entry_matches(criteria, entry))
            continue;
        // A text that does not begin with a number counts as 0 (read_int).
        records.push_back({numbers_key(read_int(entry.arena), read_int(entry.id)),
                           static_cast<std::uint32_t>(read->entries.size())});
        read->add_at(entry, written);
    }
    read->bytes.resize(written);
    // The room the line ends and the records left out took is given back (a search that
    // keeps a few records does not keep the whole file's room).
    if (written < read->bytes.capacity() - read->bytes.capacity() / 8)
        read->bytes.shrink_to_fit();
    read->entries = place_records(*read, records);
    roster.total_count = total;
    roster.found_count = static_cast<int>(read->entries.size());
    roster.entries = roster_entries(std::move(read));
    return roster.found_count;
}
