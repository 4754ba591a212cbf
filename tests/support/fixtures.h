// Helpers for the unit tests: fixture files by path, whole files read and written as
// bytes, and the platform's line end for building expected texts.
#pragma once

#include <string>

// The platform's line end, as the program writes it.
#ifdef _WIN32
inline constexpr const char* line_end = "\r\n";
#else
inline constexpr const char* line_end = "\n";
#endif

// tests/<relative>, in the source tree.
std::string fixture_path(const std::string& relative);
// A file's whole content as bytes; the empty text for a missing file.
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
void write_file(const std::string& path, const std::string& content);
// Copies the four game tables of data/ into the working directory.
void copy_game_tables();
// Replaces every "\n" of text by line_end.
std::string with_line_ends(const std::string& text);
