// Reading the program's text files and working with their texts: lines with either line
// end, words, numbers read the way formatted input reads "%d", the platform's line end.
// Writing in the game folder is base/game_folder.h's.
//
// Texts are bytes: nothing here interprets an encoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_files.h"

// Reads one line without its line end: LF, or CR LF taken as one line end. A last line
// without a line end is still a line. Returns false only at the end of the file, with
// nothing read. Lines of any length are read whole.
bool read_line(std::istream& in, std::string& line);

// Reads the whole file into `bytes` with one read of its size (and more, should it have
// grown meanwhile). False when it cannot be opened or read, or is no regular file (a
// folder, or a pipe that would block), with errno telling why. The bytes are a copy: a file cut
// short or replaced by another program afterwards changes nothing read.
bool read_whole_file(const std::string& path, std::string& bytes);

// Bytes that are not filled before they are read into: a roster file of a hundred
// megabytes is read straight into its room, which is touched once, by the read.
struct byte_buffer {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;     // the bytes in use
    std::size_t capacity = 0; // the room there is

    std::string_view view() const { return {data.get(), size}; }
    // The bytes with the room after them: a reader may take a byte past the end of what
    // was read (the roster's index does), so it reads from here.
    std::string_view room() const { return {data.get(), capacity}; }
    // Room for at least `wanted` bytes, the bytes in use kept.
    void reserve(std::size_t wanted);
};
// As read_whole_file, into room reserved from the file's size and never filled first,
// with at least one byte of room past the bytes read.
bool read_whole_file(const std::string& path, byte_buffer& bytes);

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

// The text without every CR at its end. A file copied in text mode twice ends its lines
// with CR CR LF, and a value that kept a CR at its end would lose it at the next reading
// after a rewrite anyway, so the readers of values take every CR before the line end
// as part of it.
constexpr std::string_view without_trailing_crs(std::string_view text) {
    while (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

// The next word of the text from `at`: separators are skipped, then the bytes up to the
// next separator (or the end) are the word; empty when only separators are left. `at`
// ends just past the word. Each file format says which bytes separate its words.
template <class Separates>
constexpr std::string_view next_word(std::string_view text, std::size_t& at, Separates separates) {
    while (at < text.size() && separates(text[at]))
        ++at;
    const std::size_t start = at;
    while (at < text.size() && !separates(text[at]))
        ++at;
    return text.substr(start, at - start);
}

// The words of the text, at most `most` of them, separated by white space as "%s" reads
// it unless `separates` says otherwise.
std::vector<std::string_view> split_words(std::string_view text,
                                          bool (*separates)(char) = is_white_space,
                                          std::size_t most = SIZE_MAX);

// An ASCII letter in upper case, every other byte as it is: letter case is folded for
// ASCII letters only, so a text compares the same in every locale.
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

// Calls put(piece) for the pieces of a text whose line ends are "\n", with each line end
// given as the platform's: the one walk behind writing and appending such a text.
template <class Put> void put_with_line_ends(std::string_view text, Put put) {
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
        put(text.substr(start, end - start));
        put(platform_line_end);
    }
    put(text.substr(start));
}

// Writes a text whose line ends are "\n" with the platform's line ends.
void write_with_line_ends(std::ostream& out, std::string_view text);
// Appends such a text to `out` with the platform's line ends.
void append_with_line_ends(std::string& out, std::string_view text);

// Opens `path` for reading, only if it is a regular file (through a link or not): a pipe,
// a device, a socket or a folder is refused at once, never waited on, even one put in the
// file's place after an earlier look (file_in::open).
bool open_regular_file(file_in& in, const std::string& path);
