// Loading the roster file: matching the criteria, and placing each record in order of
// arena number and then ID number.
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
// another, so this is the walk's outcome exactly. The sort is a stable radix sort of the
// numbers (key_order.h), so the place in the file needs no comparing: a few passes over
// the records, whatever their number.
//
// The load is one pass over the file's bytes, read whole: each record's lines are found
// in place (roster_index.h), its texts matched, its numbers and its row in the listing
// counted; nothing is copied, but where a search keeps a small part of the file.
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

#include "base/text_io.h"
#include "roster/key_order.h"
#include "roster/roster_file.h"
#include "roster/roster_index.h"
#include "roster/roster_load.h"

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

// The arena number in the high half and the ID number in the low, each moved to an
// unsigned range, so one key orders by both.
std::uint64_t numbers_key(int arena_number, int id_number) {
    const auto unsigned_of = [](int number) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(number) ^ 0x80000000u);
    };
    return unsigned_of(arena_number) << 32 | unsigned_of(id_number);
}

// More records than a file of this size holds when they are of an ordinary length: the
// room is reserved ahead, and what is never used is never touched, so it takes no memory.
std::size_t records_expected(std::size_t file_size) {
    return file_size / 32 + 16;
}

bool same_warrior(const roster_store& store, std::uint32_t a, std::uint32_t b) {
    return store.text(a, roster_store::at_arena) == store.text(b, roster_store::at_arena) &&
           store.text(a, roster_store::at_id) == store.text(b, roster_store::at_id);
}

struct placed_records {
    std::vector<std::uint32_t> order;
    bool duplicates_found = false;
    std::uint64_t dropped_bytes = 0; // the bytes of the records dropped
};

// The walk's order of the records sorted by their numbers: each group of equal numbers
// newest first, a record dropped when it repeats the texts of the one kept before it in
// its group. A dropped record is counted out of the tally again, when there is one.
placed_records place_in_groups(const roster_store& store, const std::vector<keyed_record>& sorted,
                               listing_tally* tally) {
    placed_records placed;
    placed.order.reserve(sorted.size());
    for (std::size_t group = 0; group < sorted.size();) {
        std::size_t group_end = group + 1;
        while (group_end < sorted.size() && sorted[group_end].key() == sorted[group].key())
            ++group_end;
        const std::size_t first = placed.order.size();
        std::uint32_t last_kept = sorted[group].record;
        placed.order.push_back(last_kept);
        for (std::size_t at = group + 1; at < group_end; ++at) {
            const std::uint32_t record = sorted[at].record;
            if (same_warrior(store, last_kept, record)) {
                placed.duplicates_found = true;
                if (tally != nullptr)
                    tally->remove(store.entry(record));
                const auto [begin, end] = store.bytes_of(record);
                placed.dropped_bytes += end - begin;
            } else {
                placed.order.push_back(record);
                last_kept = record;
            }
        }
        std::reverse(placed.order.begin() + static_cast<std::ptrdiff_t>(first), placed.order.end());
        group = group_end;
    }
    return placed;
}

// A search that keeps a small part of the file keeps only those records' bytes, so it
// does not hold a large file's room for a few warriors. A listing of the whole file
// copies nothing.
std::shared_ptr<const roster_store> kept_alone(std::shared_ptr<roster_store> read,
                                               std::uint64_t kept_bytes) {
    if (kept_bytes * 2 >= read->bytes.size)
        return read;
    return read->entries_alone();
}

// The widths of the rows counted anew, when the widest rows were all dropped.
void recount_widths(const roster_entries& entries, listing_tally& tally) {
    listing_tally widths;
    for (const roster_entry_view entry : entries)
        widths.add(entry);
    tally.widest_row = widths.widest_row;
    tally.rows_at_widest = widths.rows_at_widest;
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

result_of<loaded_roster> load_roster(const roster_entry& criteria,
                                     listing_tally_wanted tally_wanted) {
    // Only a regular file is read: a pipe would block the program, a folder is none. It
    // is read whole, in one go, and never mapped: a file cut short by another program
    // would end this one, and pages not yet read would show another program's writes.
    auto read = std::make_shared<roster_store>();
    if (!read_roster_bytes(roster_file_name, read->bytes))
        return failure{0, "Error 111 - Could not read tqd.dat",
                       failure_detail(roster_file_name, errno)};
    const std::size_t expected = records_expected(read->bytes.size);
    read->records.reserve(expected);
    std::vector<keyed_record> keyed;
    keyed.reserve(expected);
    std::optional<listing_tally> tally;
    if (tally_wanted == listing_tally_wanted::counted)
        tally.emplace();
    int total = 0;
    std::uint64_t matched_bytes = 0;
    bool in_order = true;
    record_scan scan(read->bytes);
    roster_store::record_places places;
    while (scan.next(places)) {
        ++total;
        const roster_entry_view entry = texts_of_record(read->bytes.room(), places);
        if (!entry_matches(criteria, entry))
            continue;
        // A text that does not begin with a number counts as 0 (read_int).
        const std::uint64_t key = numbers_key(read_int(entry.arena), read_int(entry.id));
        in_order = in_order && (keyed.empty() || keyed.back().key() <= key);
        keyed.push_back(keyed_record::of(key, read->add_read(places)));
        if (tally)
            tally->add(entry);
        matched_bytes += places.back() - places.front();
    }
    // A purged file, and one only added to in order since, is in the roster's order.
    if (!in_order)
        sort_by_key(keyed);
    placed_records placed = place_in_groups(*read, keyed, tally ? &*tally : nullptr);
    keyed = {};
    read->order = std::move(placed.order);
    loaded_roster loaded;
    loaded.entries =
        roster_entries(kept_alone(std::move(read), matched_bytes - placed.dropped_bytes));
    if (tally && tally->rows > 0 && tally->rows_at_widest == 0)
        recount_widths(loaded.entries, *tally);
    loaded.duplicates_found = placed.duplicates_found;
    loaded.found_count = static_cast<int>(loaded.entries.size());
    loaded.total_count = total;
    loaded.tally = tally;
    return loaded;
}
