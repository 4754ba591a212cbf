// One record of the roster file: get_war reads it, write_record writes it.
//
// A record, line by line (both functions follow this table):
//
//   line   fields               read as                               written as
//   -----  -------------------  ------------------------------------  ------------------
//   (0)    version line         a line holding "2.0" ... "3.3"; it    "3.3", by the whole-
//                               is skipped before any record          file rewrites only
//   1      name                 the whole line                        the text
//   2      id arena size        words; a missing word is empty        "%s %s %s"
//   3      team                 the whole line                        the text
//   4      style handed         words; a missing word is empty        "%s %s"
//   5      weapon               the whole line                        the text
//   6      armor                the whole line                        the text
//   7      tactic               the whole line                        the text
//   8...   note                 each line up to the end line, with    the note, trimmed
//                               its line end                          (note_as_written)
//   last   end line             any line that contains "***"          "***"
//
// Words are runs of bytes other than blanks, tabs and line ends; words past the last
// field of a line are ignored. Every line end is written as the platform's; on reading,
// every CR before an LF belongs to the line end.
//
// Limits: the files of earlier versions kept lines to 255 characters and words to 39;
// this reader keeps every line and every word whole, however long, so nothing a user
// wrote is cut and a longer text than those limits round-trips unchanged.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "base/text_io.h"
#include "roster/roster_record.h"

namespace {

// All versions of the file share one record layout. The test is made before every
// record, not only at the head of the file, so a name such as "Mark 3.1" is taken for a
// version line and the record's lines shift by one: files written by every version rely
// on this reading, so it stays.
constexpr std::array<std::string_view, 7> version_marks = {"2.0", "2.1", "2.2", "3.0",
                                                           "3.1", "3.2", "3.3"};
constexpr std::string_view end_mark = "***";

} // namespace

// Every mark is a digit, a point and a digit, so only the texts around each point are
// compared: one pass over the line instead of one for each mark.
bool is_version_line(std::string_view line) {
    for (std::size_t point = line.find('.', 1);
         point != std::string_view::npos && point + 1 < line.size();
         point = line.find('.', point + 1)) {
        std::string_view around = line.substr(point - 1, 3);
        if (std::find(version_marks.begin(), version_marks.end(), around) != version_marks.end())
            return true;
    }
    return false;
}

bool is_end_line(std::string_view line) {
    return line.find(end_mark) != std::string_view::npos;
}

namespace {

// Fills the fields with the first words of the line, in order; a missing word is empty.
template <typename text, std::size_t count>
void split_words(std::string_view line, const std::array<text*, count>& fields) {
    std::size_t at = 0;
    for (text* field : fields) {
        while (at < line.size() && is_word_separator(line[at]))
            ++at;
        std::size_t start = at;
        while (at < line.size() && !is_word_separator(line[at]))
            ++at;
        *field = line.substr(start, at - start);
    }
}

bool is_ascii_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The note as it is written: when the text after the last line end (or the whole note,
// when it has none) holds no letter or digit, the note is cut at that line end. A note
// read from the file ends with a line end, so it comes back unchanged (write_record keeps
// the one such note the cut would empty, a single empty line); blanks typed after the
// last line of a note are dropped.
std::string_view note_as_written(std::string_view note) {
    std::size_t last_end = note.rfind('\n');
    if (last_end == std::string_view::npos)
        return note;
    for (char c : note.substr(last_end + 1))
        if (is_ascii_letter_or_digit(c))
            return note;
    return note.substr(0, last_end);
}

void append_line(std::string& out, std::string_view text) {
    out += text;
    out += platform_line_end;
}

// Every CR before the line end goes, not only the one of a CR LF: a file copied in text
// mode twice ends its lines with CR CR LF, and a text that kept a CR at its end would lose
// it at the next reading after a rewrite anyway.
std::string_view without_carriage_returns(std::string_view line) {
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The lines of a stream, one at a time; each line's bytes last until the next one.
class stream_lines {
  public:
    explicit stream_lines(std::istream& file) : file(file) {}
    bool next(std::string_view& line) {
        if (!read_line(file, buffer))
            return false;
        line = without_carriage_returns(buffer);
        return true;
    }

  private:
    std::istream& file;
    // It keeps its storage from one record to the next, as the entry's texts do.
    static inline std::string buffer;
};

// The note of a record read into a roster_entry: each line with its line end.
struct owned_note {
    std::string& note;
    void add(std::string_view line) {
        note += line;
        note += '\n';
    }
};

void clear_entry(roster_entry& entry) {
    make_blank_entry(entry);
}

// One record from the lines of a stream. The reader of whole files in memory
// (roster_index.cpp) follows the same steps with the same tests of a line, and the tests
// hold the two against each other.
template <typename lines, typename entry_type, typename note_type>
bool read_record_from(lines& file, entry_type& entry, note_type note) {
    clear_entry(entry);
    std::string_view line;
    if (!file.next(line))
        return false;
    if (is_version_line(line) && !file.next(line))
        return false;
    entry.name = line;
    // The end of the file may come anywhere inside a record: it ends the record, and the
    // fields not reached stay empty.
    if (!file.next(line))
        return true;
    split_words(line, std::array{&entry.id, &entry.arena, &entry.size});
    if (!file.next(line))
        return true;
    entry.team = line;
    if (!file.next(line))
        return true;
    split_words(line, std::array{&entry.style, &entry.handed});
    for (auto* text : {&entry.weapon, &entry.armor, &entry.tactic}) {
        if (!file.next(line))
            return true;
        *text = line;
    }
    // A last note line without a line end (a file cut short) still gets one, so every
    // note read from a file ends with a line end.
    while (file.next(line) && !is_end_line(line))
        note.add(line);
    return true;
}

} // namespace

bool read_roster_record(std::istream& file, roster_entry& entry) {
    stream_lines lines(file);
    return read_record_from(lines, entry, owned_note{entry.note});
}

std::optional<roster_entry> get_war(std::istream& file) {
    roster_entry entry;
    if (!read_roster_record(file, entry))
        return std::nullopt;
    return entry;
}

void append_record(std::string& out, const roster_entry_view& entry) {
    append_line(out, entry.name);
    // "%s %s %s\n" and "%s %s\n": an empty word still leaves its blank.
    out += entry.id;
    out += ' ';
    out += entry.arena;
    out += ' ';
    append_line(out, entry.size);
    append_line(out, entry.team);
    out += entry.style;
    out += ' ';
    append_line(out, entry.handed);
    append_line(out, entry.weapon);
    append_line(out, entry.armor);
    append_line(out, entry.tactic);
    std::string_view note = note_as_written(entry.note);
    // A note of one empty line is the one note read from a file that the cut would
    // empty: it is written as that empty line, so the record reads back as it was read
    // and a rewrite of the file keeps the line.
    if (!note.empty() || entry.note == "\n") {
        // The note holds its line ends as "\n"; each is written as the platform's.
        append_with_line_ends(out, note);
        out += platform_line_end;
    }
    append_line(out, end_mark);
}

void write_record(std::ostream& file, const roster_entry_view& entry) {
    std::string out;
    out.reserve(entry.name.size() + entry.id.size() + entry.arena.size() + entry.size.size() +
                entry.team.size() + entry.style.size() + entry.handed.size() + entry.weapon.size() +
                entry.armor.size() + entry.tactic.size() + entry.note.size() + 32);
    append_record(out, entry);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
}

void write_version_line(std::ostream& file) {
    std::string out;
    append_line(out, roster_version);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
}
