// The main window's title.
#include "app/main_title.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// An unset, empty or relative value all give nothing, so no caller builds on a path that depends
// on the working directory.
std::optional<std::filesystem::path> environment_path(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    std::filesystem::path path(value);
    return path.is_absolute() ? std::optional(path) : std::nullopt;
}

// Resolves symlinks and dots so two spellings of one folder compare equal; weakly_canonical
// accepts a path whose last parts do not exist, such as a tq folder not made yet.
std::filesystem::path canonical_or_as_is(const std::filesystem::path& path) {
    std::error_code failed;
    std::filesystem::path found = std::filesystem::weakly_canonical(path, failed);
    return failed ? path : found;
}

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::string main_window_title() {
    const std::string program = "Warrior roster";
    std::error_code failed;
    const std::filesystem::path folder = canonical_or_as_is(std::filesystem::current_path(failed));
    // Holds only current_path's error, since canonical_or_as_is keeps its own.
    if (failed)
        return program;
    const std::optional<std::filesystem::path> home = environment_path("HOME");
    // The folder tq-launch uses when it is given none: XDG_DATA_HOME is taken only when
    // it is an absolute path, as the desktop's own rules say.
    std::optional<std::filesystem::path> data = environment_path("XDG_DATA_HOME");
    if (!data && home)
        data = *home / ".local" / "share";
    if (data && canonical_or_as_is(*data / "tq") == folder)
        return program;
    std::string shown = utf8(folder);
    if (home) {
        const std::string home_text = utf8(canonical_or_as_is(*home));
        // The separator test keeps a sibling from matching: with home /home/u, /home/u/duel
        // becomes ~/duel, while /home/u2/duel stays whole. The size test must come first, guarding
        // the index; the home folder itself is shown in full.
        if (shown.size() > home_text.size() && shown.compare(0, home_text.size(), home_text) == 0 &&
            (shown[home_text.size()] == '/' || shown[home_text.size()] == '\\'))
            shown = "~" + shown.substr(home_text.size());
    }
    return program + ": " + shown;
}
