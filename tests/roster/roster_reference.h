// Straightforward versions of the roster's ordering walk and of the purge's pairwise
// duplicate search, one step at a time as the roster defines them, for the
// tests to hold the fast versions against. Quadratic; for small inputs only.
#pragma once

#include <fstream>
#include <list>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"

// Failure messages show the texts of an entry, not its bytes.
inline void PrintTo(const roster_entry& e, std::ostream* out) {
    *out << "{" << testing::PrintToString(e.name) << " " << testing::PrintToString(e.arena) << "/"
         << testing::PrintToString(e.id) << "}";
}

// The records of the roster file as get_war reads them: the walk below places these.
inline std::vector<roster_entry> records_in_file() {
    std::ifstream in(roster_file_name, std::ios::binary);
    std::vector<roster_entry> records;
    while (std::optional<roster_entry> record = get_war(in))
        records.push_back(*record);
    return records;
}

struct reference_load_result {
    std::list<roster_entry> entries;
    bool duplicates_found = false;
    int found_count = 0;
    int total_count = 0;
};

// Places each matching record by walking the list from its first entry.
inline reference_load_result reference_load(const std::vector<roster_entry>& records,
                                            const roster_entry& criteria) {
    reference_load_result result;
    auto& list = result.entries;
    for (const roster_entry& record : records) {
        ++result.total_count;
        if (!entry_matches(criteria, record))
            continue;
        const int arena = read_int(record.arena);
        const int id = read_int(record.id);
        auto at = list.begin();
        while (at != list.end() && read_int(at->arena) < arena)
            ++at;
        if (at == list.end()) {
            list.push_back(record);
            ++result.found_count;
            continue;
        }
        while (at != list.end() && read_int(at->arena) == arena && read_int(at->id) < id)
            ++at;
        if (at != list.end() && at->arena == record.arena && at->id == record.id) {
            result.duplicates_found = true;
            continue;
        }
        list.insert(at, record);
        ++result.found_count;
    }
    return result;
}

inline int reference_filled(const roster_entry& entry) {
    return !entry.team.empty() + !entry.handed.empty() + !entry.tactic.empty() +
           !entry.note.empty();
}

// For every entry A in order and every other entry B of the same texts: the one with
// fewer filled fields goes (B when they are equal); when A goes, the search goes on with
// the entry after it.
inline void reference_remove_duplicates(std::list<roster_entry>& list) {
    for (auto a = list.begin(); a != list.end();) {
        bool a_removed = false;
        for (auto b = list.begin(); b != list.end();) {
            if (b == a || b->arena != a->arena || b->id != a->id) {
                ++b;
            } else if (reference_filled(*a) < reference_filled(*b)) {
                a = list.erase(a);
                a_removed = true;
                break;
            } else {
                b = list.erase(b);
            }
        }
        if (!a_removed)
            ++a;
    }
}
