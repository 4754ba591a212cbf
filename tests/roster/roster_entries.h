// Roster entries made in a test: a warrior by name, arena and ID, the rest empty.
#pragma once

#include <string>

#include "roster/roster.h"

inline roster_entry warrior(const std::string& name, const std::string& arena,
                            const std::string& id) {
    roster_entry entry;
    entry.name = name;
    entry.arena = arena;
    entry.id = id;
    return entry;
}
