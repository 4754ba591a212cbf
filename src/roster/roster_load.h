// Loading the roster file tqd.dat with the criteria of a search or a listing.
#pragma once

#include "base/result.h"
#include "roster/roster.h"

// Whether a load counts the listing's tally as it reads (loaded_roster::tally): a
// listing needs it, a search or a purge does not.
enum class listing_tally_wanted { counted, left_out };

// Reads tqd.dat and gives the records that match the criteria, in order of arena number
// and then ID number, with the load's summary and, when asked, its tally for the
// listing. Changes nothing else: the caller keeps what it loaded (set_roster makes it the
// screens' roster). Fails with code 0 when the file cannot be read.
result_of<loaded_roster> load_roster(const roster_entry& criteria,
                                     listing_tally_wanted tally = listing_tally_wanted::counted);
// Whether the entry matches the criteria in all eleven fields: a "*" in the name, arena,
// id or team criterion matches any ending; the other fields match whole texts; an empty
// criterion matches anything.
bool entry_matches(const roster_entry_view& criteria, const roster_entry_view& entry);
