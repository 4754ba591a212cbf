// The roster's radix sort against the library's stable sort, over keys with many ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "roster/key_order.h"

TEST(sort_by_key, orders_as_a_stable_sort_does) {
    std::mt19937_64 random(20261218);
    // Few distinct keys, so most have ties; keys that differ only in a low byte, only in
    // a high one, or in every byte; lists shorter and longer than the radix sort takes.
    const std::vector<std::uint64_t> masks = {0x3, 0xFF00000000000000, 0x8000000000000001,
                                              ~std::uint64_t{0}, 0x0000FF00000000FF};
    for (std::size_t count : {0, 1, 2, 255, 256, 257, 5000}) {
        for (std::uint64_t mask : masks) {
            std::vector<keyed_record> records;
            for (std::size_t at = 0; at < count; ++at)
                records.push_back(keyed_record::of(random() & mask & (random() | random()),
                                                   static_cast<std::uint32_t>(at)));
            std::vector<keyed_record> expected = records;
            std::stable_sort(
                expected.begin(), expected.end(),
                [](const keyed_record& a, const keyed_record& b) { return a.key() < b.key(); });
            sort_by_key(records);
            ASSERT_EQ(records.size(), expected.size());
            for (std::size_t at = 0; at < count; ++at) {
                ASSERT_EQ(records[at].key(), expected[at].key()) << count << " " << at;
                ASSERT_EQ(records[at].record, expected[at].record) << count << " " << at;
            }
        }
    }
}
