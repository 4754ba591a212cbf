// get_war over a whole roster file, record after record to its end.
//
// What must hold: every call reads something or reports the end, so the walk ends; the
// word fields hold no word separator and the line fields no line end; and every record
// read, written after a version line and read again, is the same record. (Without the
// version line a name holding "3.1" or the like would be skipped as one: players' files
// are read so, and the rewrites put the version line first.)
#include <cstdio>
#include <iterator>
#include <sstream>

#include "roster/roster_record.h"
#include "support.h"

namespace {

bool holds_any_of(std::string_view text, std::string_view bytes) {
    return text.find_first_of(bytes) != std::string_view::npos;
}

void check_fields(const roster_entry& entry) {
    constexpr std::string_view word_separators{" \t\r\n", 4};
    for (const std::string* word :
         {&entry.id, &entry.arena, &entry.size, &entry.style, &entry.handed})
        fuzz_check(!holds_any_of(*word, word_separators), "a word holds a separator");
    for (const std::string* line :
         {&entry.name, &entry.team, &entry.weapon, &entry.armor, &entry.tactic})
        fuzz_check(!holds_any_of(*line, "\n"), "a line field holds a line end");
    fuzz_check(entry.note.empty() || entry.note.back() == '\n',
               "a note read from the file ends without its line end");
}

std::string escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        char code[8];
        std::snprintf(code, sizeof code, c >= 32 && c < 127 && c != '\\' ? "%c" : "\\x%02x", c);
        out += code;
    }
    return out;
}

// The fields of two records that differ, for the report of a failed check.
void print_difference(const roster_entry& a, const roster_entry& b) {
    const std::string roster_entry::*fields[] = {
        &roster_entry::name,  &roster_entry::arena,  &roster_entry::id,     &roster_entry::size,
        &roster_entry::team,  &roster_entry::style,  &roster_entry::handed, &roster_entry::weapon,
        &roster_entry::armor, &roster_entry::tactic, &roster_entry::note};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        if (a.*fields[i] != b.*fields[i])
            std::fprintf(stderr, "field %zu: read \"%s\", read again \"%s\"\n", i,
                         escaped(a.*fields[i]).c_str(), escaped(b.*fields[i]).c_str());
}

void check_round_trip(const roster_entry& entry) {
    std::stringstream file;
    write_version_line(file);
    write_record(file, entry);
    std::optional<roster_entry> again = get_war(file);
    fuzz_check(again.has_value(), "a written record reads as nothing");
    if (*again != entry)
        print_difference(entry, *again);
    fuzz_check(*again == entry, "a record written and read again differs");
    fuzz_check(!get_war(file).has_value(), "one written record reads as two");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file{std::string(as_text(data, size))};
    std::streampos last = file.tellg();
    while (std::optional<roster_entry> entry = get_war(file)) {
        std::streampos now = file.tellg();
        fuzz_check(now == std::streampos(-1) || now > last, "get_war read nothing");
        last = now;
        check_fields(*entry);
        check_round_trip(*entry);
    }
    return 0;
}
