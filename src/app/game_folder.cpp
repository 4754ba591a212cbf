// The game folder's lock, messages and clean-up at start-up.
#include "app/game_folder.h"

#include <filesystem>

#include "app/text_io.h"
#include "roster/roster_file.h"
#include "warrior/file_name.h"

namespace {
int lock_wait_ms = folder_lock_wait_ms;
}

game_folder_lock::game_folder_lock() : folder_lock(lock_wait_ms) {}

void set_folder_lock_wait(int wait_ms) {
    lock_wait_ms = wait_ms;
}

std::string outside_folder_message(const std::string& path, std::string_view consequence) {
    return path +
           " leads to a file outside the game folder, which the program reads but never "
           "writes; " +
           std::string(consequence);
}

void clean_game_folder() {
    folder_lock lock(0);
    if (!lock.held())
        return;
    remove_leftover_temporaries("");
    remove_leftover_temporaries(warriors_folder);
    // The copy a delete reads from lives only while the delete runs.
    std::error_code ignored;
    if (std::filesystem::symlink_status(roster_copy_name, ignored).type() ==
        std::filesystem::file_type::regular)
        std::filesystem::remove(roster_copy_name, ignored);
}
