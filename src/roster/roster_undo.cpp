// The kept copy of tqd.dat: written inside every rewrite of the roster, read and used up
// by an undo.
#include "roster/roster_undo.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <streambuf>
#include <string_view>

#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_index.h"
#include "roster/roster_record.h"

namespace {

// A hash of a file's bytes, the same however they are handed to it: eight bytes at a
// time, so that hashing a roster of a hundred megabytes costs little beside writing it.
// Not for adversaries: it tells a roster left as it was from one changed since.
class content_hash {
  public:
    void add(std::string_view bytes) {
        size_ += bytes.size();
        while (!bytes.empty() && held_ > 0 && held_ < 8) {
            pending_ |= std::uint64_t{static_cast<unsigned char>(bytes.front())} << (8 * held_);
            bytes.remove_prefix(1);
            if (++held_ == 8)
                mix_pending();
        }
        while (bytes.size() >= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data(), 8);
            mix(word);
            bytes.remove_prefix(8);
        }
        for (char c : bytes) {
            pending_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * held_);
            if (++held_ == 8)
                mix_pending();
        }
    }
    std::uint64_t value() const {
        content_hash last = *this;
        last.mix(last.pending_ ^ (std::uint64_t{last.held_} << 56));
        last.mix(size_);
        std::uint64_t h = last.state_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        return h;
    }
    std::uint64_t size() const { return size_; }

  private:
    void mix(std::uint64_t word) {
        state_ ^= word * 0x9e3779b97f4a7c15ULL;
        state_ = (state_ << 31 | state_ >> 33) * 0xc2b2ae3d27d4eb4fULL;
    }
    void mix_pending() {
        mix(pending_);
        pending_ = 0;
        held_ = 0;
    }

    std::uint64_t state_ = 0x243f6a8885a308d3ULL;
    std::uint64_t pending_ = 0;
    unsigned held_ = 0;
    std::uint64_t size_ = 0;
};

std::uint64_t hash_of(std::string_view bytes) {
    content_hash hash;
    hash.add(bytes);
    return hash.value();
}

// Passes what is written on to another stream buffer, hashing it on the way.
class hashing_buffer : public std::streambuf {
  public:
    explicit hashing_buffer(std::streambuf& target) : target_(target) {}
    const content_hash& hash() const { return hash_; }

  protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        const std::streamsize passed = target_.sputn(bytes, count);
        hash_.add({bytes, static_cast<std::size_t>(passed)});
        return passed;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    int sync() override { return target_.pubsync(); }

  private:
    std::streambuf& target_;
    content_hash hash_;
};

// The kept copy's header, as the table in roster_undo.h draws it.
struct kept_header {
    roster_change change;
    std::uint64_t after_size = 0;
    std::uint64_t after_hash = 0;
    std::size_t body = 0; // where the old roster's bytes begin
};

// The next line of `text` from `at`, without its line end (a CR before the LF too); false
// when no whole line is left.
bool header_line(std::string_view text, std::size_t& at, std::string_view& line) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos)
        return false;
    line = without_trailing_crs(text.substr(at, end - at));
    at = end + 1;
    return true;
}

template <typename number> bool read_number(std::string_view& text, number& value, int base = 10) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end == text.data())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

std::optional<kept_header> parse_header(std::string_view text) {
    kept_header header;
    std::size_t at = 0;
    std::string_view heading, what, counts, after;
    if (!header_line(text, at, heading) || heading != kept_roster_heading ||
        !header_line(text, at, what) || !header_line(text, at, counts) ||
        !header_line(text, at, after))
        return std::nullopt;
    header.change.what = std::string(what);
    if (!read_number(counts, header.change.records_before) ||
        !read_number(counts, header.change.records_after) ||
        !read_number(after, header.after_size) || !read_number(after, header.after_hash, 16))
        return std::nullopt;
    header.body = at;
    return header;
}

std::string header_text(const roster_change& change, const content_hash& after) {
    std::string what = change.what;
    // One line, whatever the name it holds.
    for (char& c : what)
        if (c == '\n' || c == '\r')
            c = ' ';
    char hash[17];
    const auto [end, error] = std::to_chars(hash, hash + 16, after.value(), 16);
    (void)error;
    return std::string(kept_roster_heading) + "\n" + what + "\n" +
           std::to_string(change.records_before) + " " + std::to_string(change.records_after) +
           "\n" + std::to_string(after.size()) + " " + std::string(hash, end) + "\n";
}

const folder_writer undo_keeper = {
    .cannot_write = "Could not keep the roster for undo in tqd.undo; the roster file is unchanged",
    .consequence = "the roster file is unchanged",
    .in_use = roster_in_use_message,
};
const folder_writer undo_restorer = {
    .cannot_write = "Error 105 - could not write tqd.dat; the roster file is unchanged",
    .consequence = "nothing was undone",
    .in_use = roster_in_use_message,
};

// Writes the kept copy: the header, then tqd.dat as it stands now, which the rewrite
// under way has not yet replaced.
result keep_roster_before(const roster_change& change, const content_hash& after) {
    return replace_file(roster_undo_name, undo_keeper, [&](std::ostream& out) {
        const std::string header = header_text(change, after);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        return copy_roster_file(out);
    });
}

failure nothing_to_undo() {
    return {0, "Nothing to undo: no rewrite of tqd.dat is kept",
            std::string(roster_undo_name) + " is missing or damaged"};
}

// The records added at the end of tqd.dat since the change: the bytes after what the
// change left, read as the roster's reader reads them there (after a version line it
// skips, a name holding a version mark is taken whole).
std::vector<roster_entry> records_after(std::string_view now, std::size_t after_size) {
    const std::string_view left = now.substr(0, after_size);
    std::string tail;
    if (is_skipped_version_line(last_line_of(left)))
        tail = std::string(roster_version) + "\n";
    tail += now.substr(after_size);
    byte_buffer bytes;
    bytes.reserve(tail.size() + 1);
    std::memcpy(bytes.data.get(), tail.data(), tail.size());
    bytes.size = tail.size();
    std::vector<roster_entry> added;
    record_scan scan(bytes);
    roster_store::record_places places;
    while (scan.next(places))
        if (roster_entry entry = texts_of_record(bytes.room(), places).to_entry();
            !entry.name.empty())
            added.push_back(std::move(entry));
    return added;
}

// The kept copy and tqd.dat, read whole, and where the undo stands.
struct undo_files {
    byte_buffer kept;
    kept_header header;
    undo_outlook outlook;
    std::string_view before() const { return kept.view().substr(header.body); }
};

result_of<undo_files> read_undo_files() {
    undo_files files;
    if (!read_whole_file(roster_undo_name, files.kept))
        return nothing_to_undo();
    std::optional<kept_header> header = parse_header(files.kept.view());
    if (!header)
        return nothing_to_undo();
    files.header = *header;
    files.outlook.change = header->change;
    byte_buffer now;
    if (!read_whole_file(roster_file_name, now)) {
        // A roster that is gone loses nothing when it is put back.
        if (errno == ENOENT)
            return files;
        return failure{0, "Error 111 - Could not read tqd.dat",
                       failure_detail(roster_file_name, errno)};
    }
    const std::string_view bytes = now.view();
    undo_standing& standing = files.outlook.standing;
    if (bytes.size() == header->after_size && hash_of(bytes) == header->after_hash)
        standing = undo_standing::unchanged;
    else if (bytes == files.before())
        standing = undo_standing::already_undone;
    else if (bytes.size() > header->after_size &&
             hash_of(bytes.substr(0, header->after_size)) == header->after_hash) {
        standing = undo_standing::records_added;
        files.outlook.added = records_after(bytes, header->after_size);
    } else
        standing = undo_standing::changed_otherwise;
    return files;
}

// The bytes tqd.dat is put back to: the kept copy's, and the records added since.
std::string restored_roster(const undo_files& files, added_records added) {
    std::string bytes(files.before());
    if (added == added_records::kept) {
        const std::vector<roster_entry_view> records(files.outlook.added.begin(),
                                                     files.outlook.added.end());
        append_records_after(bytes, last_line_of(bytes), records,
                             lines_of_cut_record(files.before()));
    }
    return bytes;
}

} // namespace

bool copy_roster_file(std::ostream& out, std::string* last_line) {
    if (last_line != nullptr)
        last_line->clear();
    file_in in;
    if (!open_regular_file(in, roster_file_name))
        return errno == ENOENT;
    std::string block(std::size_t{1} << 20, '\0');
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        out.write(block.data(), static_cast<std::streamsize>(got));
        if (last_line != nullptr && got > 0) {
            *last_line += std::string_view(block.data(), got);
            *last_line = std::string(last_line_of(*last_line));
        }
    }
    return !in.bad() && static_cast<bool>(out);
}

result
rewrite_roster_keeping_undo(const folder_writer& writer,
                            const std::function<bool(std::ostream&, roster_change&)>& write) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(writer);
    std::optional<failure> keeping_failed;
    bool kept = false;
    result rewritten = replace_file(roster_file_name, writer, [&](std::ostream& out) {
        hashing_buffer hashing(*out.rdbuf());
        std::ostream hashed(&hashing);
        roster_change change;
        if (!write(hashed, change) || !hashed.flush())
            return false;
        // The new roster is complete in its temporary file, tqd.dat still the old one.
        if (result keeping = keep_roster_before(change, hashing.hash()); !keeping) {
            keeping_failed = keeping.error();
            return false;
        }
        kept = true;
        return true;
    });
    if (rewritten)
        return {};
    if (kept)
        (void)delete_file(roster_undo_name, undo_keeper);
    if (keeping_failed)
        return *keeping_failed;
    return rewritten;
}

std::optional<roster_change> kept_roster_change() {
    file_in in;
    if (!open_regular_file(in, roster_undo_name))
        return std::nullopt;
    // The header is a few short lines; a longer first part is no kept copy.
    std::string start(4096, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    std::optional<kept_header> header = parse_header(start);
    if (!header)
        return std::nullopt;
    return header->change;
}

result_of<undo_outlook> look_at_undo() {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(undo_restorer);
    result_of<undo_files> files = read_undo_files();
    if (!files)
        return files.error();
    return files.value().outlook;
}

result_of<undo_outlook> undo_roster_change(added_records added) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(undo_restorer);
    result_of<undo_files> read = read_undo_files();
    if (!read)
        return read.error();
    const undo_files& files = read.value();
    const undo_outlook& outlook = files.outlook;
    const std::string& what = outlook.change.what;
    switch (outlook.standing) {
    case undo_standing::changed_otherwise:
        return failure{0,
                       "tqd.dat was changed since " + what +
                           ", not only by warriors added at its end: undoing " + what +
                           " would lose that change, so the roster stays as it is",
                       std::string(roster_undo_name) + " still holds the roster as it was before " +
                           what};
    case undo_standing::records_added:
        if (added == added_records::dropped)
            return failure{0,
                           "Warriors were added to tqd.dat since " + what + "; nothing was undone",
                           "undo again and keep them"};
        break;
    case undo_standing::already_undone:
        (void)delete_file(roster_undo_name, undo_restorer);
        return outlook;
    case undo_standing::unchanged:
        break;
    }
    const std::string restored = restored_roster(files, added);
    if (result written = replace_file(roster_file_name, undo_restorer,
                                      [&restored](std::ostream& out) {
                                          out.write(restored.data(),
                                                    static_cast<std::streamsize>(restored.size()));
                                          return static_cast<bool>(out);
                                      });
        !written)
        return written.error();
    // Used up: a second undo would find nothing to do. Should it stay (it cannot be
    // removed), the next undo finds tqd.dat as it holds it, and removes it then.
    (void)delete_file(roster_undo_name, undo_restorer);
    return outlook;
}
