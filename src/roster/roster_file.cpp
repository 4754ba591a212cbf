// FIXME: the roster file operations are still to be written.
#include "roster/roster_file.h"

roster_list roster;
roster_entry blank_entry;

roster_entry* current_roster_entry() { return nullptr; }
void move_to_first_entry() {}
void move_to_next_entry() {}
void reset_roster_state() { roster = roster_list{}; blank_entry = roster_entry{}; }
void init_link() {}
void make_blank_entry(roster_entry& entry) { entry = roster_entry{}; }
std::optional<roster_entry> get_war(std::istream&) { return std::nullopt; }
void write_record(std::ostream&, const roster_entry&) {}
void append_entry(const roster_entry&) {}
void delete_from_file(const roster_entry&) {}
int load_roster(const roster_entry&) { return 0; }
void clear_roster() {}
void purge_roster() {}
int run_purge(ui_object*, ui_event*, int code) { return code; }
