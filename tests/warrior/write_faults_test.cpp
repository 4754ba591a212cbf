// write_warrior_file under a failure part way: the warrior's old file stays whole, no
// temporary file is left and the user is told which file could not be written; the
// personal screen that asked for it stays open with what was typed.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/errors.h"
#include "support/disk_faults.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "warrior/personal_screen.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"

namespace {

// The file every rewrite here is to keep whole: Grim's, as version 3.3 wrote it.
void put_old_warrior_file() {
    std::filesystem::create_directories("warriors");
    write_file("warriors/Grim.txt", read_file(fixture_path("warrior/fixtures/version_3_3.txt")));
}

} // namespace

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
            .prepare = [] { put_old_warrior_file(); },
            .rewrite = [&] { return write_warrior_file(detail); },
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
                    put_old_warrior_file();
                    // A fresh screen each run: the last one kept its edits.
                    release_warrior_detail();
                    ui_remove_window(warrior_screen.personal_window);
                    press(show_personal);
                    ui_set_text(ui_find_field(warrior_screen.personal_window, "P_NAMESTR"), "Grim");
                    ui_set_text(ui_find_field(warrior_screen.personal_window, "P_TEAMSTR"),
                                "Typed team");
                },
            .rewrite = []() -> result {
                press(done_personal);
                // Saved (the rewrite went on under another name): the screen has closed.
                if (last_error_message().empty()) {
                    EXPECT_FALSE(current_warrior.has_value());
                    return {};
                }
                EXPECT_TRUE(ui_window_shown(warrior_screen.personal_window));
                EXPECT_EQ(ui_get_text(ui_find_field(warrior_screen.personal_window, "P_TEAMSTR")),
                          "Typed team");
                EXPECT_TRUE(current_warrior.has_value());
                failure shown{error_state.code, last_error_message(), last_error_detail()};
                // Handed to the harness as the outcome; the report itself was the screen's.
                reset_error_state();
                return shown;
            },
            .message = "Error 110 - could not open file 'warriors/Grim.txt' for writing",
            .room_left = 0,
        },
        faults);
}
