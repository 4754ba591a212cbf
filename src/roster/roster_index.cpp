// The roster file read whole, the lines of its records found in place, and a record's
// texts cut from its lines.
#include "roster/roster_index.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/platform_files.h"
#include "base/text_io.h"
#include "roster/roster_record.h"

namespace {

using record_places = roster_store::record_places;

// A line of the bytes: where it begins, where its text ends (before its line end and
// every CR before that), and where the next line begins.
struct line_span {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

// The line at `at`, if a byte is left there; `at` moves to the next line. A line ends at
// each LF; a last line without one is still a line.
bool next_line(const char* bytes, std::size_t size, std::size_t& at, line_span& line) {
    if (at >= size)
        return false;
    const auto* line_feed = static_cast<const char*>(std::memchr(bytes + at, '\n', size - at));
    const std::size_t end =
        line_feed == nullptr ? size : static_cast<std::size_t>(line_feed - bytes);
    line.begin = at;
    line.next = line_feed == nullptr ? size : end + 1;
    line.end = end;
    while (line.end > at && bytes[line.end - 1] == '\r')
        --line.end;
    at = line.next;
    return true;
}

std::string_view text_of(const char* bytes, const line_span& line) {
    return {bytes + line.begin, line.end - line.begin};
}

// The text of the line from `begin` to where the next one begins, without its line end.
std::string_view line_text(std::string_view bytes, std::uint64_t begin, std::uint64_t next) {
    std::size_t end = next;
    if (end > begin && bytes[end - 1] == '\n')
        --end;
    while (end > begin && bytes[end - 1] == '\r')
        --end;
    return bytes.substr(begin, end - begin);
}

// The word after `at` in the line (empty when none is left); `at` moves past it.
std::string_view record_word(std::string_view line, std::size_t& at) {
    return next_word(line, at, is_word_separator);
}

std::string_view word_of(std::string_view line, int number) {
    std::size_t at = 0;
    std::string_view word;
    for (int i = 0; i <= number; ++i)
        word = record_word(line, at);
    return word;
}

// Places 1 to 7 of lines 2 to 8: line 2 holds id, arena and size, line 4 style and
// handed.
constexpr std::size_t line_2 = 1, line_3 = 2, line_4 = 3, line_5 = 4, line_6 = 5, line_7 = 6,
                      note_start = 7, note_end = 8;

} // namespace

bool read_roster_bytes(const std::string& path, byte_buffer& bytes) {
    bytes.size = 0;
    errno = 0;
    const file_kind kind = kind_of_file(path);
    if (kind == file_kind::folder || kind == file_kind::other) {
        errno = kind == file_kind::folder ? EISDIR : EINVAL;
        return false;
    }
    std::ifstream in;
    if (kind == file_kind::missing) {
        // Opened anyway, so the reason it is missing is the one the system gives.
        in.open(path, std::ios::binary);
        return false;
    }
    if (!open_regular_file(in, path))
        return false;
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    // One byte more than the file is asked for: a read that fills it has found a file
    // grown since its size was taken, which is then read to its end.
    bytes.reserve(size == static_cast<std::uintmax_t>(-1) ? 1 << 16
                                                          : static_cast<std::size_t>(size) + 1);
    while (in) {
        if (bytes.size == bytes.capacity)
            bytes.reserve(bytes.capacity * 2);
        in.read(bytes.data.get() + bytes.size,
                static_cast<std::streamsize>(bytes.capacity - bytes.size));
        bytes.size += static_cast<std::size_t>(in.gcount());
    }
    // The byte of room past the end that next_record may take.
    bytes.reserve(bytes.size + 1);
    return !in.bad();
}

bool next_record(byte_buffer& bytes, std::size_t& at, record_places& places) {
    char* const b = bytes.data.get();
    const std::size_t size = bytes.size;
    line_span line;
    if (!next_line(b, size, at, line))
        return false;
    // All versions of the file share one record layout; the version line may stand
    // before any record (roster_record.cpp).
    if (is_version_line(text_of(b, line)) && !next_line(b, size, at, line))
        return false;
    places[0] = line.begin;
    std::size_t place = line_2;
    for (; place <= line_7 && next_line(b, size, at, line); ++place)
        places[place] = line.begin;
    // The end of the file may come anywhere inside a record: it ends the record, and the
    // lines not reached are empty.
    if (place <= line_7) {
        for (; place <= note_end; ++place)
            places[place] = size;
        return true;
    }
    places[note_start] = at;
    std::size_t written = at;
    while (next_line(b, size, at, line) && !is_end_line(text_of(b, line))) {
        // A line that ends with its LF alone where the note has reached stays as it is;
        // any other is moved down to follow the note, with "\n" after it. A last line
        // without a line end (a file cut short) still gets one, so every note read from a
        // file ends with a line end.
        if (written == line.begin && line.next == line.end + 1) {
            written = line.next;
            continue;
        }
        const std::size_t length = line.end - line.begin;
        if (written != line.begin)
            std::memmove(b + written, b + line.begin, length);
        written += length;
        b[written++] = '\n';
    }
    places[note_end] = written;
    return true;
}

roster_entry_view texts_of_record(std::string_view bytes, const record_places& places) {
    roster_entry_view entry;
    entry.name = line_text(bytes, places[0], places[line_2]);
    const std::string_view second = line_text(bytes, places[line_2], places[line_3]);
    std::size_t at = 0;
    entry.id = record_word(second, at);
    entry.arena = record_word(second, at);
    entry.size = record_word(second, at);
    entry.team = line_text(bytes, places[line_3], places[line_4]);
    const std::string_view fourth = line_text(bytes, places[line_4], places[line_5]);
    at = 0;
    entry.style = record_word(fourth, at);
    entry.handed = record_word(fourth, at);
    entry.weapon = line_text(bytes, places[line_5], places[line_6]);
    entry.armor = line_text(bytes, places[line_6], places[line_7]);
    entry.tactic = line_text(bytes, places[line_7], places[note_start]);
    entry.note = bytes.substr(places[note_start], places[note_end] - places[note_start]);
    return entry;
}

std::string_view text_of_record(std::string_view bytes, const record_places& places,
                                roster_store::text_place place) {
    switch (place) {
    case roster_store::at_name:
        return line_text(bytes, places[0], places[line_2]);
    case roster_store::at_id:
    case roster_store::at_arena:
    case roster_store::at_size:
        return word_of(line_text(bytes, places[line_2], places[line_3]),
                       place - roster_store::at_id);
    case roster_store::at_team:
        return line_text(bytes, places[line_3], places[line_4]);
    case roster_store::at_style:
    case roster_store::at_handed:
        return word_of(line_text(bytes, places[line_4], places[line_5]),
                       place - roster_store::at_style);
    case roster_store::at_weapon:
        return line_text(bytes, places[line_5], places[line_6]);
    case roster_store::at_armor:
        return line_text(bytes, places[line_6], places[line_7]);
    case roster_store::at_tactic:
        return line_text(bytes, places[line_7], places[note_start]);
    case roster_store::at_note:
        return bytes.substr(places[note_start], places[note_end] - places[note_start]);
    case roster_store::text_count:
        break;
    }
    return {};
}
