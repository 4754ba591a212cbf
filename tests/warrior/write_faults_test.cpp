// write_warrior_file under a failure part way: the warrior's old file stays whole, no
// temporary file is left and the user is told which file could not be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/disk_faults.h"
#include "support/fixtures.h"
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
            .rewrite = [&] { return write_warrior_file(detail); },
            .message = "Error 110 - could not open file 'warriors/Grim.txt' for writing",
            // The file is short: the disk is full to the last byte.
            .room_left = 0,
        },
        faults);
}
