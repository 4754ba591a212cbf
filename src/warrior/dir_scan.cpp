// first_dir_entry and next_dir_entry over the standard library's folder iterator.
#include "warrior/dir_scan.h"

#include "base/text_io.h"

namespace {

// Builds the entry under the iterator without advancing it; the callers position the scan first.
std::optional<dir_entry> entry_at(dir_scan& scan) {
    if (scan.error || scan.position == std::filesystem::directory_iterator())
        return std::nullopt;
    const std::filesystem::directory_entry& found = *scan.position;
    dir_entry entry;
    entry.path = found.path();
    entry.name = found.path().filename().string();
    for (char& c : entry.name)
        c = ascii_upper(c);
    // status() follows links, so a link to a folder counts as a directory, while a broken link has
    // type not_found and counts as a file. A failure here stays out of scan.error, so the scan
    // goes on.
    std::error_code ignored;
    entry.type = found.status(ignored).type();
    entry.kind = entry.type == std::filesystem::file_type::directory
                     ? dir_entry::entry_kind::directory
                     : dir_entry::entry_kind::file;
    return entry;
}

} // namespace

std::optional<dir_entry> first_dir_entry(dir_scan& scan, const std::filesystem::path& folder) {
    scan.error.clear();
    scan.position = std::filesystem::directory_iterator(folder, scan.error);
    return entry_at(scan);
}

std::optional<dir_entry> next_dir_entry(dir_scan& scan) {
    // Incrementing an end iterator is undefined, so a finished or failed scan stops here, however
    // often it is called again.
    if (scan.error || scan.position == std::filesystem::directory_iterator())
        return std::nullopt;
    scan.position.increment(scan.error);
    return entry_at(scan);
}
