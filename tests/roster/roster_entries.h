// Roster entries made in a test: a warrior by name, arena and ID, the rest empty; and the
// records of a roster file's bytes as the record reader reads them.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "roster/roster.h"
#include "roster/roster_record.h"

inline roster_entry warrior(const std::string& name, const std::string& arena,
                            const std::string& id) {
    roster_entry entry;
    entry.name = name;
    entry.arena = arena;
    entry.id = id;
    return entry;
}

inline std::vector<roster_entry> read_all(const std::string& bytes) {
    std::istringstream in(bytes);
    std::vector<roster_entry> records;
    while (std::optional<roster_entry> record = get_war(in))
        records.push_back(*record);
    return records;
}
