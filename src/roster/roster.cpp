// The roster and blank_entry, their set-up and reset, and the moves of current_entry
// that the browsing screens share.
#include "roster/roster.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "roster/roster_state.h"

roster_list roster;
roster_entry blank_entry;
roster_screen_state roster_screen;

roster_entry roster_entry_view::to_entry() const {
    return {std::string(name),  std::string(arena),  std::string(id),     std::string(size),
            std::string(team),  std::string(style),  std::string(handed), std::string(weapon),
            std::string(armor), std::string(tactic), std::string(note)};
}

namespace {

// The entry's texts in the store's order.
std::array<std::string_view, roster_store::text_count> texts_in_order(const roster_entry_view& e) {
    return {e.name,   e.id,     e.arena, e.size,   e.team, e.style,
            e.handed, e.weapon, e.armor, e.tactic, e.note};
}

} // namespace

void roster_store::add(const roster_entry_view& entry) {
    std::size_t written = bytes.size();
    std::size_t size = 0;
    for (std::string_view text : texts_in_order(entry))
        size += text.size();
    bytes.resize(written + size);
    add_at(entry, written);
}

void roster_store::add_at(const roster_entry_view& entry, std::size_t& written) {
    packed_entry packed;
    packed.start = written;
    std::array<std::uint64_t, text_count> ends{};
    std::uint64_t end = 0;
    std::size_t place = 0;
    for (std::string_view text : texts_in_order(entry)) {
        // Each text lies at or after the place it goes to, so moving it down never
        // overwrites a text not yet moved.
        if (!text.empty())
            std::memmove(bytes.data() + written, text.data(), text.size());
        written += text.size();
        end += text.size();
        ends[place++] = end;
    }
    if (end <= std::numeric_limits<std::uint16_t>::max()) {
        for (std::size_t i = 0; i < text_count; ++i)
            packed.ends[i] = static_cast<std::uint16_t>(ends[i]);
    } else {
        packed.is_long = true;
        long_ends.push_back(ends);
        // The long entry's number in long_ends, in the first two ends.
        const std::size_t number = long_ends.size() - 1;
        packed.ends[0] = static_cast<std::uint16_t>(number & 0xFFFF);
        packed.ends[1] = static_cast<std::uint16_t>(number >> 16 & 0xFFFF);
        packed.ends[2] = static_cast<std::uint16_t>(number >> 32 & 0xFFFF);
    }
    entries.push_back(packed);
}

namespace {

std::uint64_t end_of(const roster_store& store, const roster_store::packed_entry& packed,
                     std::size_t place) {
    if (!packed.is_long)
        return packed.ends[place];
    const std::size_t number =
        packed.ends[0] | std::size_t{packed.ends[1]} << 16 | std::size_t{packed.ends[2]} << 32;
    return store.long_ends[number][place];
}

} // namespace

std::string_view roster_store::text(std::size_t index, text_place place) const {
    const packed_entry& packed = entries[index];
    const std::uint64_t begin = place == 0 ? 0 : end_of(*this, packed, place - 1);
    return {bytes.data() + packed.start + begin, end_of(*this, packed, place) - begin};
}

roster_entry_view roster_store::entry(std::size_t index) const {
    const packed_entry& packed = entries[index];
    const char* texts = bytes.data() + packed.start;
    std::array<std::uint64_t, text_count> ends;
    for (std::size_t place = 0; place < text_count; ++place)
        ends[place] = end_of(*this, packed, place);
    roster_entry_view view;
    view.name = {texts, ends[at_name]};
    view.id = {texts + ends[at_name], ends[at_id] - ends[at_name]};
    view.arena = {texts + ends[at_id], ends[at_arena] - ends[at_id]};
    view.size = {texts + ends[at_arena], ends[at_size] - ends[at_arena]};
    view.team = {texts + ends[at_size], ends[at_team] - ends[at_size]};
    view.style = {texts + ends[at_team], ends[at_style] - ends[at_team]};
    view.handed = {texts + ends[at_style], ends[at_handed] - ends[at_style]};
    view.weapon = {texts + ends[at_handed], ends[at_weapon] - ends[at_handed]};
    view.armor = {texts + ends[at_weapon], ends[at_armor] - ends[at_weapon]};
    view.tactic = {texts + ends[at_armor], ends[at_tactic] - ends[at_armor]};
    view.note = {texts + ends[at_tactic], ends[at_note] - ends[at_tactic]};
    return view;
}

roster_entries::roster_entries(std::initializer_list<roster_entry> list) {
    auto made = std::make_shared<roster_store>();
    for (const roster_entry& entry : list)
        made->add(entry);
    store = std::move(made);
}

bool roster_entries::operator==(const roster_entries& other) const {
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

const roster_entry* current_roster_entry() {
    switch (roster.current_entry.place) {
    case roster_place::on_entry:
        roster.current_copy = (*roster.current_entry.entry).to_entry();
        return &roster.current_copy;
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
    roster_screen = {};
}
