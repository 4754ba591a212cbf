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
// It shows no window: each operation returns what went wrong, and the callbacks report it.
#pragma once

#include "base/result.h"
#include "roster/roster.h"

// The roster file and the copy delete_from_file reads from, in the working directory.
inline constexpr const char* roster_file_name = "tqd.dat";
inline constexpr const char* roster_copy_name = "tempfile";

// Appends the entry as a record at the end of tqd.dat; an entry with an empty name is
// not written. A file that cannot be opened fails with code 1; a record that cannot be
// written whole is cut off again and fails with code 0.
result append_entry(const roster_entry& entry);
// Rewrites tqd.dat without the records whose id and arena texts equal the entry's, and
// without records that have an empty name. Fails with code 0, tqd.dat unchanged, when
// the copy "tempfile" cannot be made or tqd.dat cannot be rewritten.
result delete_from_file(const roster_entry& entry);
// Rewrites tqd.dat sorted, with one record per arena and ID text, and empties the roster.
// Fails with code 0, tqd.dat unchanged, when it cannot be read or rewritten; an empty
// roster file is left as it is.
result purge_roster();
