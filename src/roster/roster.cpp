// The texts of a roster's entries read from where they lie, the roster and blank_entry,
// their set-up and reset, and the moves of current_entry that the browsing screens share.
#include "roster/roster.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "roster/roster_index.h"
#include "roster/roster_state.h"

// Keeps the eleven texts of each warrior as offsets into one shared byte buffer, so reading an
// entry hands out views and to_entry makes the owning copies. Records found in the file's bytes
// enter through add_read, texts given in memory through add; entry, text and bytes_of turn a
// record number back into places. The roster shares such a store, and the move functions walk
// current_entry along it. An iterator holds a plain pointer to the store, so the functions here
// that replace or drop the entries also reset current_entry.
roster_list roster;
roster_entry blank_entry;
roster_screen_state roster_screen;

roster_entry roster_entry_view::to_entry() const {
    // The values go in by position, so they follow the fields of roster_entry, where arena comes
    // before id; texts_in_order has these two the other way round.
    return {std::string(name),  std::string(arena),  std::string(id),     std::string(size),
            std::string(team),  std::string(style),  std::string(handed), std::string(weapon),
            std::string(armor), std::string(tactic), std::string(note)};
}

namespace {

using record_lines = roster_store::record_lines;

// The entry's texts in the store's order.
std::array<std::string_view, roster_store::text_count> texts_in_order(const roster_entry_view& e) {
    // Each position here must equal its text_place value: add and add_read store the places by
    // counting along this list, and text() looks them up by the enum.
    return {e.name,   e.id,     e.arena, e.size,   e.team, e.style,
            e.handed, e.weapon, e.armor, e.tactic, e.note};
}

bool is_spelled_out(const record_lines& lines) {
    return lines.from_start[0] == 0;
}

std::size_t spelled_out_number(const record_lines& lines) {
    return lines.from_start[1] | std::size_t{lines.from_start[2]} << 16 |
           std::size_t{lines.from_start[3]} << 32;
}

// Splits the number into 16-bit pieces, lowest first, for spelled_out_number to join again: 70000
// becomes 4464, 1 and 0, and 1 * 65536 + 4464 gives 70000. The first distance stays 0, which is
// the mark is_spelled_out looks for, and start stays 0 too, so it says nothing of where such a
// record lies.
record_lines spelled_out_at(std::size_t number) {
    record_lines lines;
    lines.from_start[1] = static_cast<std::uint16_t>(number & 0xFFFF);
    lines.from_start[2] = static_cast<std::uint16_t>(number >> 16 & 0xFFFF);
    lines.from_start[3] = static_cast<std::uint16_t>(number >> 32 & 0xFFFF);
    return lines;
}

roster_store::record_places places_of(const record_lines& lines) {
    roster_store::record_places places;
    places[0] = lines.start;
    for (std::size_t line = 0; line < lines.from_start.size(); ++line)
        places[line + 1] = lines.start + lines.from_start[line];
    return places;
}

} // namespace

// The record is not put into the order here, unlike in add: until the caller places the returned
// number there, no walk over the entries meets it.
std::uint32_t roster_store::add_read(const record_places& places) {
    record_lines lines;
    lines.start = places[0];
    // The note's end is the farthest place, so when it fits in 16 bits the others do too: a record
    // from 1000 to 66535 has the distance 65535 and stays compact, one byte more and it is spelled
    // out.
    if (places.back() - places[0] <= std::numeric_limits<std::uint16_t>::max()) {
        for (std::size_t line = 0; line < lines.from_start.size(); ++line)
            lines.from_start[line] = static_cast<std::uint16_t>(places[line + 1] - places[0]);
    } else {
        const roster_entry_view entry = texts_of_record(bytes.room(), places);
        text_places texts;
        std::size_t place = 0;
        for (std::string_view text : texts_in_order(entry)) {
            // The subtraction gives an offset only for a view that points into bytes, and this
            // holds for empty texts as well.
            texts.begin[place] = static_cast<std::uint64_t>(text.data() - bytes.data.get());
            texts.end[place] = texts.begin[place] + text.size();
            ++place;
        }
        lines = spelled_out_at(spelled_out.size());
        spelled_out.push_back(texts);
    }
    records.push_back(lines);
    return static_cast<std::uint32_t>(records.size() - 1);
}

void roster_store::add(const roster_entry_view& entry) {
    std::size_t size = 0;
    for (std::string_view text : texts_in_order(entry))
        size += text.size();
    // Growing to at least double keeps a long run of adds from reallocating each time; the needed
    // size wins when the capacity is still 0 or the entry is larger than that.
    if (bytes.size + size > bytes.capacity)
        bytes.reserve(std::max(bytes.size + size, bytes.capacity * 2));
    text_places texts;
    std::size_t place = 0;
    for (std::string_view text : texts_in_order(entry)) {
        // An empty view may have a null pointer, which memcpy must not be given even for no bytes.
        // Its begin and end are still recorded, both at the current size.
        if (!text.empty())
            std::memcpy(bytes.data.get() + bytes.size, text.data(), text.size());
        texts.begin[place] = bytes.size;
        bytes.size += text.size();
        texts.end[place] = bytes.size;
        ++place;
    }
    // The number is taken before the push below, so it is the index that texts is about to get.
    records.push_back(spelled_out_at(spelled_out.size()));
    spelled_out.push_back(texts);
    order.push_back(static_cast<std::uint32_t>(records.size() - 1));
}

// The views point into this store's bytes and last no longer than the store does.
roster_entry_view roster_store::entry(std::uint32_t record) const {
    const record_lines& lines = records[record];
    if (!is_spelled_out(lines))
        return texts_of_record(bytes.room(), places_of(lines));
    std::array<std::string_view, text_count> texts;
    for (std::size_t place = 0; place < text_count; ++place)
        texts[place] = text(record, static_cast<text_place>(place));
    roster_entry_view view;
    view.name = texts[at_name];
    view.id = texts[at_id];
    view.arena = texts[at_arena];
    view.size = texts[at_size];
    view.team = texts[at_team];
    view.style = texts[at_style];
    view.handed = texts[at_handed];
    view.weapon = texts[at_weapon];
    view.armor = texts[at_armor];
    view.tactic = texts[at_tactic];
    view.note = texts[at_note];
    return view;
}

std::string_view roster_store::text(std::uint32_t record, text_place place) const {
    const record_lines& lines = records[record];
    if (!is_spelled_out(lines))
        return text_of_record(bytes.room(), places_of(lines), place);
    const text_places& texts = spelled_out[spelled_out_number(lines)];
    return bytes.room().substr(texts.begin[place], texts.end[place] - texts.begin[place]);
}

std::pair<std::uint64_t, std::uint64_t> roster_store::bytes_of(std::uint32_t record) const {
    const record_lines& lines = records[record];
    if (!is_spelled_out(lines))
        return {lines.start, lines.start + lines.from_start.back()};
    const text_places& texts = spelled_out[spelled_out_number(lines)];
    // This relies on the name lying first and the note last in the bytes, as both add and add_read
    // leave them.
    return {texts.begin[at_name], texts.end[at_note]};
}

// Records are numbered afresh in the order's sequence, so an order of 2, 0 becomes 0, 1 and
// records outside the order are left behind. The first pass adds up the sizes because the copying
// below writes straight into the reserved room and never grows it.
std::shared_ptr<roster_store> roster_store::entries_alone() const {
    auto kept = std::make_shared<roster_store>();
    std::size_t size = 0;
    for (std::uint32_t record : order) {
        const auto [begin, end] = bytes_of(record);
        size += end - begin;
    }
    kept->bytes.reserve(size);
    kept->records.reserve(order.size());
    kept->order.reserve(order.size());
    for (std::uint32_t record : order) {
        const auto [begin, end] = bytes_of(record);
        const std::uint64_t moved_to = kept->bytes.size;
        if (end > begin)
            std::memcpy(kept->bytes.data.get() + moved_to, bytes.data.get() + begin, end - begin);
        kept->bytes.size += end - begin;
        record_lines lines = records[record];
        if (is_spelled_out(lines)) {
            text_places texts = spelled_out[spelled_out_number(lines)];
            for (std::size_t place = 0; place < text_count; ++place) {
                // Spelled-out places are absolute, so each one moves with its record: with begin
                // 500 and moved_to 40, a text at 512 goes to 52.
                texts.begin[place] = texts.begin[place] - begin + moved_to;
                texts.end[place] = texts.end[place] - begin + moved_to;
            }
            lines = spelled_out_at(kept->spelled_out.size());
            kept->spelled_out.push_back(texts);
        } else {
            // The distances count from start, so a compact record needs nothing else changed.
            lines.start = moved_to;
        }
        kept->order.push_back(static_cast<std::uint32_t>(kept->records.size()));
        kept->records.push_back(lines);
    }
    return kept;
}

void roster_store::prefetch_ahead(std::size_t index) const {
    // The index entry is asked for further ahead than the lines, which need it first.
    constexpr std::size_t index_ahead = 16;
    constexpr std::size_t lines_ahead = 8;
    // With 20 entries and index 10, place 26 is past the end and skipped, while the lines of place
    // 18 are still asked for.
    if (index + index_ahead < order.size())
        __builtin_prefetch(&records[order[index + index_ahead]]);
    if (index + lines_ahead < order.size()) {
        const char* lines = bytes.data.get() + records[order[index + lines_ahead]].start;
        __builtin_prefetch(lines);
        __builtin_prefetch(lines + 64);
    }
}

roster_entries::roster_entries(std::initializer_list<roster_entry> list) {
    auto made = std::make_shared<roster_store>();
    for (const roster_entry& entry : list)
        made->add(entry);
    store = std::move(made);
}

bool roster_entries::operator==(const roster_entries& other) const {
    // The texts are compared, not the stores, so two rosters with their bytes laid out differently
    // are equal when their entries read the same in the same order.
    return std::equal(begin(), end(), other.begin(), other.end());
}

bool roster_entries::operator==(const std::list<roster_entry>& other) const {
    return size() == other.size() &&
           std::equal(begin(), end(), other.begin(),
                      [](const roster_entry_view& a, const roster_entry& b) { return a == b; });
}

void make_blank_entry(roster_entry& entry) {
    // Cleared in place: the reader reuses an entry's storage from record to record.
    for (std::string* text :
         {&entry.name, &entry.arena, &entry.id, &entry.size, &entry.team, &entry.style,
          &entry.handed, &entry.weapon, &entry.armor, &entry.tactic, &entry.note})
        text->clear();
}

void init_link() {
    set_roster({});
}

void set_roster(loaded_roster loaded) {
    // Only the loaded part is assigned; current_entry still points into the former store, which
    // may be gone by now, so the next line must follow and take end() from the new entries.
    static_cast<loaded_roster&>(roster) = std::move(loaded);
    roster.current_entry = {roster_place::before_first, roster.entries.end()};
}

void clear_roster() {
    // The load summary stays: the listing prints it after the entries are gone.
    roster.entries.clear();
    // The tally counts the entries just removed, so it cannot outlive them as the found and total
    // counts do.
    roster.tally.reset();
    roster.current_entry = {roster_place::before_first, roster.entries.end()};
}

std::optional<roster_entry> current_roster_entry() {
    switch (roster.current_entry.place) {
    case roster_place::on_entry:
        return (*roster.current_entry.entry).to_entry();
    case roster_place::on_blank:
        return blank_entry;
    case roster_place::before_first:
    case roster_place::past_last:
        break;
    }
    return std::nullopt;
}

namespace {
void stand_on(roster_entries::iterator entry) {
    // Iterators compare by index alone, so the entry must come from roster.entries. In an empty
    // roster begin and end are both at 0, which leads to past_last.
    if (entry == roster.entries.end())
        roster.current_entry = {roster_place::past_last, roster.entries.end()};
    else
        roster.current_entry = {roster_place::on_entry, entry};
}
} // namespace

void move_to_first_entry() {
    stand_on(roster.entries.begin());
}

void move_past_last_entry() {
    roster.current_entry = {roster_place::past_last, roster.entries.end()};
}

void move_to_blank_entry() {
    roster.current_entry = {roster_place::on_blank, roster.entries.end()};
}

void move_to_next_entry() {
    switch (roster.current_entry.place) {
    case roster_place::before_first:
        stand_on(roster.entries.begin());
        break;
    case roster_place::on_entry:
        // The stored iterator is advanced in place and then judged: from the last of three entries
        // the index goes from 2 to 3, equals the size, and the place becomes past_last.
        stand_on(++roster.current_entry.entry);
        break;
    case roster_place::past_last:
    case roster_place::on_blank:
        break;
    }
}

void reset_roster_state() {
    init_link();
    make_blank_entry(blank_entry);
    // This also drops the listings map, and with it each listing's share in the entries it showed.
    roster_screen = {};
}
