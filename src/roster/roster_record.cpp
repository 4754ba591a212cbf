// One record of the roster file: get_war reads it, write_record writes it.
//
// A record, line by line (both functions follow this table):
//
//   line   fields               read as                               written as
//   -----  -------------------  ------------------------------------  ------------------
//   (0)    version line         a line holding "2.0" ... "3.3"; it    "3.3", first in the
//                               is skipped before any record          whole-file rewrites,
//                                                                     and before a name
//                                                                     holding a mark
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
// A value that this reader would read back otherwise than it was typed is refused before
// it is written (record_refusal): a line end or a CR at its end in a one-line field, a
// blank inside a one-word field, an empty word before a filled one on lines 2 and 4, a
// note line holding "***" or ending in a CR.
//
// Limits: the files of earlier versions kept lines to 255 characters and words to 39;
// this reader keeps every line and every word whole, however long, so nothing a user
// wrote is cut and a longer text than those limits round-trips unchanged.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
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

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// The note as it is written, each of its lines followed by a line end: blanks typed after
// its last line end are dropped. A note read from the file ends with a line end, so it
// comes back unchanged. Anything else after the last line end is a line the player typed
// and sees, and stays: the files of earlier versions dropped a last line without a letter
// or digit ("!!!"), which the reader of any version reads back as well when it is kept.
std::string_view note_as_written(std::string_view note) {
    std::size_t last_end = note.rfind('\n');
    if (last_end == std::string_view::npos)
        return note;
    for (char c : note.substr(last_end + 1))
        if (!is_blank(c))
            return note;
    return note.substr(0, last_end + 1);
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
    explicit stream_lines(std::istream& from) : file(from) {}
    bool next(std::string_view& line) {
        if (!read_line(file, buffer))
            return false;
        line = without_carriage_returns(buffer);
        return true;
    }

  private:
    std::istream& file;
    std::string buffer;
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

bool is_skipped_version_line(std::string_view line) {
    line = without_carriage_returns(line.ends_with('\n') ? line.substr(0, line.size() - 1) : line);
    return is_version_line(line) && !is_end_line(line);
}

void append_version_line(std::string& out) {
    append_line(out, roster_version);
}

void append_record(std::string& out, const roster_entry_view& entry) {
    // The last line of what was written so far.
    std::string_view before = out;
    if (before.ends_with('\n'))
        before.remove_suffix(1);
    const std::size_t last_end = before.rfind('\n');
    const std::string_view last_line =
        last_end == std::string_view::npos ? before : before.substr(last_end + 1);
    append_record(out, entry, !out.empty() && is_skipped_version_line(last_line));
}

void append_record(std::string& out, const roster_entry_view& entry, bool after_version_line) {
    // A version line that the reader skips lets it take the name that follows whole.
    if (is_version_line(entry.name) && !after_version_line)
        append_version_line(out);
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
    // The note holds its line ends as "\n"; each is written as the platform's.
    const std::string_view note = note_as_written(entry.note);
    append_with_line_ends(out, note);
    if (!note.empty() && !note.ends_with('\n'))
        out += platform_line_end;
    append_line(out, end_mark);
}

void append_records_after(std::string& out, std::string_view last_line,
                          const std::vector<roster_entry_view>& entries,
                          std::size_t cut_record_lines) {
    if (entries.empty())
        return;
    // A file edited by hand may lack its last line end: the record would join that line.
    if (!last_line.empty() && !last_line.ends_with('\n'))
        out += platform_line_end;
    bool after_version_line = is_skipped_version_line(last_line);
    if (cut_record_lines > 0) {
        // Lines 1 to 7 are the fields; from there on a note, which the end line ends.
        for (std::size_t line = cut_record_lines; line < 7; ++line)
            out += platform_line_end;
        append_line(out, end_mark);
        after_version_line = false;
    }
    for (const roster_entry_view& entry : entries) {
        append_record(out, entry, after_version_line);
        // Every record ends with its end line, which is no version line.
        after_version_line = false;
    }
}

std::string_view last_line_of(std::string_view bytes) {
    if (bytes.size() < 2)
        return bytes;
    const std::size_t end = bytes.rfind('\n', bytes.size() - 2);
    return end == std::string_view::npos ? bytes : bytes.substr(end + 1);
}

void write_record(std::ostream& file, const roster_entry_view& entry, bool after_version_line) {
    std::string out;
    out.reserve(entry.name.size() + entry.id.size() + entry.arena.size() + entry.size.size() +
                entry.team.size() + entry.style.size() + entry.handed.size() + entry.weapon.size() +
                entry.armor.size() + entry.tactic.size() + entry.note.size() + 32);
    append_record(out, entry, after_version_line);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
}

void write_version_line(std::ostream& file) {
    std::string out;
    append_version_line(out);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
}

namespace {

// The byte as a refusal names it.
std::string_view character_name(char c) {
    switch (c) {
    case ' ':
        return "a blank";
    case '\t':
        return "a tab";
    case '\r':
        return "a carriage return";
    default:
        return "a line end";
    }
}

struct named_text {
    std::string_view name; // the field as a refusal names it: "arena"
    std::string_view text;
};

std::string the(std::string_view name) {
    return "the " + std::string(name);
}
std::string capital_the(std::string_view name) {
    return "The " + std::string(name);
}

// A line the reader takes whole: it cannot hold a line end, nor end in a CR, which the
// reader takes for part of the line end.
std::optional<std::string> line_refusal(const named_text& field) {
    if (field.text.find('\n') != std::string_view::npos)
        return capital_the(field.name) +
               " cannot hold a line end: the roster would read the rest as the next field";
    if (field.text.ends_with('\r'))
        return capital_the(field.name) +
               " cannot end with a carriage return: the roster would drop it";
    return std::nullopt;
}

// The words of line 2 or 4: no separator inside one, and no empty word before a filled
// one, which the reader would move into its place.
std::optional<std::string> words_refusal(std::initializer_list<named_text> words) {
    for (const named_text& word : words)
        for (char c : word.text)
            if (is_word_separator(c))
                return capital_the(word.name) + " cannot hold " + std::string(character_name(c)) +
                       ": the roster reads it as one word";
    const named_text* empty = nullptr;
    for (const named_text& word : words) {
        if (word.text.empty() && empty == nullptr)
            empty = &word;
        else if (!word.text.empty() && empty != nullptr)
            return capital_the(empty->name) + " cannot be empty while " + the(word.name) +
                   " is filled: the roster would read " + the(word.name) + " as " +
                   the(empty->name);
    }
    return std::nullopt;
}

std::optional<std::string> note_refusal(std::string_view note) {
    note = note_as_written(note);
    for (std::size_t start = 0; start < note.size();) {
        std::size_t end = note.find('\n', start);
        if (end == std::string_view::npos)
            end = note.size();
        const std::string_view line = note.substr(start, end - start);
        if (is_end_line(line))
            return std::string("A note line cannot hold \"") + std::string(end_mark) +
                   "\": the roster would end the warrior there";
        if (line.ends_with('\r'))
            return std::string("A note line cannot end with a carriage return: the roster "
                               "would drop it");
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> record_refusal(const roster_entry_view& entry) {
    for (const named_text& field : {named_text{"name", entry.name},
                                    {"team", entry.team},
                                    {"weapon", entry.weapon},
                                    {"armor", entry.armor},
                                    {"tactic", entry.tactic}})
        if (std::optional<std::string> why = line_refusal(field))
            return why;
    if (std::optional<std::string> why =
            words_refusal({{"ID", entry.id}, {"arena", entry.arena}, {"size", entry.size}}))
        return why;
    if (std::optional<std::string> why =
            words_refusal({{"style", entry.style}, {"handedness", entry.handed}}))
        return why;
    return note_refusal(entry.note);
}
