// The operations that change the roster file: append one record, delete a warrior's
// records, purge the duplicates.
//
// delete_from_file and purge_roster write the whole new roster into one temporary file
// beside tqd.dat and rename it over tqd.dat only when it is complete (replace_file), so a
// failure part way leaves the old roster exactly as it was. Emptying tqd.dat and
// appending the records one by one would write the same bytes, but would lose the
// roster when the program or the disk failed on the way.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_index.h"
#include "roster/roster_load.h"
#include "roster/roster_record.h"

namespace {

constexpr std::string_view roster_unchanged_message =
    "Error 105 - could not write tqd.dat; the roster file is unchanged";

failure roster_unchanged(std::string detail) {
    return {0, std::string(roster_unchanged_message), std::move(detail)};
}

// Whether the file's last byte is something other than a line end: a file edited by hand
// may lack the final one, and a record appended after it would join its last line.
bool ends_inside_a_line(std::fstream& file) {
    file.seekg(0, std::ios::end);
    if (!file || file.tellg() <= 0) {
        file.clear();
        return false;
    }
    file.seekg(-1, std::ios::end);
    int last = file.get();
    file.clear();
    return last != '\n';
}

// Writes the new roster through replace_file; a failure says that tqd.dat stayed as it
// was, and which step of the rewrite failed.
result rewrite_roster_file(const std::function<bool(std::ostream&)>& write_records) {
    replace_outcome outcome = replace_file(roster_file_name, [&](std::ostream& out) {
        write_version_line(out);
        return write_records(out) && static_cast<bool>(out);
    });
    if (outcome.replaced())
        return {};
    if (outcome.step == replace_result::outside_folder)
        return rewrite_failure(
            outcome, 0, outside_folder_message(roster_file_name, "the roster file is unchanged"));
    return rewrite_failure(outcome, 0, std::string(roster_unchanged_message));
}

// How many of team, handed, tactic and note hold something: of two records of one
// warrior, purge keeps the one with more of them.
int filled_fields(const roster_entry_view& entry) {
    return !entry.team.empty() + !entry.handed.empty() + !entry.tactic.empty() +
           !entry.note.empty();
}

using pair_texts = std::pair<std::string_view, std::string_view>;

// The new roster's records, gathered a piece at a time and handed to the writer in
// pieces of a megabyte: one walk along the records, one pass of writing, and never a
// second roster's room.
class record_writer {
  public:
    explicit record_writer(std::ostream& out) : out(out) { piece.reserve(piece_size + (1 << 12)); }
    void add(const roster_entry_view& entry) {
        append_record(piece, entry);
        ++written;
        if (piece.size() >= piece_size)
            hand_on();
    }
    bool finish() {
        hand_on();
        return static_cast<bool>(out);
    }
    long long records() const { return written; }

  private:
    static constexpr std::size_t piece_size = std::size_t{1} << 20;
    void hand_on() {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        piece.clear();
    }
    std::ostream& out;
    std::string piece;
    long long written = 0;
};

// Within one run of entries of equal (arena number, ID number), keeps one entry per
// (arena, id) text pair: the first in roster order of those with the most fields filled.
// Entries of one pair have equal numbers, so they all stand in one run of the ordered
// roster, and each run can be purged on its own.
void keep_fullest_of_each_pair(const std::vector<roster_entry_view>& run, std::vector<bool>& kept) {
    kept.assign(run.size(), false);
    std::map<pair_texts, std::size_t> fullest;
    for (std::size_t at = 0; at < run.size(); ++at) {
        auto [found, first] = fullest.try_emplace({run[at].arena, run[at].id}, at);
        if (first) {
            kept[at] = true;
        } else if (filled_fields(run[at]) > filled_fields(run[found->second])) {
            kept[found->second] = false;
            kept[at] = true;
            found->second = at;
        }
    }
}

bool is_ws(std::string_view style) {
    return equals_ignoring_case(style, "WS");
}

} // namespace

namespace {
// Another window of the program holds the game folder.
failure roster_in_use() {
    return failure{0, std::string(roster_in_use_message),
                   "another window of the program holds the game folder"};
}
} // namespace

result append_entry(const roster_entry& entry) {
    if (entry.name.empty())
        return {};
    game_folder_lock lock;
    if (!lock.held())
        return roster_in_use();
    // Only a regular file takes the record (a missing one is made): a pipe would swallow
    // it, and a folder cannot hold it. Code 0, not the fatal code 1 this message once
    // had: ending the program lost the warrior just typed, and the player can mend the
    // folder and try again.
    const file_kind kind = kind_of_file(roster_file_name);
    if (kind != file_kind::regular && kind != file_kind::missing)
        return failure{
            0, "Error 105 - could not open tqd.dat file for writing",
            failure_detail(roster_file_name, kind == file_kind::folder ? EISDIR : EINVAL)};
    if (leads_out_of_game_folder(roster_file_name))
        return failure{0, outside_folder_message(roster_file_name, "the warrior was not added"),
                       std::string(roster_file_name) + ": leads out of the game folder"};
    errno = 0;
    std::fstream file(roster_file_name,
                      std::ios::in | std::ios::out | std::ios::app | std::ios::binary);
    if (!file)
        return failure{0, "Error 105 - could not open tqd.dat file for writing",
                       failure_detail(roster_file_name, errno)};
    file.seekg(0, std::ios::end);
    const std::streamoff old_size = file.tellg();
    file.clear();
    if (ends_inside_a_line(file))
        file.write(platform_line_end.data(),
                   static_cast<std::streamsize>(platform_line_end.size()));
    errno = 0;
    write_record(file, entry);
    file.flush();
    if (file)
        return {};
    const int error_number = errno;
    // A disk that fills up part way would leave half a record at the end of the roster,
    // which the next load would read as a warrior of its own: it is cut off again.
    file.close();
    std::error_code ignored;
    if (old_size >= 0)
        std::filesystem::resize_file(roster_file_name, static_cast<std::uintmax_t>(old_size),
                                     ignored);
    return roster_unchanged(failure_detail(roster_file_name, error_number));
}

result delete_from_file(const roster_entry& entry) {
    game_folder_lock lock;
    if (!lock.held())
        return roster_in_use();
    // A copy left over from before must not stand in for a roster that cannot be copied.
    // The copy is made new (never through a link at its name), and only of a regular file.
    std::error_code failed;
    std::filesystem::remove(roster_copy_name, failed);
    failed.clear();
    const file_kind kind = kind_of_file(roster_file_name);
    if (kind == file_kind::regular)
        std::filesystem::copy_file(roster_file_name, roster_copy_name, failed);
    else
        failed =
            std::make_error_code(kind == file_kind::missing  ? std::errc::no_such_file_or_directory
                                 : kind == file_kind::folder ? std::errc::is_a_directory
                                                             : std::errc::invalid_argument);
    // The copy is read whole, in one go, and its records found in place.
    byte_buffer bytes;
    errno = 0;
    if (failed || !read_roster_bytes(roster_copy_name, bytes)) {
        const int error_number = failed ? failed.value() : errno;
        std::filesystem::remove(roster_copy_name, failed);
        return failure{0, "Error 133: Could not open tempfile",
                       failure_detail(std::string(roster_copy_name) + " from " + roster_file_name,
                                      error_number)};
    }
    result rewritten = rewrite_roster_file([&](std::ostream& out) {
        record_writer writer(out);
        record_scan scan(bytes);
        roster_store::record_places places;
        while (scan.next(places)) {
            const roster_entry_view record = texts_of_record(bytes.room(), places);
            // Records with an empty name are never written, so they go as well.
            const bool of_warrior = record.id == entry.id && record.arena == entry.arena;
            if (!of_warrior && !record.name.empty())
                writer.add(record);
        }
        return writer.finish();
    });
    std::filesystem::remove(roster_copy_name, failed);
    return rewritten;
}

result_of<purge_counts> purge_roster() {
    game_folder_lock lock;
    if (!lock.held())
        return roster_in_use();
    // Read for the purge alone: the screens' roster is only emptied, as a purge leaves it.
    const result_of<loaded_roster> loaded =
        load_roster(roster_entry{}, listing_tally_wanted::left_out);
    if (!loaded)
        return loaded.error();
    clear_roster();
    const loaded_roster& everything = loaded.value();
    if (everything.entries.empty())
        return purge_counts{};
    long long records_written = 0;
    result rewritten = rewrite_roster_file([&](std::ostream& out) {
        // One walk along the roster in its order: each run of equal numbers is purged of
        // its duplicates as it ends, and its records go to the writer.
        record_writer writer(out);
        std::vector<roster_entry_view> run;
        std::vector<bool> kept;
        const auto write = [&writer](roster_entry_view entry) {
            if (entry.name.empty())
                return;
            // The purge alone writes the style WS as WOS; the other operations keep the
            // style as typed.
            if (is_ws(entry.style))
                entry.style = "WOS";
            writer.add(entry);
        };
        const auto write_run = [&] {
            if (run.size() == 1) {
                write(run.front());
            } else {
                keep_fullest_of_each_pair(run, kept);
                for (std::size_t at = 0; at < run.size(); ++at)
                    if (kept[at])
                        write(run[at]);
            }
            run.clear();
        };
        std::uint64_t run_numbers = 0;
        for (const roster_entry_view entry : everything.entries) {
            const std::uint64_t numbers =
                std::uint64_t{static_cast<std::uint32_t>(read_int(entry.arena))} << 32 |
                static_cast<std::uint32_t>(read_int(entry.id));
            if (!run.empty() && numbers != run_numbers)
                write_run();
            run_numbers = numbers;
            run.push_back(entry);
        }
        write_run();
        records_written = writer.records();
        return writer.finish();
    });
    if (!rewritten)
        return rewritten.error();
    return purge_counts{everything.total_count - records_written, records_written};
}
