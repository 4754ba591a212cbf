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
// Writes the entry as one record; append_record adds the same bytes to a text. A record
// whose name holds a version mark ("Kill 3.1") gets the version line "3.3" before it, so
// that the reader skips that line and takes the name whole; not after a version line,
// since the reader skips only one. `after_version_line` says whether the line before the
// record is one; the form without it looks at the end of `out`, which then holds all that
// stands before the record (a file written from its start).
void append_record(std::string& out, const roster_entry_view& entry);
void append_record(std::string& out, const roster_entry_view& entry, bool after_version_line);
void write_record(std::ostream& file, const roster_entry_view& entry,
                  bool after_version_line = false);
// Writes the version line "3.3" (the whole-file rewrites and the export put it first).
void write_version_line(std::ostream& file);
void append_version_line(std::string& out);
// Whether the reader, having read `line` last, takes the next line as a record's name
// without a version test: `line` is a version line standing before a record (it holds a
// version mark and no end mark "***", which would end a record instead).
bool is_skipped_version_line(std::string_view line);

// Why the entry, as the warrior window holds it, cannot be written as a record that the
// reader reads back as the same entry: the message names the field and says why ("A
// note line cannot hold "***": the roster would end the warrior there"). Nothing when it
// can. What the writer itself mends (a version mark in the name) and what the format
// trims on purpose (blanks after a note's last line end) are no refusal.
std::optional<std::string> record_refusal(const roster_entry_view& entry);
