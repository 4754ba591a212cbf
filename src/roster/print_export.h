// Printing the listing to a text file under a fixed header, and exporting the listed
// entries as a roster file, to a file the user names in ASK_WINDOW.
//
// Both write the whole file or nothing: the file is written beside its final place and
// renamed over it only when complete, so a failure leaves no partial file and an
// earlier file of that name as it was. Neither changes tqd.dat or the roster's entries:
// the game folder's own files are refused as targets, and a file that exists is
// replaced only once the user has said so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "roster/roster.h"
#include "toolkit/toolkit.h"

// The line the print file starts with, before an empty line and the listing.
inline constexpr std::string_view print_header =
    "   NAME          ARENA  ID    STYLE  SIZE    HANDED  WEAPONS    ARMOR";

// The plain file writers: the header, an empty line, the listing text (its "\n" line
// ends written as the platform's) and one more line end; or the version line "3.3" and
// every entry of the list as a record, empty names included. A file that cannot be
// written fails with "Could not open file for writing." (code 0); nothing is left behind
// then.
result write_print_file(const std::string& path, std::string_view listing);
result write_export_file(const std::string& path, const roster_entries& entries);

// The operations behind run_print: they take the text of the listing window and the
// roster, and fail as the writers do; print_to_file also fails with code 1 when the
// listing window or its text is lost. export_roster leaves current_entry past the last
// entry.
result print_to_file(const std::string& path);
result export_roster(const std::string& path);

// Why the file at `path` may not be printed or exported to: it is one of the game
// folder's own files (the roster, TQ.DAT, the four game tables, info.dat, the roster's
// copy "tempfile", the roster kept for undo, the lock file), reached by any name; or it lies in
// `warriors`, where every file is a warrior's; or it has the name of the program's temporary files,
// which the next start removes. Nothing when it may.
std::optional<std::string> refused_target(const std::string& path);
// Whether a file stands at `path` that a print or an export would replace (a folder
// does not count: writing there fails).
bool exists_to_replace(const std::string& path);
