// The game folder shared by every window of the program that runs in it: the lock taken
// around each change of its files, and the messages when it cannot be had or a file
// leads out of the folder.
#pragma once

#include <string>
#include <string_view>

#include "base/platform_files.h"

// How long a change waits for another window of the program to finish its own.
inline constexpr int folder_lock_wait_ms = 3000;

inline constexpr std::string_view roster_in_use_message =
    "The roster is in use by another window of the program; try again";
inline constexpr std::string_view folder_in_use_message =
    "The game folder is in use by another window of the program; try again";

// The lock of the game folder, waited for at most folder_lock_wait_ms (or what a test
// set with set_folder_lock_wait).
class game_folder_lock : public folder_lock {
  public:
    game_folder_lock();
};
void set_folder_lock_wait(int wait_ms);

// "<path> leads to a file outside the game folder, which the program reads but never
// writes; <consequence>"
std::string outside_folder_message(const std::string& path, std::string_view consequence);
