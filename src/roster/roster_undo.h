// The last rewrite of tqd.dat taken back: every delete, purge or import that rewrites the
// roster file keeps the roster as it was beside it, in tqd.undo, and an undo puts it back
// byte for byte. One generation: the next rewrite replaces the kept copy, and an undo
// uses it up.
//
// The kept copy is the program's own file, never a roster: a few lines that say which
// change it undoes and what tqd.dat looked like right after that change, then the old
// roster's bytes as they were:
//
//   line  content                                   example
//   ----  ----------------------------------------  ---------------------------------
//   1     what the file is                          kept_roster_heading
//   2     the change, as the status line names it   the purge
//   3     records before and after the change       100000 96882
//   4     tqd.dat right after the change: its size  9688200 0f3c9a51e2d4b788
//         and the hash of its bytes (hex)
//   5...  tqd.dat as it was before the change, byte for byte
//
// The header's lines end in LF on every system. The size and hash tell an undo whether
// tqd.dat is still as the change left it, has only had records added at its end since
// (by this window or another copy of the program), or was changed otherwise; records
// added are not dropped without a question, and a roster changed otherwise is not undone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/game_folder.h"
#include "base/result.h"
#include "roster/roster.h"

// The kept copy, beside tqd.dat in the game folder.
inline constexpr const char* roster_undo_name = "tqd.undo";
// The first line of the kept copy.
inline constexpr std::string_view kept_roster_heading =
    "Warrior roster: tqd.dat as it was before the change below, kept to undo it";

// A rewrite of tqd.dat as an undo names it and counts it.
struct roster_change {
    std::string what;             // "the purge", "the delete of Grim, arena 3, ID 17"
    long long records_before = 0; // records of tqd.dat before the change
    long long records_after = 0;  // records it left

    bool operator==(const roster_change&) const = default;
};

// Rewrites tqd.dat whole, as replace_file does, with what `write` puts into the stream
// (and says of the change in `change`), keeping tqd.dat as it was in tqd.undo first. All
// or nothing: when the kept copy cannot be written, tqd.dat is not rewritten and the
// failure says so; when the rewrite fails after it was written, the kept copy is removed
// again (it would undo a change that was never made), and tqd.dat is as it was.
result rewrite_roster_keeping_undo(const folder_writer& writer,
                                   const std::function<bool(std::ostream&, roster_change&)>& write);

// Copies the bytes of tqd.dat as it stands into `out`, a megabyte at a time, so that a
// large roster is never held twice (none when it is missing). `last_line`, when given,
// receives its last line as append_records_after takes it. False when it cannot be read.
bool copy_roster_file(std::ostream& out, std::string* last_line = nullptr);

// The change the kept copy undoes; nothing when there is no kept copy, or it is damaged.
// Reads only its first lines.
std::optional<roster_change> kept_roster_change();

// Where an undo stands: tqd.dat as the change left it (or missing: nothing would be lost),
// with records added at its end since, changed otherwise, or already as it was before
// the change.
enum class undo_standing { unchanged, records_added, changed_otherwise, already_undone };

struct undo_outlook {
    roster_change change;
    undo_standing standing = undo_standing::unchanged;
    // The records added at the end of tqd.dat since the change, in order.
    std::vector<roster_entry> added;
};

// Looks at the kept copy and tqd.dat. Fails with code 0 when there is nothing to undo (no
// kept copy, or a damaged one) or a file cannot be read.
result_of<undo_outlook> look_at_undo();

// Whether an undo keeps the records added since the change, appended to the roster as it
// was.
enum class added_records { dropped, kept };

// Puts tqd.dat back as the kept copy holds it, through the safe rewrite and the lock, and
// removes the kept copy; with added_records::kept, the records added since the change
// follow, written as the roster writes records. Looks again first: it refuses a roster
// changed otherwise, and one with records added unless they are kept (the player is asked
// first). Returns what it found and did.
result_of<undo_outlook> undo_roster_change(added_records added);
