// The main window's title: the program's name, and the game folder it works in when that
// is not the player's usual one, so that two copies of the program started in two
// folders can be told apart in the title bar and the desktop's window list.
#pragma once

#include <string>

// "Warrior roster" in the default game folder ($XDG_DATA_HOME/tq, ~/.local/share/tq by
// default, where tq-launch starts the program); elsewhere "Warrior roster: <folder>",
// the folder's whole path with the home folder written "~". The text is UTF-8, as the
// system gives folder names.
std::string main_window_title();
