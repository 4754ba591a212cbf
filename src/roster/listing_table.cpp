// The listing's table: its rows, copied from the roster into one buffer, and their order
// by a column.
#include "roster/listing_table.h"

#include <algorithm>
#include <limits>

#include "base/text_io.h"

namespace {

std::array<std::string_view, listing_column_count> shown_texts(const roster_entry& entry) {
    return {entry.name, entry.arena,  entry.id,     entry.style,
            entry.size, entry.handed, entry.weapon, entry.armor};
}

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

std::string_view listing_rows::cell(std::size_t row, int column) const {
    const std::size_t at = row * listing_column_count + static_cast<std::size_t>(column);
    if (column < 0 || column >= listing_column_count || at >= ends.size())
        return {};
    const std::size_t begin = at == 0 ? 0 : ends[at - 1];
    return std::string_view(bytes).substr(begin, ends[at] - begin);
}

listing_rows make_listing_rows(const roster_entries& entries) {
    listing_rows rows;
    std::size_t total = 0;
    for (const roster_entry& entry : entries)
        for (std::string_view text : shown_texts(entry))
            total += text.size();
    // The offsets are 32 bits wide: rows past 4 GiB of shown text (far beyond any memory
    // that could hold such a roster twice) are left out of the table.
    constexpr std::size_t limit = std::numeric_limits<std::uint32_t>::max();
    rows.bytes.reserve(std::min(total, limit));
    rows.ends.reserve(entries.size() * listing_column_count);
    for (const roster_entry& entry : entries) {
        const std::array<std::string_view, listing_column_count> texts = shown_texts(entry);
        std::size_t size = 0;
        for (std::string_view text : texts)
            size += text.size();
        if (rows.bytes.size() + size > limit)
            break;
        for (std::string_view text : texts) {
            rows.bytes += text;
            rows.ends.push_back(static_cast<std::uint32_t>(rows.bytes.size()));
        }
    }
    return rows;
}

std::vector<std::uint32_t> listing_order(const listing_rows& rows, int column, bool descending) {
    const auto count = static_cast<std::uint32_t>(rows.size());
    if (column == column_arena || column == column_id) {
        std::vector<std::pair<int, std::uint32_t>> keyed;
        keyed.reserve(count);
        for (std::uint32_t row = 0; row < count; ++row)
            keyed.emplace_back(read_int(rows.cell(row, column)), row);
        return sorted_rows(std::move(keyed), descending, std::less<int>());
    }
    std::vector<std::pair<std::string_view, std::uint32_t>> keyed;
    keyed.reserve(count);
    for (std::uint32_t row = 0; row < count; ++row)
        keyed.emplace_back(rows.cell(row, column), row);
    return sorted_rows(std::move(keyed), descending, folded_less);
}
