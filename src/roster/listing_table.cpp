// The listing's table: its rows, copied from the roster into one buffer, and their order
// by a column.
#include "roster/listing_table.h"

#include <algorithm>

#include "base/text_io.h"

namespace {

// Byte order with ASCII letters folded, so "bob" stands beside "Bob".
bool folded_less(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(ascii_upper(a[i]));
        const auto y = static_cast<unsigned char>(ascii_upper(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

// Sorts the keyed rows by key, ties by row number (the roster's order) either way.
template <typename key, typename less>
std::vector<std::uint32_t> sorted_rows(std::vector<std::pair<key, std::uint32_t>> keyed,
                                       bool descending, less key_less) {
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (key_less(a.first, b.first))
            return !descending;
        if (key_less(b.first, a.first))
            return descending;
        return a.second < b.second;
    });
    std::vector<std::uint32_t> order;
    order.reserve(keyed.size());
    for (const auto& row : keyed)
        order.push_back(row.second);
    return order;
}

} // namespace

std::string_view listing_cell(const roster_entry_view& entry, int column) {
    switch (column) {
    case column_name:
        return entry.name;
    case column_arena:
        return entry.arena;
    case column_id:
        return entry.id;
    case column_style:
        return entry.style;
    case column_size:
        return entry.size;
    case column_handed:
        return entry.handed;
    case column_weapon:
        return entry.weapon;
    case column_armor:
        return entry.armor;
    default:
        return {};
    }
}

std::vector<std::uint32_t> listing_order(const roster_entries& entries, int column,
                                         bool descending) {
    const auto count = static_cast<std::uint32_t>(entries.size());
    if (column == column_arena || column == column_id) {
        std::vector<std::pair<int, std::uint32_t>> keyed;
        keyed.reserve(count);
        for (std::uint32_t row = 0; row < count; ++row)
            keyed.emplace_back(read_int(listing_cell(entries[row], column)), row);
        return sorted_rows(std::move(keyed), descending, std::less<int>());
    }
    std::vector<std::pair<std::string_view, std::uint32_t>> keyed;
    keyed.reserve(count);
    for (std::uint32_t row = 0; row < count; ++row)
        keyed.emplace_back(listing_cell(entries[row], column), row);
    return sorted_rows(std::move(keyed), descending, folded_less);
}
