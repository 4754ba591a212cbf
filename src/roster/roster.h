// The roster: the warriors of the last load of the roster file, in order of arena number
// and then ID number, with the summary of that load and the position the screens browse.
//
// The roster is not a cache of tqd.dat: it holds only the records that matched the
// criteria of the last search or listing. The file operations are in roster_file.h,
// roster_record.h and roster_load.h.
#pragma once

#include <list>
#include <string>

// One warrior of the roster file: eleven texts, in the record's order.
struct roster_entry {
    std::string name;   // NAME_STR; a record with an empty name is never written
    std::string arena;  // ARENA_STR; one word
    std::string id;     // ID_STR; one word; (arena, id) identifies a warrior
    std::string size;   // SIZE_STR; one word, may be empty
    std::string team;   // TEAM_STR; one line
    std::string style;  // STYLE_STR; one word, a style code as typed
    std::string handed; // HANDED_STR; one word, may be empty
    std::string weapon; // WEAPON_STR; one line
    std::string armor;  // ARMOR_STR; one line
    std::string tactic; // TACTIC_STR; one line
    std::string note;   // NOTE_TEXT; any number of lines, each with its line end

    bool operator==(const roster_entry&) const = default;
};

using roster_entries = std::list<roster_entry>;

// Where current_entry stands.
enum class roster_place {
    before_first, // after init_link and clear_roster
    on_entry,     // on the entry `current_entry.entry` points at
    past_last,    // the browsing screens have reached the end
    on_blank,     // on blank_entry, to empty the warrior window
};

struct roster_position {
    roster_place place = roster_place::before_first;
    roster_entries::iterator entry{};
};

struct roster_list {
    roster_entries entries;
    // The summary of the last load_roster.
    bool duplicates_found = false; // a record was dropped as a duplicate
    int found_count = 0;           // entries placed in the roster
    int total_count = 0;           // records read from the file
    roster_position current_entry;
};

// The roster, one for the whole run.
extern roster_list roster;
// A roster_entry with all eleven texts empty, made at start-up; never part of the list.
extern roster_entry blank_entry;

// Sets up the empty roster, current_entry before the first entry.
void init_link();
// Sets all eleven texts of the entry to empty texts.
void make_blank_entry(roster_entry& entry);
// Removes all entries; current_entry goes before the first. The load summary stays.
void clear_roster();

// The entry current_entry stands on (blank_entry when on_blank), or null before the
// first and past the last entry.
roster_entry* current_roster_entry();
// Moves current_entry to the first entry (past the last when the roster is empty).
void move_to_first_entry();
// Moves current_entry one entry on: from before the first to the first, from the last
// to past the last; past the last and on the blank entry it stays.
void move_to_next_entry();

void reset_roster_state();
