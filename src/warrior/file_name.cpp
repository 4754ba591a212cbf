// File names of warrior files: the stem of a name and the file that holds it.
#include "warrior/file_name.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "base/text_io.h"

namespace {

constexpr std::size_t stem_capacity = 8;

// Bytes that end a word of the name: white space as "%s" knows it, and ".", "," and ":",
// which have always been blanked so that "Sir John, Jr." gives SirJohn. "/" and "\" are
// blanked too, so that a stem is always a file name inside `warriors` and never a path;
// a NUL byte can be no part of a file name.
constexpr std::string_view word_separators{" \t\n\v\f\r.,:/\\\0", 12};

bool separates_words(char c) {
    return word_separators.find(c) != std::string_view::npos;
}

} // namespace

bool is_reserved_device_name(std::string_view stem) {
    if (stem.size() == 3)
        return equals_ignoring_case(stem, "con") || equals_ignoring_case(stem, "prn") ||
               equals_ignoring_case(stem, "aux") || equals_ignoring_case(stem, "nul");
    return stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9' &&
           (equals_ignoring_case(stem.substr(0, 3), "com") ||
            equals_ignoring_case(stem.substr(0, 3), "lpt"));
}

std::string file_base_name(std::string_view name) {
    std::string stem;
    for (std::string_view word : split_words(name, separates_words, 2))
        stem += word;
    if (stem.size() > stem_capacity)
        stem.resize(stem_capacity);
    // At most 4 bytes, so the stem stays within its 8.
    if (is_reserved_device_name(stem))
        stem += '_';
    return stem;
}

std::string warrior_file_path(std::string_view stem) {
    return std::string(warriors_folder) + "/" + std::string(stem) + ".txt";
}

namespace {

// The file of the stem in warriors/: the exact name, else the first name, in byte order,
// that differs from it in ASCII letter case only.
std::optional<std::string> file_of_stem(std::string_view stem) {
    const std::string exact = warrior_file_path(stem);
    std::error_code error;
    if (std::filesystem::is_regular_file(exact, error))
        return exact;
    const std::string wanted = std::string(stem) + ".txt";
    std::string found;
    for (std::filesystem::directory_iterator it(warriors_folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code kind_error;
        if (equals_ignoring_case(name, wanted) && it->is_regular_file(kind_error) &&
            (found.empty() || name < found))
            found = name;
    }
    if (found.empty())
        return std::nullopt;
    return std::string(warriors_folder) + "/" + found;
}

} // namespace

std::string existing_warrior_file(std::string_view stem) {
    if (std::optional<std::string> found = file_of_stem(stem))
        return *found;
#ifndef _WIN32
    // A folder written where device names got no "_" may hold "Con.txt" for a warrior
    // whose stem is "Con_": on a system where that name is an ordinary file, it stays his
    // file, read, rewritten and deleted in place, so nothing of it is lost.
    if (stem.size() > 1 && stem.back() == '_' &&
        is_reserved_device_name(stem.substr(0, stem.size() - 1)))
        if (std::optional<std::string> older = file_of_stem(stem.substr(0, stem.size() - 1)))
            return *older;
#endif
    return warrior_file_path(stem);
}
