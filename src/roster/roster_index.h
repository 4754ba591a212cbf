// A roster file's bytes and the records in them: the file read whole into room that is
// not filled first, the places of each record's lines found in one pass over the bytes,
// and a record's texts cut from its lines when they are asked for.
//
// The lines of a record are those of the table in roster_record.cpp, whose rules these
// functions share (a version line before any record, the end line, the words of lines 2
// and 4); the tests hold the texts found here against get_war's, record for record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "roster/roster.h"

// Reads the whole regular file at `path` into `bytes`, with one byte of room past its end
// (see record_scan). False when it cannot be opened or read, with errno set (EISDIR for a
// folder, EINVAL for a pipe, a device or a socket, which are never opened). The bytes are
// a copy: a file cut short or replaced by another program afterwards changes nothing
// read, as it would a file mapped into memory.
bool read_roster_bytes(const std::string& path, byte_buffer& bytes);

// The records of the bytes, one after another, as get_war reads them. Each is given as
// the places where its name, lines 2 to 7 and note begin, and where the note ends; a line
// the end of the file cut off begins and ends at the end. The note's lines are moved
// together where they are, each with "\n" as its line end: never longer than they were,
// but for a last line without a line end at the end of the file, which takes the byte of
// room past it.
class record_scan {
  public:
    explicit record_scan(byte_buffer& read) : bytes(read) {}
    // The next record; false when none begins before the end.
    bool next(roster_store::record_places& places);
    // Whether the record `next` gave last ended with its end line, not cut short by the
    // end of the file, and how many of its lines there were (its version line not
    // counted).
    bool whole() const { return whole_; }
    std::size_t lines() const { return lines_; }

    struct line_span;

  private:
    bool next_line(line_span& line);
    std::size_t line_feed_from(std::size_t from);

    byte_buffer& bytes;
    std::size_t at = 0;
    // The LFs of the 64 bytes from block_base, as bits: found for 64 bytes at once, as
    // most lines of a roster are a few bytes long.
    std::size_t block_base = SIZE_MAX;
    std::uint64_t block_feeds = 0;
    bool whole_ = false;
    std::size_t lines_ = 0;
};

// How many lines the last record of the bytes has when the end of the file cuts it short
// (record_scan::lines), 0 when it ends with its end line or there is none.
std::size_t lines_of_cut_record(std::string_view bytes);

// A record's eleven texts, or one of them, cut from its lines: a line without its line
// end (every CR before it included), lines 2 and 4 split into words.
roster_entry_view texts_of_record(std::string_view bytes,
                                  const roster_store::record_places& places);
std::string_view text_of_record(std::string_view bytes, const roster_store::record_places& places,
                                roster_store::text_place place);
