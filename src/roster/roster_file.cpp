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
#include <string_view>
#include <utility>

#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/roster_file.h"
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

// The end of the run of entries from `run` on that have its numbers. Entries of one
// (arena, id) text pair have equal numbers, so they all stand in one run of the ordered
// roster, and each run can be purged on its own.
std::size_t end_of_run(const roster_entries& entries, std::size_t run) {
    const int arena_number = read_int(entries[run].arena);
    const int id_number = read_int(entries[run].id);
    std::size_t run_end = run + 1;
    while (run_end < entries.size() && read_int(entries[run_end].arena) == arena_number &&
           read_int(entries[run_end].id) == id_number)
        ++run_end;
    return run_end;
}

// Within one run of entries of equal (arena number, ID number), marks one entry per
// (arena, id) text pair to keep: the first in roster order of those with the most fields
// filled.
void keep_fullest_of_each_pair(const roster_entries& entries, std::size_t begin, std::size_t end,
                               std::vector<bool>& kept) {
    std::map<pair_texts, std::size_t> fullest;
    for (std::size_t at = begin; at < end; ++at) {
        const roster_entry_view entry = entries[at];
        auto [found, first] = fullest.try_emplace({entry.arena, entry.id}, at);
        if (first) {
            kept[at - begin] = true;
        } else if (filled_fields(entry) > filled_fields(entries[found->second])) {
            kept[found->second - begin] = false;
            kept[at - begin] = true;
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
    // The copy is read whole, in one go, and its records parsed in place.
    std::string bytes;
    errno = 0;
    if (failed || !read_whole_file(roster_copy_name, bytes)) {
        const int error_number = failed ? failed.value() : errno;
        std::filesystem::remove(roster_copy_name, failed);
        return failure{0, "Error 133: Could not open tempfile",
                       failure_detail(std::string(roster_copy_name) + " from " + roster_file_name,
                                      error_number)};
    }
    result rewritten = rewrite_roster_file([&](std::ostream& out) {
        roster_bytes copy{bytes};
        roster_entry_view record;
        std::string note;
        std::string kept;
        kept.reserve(bytes.size());
        while (read_roster_record(copy, record, note)) {
            // Records with an empty name are never written, so they go as well.
            bool of_warrior = record.id == entry.id && record.arena == entry.arena;
            if (!of_warrior && !record.name.empty())
                append_record(kept, record);
        }
        out.write(kept.data(), static_cast<std::streamsize>(kept.size()));
        return true;
    });
    std::filesystem::remove(roster_copy_name, failed);
    return rewritten;
}

result_of<purge_counts> purge_roster() {
    game_folder_lock lock;
    if (!lock.held())
        return roster_in_use();
    roster_entry everything;
    result_of<int> loaded = load_roster(everything);
    if (!loaded)
        return loaded.error();
    if (loaded.value() == 0)
        return purge_counts{};
    long long records_written = 0;
    result rewritten = rewrite_roster_file([&records_written](std::ostream& out) {
        // One walk along the roster: each run is purged of its duplicates, then added to
        // the new file's bytes, which go to the disk in one write.
        const roster_entries& entries = roster.entries;
        std::string written;
        written.reserve(entries.store->bytes.size() + entries.size() * 24);
        std::vector<bool> kept;
        for (std::size_t run = 0; run < entries.size();) {
            const std::size_t run_end = end_of_run(entries, run);
            kept.assign(run_end - run, run_end - run == 1);
            if (run_end - run > 1)
                keep_fullest_of_each_pair(entries, run, run_end, kept);
            for (std::size_t at = run; at < run_end; ++at) {
                roster_entry_view entry = entries[at];
                if (!kept[at - run] || entry.name.empty())
                    continue;
                // The purge alone writes the style WS as WOS; the other operations keep
                // the style as typed.
                if (is_ws(entry.style))
                    entry.style = "WOS";
                append_record(written, entry);
                ++records_written;
            }
            run = run_end;
        }
        out.write(written.data(), static_cast<std::streamsize>(written.size()));
        return true;
    });
    const long long records_read = roster.total_count;
    // Emptied whether or not the file could be written: the roster held every record
    // only for the purge.
    clear_roster();
    if (!rewritten)
        return rewritten.error();
    return purge_counts{records_read - records_written, records_written};
}
