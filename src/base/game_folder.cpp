// The game folder's lock and messages.
#include "base/game_folder.h"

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
