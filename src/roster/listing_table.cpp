// The listing's table: the texts of its cells, read from the roster's entries where they
// lie, and the rows' order by a column.
#include "roster/listing_table.h"

#include <algorithm>
#include <array>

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

// The text each column shows, in the entry and where the roster keeps it.
struct column_text {
    std::string_view roster_entry_view::*text;
    roster_store::text_place place;
};
constexpr std::array<column_text, listing_column_count> column_texts = {{
    {&roster_entry_view::name, roster_store::at_name},
    {&roster_entry_view::arena, roster_store::at_arena},
    {&roster_entry_view::id, roster_store::at_id},
    {&roster_entry_view::style, roster_store::at_style},
    {&roster_entry_view::size, roster_store::at_size},
    {&roster_entry_view::handed, roster_store::at_handed},
    {&roster_entry_view::weapon, roster_store::at_weapon},
    {&roster_entry_view::armor, roster_store::at_armor},
}};

} // namespace

std::string_view listing_cell(const roster_entry_view& entry, int column) {
    if (column < 0 || column >= listing_column_count)
        return {};
    return entry.*column_texts[static_cast<std::size_t>(column)].text;
}

std::string_view listing_cell(const roster_entries& entries, std::size_t index, int column) {
    if (column < 0 || column >= listing_column_count)
        return {};
    return entries.text(index, column_texts[static_cast<std::size_t>(column)].place);
}

std::vector<std::uint32_t> listing_order(const roster_entries& entries, int column,
                                         bool descending) {
    const auto count = static_cast<std::uint32_t>(entries.size());
    if (column == column_arena || column == column_id) {
        std::vector<std::pair<int, std::uint32_t>> keyed;
        keyed.reserve(count);
        for (std::uint32_t row = 0; row < count; ++row) {
            entries.store->prefetch_ahead(row);
            keyed.emplace_back(read_int(listing_cell(entries, row, column)), row);
        }
        return sorted_rows(std::move(keyed), descending, std::less<int>());
    }
    std::vector<std::pair<std::string_view, std::uint32_t>> keyed;
    keyed.reserve(count);
    for (std::uint32_t row = 0; row < count; ++row) {
        entries.store->prefetch_ahead(row);
        keyed.emplace_back(listing_cell(entries, row, column), row);
    }
    return sorted_rows(std::move(keyed), descending, folded_less);
}
