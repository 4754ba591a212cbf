// Writing in the game folder: the one way every writer of the program changes a file of
// the folder it runs in (the roster, the warrior files, info.dat, a print or an export).
// Here, once each:
//
//  - the lock: a change holds the game folder's lock, so another copy of the program
//    never splices its own work into the same file; it waits a moment for one, or says
//    the folder is in use, or that it cannot be locked at all, and why;
//  - where a change may happen: a file named inside the game folder is changed only where
//    it really lies inside it. Every part of the path counts, not only the last: a
//    `warriors` folder that is a link out of the game folder is read, never written,
//    deleted or cleaned through; so is a link to a file outside, and a link that leads
//    nowhere outside. A link that leads to a file inside is written through and stays a
//    link. A name the player types that names another place (a print to "../list.txt")
//    goes there;
//  - the safe replace: a whole file is written to a new temporary file beside it, put on
//    the disk and renamed over the old one only when complete, keeping its permissions,
//    group and owner; a failure part way leaves the old file exactly as it was;
//  - the append, the delete and the copy, each opening what it changes first (never
//    through a link, never waiting on a pipe) and judging what it opened;
//  - the temporary names, and the sweep of what a killed run left behind;
//  - the test seams;
//  - the failure each outcome becomes, in the writer's own words.
//
// It knows no file of the program by name: the callers say what they write.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform_files.h"
#include "base/result.h"
#include "base/text_io.h"

// How long a change waits for another copy of the program to finish its own.
inline constexpr int folder_lock_wait_ms = 3000;

inline constexpr std::string_view roster_in_use_message =
    "The roster is in use by another copy of the program; try again";
inline constexpr std::string_view folder_in_use_message =
    "The game folder is in use by another copy of the program; try again";

// How a writer's failures read. `cannot_write` is its own message for a file it could not
// write (players know these: "Error 110 - could not open file 'warriors/Grim.txt' for
// writing"); `write_failed`, when given, the one for an append that was begun and taken
// back. `consequence` ends the other messages with what stayed as it was ("the warrior
// was not saved").
struct folder_writer {
    std::string cannot_write;
    std::string_view consequence;
    std::string_view in_use = folder_in_use_message;
    std::string write_failed = {};
};

// The lock of the game folder, held while this lives, waited for at most
// folder_lock_wait_ms (or what a test set with set_folder_lock_wait).
class game_folder_lock {
  public:
    game_folder_lock();
    bool held() const { return lock_.held(); }
    // Why it is not held, in the writer's words: another copy of the program holds the
    // folder, or the folder cannot be locked (with the operating system's reason).
    failure refusal(const folder_writer& writer) const;

  private:
    folder_lock lock_;
};
void set_folder_lock_wait(int wait_ms);

// Rewrites the file at `path` whole, holding the lock: `write` fills a new temporary file
// in the folder where the file really lies, which is then put on the disk and renamed
// over it; `write` returns false to abandon the rewrite. On any failure the temporary
// file is removed and the old file stays exactly as it was; the failure's rewrite_step
// names the step that failed (outside_folder for a path that leads out of the game
// folder).
result replace_file(const std::string& path, const folder_writer& writer,
                    const std::function<bool(std::ostream&)>& write);

// Appends to the file at `path`, holding the lock, creating it when missing: `compose` is
// given the file's last line as it stands (its line end included; empty for an empty
// file) and returns the bytes to append. Only a regular file is appended to. Bytes that
// could not all be put on the disk are taken away again, so the file is as it was.
result append_to_file(const std::string& path, const folder_writer& writer,
                      const std::function<std::string(std::string_view last_line)>& compose);

// Deletes the file at `path`, holding the lock: the entry itself (a link at the name is
// removed, never what it leads to), only in a folder that really lies inside the game
// folder. A missing file fails (ENOENT), and so does a folder (EISDIR).
result delete_file(const std::string& path, const folder_writer& writer);

// Copies the file `from` to a new file `to`, holding the lock, and gives back the bytes
// copied in `bytes`: whatever stood at `to` (a file, a link) is removed first, and the
// copy is made new. A copy that fails part way is removed; its failure's detail is "<to>
// from <from>: <the operating system's reason>" (a full disk says so).
result copy_file(const std::string& from, const std::string& to, const folder_writer& writer,
                 byte_buffer& bytes);

// Makes the folder at `path` when it lies inside the game folder; false otherwise or when
// it cannot be made.
bool make_folder(const std::string& path);

// Removes what a killed run left behind: the temporary files (regular files of that name
// pattern) in each of `folders` ("" is the game folder) and the regular files `files`.
// Only in folders that really lie inside the game folder, and only while no other copy of
// the program holds it (those files would be its work in progress).
void remove_leftovers(const std::vector<std::string>& folders,
                      const std::vector<std::string>& files);

// The name the next temporary file for `path` is tried under (a test plants things there).
std::string replacement_path(const std::string& path);
// Whether a file name (without its folder) is one of the temporary files: ".tq-", sixteen
// hex digits, ".new" (never ".txt", so the warrior chooser cannot list it).
bool is_temporary_name(std::string_view name);

// "<path> leads to a file outside the game folder, which the program reads but never
// writes; <consequence>"
std::string outside_folder_message(const std::string& path, std::string_view consequence);

// Test seams: the next replace_file fails as if the step named had failed; the next lock
// asked for fails with the reason given (an errno value, such as ENOLCK).
void fail_next_replace(replace_result failure);
void fail_next_lock(int error_number);
