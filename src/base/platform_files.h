// The few things about files that each platform does its own way, in one place: what
// kind of file stands at a name, opening a file to read without ever waiting on a pipe,
// a folder held open so that what is made, renamed, opened and removed in it stays in
// it, creating a new file that cannot be anything already there, putting its bytes on
// the disk, and the lock that lets one copy of the program at a time change the files
// of a game folder. Everything else uses std::filesystem.
//
// It knows nothing of the game folder's rules: base/game_folder.h decides where a change
// may happen and uses these to make it.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

// What stands at a name, following links: nothing, a regular file, a folder, or anything
// else (a pipe, a device, a socket), which the program never opens since reading one
// could wait for ever.
enum class file_kind { missing, regular, folder, other };
file_kind kind_of_file(const std::string& path);

// A stream that reads a regular file opened by open_regular_file (text_io.h). Reading a
// file that the operating system refuses part way (a disk fault) sets badbit.
class file_in : public std::istream {
  public:
    file_in();
    ~file_in() override;
    file_in(const file_in&) = delete;
    file_in& operator=(const file_in&) = delete;

    // Opens `path` (through a link or not) only if it is a regular file. The file is
    // opened first, without waiting (a pipe opens at once), and then judged by what was
    // opened, so a pipe or device put in its place after any earlier look is refused as
    // well. False on failure, with errno telling why: EISDIR for a folder, EINVAL for a
    // pipe, a device or a socket.
    bool open(const std::string& path);
    bool is_open() const;
    // The file's size when it was opened.
    std::uint64_t size() const;

    struct native;

  private:
    std::unique_ptr<native> file_;
};

// A file made by folder_handle::create_new: written through its stream
// buffer, then settled on the disk and closed. Destroying it closes it.
class new_file {
  public:
    struct native;
    explicit new_file(std::unique_ptr<native> handle);
    ~new_file();
    new_file(const new_file&) = delete;
    new_file& operator=(const new_file&) = delete;

    std::streambuf& buffer();
    // Writes what the buffer holds, puts the bytes on the disk and closes the file; false
    // when the disk reports that it could not keep them.
    bool settle_and_close();
    // The operating system's reason (an errno value) of the first write, flush or close
    // that failed; 0 while none has. A disk that fills up says ENOSPC here, whatever a
    // stream over the buffer makes of it.
    int error_number() const;

    native& handle() { return *handle_; }

  private:
    std::unique_ptr<native> handle_;
};

// A regular file opened to append to by folder_handle::open_to_append.
class append_file {
  public:
    struct native;
    explicit append_file(std::unique_ptr<native> handle);
    ~append_file();
    append_file(const append_file&) = delete;
    append_file& operator=(const append_file&) = delete;

    // The file's size when it was opened.
    std::uint64_t size() const;
    // The file's last line: the bytes after the line end before its last one, the last
    // line end included when there is one; empty for an empty file. False when it
    // cannot be read.
    bool last_line(std::string& line);
    // Writes every byte at the end and puts them on the disk; false, with errno telling
    // why (ENOSPC for a disk that filled up), when it could not.
    bool append_and_settle(std::string_view bytes);
    // Cuts the file back to `size` bytes (what a failed append left is taken away).
    bool cut_to(std::uint64_t size);

  private:
    std::unique_ptr<native> handle_;
};

// What stands at a name in a folder, without following a link.
enum class entry_kind { missing, regular, folder, link, other };

// A folder held open, reached from the working folder through real folders only: each
// part of the way was opened as a folder and never through a link, so a link put in the
// place of a folder on the way after the folder was judged cannot lead a change
// elsewhere. Names given to it are plain names in the folder. Every failure sets errno.
class folder_handle {
  public:
    struct native;
    // Opens `folder`, relative to the working folder, without "." or ".." parts ("" is
    // the working folder itself). Null on failure; ELOOP or ENOTDIR when a part of the
    // way is a link or no folder.
    static std::unique_ptr<folder_handle> open(const std::string& folder);
    explicit folder_handle(std::unique_ptr<native> handle);
    ~folder_handle();
    folder_handle(const folder_handle&) = delete;
    folder_handle& operator=(const folder_handle&) = delete;

    // The folder as it was opened, "" or ending in "/", to put before a name.
    const std::string& prefix() const;

    entry_kind kind_of(const std::string& name) const;
    // Creates the file, which must not exist: a name taken by anything, a link included,
    // fails (so nothing is ever written through a link or a file planted there). Null on
    // failure; `name_taken` tells whether the name was the reason.
    std::unique_ptr<new_file> create_new(const std::string& name, bool& name_taken);
    // Renames `from` over `to`, both in this folder; the entry at `to` is replaced, never
    // followed.
    bool rename(const std::string& from, const std::string& to);
    // Removes the entry itself (a link, never what it leads to); a folder is not removed.
    bool remove(const std::string& name);
    // Opens the file to append to, creating it when missing; a link at the name is
    // never followed (ELOOP) and only a regular file is taken (EINVAL, EISDIR). A pipe
    // is opened without waiting and refused.
    std::unique_ptr<append_file> open_to_append(const std::string& name);
    // Gives the new file the permissions of the regular file at `model` in this folder,
    // and its group and owner as far as the operating system lets this user give them, so a rewrite
    // neither widens nor narrows who may read or change the player's file.
    void copy_attributes(const std::string& model, new_file& file) const;

  private:
    std::unique_ptr<native> handle_;
};

// A number that differs between processes that run at the same time.
std::uint64_t process_number();

// The lock of the game folder (the working folder): while one process holds it, another
// that asks for it waits or gives up. The system releases it when the process ends in
// any way, so a program that was killed leaves no stale lock. Held as a count within the
// process, so an operation that takes it inside another's holding goes on.
//
// Here the lock is taken on the folder itself, opened for reading, which leaves no file
// behind; on Windows, where a folder cannot be locked, on the file "tq.lck" in it. A
// folder that cannot be opened so (no right to list it) or a system that refuses locks
// (a share without a lock service) is not held: failed, with the reason.
class folder_lock {
  public:
    enum class outcome { held, busy, failed };
    // Asks for the lock, waiting at most `wait_ms` milliseconds for another process to
    // release it. `injected_error`, when not 0, fails the asking with that reason (a
    // test seam).
    explicit folder_lock(int wait_ms, int injected_error = 0);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

    bool held() const { return outcome_ == outcome::held; }
    // held, busy (another process holds it) or failed (error_number says why).
    outcome result() const { return outcome_; }
    int error_number() const { return error_number_; }

  private:
    outcome outcome_ = outcome::failed;
    int error_number_ = 0;
};
