// Line reading, "%d" numbers and whole-file replacement.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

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

TEST(replace_file, keeps_a_link_a_link_and_the_old_file_permissions) {
    write_file("real.dat", "old");
    fs::create_symlink("real.dat", "link.dat");
    fs::permissions("real.dat", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(replace_file("link.dat", [](std::ostream& out) { return bool(out << "new"); }).step,
              replace_result::replaced);
    EXPECT_TRUE(fs::is_symlink("link.dat"));
    EXPECT_EQ(read_file("real.dat"), "new");
    EXPECT_EQ(fs::status("real.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(temporary_file_in("."));
}

namespace {

auto writes(const char* text) {
    return [text](std::ostream& out) { return bool(out << text); };
}

// Makes game/ the working folder, with outside.dat beside it (outside the game folder).
void enter_game_folder() {
    fs::create_directory("game");
    write_file("outside.dat", "outside");
    fs::current_path("game");
}

} // namespace

TEST(replace_file, passes_over_whatever_stands_at_the_temporary_name) {
    enter_game_folder();
    const std::function<void(const std::string&)> plants[] = {
        [](const std::string& name) { fs::create_symlink("../outside.dat", name); },
        [](const std::string& name) { write_file(name, "someone else's"); },
        [](const std::string& name) { fs::create_directory(name); },
    };
    for (const auto& plant : plants) {
        write_file("roster.dat", "old");
        const std::string planted = replacement_path("roster.dat");
        plant(planted);
        ASSERT_EQ(replace_file("roster.dat", writes("new")).step, replace_result::replaced);
        EXPECT_EQ(read_file("roster.dat"), "new");
        EXPECT_EQ(fs::symlink_status("roster.dat").type(), fs::file_type::regular);
        EXPECT_EQ(read_file("../outside.dat"), "outside");
        if (fs::is_regular_file(fs::symlink_status(planted))) {
            EXPECT_EQ(read_file(planted), "someone else's");
        }
        fs::remove_all(planted);
        EXPECT_FALSE(temporary_file_in("."));
    }
}

TEST(replace_file, writes_through_a_link_only_to_a_file_inside_the_game_folder) {
    enter_game_folder();
    fs::create_directory("keep");
    write_file("keep/inside.dat", "old");
    fs::create_symlink("keep/inside.dat", "inside.dat");
    fs::create_symlink("../outside.dat", "outside.dat");
    EXPECT_EQ(replace_file("inside.dat", writes("new")).step, replace_result::replaced);
    EXPECT_EQ(read_file("keep/inside.dat"), "new");
    EXPECT_EQ(replace_file("outside.dat", writes("new")).step, replace_result::outside_folder);
    EXPECT_EQ(read_file("../outside.dat"), "outside");
    EXPECT_TRUE(fs::is_symlink("outside.dat"));
    // Reached through a link to the game folder, the folder is where it really is.
    fs::current_path("..");
    fs::create_directory_symlink("game", "game-link");
    fs::current_path("game-link");
    EXPECT_EQ(replace_file("inside.dat", writes("newer")).step, replace_result::replaced);
    EXPECT_EQ(read_file("keep/inside.dat"), "newer");
    EXPECT_FALSE(temporary_file_in("."));
}

TEST(replace_file, leftovers_of_a_killed_rewrite_are_removed_and_nothing_else) {
    write_file(".tq-0123456789abcdef.new", "half");
    write_file(".tq-0123456789abcdef.new.txt", "not ours");
    write_file("Grim.txt.new", "not ours either");
    fs::create_symlink("tqd.dat", ".tq-00000000000000ff.new");
    remove_leftover_temporaries("");
    EXPECT_FALSE(file_exists(".tq-0123456789abcdef.new"));
    EXPECT_TRUE(file_exists(".tq-0123456789abcdef.new.txt"));
    EXPECT_TRUE(file_exists("Grim.txt.new"));
    EXPECT_TRUE(fs::is_symlink(".tq-00000000000000ff.new"));
    EXPECT_FALSE(is_temporary_name(".tq-0123456789ABCDEF.new"));
}

TEST(split_words, takes_the_words_between_any_run_of_separators_up_to_the_most_asked) {
    using words = std::vector<std::string_view>;
    EXPECT_EQ(split_words(" \tSir  John\r\n"), (words{"Sir", "John"}));
    EXPECT_EQ(split_words(" \v\f "), words{});
    EXPECT_EQ(split_words("a b c", is_white_space, 2), (words{"a", "b"}));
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
    append_with_line_ends(out, "a\n\nb");
    EXPECT_EQ(out, "xa" + std::string(platform_line_end) + std::string(platform_line_end) + "b");
}
