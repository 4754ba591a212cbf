// Writing in the game folder, on every system: the replace keeps links, permissions and
// whatever stands at a temporary name; the sweep removes only the program's leftovers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/game_folder.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

namespace {

// Whether this system makes symbolic links here: Windows makes them only with a
// privilege that a test run need not have.
bool makes_links() {
    // The error_code overload reports a refusal instead of throwing. The target need not exist,
    // since a link may dangle.
    std::error_code error;
    fs::create_symlink("link-probe-target", "link-probe", error);
    // A second error_code keeps the clean-up from overwriting the result of the creation, which is
    // the answer returned.
    std::error_code ignored;
    fs::remove("link-probe", ignored);
    return !error;
}

} // namespace

namespace {

const folder_writer test_writer = {.cannot_write = "Could not write",
                                   .consequence = "nothing changed"};

// The step of a replace that failed, replaced when none did.
replace_result step_of(const result& outcome) {
    // error() is read only when the outcome failed; a success holds no error to ask for a step.
    return outcome.ok() ? replace_result::replaced : outcome.error().rewrite_step;
}

replace_result replace(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    return step_of(replace_file(path, test_writer, write));
}

} // namespace

TEST(replace_file, keeps_a_link_a_link_and_the_old_file_permissions) {
    if (!makes_links())
        GTEST_SKIP() << "this system makes no symbolic links here";
    write_file("real.dat", "old");
    fs::create_symlink("real.dat", "link.dat");
    // Owner-only rights differ from what a new file usually gets, so a replacement that didn't
    // copy them would show up below.
    fs::permissions("real.dat", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(replace("link.dat", [](std::ostream& out) { return bool(out << "new"); }),
              replace_result::replaced);
    EXPECT_TRUE(fs::is_symlink("link.dat"));
    EXPECT_EQ(read_file("real.dat"), "new");
    EXPECT_EQ(fs::status("real.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(temporary_file_in("."));
}

namespace {

// The lambda keeps the pointer, not a copy of the text, so pass string literals or text that
// outlives the write.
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
    // Each plant puts a different kind of thing at the name it is given: a file, a folder and,
    // where the system allows, a link leading out of the game folder.
    std::vector<std::function<void(const std::string&)>> plants = {
        [](const std::string& name) { write_file(name, "someone else's"); },
        [](const std::string& name) { fs::create_directory(name); },
    };
    if (makes_links())
        plants.push_back(
            [](const std::string& name) { fs::create_symlink("../outside.dat", name); });
    for (const auto& plant : plants) {
        write_file("roster.dat", "old");
        // The name is asked for before the replace runs, so the plant already stands there when
        // the replace wants a temporary file.
        const std::string planted = replacement_path("roster.dat");
        plant(planted);
        ASSERT_EQ(replace("roster.dat", writes("new")), replace_result::replaced);
        EXPECT_EQ(read_file("roster.dat"), "new");
        // symlink_status does not follow links. With plain status, a planted link moved onto
        // roster.dat would pass as the regular file it points to.
        EXPECT_EQ(fs::symlink_status("roster.dat").type(), fs::file_type::regular);
        EXPECT_EQ(read_file("../outside.dat"), "outside");
        // Only the planted file has text of its own to compare. The link is kept out by
        // symlink_status, and outside.dat was checked above.
        if (fs::is_regular_file(fs::symlink_status(planted))) {
            EXPECT_EQ(read_file(planted), "someone else's");
        }
        // remove_all also takes the planted folder, and of a link it removes only the link. The
        // plant must go first, or the next check could take it for a leftover.
        fs::remove_all(planted);
        EXPECT_FALSE(temporary_file_in("."));
    }
}

TEST(replace_file, writes_through_a_link_only_to_a_file_inside_the_game_folder) {
    if (!makes_links())
        GTEST_SKIP() << "this system makes no symbolic links here";
    enter_game_folder();
    fs::create_directory("keep");
    write_file("keep/inside.dat", "old");
    // A link's target is read from the folder that holds the link, here game/, so the first stays
    // inside it and the second climbs out to outside.dat.
    fs::create_symlink("keep/inside.dat", "inside.dat");
    fs::create_symlink("../outside.dat", "outside.dat");
    EXPECT_EQ(replace("inside.dat", writes("new")), replace_result::replaced);
    EXPECT_EQ(read_file("keep/inside.dat"), "new");
    EXPECT_EQ(replace("outside.dat", writes("new")), replace_result::outside_folder);
    EXPECT_EQ(read_file("../outside.dat"), "outside");
    EXPECT_TRUE(fs::is_symlink("outside.dat"));
    // Reached through a link to the game folder, the folder is where it really is.
    fs::current_path("..");
    fs::create_directory_symlink("game", "game-link");
    fs::current_path("game-link");
    // The working folder was entered by the link's name, yet inside.dat must still count as
    // inside. Comparing unresolved paths could refuse it.
    EXPECT_EQ(replace("inside.dat", writes("newer")), replace_result::replaced);
    EXPECT_EQ(read_file("keep/inside.dat"), "newer");
    EXPECT_FALSE(temporary_file_in("."));
}

TEST(remove_leftovers, removes_the_temporary_files_of_a_killed_rewrite_and_nothing_else) {
    // A leftover's name has sixteen lower-case hex digits between ".tq-" and ".new". The next two
    // files each miss that pattern: one has an extra ending, the other only the ending.
    write_file(".tq-0123456789abcdef.new", "half");
    write_file(".tq-0123456789abcdef.new.txt", "not ours");
    write_file("Grim.txt.new", "not ours either");
    const bool link = makes_links();
    if (link)
        fs::create_symlink("tqd.dat", ".tq-00000000000000ff.new");
    remove_leftovers({""}, {});
    EXPECT_FALSE(file_exists(".tq-0123456789abcdef.new"));
    EXPECT_TRUE(file_exists(".tq-0123456789abcdef.new.txt"));
    EXPECT_TRUE(file_exists("Grim.txt.new"));
    // Comparing with link serves both kinds of system: where the link was made it must survive the
    // sweep, and elsewhere both sides are false. is_symlink looks at the link itself, so its
    // missing target doesn't matter.
    EXPECT_EQ(fs::is_symlink(".tq-00000000000000ff.new"), link);
    // Upper-case digits do not match, even though they are valid hex.
    EXPECT_FALSE(is_temporary_name(".tq-0123456789ABCDEF.new"));
}
