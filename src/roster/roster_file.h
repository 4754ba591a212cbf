// The roster file tqd.dat: appending a record, deleting a warrior's records, and
// purging duplicates. One record is read and written by roster_record.h, and the file
// loaded with criteria by roster_load.h.
//
// The file is never held open: each operation opens it, does its work and closes it. An
// import of another roster file is roster_import.h's, an undo of a rewrite roster_undo.h's.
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
// not written. A file that cannot be opened fails with code 0 (the program goes on, and
// the window that holds the entry keeps it for another try); a record that cannot be
// written whole is cut off again and fails with code 0.
result append_entry(const roster_entry& entry);
// Rewrites tqd.dat without the records whose id and arena texts equal the entry's, and
// without records that have an empty name, keeping the old roster for undo
// (roster_undo.h). Fails with code 0, tqd.dat unchanged, when the copy "tempfile" or the
// kept copy cannot be made or tqd.dat cannot be rewritten.
result delete_from_file(const roster_entry& entry);
// What a purge did: how many records it dropped (duplicates, and records without a
// name) and how many it kept.
struct purge_counts {
    long long removed = 0;
    long long remaining = 0;
};
// Rewrites tqd.dat sorted, with one record per arena and ID text, keeping the old roster
// for undo, and empties the roster. Fails with code 0, tqd.dat unchanged, when it cannot
// be read or rewritten or the old roster cannot be kept; an empty roster file is left as
// it is.
result_of<purge_counts> purge_roster();
