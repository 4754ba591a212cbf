// Importing another player's roster file (a friend's export, a league's list) into
// tqd.dat: the other file's records that the roster does not hold yet are added at its
// end, in the other file's order, written as the roster writes records.
//
// What "could not be read" means for a reader that takes every file as well as it can:
//  - a record cut short by the end of the file (no end line "***"): its last fields are
//    missing, and adding it would add a warrior the other player never wrote whole;
//  - a record with an empty name: the roster never writes one, and drops it at every
//    rewrite.
// Such records are counted and left out. A file that is not text at all (it holds a NUL
// byte, which no roster written from the keyboard does), or holds no record that can be
// read, is not a roster file, and is refused whole. So is tqd.dat itself, by any name or
// link, and the copy kept for undo.
//
// A record already in the roster exactly, every field equal, is left out: it adds
// nothing. So is a record that repeats one this import adds earlier. Every other record
// is added: a new warrior when the roster holds no record of his arena and ID (nor does
// a record added before it), otherwise a new sighting of a warrior already there.
#pragma once

#include <string>

#include "base/result.h"

// What an import of a file does, in records of that file.
struct import_counts {
    long long records = 0;       // every record of the file
    long long new_warriors = 0;  // added: arena and ID not in the roster before
    long long new_sightings = 0; // added: a warrior already in the roster
    long long already_in = 0;    // left out: in the roster exactly
    long long unreadable = 0;    // left out: cut short, or without a name

    long long added() const { return new_warriors + new_sightings; }
    bool operator==(const import_counts&) const = default;
};

// What importing the roster file at `path` into tqd.dat would do; nothing is written. A
// missing tqd.dat is an empty roster. Fails with code 0 when the file is tqd.dat or the
// kept copy, is not a roster file, or a file cannot be read; the message says which.
result_of<import_counts> plan_import(const std::string& path);

// Imports it: the records to add are appended at the end of tqd.dat, whose bytes stay as
// they are before them, through the safe rewrite under the folder's lock, the old roster
// kept for undo. All or nothing: a failure leaves tqd.dat as it was. Works the import
// out again first, under the lock, so a roster changed since plan_import is imported
// into as it stands. A file with nothing to add leaves tqd.dat untouched.
result_of<import_counts> import_roster(const std::string& path);
