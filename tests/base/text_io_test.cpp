// Line reading, "%d" numbers and whole-file replacement.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <sstream>

#include "base/text_io.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

TEST(read_line, takes_lf_and_cr_lf_and_a_last_line_without_an_end) {
    std::istringstream in("one\r\ntwo\n\nthree");
    std::string line;
    for (const char* expected : {"one", "two", "", "three"}) {
        ASSERT_TRUE(read_line(in, line));
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(read_line(in, line));
}

TEST(read_line_piece, reads_a_long_line_in_pieces_as_a_fixed_buffer_does) {
    std::istringstream in("abcdefg\r\nxy\n");
    std::string line;
    for (const char* expected : {"abc", "def", "g", "xy"}) {
        ASSERT_TRUE(read_line_piece(in, line, 3));
        EXPECT_EQ(line, expected);
    }
    EXPECT_FALSE(read_line_piece(in, line, 3));
}

TEST(read_int, reads_as_percent_d_and_holds_huge_numbers_at_the_limit) {
    const std::pair<const char*, int> cases[] = {{"  42x", 42},
                                                 {"-7", -7},
                                                 {"+3", 3},
                                                 {"abc", 0},
                                                 {"", 0},
                                                 {"- 5", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN},
                                                 {"\t\n 8", 8}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(read_int(text), expected) << '"' << text << '"';
}

TEST(replace_file, keeps_a_link_a_link_and_the_old_file_permissions) {
    write_file("real.dat", "old");
    fs::create_symlink("real.dat", "link.dat");
    fs::permissions("real.dat", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(replace_file("link.dat", [](std::ostream& out) { return bool(out << "new"); }).step,
              replace_result::replaced);
    EXPECT_TRUE(fs::is_symlink("link.dat"));
    EXPECT_EQ(read_file("real.dat"), "new");
    EXPECT_EQ(fs::status("real.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(replacement_path("real.dat")));
}
