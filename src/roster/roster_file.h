// The roster file tqd.dat: appending a record, deleting a warrior's records, and
// purging duplicates. One record is read and written by roster_record.h, and the file
// loaded with criteria by roster_load.h.
//
// The file is never held open: each operation opens it, does its work and closes it.
// Files are opened in binary mode; reading takes LF and CR LF as line ends, writing puts
// the platform's line end. The whole-file rewrites (delete and purge) go through a
// temporary file that replaces tqd.dat only when it is complete, so a failure part way
// leaves the old roster as it was.
//
// It does not show windows: the warrior window, the listing and the export call these.
#pragma once

#include "roster/roster.h"

// The roster file and the copy delete_from_file reads from, in the working directory.
inline constexpr const char* roster_file_name = "tqd.dat";
inline constexpr const char* roster_copy_name = "tempfile";

// Appends the entry as a record at the end of tqd.dat; an entry with an empty name is
// not written. A file that cannot be opened is reported with code 1.
void append_entry(const roster_entry& entry);
// Rewrites tqd.dat without the records whose id and arena texts equal the entry's, and
// without records that have an empty name.
void delete_from_file(const roster_entry& entry);
// Rewrites tqd.dat sorted, with one record per arena and ID text, and empties the roster.
void purge_roster();
