// The roster file tqd.dat: reading and writing one record, appending, deleting a
// warrior's records, loading with criteria, and purging duplicates.
//
// The file is never held open: each operation opens it, does its work and closes it.
// Files are opened in binary mode; reading takes LF and CR LF as line ends, writing puts
// the platform's line end. The whole-file rewrites (delete and purge) go through a
// temporary file that replaces tqd.dat only when it is complete, so a failure part way
// leaves the old roster as it was.
//
// It does not show windows: the warrior window, the listing and the export call these.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "roster/roster.h"
#include "toolkit/toolkit.h"

// The roster file and the copy delete_from_file reads from, in the working directory.
inline constexpr const char* roster_file_name = "tqd.dat";
inline constexpr const char* roster_copy_name = "tempfile";
// The version line that the whole-file rewrites put first.
inline constexpr std::string_view roster_version = "3.3";

// Sets up the empty roster, current_entry before the first entry.
void init_link();
// Sets all eleven texts of the entry to empty texts.
void make_blank_entry(roster_entry& entry);

// Reads one record from the stream's position (skipping a version line first); nothing
// when the file has ended before the record's first line. A record cut short by the end
// of the file is returned with the fields it did not reach empty.
std::optional<roster_entry> get_war(std::istream& file);
// As get_war, into an entry whose texts' storage is reused (every text is replaced);
// false when the file has ended before the record's first line.
bool read_roster_record(std::istream& file, roster_entry& entry);
// Writes the entry as one record.
void write_record(std::ostream& file, const roster_entry& entry);
// Writes the version line "3.3" (the whole-file rewrites and the export put it first).
void write_version_line(std::ostream& file);

// Appends the entry as a record at the end of tqd.dat; an entry with an empty name is
// not written. A file that cannot be opened is reported with code 1.
void append_entry(const roster_entry& entry);
// Rewrites tqd.dat without the records whose id and arena texts equal the entry's, and
// without records that have an empty name.
void delete_from_file(const roster_entry& entry);
// Reads tqd.dat into the roster, keeping the records that match the criteria, in order
// of arena number and then ID number. Returns found_count; 0 with the roster unchanged
// when the file cannot be read.
int load_roster(const roster_entry& criteria);
// Whether the entry matches the criteria in all eleven fields: a "*" in the name, arena,
// id or team criterion matches any ending; the other fields match whole texts; an empty
// criterion matches anything.
bool entry_matches(const roster_entry& criteria, const roster_entry& entry);
// Removes all entries; current_entry goes before the first. The load summary stays.
void clear_roster();
// Rewrites tqd.dat sorted, with one record per arena and ID text, and empties the roster.
void purge_roster();

// Callback: purges the roster file under the busy cursor.
int run_purge(ui_object* object, ui_event* event, int code);
