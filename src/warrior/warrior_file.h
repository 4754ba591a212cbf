// The warrior file warriors/<stem>.txt: read in every version it has had, written in
// version 3.3, deleted.
//
// Malformed content is taken as well as it can be and never reported: a missing line
// leaves its field empty, a long line is cut to its field's capacity. Only a file that
// cannot be written or deleted fails, with the messages players know; the callbacks
// report it.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <span>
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
// file only once the new one is whole (base/game_folder.h), with the game folder locked.
// A record the reader would read back otherwise (warrior_refusal) is not written. Nothing is
// written for a name shorter than two characters, the name "Not found!" or a name that gives no
// stem. Fails with "Error 110 - could not open file '<path>' for writing", code 0; the old file
// then stays as it was. A file that is a link leading out of the game folder is never written
// through (the failure's rewrite_step is outside_folder), and while another copy of the program
// changes the game folder nothing is written (folder_in_use_message); both code 0.
result write_warrior_file(const warrior_detail& detail);
// Whether the record's name gives a file to write it to (write_warrior_file writes
// nothing otherwise).
bool name_gives_file(const warrior_detail& detail);

// Deletes the file of the record's name's stem, with the game folder locked; fails (the
// file missing included) with "Error - trouble deleting warrior's file", code 0. A file
// whose folder leads out of the game folder is never deleted.
result delete_warrior_file(const warrior_detail& detail);

// Why a value cannot be written to the warrior file as it is: its reader would read it
// back otherwise. The message names the field (`field`, as "the team") and says why; the
// screens refuse their Done with it. Nothing when it can be written.
std::optional<std::string> warrior_value_refusal(std::string_view field, std::string_view value);
// The same for a fight; `where` says which ("in row 3", "of fight 8"). Its arena and ID
// share a line and are read back as that line's first two words.
std::optional<std::string> fight_refusal(const fight_entry& fight, std::string_view where);
// The first refusal of the fights shown in rows 1, 2, ... of the history screen ("in row
// 3"), and of the wins and losses shown on the win/loss screen.
std::optional<std::string> history_rows_refusal(std::span<const fight_entry> rows);
std::optional<std::string> win_loss_refusal(const win_loss_block& win_loss);
// The first refusal of any value of the record, fights included.
std::optional<std::string> warrior_refusal(const warrior_detail& detail);
