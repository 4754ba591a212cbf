// Line reading, words and "%d" numbers.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string_view>
#include <vector>

#include "base/text_io.h"

// An empty line is still a line: it comes back as true with "", so only the return value tells a
// caller that the input has ended.
TEST(read_line, takes_lf_and_cr_lf_and_a_last_line_without_an_end) {
    std::istringstream in("one\r\ntwo\n\nthree");
    std::string line;
    for (const char* expected : {"one", "two", "", "three"}) {
        ASSERT_TRUE(read_line(in, line));
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(read_line(in, line));
}

// The limit of 3 counts the characters of the line alone: seven letters come as 3 + 3 + 1, and the
// CR LF after g goes with that piece instead of making an empty one.
TEST(read_line_piece, reads_a_long_line_in_pieces_as_a_fixed_buffer_does) {
    std::istringstream in("abcdefg\r\nxy\n");
    std::string line;
    for (const char* expected : {"abc", "def", "g", "xy"}) {
        ASSERT_TRUE(read_line_piece(in, line, 3));
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(read_line_piece(in, line, 3));
}

// Text without a number gives 0, the same as a real zero, so the result cannot show bad input. A
// sign must touch its digits: "- 5" is 0, not -5.
TEST(read_int, reads_as_percent_d_and_holds_huge_numbers_at_the_limit) {
    // clang-format off
    const std::pair<const char*, int> cases[] = {
        {"  42x",         42},
        {"-7",            -7},
        {"+3",            3},
        {"abc",           0},
        {"",              0},
        {"- 5",           0},
        {"99999999999",   INT_MAX},
        {"-99999999999",  INT_MIN},
        {"\t\n 8",        8},
    };
    // clang-format on
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(read_int(text), expected) << '"' << text << '"';
}

TEST(split_words, takes_the_words_between_any_run_of_separators_up_to_the_most_asked) {
    using words = std::vector<std::string_view>;
    EXPECT_EQ(split_words(" \tSir  John\r\n"), (words{"Sir", "John"}));
    EXPECT_EQ(split_words(" \v\f "), words{});
    EXPECT_EQ(split_words("a b c", is_white_space, 2), (words{"a", "b"}));
    // The run ".," gives no empty word between its two separators.
    EXPECT_EQ(split_words("Jr.,x", [](char c) { return c == '.' || c == ','; }),
              (words{"Jr", "x"}));
}

TEST(without_trailing_crs, drops_every_cr_at_the_end_and_no_other) {
    EXPECT_EQ(without_trailing_crs("Grim\r\r"), "Grim");
    EXPECT_EQ(without_trailing_crs("G\rrim"), "G\rrim");
    EXPECT_EQ(without_trailing_crs("\r"), "");
}

TEST(append_with_line_ends, writes_each_line_end_as_the_platform_s) {
    std::string out = "x";
    // The text already in out stays, and b, which has no line end, gets none.
    append_with_line_ends(out, "a\n\nb");
    EXPECT_EQ(out, "xa" + std::string(platform_line_end) + std::string(platform_line_end) + "b");
}
