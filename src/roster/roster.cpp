// The roster and blank_entry, their set-up and reset, and the moves of current_entry
// that the browsing screens share.
#include "roster/roster.h"

#include <algorithm>
#include <limits>

roster_list roster;
roster_entry blank_entry;

roster_entry roster_entry_view::to_entry() const {
    return {std::string(name),  std::string(arena),  std::string(id),     std::string(size),
            std::string(team),  std::string(style),  std::string(handed), std::string(weapon),
            std::string(armor), std::string(tactic), std::string(note)};
}

void roster_store::add(const roster_entry_view& entry) {
    packed_entry packed;
    packed.start = bytes.size();
    std::uint32_t end = 0;
    std::size_t field = 0;
    for (std::string_view text :
         {entry.name, entry.arena, entry.id, entry.size, entry.team, entry.style, entry.handed,
          entry.weapon, entry.armor, entry.tactic, entry.note}) {
        // An entry's texts are held to 4 GiB in all, far past what any record holds.
        const std::size_t room = std::numeric_limits<std::uint32_t>::max() - end;
        text = text.substr(0, std::min(text.size(), room));
        bytes += text;
        end += static_cast<std::uint32_t>(text.size());
        packed.ends[field++] = end;
    }
    entries.push_back(packed);
}

roster_entry_view roster_store::entry(std::size_t index) const {
    const packed_entry& packed = entries[index];
    const std::string_view texts = std::string_view(bytes).substr(packed.start);
    roster_entry_view view;
    std::string_view* parts[] = {&view.name,  &view.arena,  &view.id,     &view.size,
                                 &view.team,  &view.style,  &view.handed, &view.weapon,
                                 &view.armor, &view.tactic, &view.note};
    std::uint32_t begin = 0;
    for (std::size_t field = 0; field < 11; ++field) {
        *parts[field] = texts.substr(begin, packed.ends[field] - begin);
        begin = packed.ends[field];
    }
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
}
