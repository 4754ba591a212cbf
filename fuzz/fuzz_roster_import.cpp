// plan_import and import_roster of another roster file into tqd.dat, and the undo of the
// import. The input is the bytes of tqd.dat, a NUL byte, then the bytes of the other file.
//
// What must hold: the counts add up to the other file's records; the import does what
// its plan said; tqd.dat keeps its bytes before what the import adds, and reads back as
// its records followed by the other file's records that are whole, named and in neither
// roster already (worked out here the slow way, record by record, with get_war); an
// undo gives tqd.dat back byte for byte and uses the kept copy up.
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_import.h"
#include "roster/roster_record.h"
#include "roster/roster_undo.h"
#include "support.h"

namespace {

struct read_records {
    std::vector<roster_entry> records;
    bool last_whole = true; // whether the last record ends with its end line
};

// Whether the record that begins at `start` has its end line: a version line first, then
// the name and six lines, then the note's lines up to a line holding "***".
bool record_has_end_line(const std::string& bytes, std::streamoff start) {
    std::istringstream in(bytes.substr(static_cast<std::size_t>(start)));
    std::string line;
    if (!read_line(in, line))
        return false;
    if (is_version_line(without_trailing_crs(line)) && !read_line(in, line))
        return false;
    for (int more = 0; more < 6; ++more)
        if (!read_line(in, line))
            return false;
    while (read_line(in, line))
        if (is_end_line(line))
            return true;
    return false;
}

read_records records_of(const std::string& bytes) {
    read_records read;
    std::istringstream in(bytes);
    std::streamoff last_start = 0;
    for (;;) {
        const std::streamoff start = in.tellg();
        std::optional<roster_entry> record = get_war(in);
        if (!record)
            break;
        last_start = start;
        read.records.push_back(*record);
    }
    if (!read.records.empty())
        read.last_whole = record_has_end_line(bytes, last_start);
    return read;
}

std::string bytes_of(const char* path) {
    std::string bytes;
    read_whole_file(path, bytes);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    enter_fuzz_folder();
    const std::vector<std::string_view> parts = split_input(as_text(data, size), 2);
    const std::string roster(parts[0]);
    const std::string other(parts[1]);
    write_bytes(roster_file_name, roster);
    write_bytes("other.dat", other);
    std::remove(roster_undo_name);

    const result_of<import_counts> planned = plan_import("other.dat");
    const read_records roster_read = records_of(roster);
    const read_records other_read = records_of(other);
    // What must be added: whole, named, and in neither roster before it.
    std::vector<roster_entry> expected = roster_read.records;
    long long unreadable = 0;
    for (std::size_t at = 0; at < other_read.records.size(); ++at) {
        const roster_entry& record = other_read.records[at];
        const bool whole = at + 1 < other_read.records.size() || other_read.last_whole;
        if (!whole || record.name.empty() || record_refusal(record)) {
            ++unreadable;
            continue;
        }
        if (std::find(expected.begin(), expected.end(), record) == expected.end())
            expected.push_back(record);
    }
    const bool refusable = other.find('\0') != std::string::npos ||
                           unreadable == static_cast<long long>(other_read.records.size());
    fuzz_check(planned.ok() != refusable, "the plan refused a roster, or took what is none");
    if (!planned)
        return 0;
    const import_counts& counts = planned.value();
    fuzz_check(counts.records == static_cast<long long>(other_read.records.size()),
               "the records counted differ from the file's");
    fuzz_check(counts.added() + counts.already_in + counts.unreadable == counts.records,
               "the counts do not add up");
    fuzz_check(counts.unreadable == unreadable, "another number of records could not be read");
    fuzz_check(counts.added() ==
                   static_cast<long long>(expected.size() - roster_read.records.size()),
               "another number of records would be added");

    const result_of<import_counts> imported = import_roster("other.dat");
    fuzz_check(imported.ok(), "the import failed");
    fuzz_check(imported.value() == counts, "the import did other than its plan");
    const std::string after = bytes_of(roster_file_name);
    fuzz_check(after.starts_with(roster), "the roster's own bytes changed");
    fuzz_check(records_of(after).records == expected, "tqd.dat reads back otherwise");
    if (counts.added() == 0) {
        fuzz_check(after == roster, "nothing to add, and tqd.dat changed");
        return 0;
    }
    fuzz_check(undo_roster_change(added_records::dropped).ok(), "the undo failed");
    fuzz_check(bytes_of(roster_file_name) == roster, "the undo gave another roster back");
    fuzz_check(!kept_roster_change(), "the kept copy outlived its undo");
    return 0;
}
