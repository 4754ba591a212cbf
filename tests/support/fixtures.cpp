// Fixture and file helpers for the unit tests.
#include "support/fixtures.h"

#include "base/game_folder.h"
#include "base/text_io.h"

#include <filesystem>
#include <fstream>
#include <sstream>

// Sources are found through TQ_SOURCE_DIR, so they resolve whatever the working directory, while
// the game tables are copied into the working directory itself. Files are read and written in
// binary, so line ends pass through unchanged.
std::string fixture_path(const std::string& relative) {
    return std::string(TQ_SOURCE_DIR) + "/tests/" + relative;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool file_exists(const std::string& path) {
    return std::filesystem::exists(path);
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// The bare table name as target is relative to the working directory. A table already there is
// replaced, and a missing source throws.
void copy_game_tables() {
    for (const char* table : {"stats.dat", "formulas.dat", "quicknes.dat", "stylesk.dat"})
        std::filesystem::copy_file(std::string(TQ_SOURCE_DIR) + "/data/" + table, table,
                                   std::filesystem::copy_options::overwrite_existing);
}

std::string with_line_ends(const std::string& text) {
    std::string result;
    for (char c : text) {
        // A "\r" already in the text is copied as it is.
        if (c == '\n')
            result += platform_line_end;
        else
            result += c;
    }
    return result;
}

bool temporary_file_in(const std::string& folder) {
    // With the error code, a folder that cannot be opened does not throw: the loop ends at once
    // and the answer is false.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (is_temporary_name(entry->path().filename().string()))
            return true;
    return false;
}
