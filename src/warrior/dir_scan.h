// Scanning a folder entry by entry, as the chooser reads `warriors`.
//
// The scan yields each entry's name in upper case, the form the chooser matches ".TXT"
// against, and keeps the entry's own name beside it, by which it is opened: on a file
// system that tells letter case apart, the upper-cased name would find nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// One entry of a scan: a folder when the platform marks it as one, a file otherwise.
struct dir_entry {
    enum class entry_kind { file, directory } kind = entry_kind::file;
    std::string name;           // upper-cased
    std::filesystem::path path; // the entry as it is on the disk
    std::filesystem::file_type type = std::filesystem::file_type::none;
};

// Where a scan stands.
struct dir_scan {
    std::filesystem::directory_iterator position;
    std::error_code error;
};

// Starts a scan of the folder; nothing when it holds no entry or cannot be read.
std::optional<dir_entry> first_dir_entry(dir_scan& scan, const std::filesystem::path& folder);
// The entry after the last one yielded; nothing when no entry is left.
std::optional<dir_entry> next_dir_entry(dir_scan& scan);
