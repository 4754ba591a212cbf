// The warrior file warriors/<stem>.txt: read in every version it has had, written in
// version 3.3, deleted.
//
// Malformed content is taken as well as it can be and never reported: a missing line
// leaves its field empty, a long line is cut to its field's capacity. Only a file that
// cannot be written or deleted fails, with the messages players know; the callbacks
// report it.
#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "base/result.h"
#include "warrior/warrior_detail.h"

// The versions of the file, oldest first. Each newer one only adds lines.
enum class file_version {
    none, // no version line: line 2 is the team; no training totals, acts, ratings, fights
    v2_1, // the version line, tstat, tskill, the skill acts and ratings, the fights
    v2_2,
    v3_0,
    v3_1, // off_act, after tskill
    v3_2,
    v3_3, // the only version written
};

// The version a file's second line names: the first of "2.1", "2.2", "3.0", "3.1",
// "3.2", "3.3" found anywhere in it, or none (the line is then the team).
file_version version_of_line(std::string_view line);

// Reads a whole warrior file from the stream into `detail`, which should be empty.
void read_warrior(std::istream& in, warrior_detail& detail);
// Writes the record as a version 3.3 file, with the platform's line ends.
void write_warrior(std::ostream& out, const warrior_detail& detail);

// Fills `detail` from the file of `stem`. False when the file cannot be opened; the
// record is then untouched.
bool read_warrior_file(std::string_view stem, warrior_detail& detail);

// Writes the record as the file of its name's stem, in version 3.3, replacing the old
// file only once the new one is whole. Nothing is written for a name shorter than two
// characters, the name "Not found!" or a name that gives no stem. Fails with "Error 110 -
// could not open file '<path>' for writing", code 0; the old file then stays as it was.
// A file that is a link leading out of the game folder is never written through (the
// failure's rewrite_step is outside_folder), and while another window of the program
// changes the game folder nothing is written (folder_in_use_message); both code 0.
result write_warrior_file(const warrior_detail& detail);

// Deletes the file of the record's name's stem; fails (the file missing included) with
// "Error - trouble deleting warrior's file", code 0.
result delete_warrior_file(const warrior_detail& detail);
