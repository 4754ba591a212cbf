// Loading the roster file into the roster: matching the criteria, and placing each
// record in order of arena number and then ID number.
//
// The order is the one the system has always had, defined by a walk along the list for
// each record read:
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
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "base/errors.h"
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
    int arena_number;
    int id_number;
    std::size_t place_in_file;
    roster_entries::iterator entry;
};

bool same_pair(const roster_entry& a, const roster_entry& b) {
    return a.arena == b.arena && a.id == b.id;
}

// Moves the entries of `read` to the end of the roster in the given order. The entries
// lie in memory in the order of the file, so each move reaches a far place; asking for
// the places a few moves ahead keeps a million-record load from waiting on memory.
void move_in_order(roster_entries& read, const std::vector<roster_entries::iterator>& order) {
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + 2 * ahead < order.size())
            __builtin_prefetch(&*order[i + 2 * ahead], 1);
        if (i + ahead < order.size()) {
            // The entry itself was asked for `ahead` moves ago; now its neighbours in
            // `read`, whose links the move rewrites.
            const roster_entries::iterator entry = order[i + ahead];
            if (entry != read.begin())
                __builtin_prefetch(&*std::prev(entry), 1);
            if (std::next(entry) != read.end())
                __builtin_prefetch(&*std::next(entry), 1);
        }
        roster.entries.splice(roster.entries.end(), read, order[i]);
    }
}

// Moves the records of `read` into the roster in the walk's order; returns how many were
// placed, and sets duplicates_found when one was dropped.
int place_records(roster_entries& read, std::vector<read_record>& records) {
    std::sort(records.begin(), records.end(), [](const read_record& a, const read_record& b) {
        if (a.arena_number != b.arena_number)
            return a.arena_number < b.arena_number;
        if (a.id_number != b.id_number)
            return a.id_number < b.id_number;
        return a.place_in_file < b.place_in_file;
    });
    // The kept records in roster order: each group's newest first.
    std::vector<roster_entries::iterator> order;
    order.reserve(records.size());
    for (auto group = records.begin(); group != records.end();) {
        auto group_end = std::find_if(group, records.end(), [&](const read_record& r) {
            return r.arena_number != group->arena_number || r.id_number != group->id_number;
        });
        const std::size_t group_start = order.size();
        for (auto record = group; record != group_end; ++record) {
            if (order.size() > group_start && same_pair(*order.back(), *record->entry))
                roster.duplicates_found = true;
            else
                order.push_back(record->entry);
        }
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(group_start), order.end());
        group = group_end;
    }
    move_in_order(read, order);
    return static_cast<int>(order.size());
}

} // namespace

bool entry_matches(const roster_entry& criteria, const roster_entry& entry) {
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

int load_roster(const roster_entry& criteria) {
    // The file is read whole, in one go, and parsed in place; nothing points into it
    // afterwards, so another program changing it changes nothing loaded.
    std::string bytes;
    if (!read_whole_file(roster_file_name, bytes)) {
        report_error(0, "Error 111 - Could not read tqd.dat");
        return 0;
    }
    roster_bytes file{bytes};
    clear_roster();
    roster.duplicates_found = false;
    int total = 0;
    // The matching records in the order of the file; place_records moves them over. Each
    // record is read into a spare node, which a record that does not match leaves free
    // for the next one.
    roster_entries read;
    roster_entries spare(1);
    std::vector<read_record> records;
    while (read_roster_record(file, spare.front())) {
        ++total;
        const roster_entry& entry = spare.front();
        if (!entry_matches(criteria, entry))
            continue;
        // A text that does not begin with a number counts as 0 (read_int).
        const int arena_number = read_int(entry.arena);
        const int id_number = read_int(entry.id);
        read.splice(read.end(), spare, spare.begin());
        records.push_back({arena_number, id_number, records.size(), std::prev(read.end())});
        spare.emplace_back();
    }
    roster.total_count = total;
    roster.found_count = place_records(read, records);
    return roster.found_count;
}
