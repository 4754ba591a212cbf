// The roster file tqd.dat: reading and writing one record, appending, deleting a
// warrior's records, loading with criteria, and purging duplicates.
//
// The file is never held open: each operation opens it, does its work and closes it.
#pragma once

#include <istream>
#include <optional>
#include <ostream>

#include "roster/roster.h"
#include "toolkit/toolkit.h"

// Sets up the empty roster, current_entry before the first entry.
void init_link();
void make_blank_entry(roster_entry& entry);

// Reads one record from the stream's position (skipping a version line first); nothing
// when the file has ended before the record's first line.
std::optional<roster_entry> get_war(std::istream& file);
// Writes the entry as one record.
void write_record(std::ostream& file, const roster_entry& entry);

void append_entry(const roster_entry& entry);
void delete_from_file(const roster_entry& entry);
int load_roster(const roster_entry& criteria);
void clear_roster();
void purge_roster();

int run_purge(ui_object* object, ui_event* event, int code);
