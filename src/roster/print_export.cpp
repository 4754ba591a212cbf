// The print file and the export file, and the two operations that write them from the
// listing window and the roster.
#include "roster/print_export.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>

#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/listing.h"
#include "roster/roster_names.h"
#include "roster/roster_record.h"
#include "roster/roster_state.h"

namespace {

// A name that cannot be a file to write: empty, or a file the user has write-protected
// (renaming over it would replace it where opening it for writing is refused).
bool refused_name(const std::string& path) {
    if (path.empty())
        return true;
    std::error_code ignored;
    std::filesystem::file_status status = std::filesystem::status(path, ignored);
    return std::filesystem::is_regular_file(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) ==
               std::filesystem::perms::none;
}

constexpr std::string_view cannot_write_message = "Could not open file for writing.";

result write_whole_file(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    if (path.empty())
        return failure{0, std::string(cannot_write_message), "no file name was given"};
    if (refused_name(path))
        return failure{0, std::string(cannot_write_message), failure_detail(path, EACCES)};
    return replace_file(
        path,
        {.cannot_write = std::string(cannot_write_message), .consequence = "nothing was written"},
        write);
}

// The game folder's own files, which a print or an export must never replace, and what
// each one is.
struct own_file {
    std::string_view name;
    std::string_view what;
};
constexpr own_file own_files[] = {
    {"tqd.dat", "the roster"},
    {"TQ.DAT", "the program's windows"},
    {"stats.dat", "one of the game's tables"},
    {"formulas.dat", "one of the game's tables"},
    {"quicknes.dat", "one of the game's tables"},
    {"stylesk.dat", "one of the game's tables"},
    {"info.dat", "the info text"},
    {"tempfile", "the copy a delete reads the roster from, removed at the next start"},
    {"tqd.undo", "the roster kept to undo its last rewrite"},
    {"tq.lck", "the lock of the game folder on Windows"},
};

// The folder of the warrior files (warriors_folder of warrior/file_name.h, which this
// layer does not see): every file in it is a warrior's, or the chooser lists it as one.
constexpr std::string_view warriors_folder_name = "warriors";

std::filesystem::path where_it_is(const std::string& path) {
    // Made absolute first: the canonical form of a relative name that does not exist yet
    // would stay relative.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::filesystem::path place = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute : place;
}

} // namespace

result write_print_file(const std::string& path, std::string_view listing) {
    return write_whole_file(path, [listing](std::ostream& out) {
        out << print_header << platform_line_end << platform_line_end;
        write_with_line_ends(out, listing);
        out << platform_line_end;
        return static_cast<bool>(out);
    });
}

result write_export_file(const std::string& path, const roster_entries& entries) {
    // Entries loaded from a roster file always read back; any other is refused whole.
    for (const roster_entry_view entry : entries)
        if (std::optional<std::string> why = record_refusal(entry))
            return failure{0, std::string(cannot_write_message),
                           std::string(entry.name) + ": " + *why};
    return write_whole_file(path, [&entries](std::ostream& out) {
        write_version_line(out);
        // The version line lets the first record's name hold a version mark as it is.
        bool after_version_line = true;
        for (const roster_entry_view entry : entries) {
            write_record(out, entry, after_version_line);
            after_version_line = false;
        }
        return static_cast<bool>(out);
    });
}

std::optional<std::string> refused_target(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    // Compared where the file really is, and without letter case, since file systems
    // that ignore it are common: "./TQD.DAT" or a link to the roster is the roster too.
    const std::filesystem::path target = where_it_is(path);
    const std::filesystem::path folder = where_it_is(".");
    if (is_temporary_name(target.filename().string()))
        return target.filename().string() +
               " is a name of the program's temporary files, which it removes at its next "
               "start: a print or an export never takes it. Choose another name.";
    const std::filesystem::path warriors = where_it_is(std::string(warriors_folder_name));
    if (target.parent_path() == warriors ||
        (target.parent_path().parent_path() == folder &&
         equals_ignoring_case(target.parent_path().filename().string(), warriors_folder_name)))
        return std::string(warriors_folder_name) +
               " holds the warrior files: a print or an export never writes there. Choose "
               "another name.";
    for (const own_file& own : own_files) {
        std::error_code ignored;
        bool same = target.parent_path() == folder &&
                    equals_ignoring_case(target.filename().string(), own.name);
        same = same || std::filesystem::equivalent(path, std::string(own.name), ignored);
        if (same)
            return std::string(own.name) + " is " + std::string(own.what) +
                   ": a print or an export never writes over it. Choose another name.";
    }
    return std::nullopt;
}

bool exists_to_replace(const std::string& path) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(path, ignored);
}

result print_to_file(const std::string& path) {
    if (roster_screen.list_window == nullptr)
        return failure{1, "Error 102 - Ptr lost in print_to_file()", "no listing window is open"};
    ui_object* text_field = ui_find_field(roster_screen.list_window, list_text_field);
    if (text_field == nullptr)
        return failure{1, "Error 102 - Inf Ptr lost in print_to_file()",
                       "the listing window has no field " + std::string(list_text_field)};
    return write_print_file(path, ui_get_text(text_field));
}

result export_roster(const std::string& path) {
    result written = write_export_file(path, roster.entries);
    // The export walks every entry, so the browsing position ends past the last one.
    move_past_last_entry();
    return written;
}
