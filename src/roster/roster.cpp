// The roster and blank_entry, their set-up and reset, and the moves of current_entry
// that the browsing screens share.
#include "roster/roster.h"

roster_list roster;
roster_entry blank_entry;

void make_blank_entry(roster_entry& entry) {
    // Cleared in place: the reader reuses an entry's storage from record to record.
    for (std::string* text :
         {&entry.name, &entry.arena, &entry.id, &entry.size, &entry.team, &entry.style,
          &entry.handed, &entry.weapon, &entry.armor, &entry.tactic, &entry.note})
        text->clear();
}

void init_link() {
    roster.entries.clear();
    roster.duplicates_found = false;
    roster.found_count = 0;
    roster.total_count = 0;
    roster.current_entry = {roster_place::before_first, roster.entries.end()};
}

void clear_roster() {
    // The load summary stays: the listing prints it after the entries are gone.
    roster.entries.clear();
    roster.current_entry = {roster_place::before_first, roster.entries.end()};
}

roster_entry* current_roster_entry() {
    switch (roster.current_entry.place) {
    case roster_place::on_entry:
        return &*roster.current_entry.entry;
    case roster_place::on_blank:
        return &blank_entry;
    case roster_place::before_first:
    case roster_place::past_last:
        break;
    }
    return nullptr;
}

namespace {
void stand_on(roster_entries::iterator entry) {
    if (entry == roster.entries.end())
        roster.current_entry = {roster_place::past_last, roster.entries.end()};
    else
        roster.current_entry = {roster_place::on_entry, entry};
}
} // namespace

void move_to_first_entry() {
    stand_on(roster.entries.begin());
}

void move_to_next_entry() {
    switch (roster.current_entry.place) {
    case roster_place::before_first:
        stand_on(roster.entries.begin());
        break;
    case roster_place::on_entry:
        stand_on(std::next(roster.current_entry.entry));
        break;
    case roster_place::past_last:
    case roster_place::on_blank:
        break;
    }
}

void reset_roster_state() {
    init_link();
    make_blank_entry(blank_entry);
}
