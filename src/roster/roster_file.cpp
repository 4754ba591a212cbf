// FIXME: appending, deleting, loading and purging are still to be written.
#include "roster/roster_file.h"

void append_entry(const roster_entry&) {}
void delete_from_file(const roster_entry&) {}
int load_roster(const roster_entry&) { return 0; }
bool entry_matches(const roster_entry&, const roster_entry&) { return true; }
void purge_roster() {}
int run_purge(ui_object*, ui_event*, int code) { return code; }
