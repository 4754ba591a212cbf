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
std::string file_base_name(std::string_view name);

// "warriors/<stem>.txt", the path the file of that stem is created under.
std::string warrior_file_path(std::string_view stem);

// The existing file of that stem: "warriors/<stem>.txt" when it is there, otherwise a
// regular file of `warriors` whose name matches "<stem>.txt" regardless of letter case
// (the first in byte order of several), otherwise warrior_file_path(stem). Files copied
// from systems that ignore letter case keep whatever case they had there.
std::string existing_warrior_file(std::string_view stem);
