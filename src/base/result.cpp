// The detail text of a failure, and how a failure prints.
#include "base/result.h"

#include <system_error>

// Joins a subject and the system's reason into a detail text, and prints a failure on one line;
// error number 0 leaves the subject alone.
std::string failure_detail(std::string_view what, int error_number) {
    std::string detail(what);
    if (error_number != 0) {
        detail += ": ";
        detail += std::generic_category().message(error_number);
    }
    return detail;
}

std::ostream& operator<<(std::ostream& out, const failure& failed) {
    out << "code " << failed.code << ", \"" << failed.message << '"';
    if (!failed.detail.empty())
        out << " (" << failed.detail << ')';
    // The step prints as its enum number, so cannot_rename shows as 3.
    if (failed.rewrite_step != replace_result::replaced)
        out << ", rewrite step " << static_cast<int>(failed.rewrite_step);
    return out;
}
