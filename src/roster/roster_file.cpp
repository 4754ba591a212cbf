// The operations that change the roster file: append one record, delete a warrior's
// records, purge the duplicates.
//
// delete_from_file and purge_roster write the whole new roster into one temporary file
// beside tqd.dat and rename it over tqd.dat only when it is complete (replace_file), so a
// failure part way leaves the old roster exactly as it was. Emptying tqd.dat and
// appending the records one by one would write the same bytes, but would lose the
// roster when the program or the disk failed on the way.
#include <functional>
#include <map>
#include <optional>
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

// What the player is told when a change of the roster fails.
const folder_writer roster_appender = {
    .cannot_write = "Error 105 - could not open tqd.dat file for writing",
    .consequence = "the warrior was not added",
    .in_use = roster_in_use_message,
    .write_failed = std::string(roster_unchanged_message),
};
const folder_writer roster_rewriter = {
    .cannot_write = std::string(roster_unchanged_message),
    .consequence = "the roster file is unchanged",
    .in_use = roster_in_use_message,
};
const folder_writer roster_copier = {
    .cannot_write = "Error 133: Could not open tempfile",
    .consequence = "nothing was deleted",
    .in_use = roster_in_use_message,
};

// Writes the new roster whole through replace_file: the version line, then the records
// that `add_records` adds after it. A failure says that tqd.dat stayed as it was, and
// which step of the rewrite failed.
result rewrite_roster_file(const std::function<void(std::string& written)>& add_records) {
    return replace_file(roster_file_name, roster_rewriter, [&](std::ostream& out) {
        std::string written;
        append_version_line(written);
        add_records(written);
        out.write(written.data(), static_cast<std::streamsize>(written.size()));
        return static_cast<bool>(out);
    });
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

result append_entry(const roster_entry& entry) {
    if (entry.name.empty())
        return {};
    // The window refuses such a warrior before it gets here; no other caller writes one.
    if (std::optional<std::string> why = record_refusal(entry))
        return failure{0, *why, "nothing was written to " + std::string(roster_file_name)};
    // Code 0: the player can mend the folder and try again, the warrior still typed.
    return append_to_file(roster_file_name, roster_appender, [&entry](std::string_view last_line) {
        std::string bytes;
        // A file edited by hand may lack its last line end: the record would join that line.
        if (!last_line.empty() && !last_line.ends_with('\n'))
            bytes += platform_line_end;
        append_record(bytes, entry, is_skipped_version_line(last_line));
        return bytes;
    });
}

result delete_from_file(const roster_entry& entry) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(roster_rewriter);
    // The records are read from the copy's bytes, parsed in place.
    result_of<std::string> copied = copy_file(roster_file_name, roster_copy_name, roster_copier);
    if (!copied)
        return copied.error();
    const std::string& bytes = copied.value();
    result rewritten = rewrite_roster_file([&](std::string& kept) {
        roster_bytes copy{bytes};
        roster_entry_view record;
        std::string note;
        kept.reserve(bytes.size());
        while (read_roster_record(copy, record, note)) {
            // Records with an empty name are never written, so they go as well.
            bool of_warrior = record.id == entry.id && record.arena == entry.arena;
            if (!of_warrior && !record.name.empty())
                append_record(kept, record);
        }
    });
    (void)delete_file(roster_copy_name, roster_copier);
    return rewritten;
}

result_of<purge_counts> purge_roster() {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(roster_rewriter);
    roster_entry everything;
    result_of<int> loaded = load_roster(everything);
    if (!loaded)
        return loaded.error();
    if (loaded.value() == 0)
        return purge_counts{};
    long long records_written = 0;
    result rewritten = rewrite_roster_file([&records_written](std::string& written) {
        // One walk along the roster: each run is purged of its duplicates, then added to
        // the new file's bytes, which go to the disk in one write.
        const roster_entries& entries = roster.entries;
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
    });
    const long long records_read = roster.total_count;
    // Emptied whether or not the file could be written: the roster held every record
    // only for the purge.
    clear_roster();
    if (!rewritten)
        return rewritten.error();
    return purge_counts{records_read - records_written, records_written};
}
