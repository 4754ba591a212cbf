// One record of the roster file tqd.dat, read from and written to a stream; the layout
// of the record is drawn at the top of roster_record.cpp.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "roster/roster.h"

// The version line that the whole-file rewrites put first.
inline constexpr std::string_view roster_version = "3.3";

// Reads one record from the stream's position (skipping a version line first); nothing
// when the file has ended before the record's first line. A record cut short by the end
// of the file is returned with the fields it did not reach empty.
std::optional<roster_entry> get_war(std::istream& file);
// As get_war, into an entry whose texts' storage is reused (every text is replaced);
// false when the file has ended before the record's first line.
bool read_roster_record(std::istream& file, roster_entry& entry);
// A whole roster file held in memory, and where its next record begins.
struct roster_bytes {
    std::string_view bytes;
    std::size_t at = 0;
};
// As read_roster_record from a stream, from the bytes in memory, parsed in place: the
// same records, field for field. The texts are views of the bytes, and the note of
// `scratch` where its lines had to be joined; they last until the next record is read.
bool read_roster_record(roster_bytes& file, roster_entry_view& entry, std::string& scratch);
// Writes the entry as one record; append_record adds the same bytes to a text.
void append_record(std::string& out, const roster_entry_view& entry);
void write_record(std::ostream& file, const roster_entry_view& entry);
// Writes the version line "3.3" (the whole-file rewrites and the export put it first).
void write_version_line(std::ostream& file);
