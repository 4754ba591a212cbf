// Line reading, words and "%d" numbers for the program's text files.
#include "base/text_io.h"

#include <climits>
#include <cstdio>
#include <cstring>

// Turns streams and files into lines, whole contents, words and ints. The whole-file readers take
// the reported size only as a hint and loop until the stream stops, so reaching the end is success
// and only bad() is an error. scan_int does the parsing for read_int, and both line-end writers go
// through put_with_line_ends. Nothing is kept between calls: the stream holds the position.
bool read_line(std::istream& in, std::string& line) {
    line.clear();
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool read_whole_file(const std::string& path, std::string& bytes) {
    bytes.clear();
    file_in in;
    if (!in.open(path))
        return false;
    if (in.size() > 0 && in.size() < bytes.max_size()) {
        bytes.resize(static_cast<std::size_t>(in.size()));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A file cut short since its size was taken keeps what could be read.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // A file that grew since its size was taken is read to its end.
    char more[1 << 16];
    // A read that got exactly the reported size leaves the stream good, so one more read is needed
    // to meet the end; a short read has already stopped it.
    while (in) {
        in.read(more, sizeof more);
        bytes.append(more, static_cast<std::size_t>(in.gcount()));
    }
    return !in.bad();
}

void byte_buffer::reserve(std::size_t wanted) {
    if (wanted <= capacity)
        return;
    auto room = std::make_unique_for_overwrite<char[]>(wanted);
    if (size > 0)
        std::memcpy(room.get(), data.get(), size);
    // The old room is freed here, so views taken earlier no longer hold.
    data = std::move(room);
    capacity = wanted;
}

bool read_whole_file(const std::string& path, byte_buffer& bytes) {
    bytes.size = 0;
    file_in in;
    if (!in.open(path))
        return false;
    // One byte more than the file is asked for: a read that fills it has found a file
    // grown since its size was taken, which is then read to its end.
    const std::uint64_t size = in.size();
    // A 100-byte file gets 101 bytes of room, so the first read comes up short and ends the loop.
    // Size 0 or an absurd size starts at 64 KiB and doubles.
    bytes.reserve(size > 0 && size < SIZE_MAX / 2 ? static_cast<std::size_t>(size) + 1
                                                  : std::size_t{1} << 16);
    while (in) {
        if (bytes.size == bytes.capacity)
            bytes.reserve(bytes.capacity * 2);
        in.read(bytes.data.get() + bytes.size,
                static_cast<std::streamsize>(bytes.capacity - bytes.size));
        bytes.size += static_cast<std::size_t>(in.gcount());
    }
    bytes.reserve(bytes.size + 1);
    return !in.bad();
}

bool read_line_piece(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    int c;
    // The limit is tested before get(), so no byte is taken and then lost. With limit 3, "abc\n"
    // gives "abc" and leaves the LF, which the next call returns as an empty piece.
    while (line.size() < limit && (c = in.get()) != EOF) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    if (line.empty())
        return false;
    // A CR LF split across the limit: the CR belongs to this piece's line end.
    if (line.back() == '\r' && in.peek() == '\n') {
        line.pop_back();
        in.get();
    }
    return true;
}

bool scan_int(std::string_view text, int& value, std::size_t& used) {
    std::size_t i = 0;
    while (i < text.size() && is_white_space(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::size_t digits_start = i;
    long long magnitude = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Growth stops once past INT_MAX + 1, so the long long cannot overflow, but later digits
        // are still consumed: "99999999999" gives INT_MAX with used = 11.
        if (magnitude <= static_cast<long long>(INT_MAX) + 1)
            magnitude = magnitude * 10 + (text[i] - '0');
        ++i;
    }
    // Without a digit, as in "+" alone, value and used stay untouched.
    if (i == digits_start)
        return false;
    long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > INT_MAX)
        signed_value = INT_MAX;
    if (signed_value < INT_MIN)
        signed_value = INT_MIN;
    value = static_cast<int>(signed_value);
    used = i;
    return true;
}

int read_int(std::string_view text) {
    int value = 0;
    std::size_t used = 0;
    // "0" and a text without a number both give 0; scan_int tells them apart.
    return scan_int(text, value, used) ? value : 0;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
    return true;
}

void write_with_line_ends(std::ostream& out, std::string_view text) {
    put_with_line_ends(text, [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
}

void append_with_line_ends(std::string& out, std::string_view text) {
    put_with_line_ends(text, [&out](std::string_view piece) { out += piece; });
}

std::vector<std::string_view> split_words(std::string_view text, bool (*separates)(char),
                                          std::size_t most) {
    // The words are views into text, so its bytes must outlive the returned vector.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (words.size() < most) {
        std::string_view word = next_word(text, at, separates);
        if (word.empty())
            break;
        words.push_back(word);
    }
    return words;
}

bool open_regular_file(file_in& in, const std::string& path) {
    return in.open(path);
}
