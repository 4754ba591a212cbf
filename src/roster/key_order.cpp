// A stable least-significant-digit radix sort of keyed records, one pass a byte of the
// key; short lists go to the library's stable sort.
#include "roster/key_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

namespace {

constexpr std::size_t key_bytes = 8;
// Below this, one comparison sort costs less than the counting.
constexpr std::size_t fewest_for_radix = 256;

unsigned byte_of(const keyed_record& record, std::size_t number) {
    const std::uint32_t half = number < 4 ? record.key_low : record.key_high;
    return half >> (8 * (number % 4)) & 0xFF;
}

} // namespace

void sort_by_key(std::vector<keyed_record>& records) {
    const std::size_t count = records.size();
    if (count < fewest_for_radix) {
        std::stable_sort(
            records.begin(), records.end(),
            [](const keyed_record& a, const keyed_record& b) { return a.key() < b.key(); });
        return;
    }
    // How many keys hold each value of each byte, counted in one pass.
    std::array<std::array<std::size_t, 256>, key_bytes> counts{};
    for (const keyed_record& record : records)
        for (std::size_t number = 0; number < key_bytes; ++number)
            ++counts[number][byte_of(record, number)];
    // Room for one pass to write into, not filled first.
    auto room = std::make_unique_for_overwrite<keyed_record[]>(count);
    keyed_record* from = records.data();
    keyed_record* to = room.get();
    for (std::size_t number = 0; number < key_bytes; ++number) {
        std::array<std::size_t, 256>& places = counts[number];
        // A byte that every key shares leaves the order as it is.
        if (places[byte_of(from[0], number)] == count)
            continue;
        std::size_t place = 0;
        for (std::size_t& value : places)
            place += std::exchange(value, place);
        for (std::size_t at = 0; at < count; ++at)
            to[places[byte_of(from[at], number)]++] = from[at];
        std::swap(from, to);
    }
    if (from != records.data())
        std::memcpy(records.data(), from, count * sizeof(keyed_record));
}
