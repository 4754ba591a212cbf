// The print file and the export file, and the two operations that write them from the
// listing window and the roster.
#include "roster/print_export.h"

#include <filesystem>
#include <ostream>

#include "base/errors.h"
#include "base/text_io.h"
#include "roster/listing.h"
#include "roster/roster_record.h"
#include "roster/window_names.h"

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

bool write_whole_file(const std::string& path, const std::function<bool(std::ostream&)>& write) {
    if (refused_name(path))
        return false;
    return replace_file(path, write) == replace_result::replaced;
}

void report_cannot_write() {
    report_error(0, "Could not open file for writing.");
}

} // namespace

bool write_print_file(const std::string& path, std::string_view listing) {
    return write_whole_file(path, [listing](std::ostream& out) {
        out << print_header << platform_line_end << platform_line_end;
        write_with_line_ends(out, listing);
        out << platform_line_end;
        return static_cast<bool>(out);
    });
}

bool write_export_file(const std::string& path, const roster_entries& entries) {
    return write_whole_file(path, [&entries](std::ostream& out) {
        write_version_line(out);
        for (const roster_entry_view entry : entries)
            write_record(out, entry);
        return static_cast<bool>(out);
    });
}

void print_to_file(const std::string& path) {
    if (list_window == nullptr) {
        report_error(1, "Error 102 - Ptr lost in print_to_file()");
        return;
    }
    ui_object* text_field = ui_find_field(list_window, list_text_field);
    if (text_field == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in print_to_file()");
        return;
    }
    if (!write_print_file(path, ui_get_text(text_field)))
        report_cannot_write();
}

void export_roster(const std::string& path) {
    bool written = write_export_file(path, roster.entries);
    // The export walks every entry, so the browsing position ends past the last one.
    roster.current_entry = {roster_place::past_last, roster.entries.end()};
    if (!written)
        report_cannot_write();
}
