// A warrior's sightings: every record of tqd.dat with his arena and ID texts, in the
// order of the file, oldest first. Each time the player notes an opponent again (Next or
// Done while stepping through warriors found), a record with the same arena and ID goes
// to the end of the file; a load keeps only the first, and this shows them all side by
// side, with what changed from one to the next.
//
// Plain values and functions: the window that shows them is sightings_window.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "roster/roster.h"

// Every record of tqd.dat whose arena and ID texts equal these, exactly and with case (the
// test a load drops duplicates by), in file order; read from the file, as the roster's
// reader reads it (version lines, CR LF, a record cut short), in one pass. Fails with
// "Error 111 - Could not read tqd.dat" (code 0) when the file cannot be read.
result_of<std::vector<roster_entry>> read_sightings(std::string_view arena, std::string_view id);

// The sightings table's columns, in order.
enum sighting_column {
    sighting_name,
    sighting_team,
    sighting_size,
    sighting_style,
    sighting_handed,
    sighting_weapon,
    sighting_armor,
    sighting_tactic,
    sighting_note,
    sighting_column_count
};

// The sightings as the table shows them: each record's texts, the note's lines joined by
// " / ".
struct sighting_rows {
    std::vector<roster_entry> records;
    std::vector<std::string> notes; // each record's note on one line

    explicit sighting_rows(std::vector<roster_entry> read);
    int count() const { return static_cast<int>(records.size()); }
    std::string_view cell(int row, int column) const;
    // Whether the cell differs from the same cell of the row above (never on the first).
    bool changed(int row, int column) const;
};
