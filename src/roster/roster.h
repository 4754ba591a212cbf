// The roster: the warriors of the last load of the roster file, in order of arena number
// and then ID number, with the summary of that load and the position the screens browse.
//
// The roster is not a cache of tqd.dat: it holds only the records that matched the
// criteria of the last search or listing. The file operations are in roster_file.h,
// roster_record.h and roster_load.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// The texts of a roster's entries, compactly: every entry's eleven texts one after
// another in one buffer, in the order a record of the file holds them (name, id, arena,
// size, team, style, handed, weapon, armor, tactic, note), so a load can move them down
// inside the file's own bytes; and per entry where they begin and where each of them
// ends. Made once by a load and never changed afterwards, so a listing window that shares
// it keeps showing what it showed when the roster has moved on.
struct roster_store {
    // The texts' places, in the order above.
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
    // 32 bytes an entry: where its texts begin, and each text's end from there in 16 bits;
    // an entry whose texts pass 65,535 bytes keeps its ends in `long_ends` instead (the
    // first of its ends then says which).
    struct packed_entry {
        std::uint64_t start = 0;
        std::array<std::uint16_t, text_count> ends{};
        bool is_long = false;
    };
    std::string bytes;
    std::vector<packed_entry> entries; // in the roster's order
    std::vector<std::array<std::uint64_t, text_count>> long_ends;

    // Adds the entry's texts at the end.
    void add(const roster_entry_view& entry);
    // Writes the entry's texts at `written` (which they must not lie before: a load
    // moves the texts of each record down within the file's bytes) and moves it past them.
    void add_at(const roster_entry_view& entry, std::size_t& written);
    roster_entry_view entry(std::size_t index) const;
    std::string_view text(std::size_t index, text_place place) const;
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

        roster_entry_view operator*() const { return store->entry(index); }
        iterator& operator++() {
            ++index;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index;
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

    std::size_t size() const { return store ? store->entries.size() : 0; }
    bool empty() const { return size() == 0; }
    roster_entry_view operator[](std::size_t index) const { return store->entry(index); }
    roster_entry_view front() const { return store->entry(0); }
    iterator begin() const { return {store.get(), 0}; }
    iterator end() const { return {store.get(), size()}; }
    void clear() { store.reset(); }

    bool operator==(const roster_entries& other) const;
    bool operator==(const std::list<roster_entry>& other) const;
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

struct roster_list {
    roster_entries entries;
    // The summary of the last load_roster.
    bool duplicates_found = false; // a record was dropped as a duplicate
    int found_count = 0;           // entries placed in the roster
    int total_count = 0;           // records read from the file
    roster_position current_entry;
    // A copy of the entry current_entry stands on, for current_roster_entry.
    roster_entry current_copy;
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
// first and past the last entry; valid until current_entry moves.
const roster_entry* current_roster_entry();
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
