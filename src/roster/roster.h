// The roster: the warriors of the last load of the roster file, in order of arena number
// and then ID number, with the summary of that load and the position the screens browse.
//
// The roster is not a cache of tqd.dat: it holds only the records that matched the
// criteria of the last search or listing. Loading is in roster_load.h, the records' lines
// in roster_index.h, the file's operations in roster_file.h and roster_record.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text_io.h"

#include "roster/listing_row.h"

// One warrior of the roster file: eleven texts (a record of the file holds them in
// another order: see roster_record.cpp).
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

// The eleven texts of one warrior as views: into the texts a roster holds, or into a
// roster_entry (which converts to it).
struct roster_entry_view {
    std::string_view name, arena, id, size, team, style, handed, weapon, armor, tactic, note;

    roster_entry_view() = default;
    roster_entry_view(const roster_entry& entry)
        : name(entry.name), arena(entry.arena), id(entry.id), size(entry.size), team(entry.team),
          style(entry.style), handed(entry.handed), weapon(entry.weapon), armor(entry.armor),
          tactic(entry.tactic), note(entry.note) {}

    // A roster_entry owning copies of the texts.
    roster_entry to_entry() const;
    bool operator==(const roster_entry_view&) const = default;
};

// The texts of a roster's entries, where they lie: the bytes of the roster file as they
// were read (only each note has its lines moved together, with "\n" line ends, inside the
// room its lines took), an index of where each record's lines begin, and the roster's
// order as record numbers. A record's texts are cut from its lines when they are asked
// for; nothing is copied out. Made once by a load and never changed afterwards, so a
// listing window that shares it keeps showing what it showed when the roster has moved on.
struct roster_store {
    // The eleven texts, in the order a record of the file holds them.
    enum text_place {
        at_name,
        at_id,
        at_arena,
        at_size,
        at_team,
        at_style,
        at_handed,
        at_weapon,
        at_armor,
        at_tactic,
        at_note,
        text_count
    };
    // Where one record's lines lie, in 24 bytes: its first line (the name) at `start`,
    // then, as distances from there, lines 2 to 7, the note and the note's end. A record
    // whose lines lie farther apart than 16 bits can say, or whose texts were given in
    // memory, has its texts' places in `spelled_out`: its first distance is 0 (a record's
    // second line never begins where its first does) and the next three hold its number
    // there.
    struct record_lines {
        std::uint64_t start = 0;
        std::array<std::uint16_t, 8> from_start{};
    };
    struct text_places {
        std::array<std::uint64_t, text_count> begin{};
        std::array<std::uint64_t, text_count> end{};
    };
    // Where a record's lines begin, in full: its name, lines 2 to 7 and its note, then
    // where its note ends (roster_index.h).
    using record_places = std::array<std::uint64_t, 9>;

    byte_buffer bytes;
    std::vector<record_lines> records; // in the order they were read
    std::vector<text_places> spelled_out;
    std::vector<std::uint32_t> order; // the roster's order: record numbers

    // Adds a record of the bytes, found at these places; returns its number.
    std::uint32_t add_read(const record_places& places);
    // Adds the entry's texts at the end of the bytes, and the record to the order.
    void add(const roster_entry_view& entry);
    roster_entry_view entry(std::uint32_t record) const;
    std::string_view text(std::uint32_t record, text_place place) const;
    // Where the record's texts lie: from its first line to the end of its note.
    std::pair<std::uint64_t, std::uint64_t> bytes_of(std::uint32_t record) const;
    // A store of the entries of the order alone: their bytes copied one after another,
    // in the order's order.
    std::shared_ptr<roster_store> entries_alone() const;
    // Asks for the memory of the entries a few places after `index` of the order: a walk
    // in the roster's order jumps across the file, and asking ahead keeps it from waiting
    // on memory at every entry.
    void prefetch_ahead(std::size_t index) const;
};

// The roster's entries in order: a shared, unchanging roster_store. Copying it shares the
// store; the entries are read as roster_entry_view.
struct roster_entries {
    struct iterator {
        using iterator_category = std::input_iterator_tag;
        using value_type = roster_entry_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = roster_entry_view;

        const roster_store* store = nullptr;
        std::size_t index = 0;

        roster_entry_view operator*() const { return store->entry(store->order[index]); }
        // A walk along the entries asks for the memory of those ahead of it.
        iterator& operator++() {
            store->prefetch_ahead(++index);
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return index == other.index; }
    };

    std::shared_ptr<const roster_store> store;

    roster_entries() = default;
    explicit roster_entries(std::shared_ptr<const roster_store> made) : store(std::move(made)) {}
    roster_entries(std::initializer_list<roster_entry> list);
    // Replaces the entries with copies of the given ones.
    template <typename input> void assign(input first, input last) {
        auto made = std::make_shared<roster_store>();
        for (; first != last; ++first)
            made->add(*first);
        store = std::move(made);
    }

    std::size_t size() const { return store ? store->order.size() : 0; }
    bool empty() const { return size() == 0; }
    // The record number of the entry at `index` of the order, and the entry.
    std::uint32_t record(std::size_t index) const { return store->order[index]; }
    roster_entry_view operator[](std::size_t index) const { return store->entry(record(index)); }
    roster_entry_view front() const { return (*this)[0]; }
    std::string_view text(std::size_t index, roster_store::text_place place) const {
        return store->text(record(index), place);
    }
    iterator begin() const {
        if (store)
            store->prefetch_ahead(0);
        return {store.get(), 0};
    }
    iterator end() const { return {store.get(), size()}; }
    void clear() { store.reset(); }

    bool operator==(const roster_entries& other) const;
    bool operator==(const std::list<roster_entry>& other) const;
};

// What a load of the roster file gives: the records that matched its criteria in the
// roster's order, and the load's summary.
struct loaded_roster {
    roster_entries entries;
    bool duplicates_found = false; // a record was dropped as a duplicate
    int found_count = 0;           // entries placed in the roster
    int total_count = 0;           // records read from the file
    // The groups and row widths of the entries, counted by the load as it read them
    // (listing_row.h); none for entries put together otherwise, which the listing counts.
    std::optional<listing_tally> tally;
};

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

// The roster: the last load, and the place in it that the browsing screens stand on.
struct roster_list : loaded_roster {
    roster_position current_entry;
};

// The roster, one for the whole run.
extern roster_list roster;
// A roster_entry with all eleven texts empty, made at start-up; never part of the list.
extern roster_entry blank_entry;

// Sets up the empty roster, current_entry before the first entry.
void init_link();
// Makes the load the roster: its entries and summary replace the last ones, and
// current_entry goes before the first entry.
void set_roster(loaded_roster loaded);
// Sets all eleven texts of the entry to empty texts.
void make_blank_entry(roster_entry& entry);
// Removes all entries; current_entry goes before the first. The load summary stays.
void clear_roster();

// A copy of the entry current_entry stands on (blank_entry when on_blank); nothing before
// the first and past the last entry.
std::optional<roster_entry> current_roster_entry();
// Moves current_entry to the first entry (past the last when the roster is empty).
void move_to_first_entry();
// Moves current_entry one entry on: from before the first to the first, from the last
// to past the last; past the last and on the blank entry it stays.
void move_to_next_entry();
// Moves current_entry past the last entry, as a walk over every entry leaves it.
void move_past_last_entry();
// Puts current_entry on blank_entry, so that showing it empties the warrior window.
void move_to_blank_entry();

// Puts the roster, blank_entry and the screens' state (roster_state.h) back as they are
// at start-up.
void reset_roster_state();
