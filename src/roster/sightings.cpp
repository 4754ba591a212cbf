// Reading a warrior's sightings from tqd.dat, and the cells of their table.
#include "roster/sightings.h"

#include <cerrno>

#include "roster/roster_file.h"
#include "roster/roster_index.h"

// Finds one warrior's records in the roster file and turns them into the cells of a table.
// read_sightings copies out the matching records in file order; no match gives an empty list, not
// a failure. sighting_rows takes such a list, and changed compares each row with the one before
// it, so the marks are only right in that order. cell returns views into the rows' own strings, so
// the rows must outlive the table that shows them.
result_of<std::vector<roster_entry>> read_sightings(std::string_view arena, std::string_view id) {
    byte_buffer bytes;
    if (!read_roster_bytes(roster_file_name, bytes))
        return failure{0, "Error 111 - Could not read tqd.dat",
                       failure_detail(roster_file_name, errno)};
    std::vector<roster_entry> found;
    record_scan scan(bytes);
    roster_store::record_places places;
    // Only the second line of each record is looked at, until a record is his.
    while (scan.next(places)) {
        const std::string_view room = bytes.room();
        if (text_of_record(room, places, roster_store::at_arena) == arena &&
            text_of_record(room, places, roster_store::at_id) == id)
            found.push_back(texts_of_record(room, places).to_entry());
    }
    return found;
}

namespace {

// The note's lines, each of which ends with its line end, on one line.
std::string note_on_one_line(std::string_view note) {
    std::string line;
    // A line end closes a line and opens no new one: "a\nb\n" gives "a / b", with nothing after
    // the b.
    for (std::size_t start = 0; start < note.size();) {
        std::size_t end = note.find('\n', start);
        if (end == std::string_view::npos)
            end = note.size();
        if (start > 0)
            line += " / ";
        line += note.substr(start, end - start);
        start = end + 1;
    }
    return line;
}

} // namespace

sighting_rows::sighting_rows(std::vector<roster_entry> read) : records(std::move(read)) {
    // Reads the member, since the parameter has been moved from; notes[i] must stay the note of
    // records[i].
    for (const roster_entry& record : records)
        notes.push_back(note_on_one_line(record.note));
}

std::string_view sighting_rows::cell(int row, int column) const {
    if (row < 0 || row >= count())
        return {};
    const roster_entry& record = records[static_cast<std::size_t>(row)];
    switch (column) {
    case sighting_name:
        return record.name;
    case sighting_team:
        return record.team;
    case sighting_size:
        return record.size;
    case sighting_style:
        return record.style;
    case sighting_handed:
        return record.handed;
    case sighting_weapon:
        return record.weapon;
    case sighting_armor:
        return record.armor;
    case sighting_tactic:
        return record.tactic;
    case sighting_note:
        return notes[static_cast<std::size_t>(row)];
    default:
        return {};
    }
}

bool sighting_rows::changed(int row, int column) const {
    // The first row has none above to compare with. Notes are compared as joined, so a missing
    // last line end is no change.
    return row > 0 && row < count() && cell(row, column) != cell(row - 1, column);
}
