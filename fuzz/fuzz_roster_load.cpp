// load_roster with criteria over a roster file. The input is the eleven criteria, in the
// record's order and each ended by a NUL byte, then the bytes of tqd.dat.
//
// What must hold: the entries loaded are what the roster's placing walk gives for the
// records of the file (matching written out again here from the rules, field by field,
// and the walk done the slow way, entry by entry), with the same counts and the same
// duplicates_found; the load's tally is what counting its entries gives; the screens'
// roster is left alone.
#include <fstream>
#include <iterator>
#include <list>

#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"
#include "support.h"

namespace {

bool matches_ending(std::string_view criterion, std::string_view text) {
    if (criterion.empty())
        return true;
    std::size_t star = criterion.find('*');
    if (star == std::string_view::npos)
        return criterion == text;
    return text.substr(0, star) == criterion.substr(0, star);
}

bool matches_whole(std::string_view criterion, std::string_view text) {
    return criterion.empty() || criterion == text;
}

bool matches(const roster_entry& c, const roster_entry& e) {
    return matches_ending(c.name, e.name) && matches_ending(c.arena, e.arena) &&
           matches_ending(c.id, e.id) && matches_ending(c.team, e.team) &&
           matches_whole(c.size, e.size) && matches_whole(c.style, e.style) &&
           matches_whole(c.handed, e.handed) && matches_whole(c.weapon, e.weapon) &&
           matches_whole(c.armor, e.armor) && matches_whole(c.tactic, e.tactic) &&
           matches_whole(c.note, e.note);
}

struct expected_load {
    std::list<roster_entry> entries;
    bool duplicates_found = false;
    int total = 0;
};

// The walk: past every entry of a lower arena number, then past every entry of the same
// arena number and a lower ID number; a record with the texts of the entry reached is a
// duplicate, any other goes before it.
void place(expected_load& load, const roster_entry& record) {
    const int arena = read_int(record.arena);
    const int id = read_int(record.id);
    auto at = load.entries.begin();
    while (at != load.entries.end() && read_int(at->arena) < arena)
        ++at;
    while (at != load.entries.end() && read_int(at->arena) == arena && read_int(at->id) < id)
        ++at;
    if (at != load.entries.end() && at->arena == record.arena && at->id == record.id) {
        load.duplicates_found = true;
        return;
    }
    load.entries.insert(at, record);
}

expected_load walk_file(const roster_entry& criteria) {
    expected_load load;
    std::ifstream file(roster_file_name, std::ios::binary);
    while (std::optional<roster_entry> record = get_war(file)) {
        ++load.total;
        if (matches(criteria, *record))
            place(load, *record);
    }
    return load;
}

roster_entry criteria_of(const std::vector<std::string_view>& parts) {
    roster_entry c;
    std::string* fields[] = {&c.name,   &c.arena,  &c.id,    &c.size,   &c.team, &c.style,
                             &c.handed, &c.weapon, &c.armor, &c.tactic, &c.note};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        fields[i]->assign(parts[i]);
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enter_fuzz_folder();
    const std::vector<std::string_view> parts = split_input(as_text(data, size), 12);
    const roster_entry criteria = criteria_of(parts);
    write_bytes(roster_file_name, parts.back());

    const result_of<loaded_roster> loaded = load_roster(criteria);
    fuzz_check(loaded.ok(), "tqd.dat could not be read");
    const loaded_roster& load = loaded.value();
    const expected_load expected = walk_file(criteria);
    fuzz_check(load.found_count == static_cast<int>(load.entries.size()),
               "found_count differs from the entries");
    fuzz_check(load.total_count == expected.total, "total_count differs from the file");
    fuzz_check(load.found_count == static_cast<int>(expected.entries.size()),
               "found_count differs from the walk");
    fuzz_check(load.duplicates_found == expected.duplicates_found,
               "duplicates_found differs from the walk");
    fuzz_check(std::equal(load.entries.begin(), load.entries.end(), expected.entries.begin(),
                          expected.entries.end()),
               "the roster differs from the walk");
    listing_tally counted;
    for (const roster_entry_view entry : load.entries)
        counted.add(entry);
    fuzz_check(load.tally == counted, "the load's tally differs from its entries");
    fuzz_check(roster.entries.empty(), "the load changed the screens' roster");
    return 0;
}
