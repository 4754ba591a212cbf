// One record of the roster file tqd.dat, read from and written to a stream; the layout
// of the record is drawn at the top of roster_record.cpp.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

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
// Appends to `out` what adds the entries at the end of a roster file whose last line is
// `last_line` (its line end included; empty for an empty file), as append_entry adds
// one: a line end first when that line has none (a file edited by hand may lack it),
// then the records, the first without a version line before it when the file's last line
// is one the reader skips. Every entry given is written, whatever its name.
//
// When the file's last record is cut short after `cut_record_lines` lines (a file cut by
// a failure), it is ended first, with empty lines for the fields it lacks and its end
// line, so that it reads as it did and the records added after it are not taken for
// its missing lines.
void append_records_after(std::string& out, std::string_view last_line,
                          const std::vector<roster_entry_view>& entries,
                          std::size_t cut_record_lines = 0);
// The last line of the bytes as append_records_after takes it: the bytes after the line
// end before the last one, the last line end included.
std::string_view last_line_of(std::string_view bytes);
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

// The rules of the format that every reader of it shares (roster_index.h reads whole
// files with them): a line holding a version mark, the end line of a record, and the
// bytes between the words of lines 2 and 4.
bool is_version_line(std::string_view line);
bool is_end_line(std::string_view line);
// A CR counts as a line end here too, so a stray CR before a CR LF never ends a word.
constexpr bool is_word_separator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
