// write_warrior_file under a failure part way: the warrior's old file stays whole, no
// temporary file is left and the user is told which file could not be written; the
// personal screen that asked for it stays open with what was typed.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/disk_faults.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "warrior/personal_screen.h"
#include "warrior/warrior_file.h"

TEST(write_faults, write_warrior_file_leaves_the_old_file_whole) {
    warrior_detail detail = new_warrior_detail();
    detail.name = "Grim";
    detail.team = "Reds";
    // The writer makes the folder `warriors` and tries once more when the file cannot be
    // created, so one refusal of the seam is no failure: a folder in the way, a locked
    // folder and the rest fail both tries.
    std::vector<disk_fault> faults = every_disk_fault();
    std::erase(faults, disk_fault::create_refused);
    expect_rewrite_survives(
        {
            .path = "warriors/Grim.txt",
            .prepare =
                [] {
                    std::filesystem::create_directories("warriors");
                    write_file("warriors/Grim.txt",
                               read_file(fixture_path("warrior/fixtures/version_3_3.txt")));
                },
            .rewrite = [&] { write_warrior_file(detail); },
            .message = "Error 110 - could not open file 'warriors/Grim.txt' for writing",
            // The file is short: the disk is full to the last byte.
            .room_left = 0,
        },
        faults);
}

// Done on the personal screen under each failure: the file stays whole, and the screen
// stays open with everything typed into it, ready for another try.
TEST(write_faults, a_failed_done_keeps_the_personal_screen_and_what_was_typed) {
    start_with_game_tables();
    std::vector<disk_fault> faults = every_disk_fault();
    std::erase(faults, disk_fault::create_refused);
    expect_rewrite_survives(
        {
            .path = "warriors/Grim.txt",
            .prepare =
                [] {
                    std::filesystem::create_directories("warriors");
                    write_file("warriors/Grim.txt",
                               read_file(fixture_path("warrior/fixtures/version_3_3.txt")));
                    press(show_personal);
                    ui_set_text(ui_find_field(personal_window, "P_NAMESTR"), "Grim");
                    ui_set_text(ui_find_field(personal_window, "P_TEAMSTR"), "Typed team");
                },
            .rewrite =
                [] {
                    press(done_personal);
                    EXPECT_TRUE(ui_window_shown(personal_window));
                    EXPECT_EQ(ui_get_text(ui_find_field(personal_window, "P_TEAMSTR")),
                              "Typed team");
                    EXPECT_TRUE(current_warrior.has_value());
                },
            .message = "Error 110 - could not open file 'warriors/Grim.txt' for writing",
            .room_left = 0,
        },
        faults);
}
