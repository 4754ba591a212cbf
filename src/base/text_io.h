// Reading and writing the system's text files: lines with either line end, numbers
// read the way formatted input reads "%d", and files rewritten whole through a
// temporary file so that a failure part way leaves the old file as it was.
//
// Texts are bytes: nothing here interprets an encoding.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "base/result.h"

// Reads one line without its line end: LF, or CR LF taken as one line end. A last line
// without a line end is still a line. Returns false only at the end of the file, with
// nothing read. Lines of any length are read whole.
bool read_line(std::istream& in, std::string& line);

// Reads the whole file into `bytes` with one read of its size (and more, should it have
// grown meanwhile). False when it cannot be opened or read, or is a folder. The bytes are
// a copy: a file cut short or replaced by another program afterwards changes nothing
// read.
bool read_whole_file(const std::string& path, std::string& bytes);

// Like read_line, but takes at most `limit` bytes of a line; the rest of a longer line
// is left for the next call, as a fixed buffer of limit + 1 characters would read it.
// A line end met within the limit is consumed with the line.
bool read_line_piece(std::istream& in, std::string& line, std::size_t limit);

// White space as formatted input sees it in the C locale: blank, tab, line feed,
// vertical tab, form feed, carriage return. Independent of the locale the display
// library may set, so a file reads the same everywhere.
constexpr bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// An ASCII letter in upper case, every other byte as it is: the system folds letter
// case for ASCII letters only.
constexpr char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// Whether two texts are the same once their ASCII letters are folded.
bool equals_ignoring_case(std::string_view a, std::string_view b);

// The number at the start of a text, read as "%d" reads it: leading white space, an
// optional sign, decimal digits. A text that holds no number counts as 0; a number
// beyond the 32-bit range is held at the nearest end of it.
int read_int(std::string_view text);
// As read_int, but says whether a number was there, and how many bytes it used.
bool scan_int(std::string_view text, int& value, std::size_t& used);

// The platform's line end, as the program writes it.
#ifdef _WIN32
inline constexpr std::string_view platform_line_end = "\r\n";
#else
inline constexpr std::string_view platform_line_end = "\n";
#endif

// Writes a text whose line ends are "\n" with the platform's line ends.
void write_with_line_ends(std::ostream& out, std::string_view text);

// What replace_file did: the step that failed (replaced when none did), and the detail
// of the failure, "<path>: <the system's reason>", from the call that failed.
struct replace_outcome {
    replace_result step = replace_result::replaced;
    std::string detail;

    bool replaced() const { return step == replace_result::replaced; }
};

// Rewrites the file at `path` whole: `write` fills a temporary file in the same folder,
// which is then renamed over `path`. On any failure the temporary file is removed and
// the old file stays exactly as it was. `write` returns false to abandon the rewrite.
replace_outcome replace_file(const std::string& path,
                             const std::function<bool(std::ostream&)>& write);

// The failure to report for a rewrite that did not replace its file: the message and
// code the caller gives, with the rewrite's step and detail.
failure rewrite_failure(const replace_outcome& outcome, unsigned short code, std::string message);

// The name of the temporary file replace_file uses for `path`.
std::string replacement_path(const std::string& path);

// Test seam: when set, replace_file fails as if the step named had failed.
void fail_next_replace(replace_result failure);
