// The operations that change the roster file: append one record, delete a warrior's
// records, purge the duplicates.
//
// delete_from_file and purge_roster write the whole new roster into one temporary file
// beside tqd.dat and rename it over tqd.dat only when it is complete (replace_file), so a
// failure part way leaves the old roster exactly as it was; the old roster is kept for
// undo first (roster_undo.h). Emptying tqd.dat and
// appending the records one by one would write the same bytes, but would lose the
// roster when the program or the disk failed on the way.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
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
#include "roster/roster_undo.h"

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

// The new roster's records, gathered a piece at a time and handed to the file in pieces
// of a megabyte after the version line: one walk along the records, one pass of writing,
// and never a second roster's room. Only the first record stands right after a version
// line (append_record puts one before a name that holds a version mark).
class record_writer {
  public:
    explicit record_writer(std::ostream& to) : out(to) {
        piece.reserve(piece_size + (1 << 12));
        append_version_line(piece);
    }
    void add(const roster_entry_view& entry) {
        append_record(piece, entry, written == 0);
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

// Writes the new roster whole through the safe rewrite, keeping the old one for undo as
// `what` ("the purge"): the version line, then the records that `add_records` gives the
// writer. `records_before` is the old roster's count of records, which `add_records` may
// still be counting as it reads them. A failure says that tqd.dat stayed as it was, and
// which step of the rewrite failed.
result rewrite_roster_file(std::string what, const long long& records_before,
                           const std::function<void(record_writer&)>& add_records) {
    return rewrite_roster_keeping_undo(
        roster_rewriter, [&](std::ostream& out, roster_change& change) {
            record_writer writer(out);
            add_records(writer);
            change = {std::move(what), records_before, writer.records()};
            return writer.finish();
        });
}

// How many of team, handed, tactic and note hold something: of two records of one
// warrior, purge keeps the one with more of them.
int filled_fields(const roster_entry_view& entry) {
    return !entry.team.empty() + !entry.handed.empty() + !entry.tactic.empty() +
           !entry.note.empty();
}

using pair_texts = std::pair<std::string_view, std::string_view>;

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

result append_entry(const roster_entry& entry) {
    if (entry.name.empty())
        return {};
    // The window refuses such a warrior before it gets here; no other caller writes one.
    if (std::optional<std::string> why = record_refusal(entry))
        return failure{0, *why, "nothing was written to " + std::string(roster_file_name)};
    // Code 0: the player can mend the folder and try again, the warrior still typed.
    return append_to_file(roster_file_name, roster_appender, [&entry](std::string_view last_line) {
        std::string bytes;
        append_records_after(bytes, last_line, {entry});
        return bytes;
    });
}

result delete_from_file(const roster_entry& entry) {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(roster_rewriter);
    // The records are read from the copy's bytes, found in place.
    byte_buffer bytes;
    if (result copied = copy_file(roster_file_name, roster_copy_name, roster_copier, bytes);
        !copied)
        return copied;
    const std::string what =
        "the delete of " + entry.name + ", arena " + entry.arena + ", ID " + entry.id;
    long long records_read = 0;
    result rewritten = rewrite_roster_file(what, records_read, [&](record_writer& writer) {
        record_scan scan(bytes);
        roster_store::record_places places;
        while (scan.next(places)) {
            ++records_read;
            const roster_entry_view record = texts_of_record(bytes.room(), places);
            // Records with an empty name are never written, so they go as well.
            const bool of_warrior = record.id == entry.id && record.arena == entry.arena;
            if (!of_warrior && !record.name.empty())
                writer.add(record);
        }
    });
    (void)delete_file(roster_copy_name, roster_copier);
    return rewritten;
}

result_of<purge_counts> purge_roster() {
    game_folder_lock lock;
    if (!lock.held())
        return lock.refusal(roster_rewriter);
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
    const long long records = everything.total_count;
    result rewritten = rewrite_roster_file("the purge", records, [&](record_writer& writer) {
        // One walk along the roster in its order: each run of equal numbers is purged of
        // its duplicates as it ends, and its records go to the writer.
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
    });
    if (!rewritten)
        return rewritten.error();
    return purge_counts{everything.total_count - records_written, records_written};
}
