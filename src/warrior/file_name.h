// Where a warrior's file lies: the stem formed from his name, and the file of that stem
// in the folder `warriors` of the working directory.
//
// A stem is always a plain file name inside `warriors`, never a path.
#pragma once

#include <string>
#include <string_view>

// The folder of the warrior files, relative to the working directory.
inline constexpr const char* warriors_folder = "warriors";

// The stem of the warrior file for a name: with ".", ",", ":", "/" and "\" blanked, the
// first word followed directly by the second, cut to 8 bytes. "Sir John, Jr." gives
// "SirJohn", "Alexander the Great" gives "Alexande". Empty when the name holds no word.
//
// A stem that Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9, in any letter case) would name no file there, with any extension: "_" is added
// to it, so "Con" gives "Con_". The rule holds on every system, so that a game folder
// copied between machines keeps its names. Like the cut to 8 bytes, it can give two
// names one stem ("Con" and "Con_"); the file's first line tells whose it is.
std::string file_base_name(std::string_view name);

// Whether Windows keeps the stem for a device (see file_base_name).
bool is_reserved_device_name(std::string_view stem);

// "warriors/<stem>.txt", the path the file of that stem is created under.
std::string warrior_file_path(std::string_view stem);

// The existing file of that stem: "warriors/<stem>.txt" when it is there, otherwise a
// regular file of `warriors` whose name matches "<stem>.txt" regardless of letter case
// (the first in byte order of several), otherwise warrior_file_path(stem). Files copied
// from systems that ignore letter case keep whatever case they had there. Where a device
// name is an ordinary file name (not on Windows), a stem "Con_" with no file of its own
// finds "Con.txt", which a folder written where device names got no "_" may hold.
std::string existing_warrior_file(std::string_view stem);
