// Helpers for the unit tests: fixture files by path, whole files read and written as
// bytes, and expected texts with the platform's line ends.
#pragma once

#include <string>

// tests/<relative>, in the source tree.
std::string fixture_path(const std::string& relative);
// A file's whole content as bytes; the empty text for a missing file.
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
void write_file(const std::string& path, const std::string& content);
// Copies the four game tables of data/ into the working directory.
void copy_game_tables();
// Replaces every "\n" of text by the platform's line end, as the program writes it.
std::string with_line_ends(const std::string& text);
// Whether a temporary file of a rewrite (replace_file's name pattern) is in the folder.
bool temporary_file_in(const std::string& folder);
