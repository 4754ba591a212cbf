// The figures of the status line: counts with their thousands grouped.
#include <gtest/gtest.h>

#include "base/status_line.h"

TEST(with_thousands, groups_every_three_digits_from_the_right) {
    const struct {
        long long count;
        const char* text;
    } cases[] = {
        {0, "0"},          {7, "7"},          {999, "999"},        {1000, "1,000"},
        {3118, "3,118"},   {96882, "96,882"}, {100000, "100,000"}, {1000000, "1,000,000"},
        {-1234, "-1,234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_thousands(c.count), c.text) << c.count;
}
