// The roster file read whole, the lines of its records found in place, and a record's
// texts cut from its lines.
#include "roster/roster_index.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/platform_files.h"
#include "base/text_io.h"
#include "roster/roster_record.h"

namespace {

using record_places = roster_store::record_places;

// The LFs of 64 bytes from `from`, as the bits of a number: bit i is set when byte i is
// an LF. Fewer than 64 bytes may be left at the end of the file.
std::uint64_t line_feeds_of_block(const char* from, std::size_t available) {
    char block[64];
    if (available < sizeof block) {
        std::memset(block, 0, sizeof block);
        std::memcpy(block, from, available);
        from = block;
    }
    std::uint64_t feeds = 0;
#if defined(__SSE2__)
    const __m128i line_feed = _mm_set1_epi8('\n');
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * part));
        const auto bits =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, line_feed)));
        feeds |= std::uint64_t{bits} << (16 * part);
    }
#else
    // Eight bytes at a time: a byte equal to LF is 0 in `x`, and `zeros` has the high bit
    // of exactly those bytes set (no carry crosses a byte); the multiplication gathers the
    // eight high bits into the top byte, in the bytes' order in memory.
    constexpr std::uint64_t sevens = 0x7F7F7F7F7F7F7F7F;
    for (int part = 0; part < 8; ++part) {
        std::uint64_t word;
        std::memcpy(&word, from + 8 * part, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        const std::uint64_t x = word ^ 0x0A0A0A0A0A0A0A0A;
        const std::uint64_t zeros = ~(((x & sevens) + sevens) | x | sevens);
        const std::uint64_t bits = ((zeros >> 7) * 0x0102040810204080) >> 56;
        feeds |= bits << (8 * part);
    }
#endif
    return feeds;
}

} // namespace

// A line of the bytes: where it begins, where its text ends (before its line end and
// every CR before that), and where the next line begins.
struct record_scan::line_span {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

namespace {

std::string_view text_of(const char* bytes, const record_scan::line_span& line) {
    return {bytes + line.begin, line.end - line.begin};
}

// The text of the line from `begin` to where the next one begins, without its line end.
std::string_view line_text(std::string_view bytes, std::uint64_t begin, std::uint64_t next) {
    std::size_t end = next;
    if (end > begin && bytes[end - 1] == '\n')
        --end;
    while (end > begin && bytes[end - 1] == '\r')
        --end;
    return {bytes.data() + begin, end - begin};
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
    // The byte of room past the end that a record's note may take (record_scan) is one
    // the reader always leaves.
    return read_whole_file(path, bytes);
}

bool record_scan::next_line(line_span& line) {
    if (at >= bytes.size)
        return false;
    const std::size_t end = line_feed_from(at);
    line.begin = at;
    line.next = end == bytes.size ? end : end + 1;
    line.end = end;
    while (line.end > at && bytes.data[line.end - 1] == '\r')
        --line.end;
    at = line.next;
    return true;
}

std::size_t record_scan::line_feed_from(std::size_t from) {
    const std::size_t size = bytes.size;
    for (;;) {
        const std::size_t base = from & ~std::size_t{63};
        if (base != block_base) {
            block_base = base;
            block_feeds = line_feeds_of_block(bytes.data.get() + base,
                                              std::min<std::size_t>(64, size - base));
        }
        if (const std::uint64_t ahead = block_feeds & (~std::uint64_t{0} << (from - base)))
            return base + static_cast<std::size_t>(std::countr_zero(ahead));
        from = base + 64;
        if (from >= size)
            return size;
    }
}

bool record_scan::next(record_places& places) {
    char* const b = bytes.data.get();
    line_span line;
    if (!next_line(line))
        return false;
    // All versions of the file share one record layout; the version line may stand
    // before any record (roster_record.cpp).
    if (is_version_line(text_of(b, line)) && !next_line(line))
        return false;
    places[0] = line.begin;
    std::size_t place = line_2;
    for (; place <= line_7 && next_line(line); ++place)
        places[place] = line.begin;
    // The end of the file may come anywhere inside a record: it ends the record, and the
    // lines not reached are empty.
    whole_ = false;
    lines_ = place;
    if (place <= line_7) {
        for (; place <= note_end; ++place)
            places[place] = bytes.size;
        return true;
    }
    places[note_start] = at;
    std::size_t written = at;
    while (next_line(line)) {
        ++lines_;
        if (is_end_line(text_of(b, line))) {
            whole_ = true;
            break;
        }
        // A line that ends with its LF alone where the note has reached stays as it is;
        // any other is moved down to follow the note, with "\n" after it. A last line
        // without a line end (a file cut short) still gets one, so every note read from a
        // file ends with a line end. Only bytes before `at` change, whose LFs are found.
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

std::size_t lines_of_cut_record(std::string_view bytes) {
    byte_buffer copy;
    copy.reserve(bytes.size() + 1);
    std::memcpy(copy.data.get(), bytes.data(), bytes.size());
    copy.size = bytes.size();
    record_scan scan(copy);
    record_places places;
    bool any = false;
    while (scan.next(places))
        any = true;
    return any && !scan.whole() ? scan.lines() : 0;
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
    entry.note = {bytes.data() + places[note_start], places[note_end] - places[note_start]};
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
        return {bytes.data() + places[note_start], places[note_end] - places[note_start]};
    case roster_store::text_count:
        break;
    }
    return {};
}
