// The few things about files that each platform does its own way, in one place: what
// kind of file stands at a name, creating a new file that cannot be anything already
// there, putting its bytes on the disk, and the lock that lets one window of the program
// at a time change the files of a game folder. Everything else uses std::filesystem.
#pragma once

#include <cstdint>
#include <memory>
#include <streambuf>
#include <string>

// What stands at a name, following links: nothing, a regular file, a folder, or anything
// else (a pipe, a device, a socket), which the program never opens since reading one
// could wait for ever.
enum class file_kind { missing, regular, folder, other };
file_kind kind_of_file(const std::string& path);

// A file made by create_new_file: written through its stream buffer, then settled on the
// disk and closed. Destroying it closes it.
class new_file {
  public:
    struct native;
    explicit new_file(std::unique_ptr<native> handle);
    ~new_file();
    new_file(const new_file&) = delete;
    new_file& operator=(const new_file&) = delete;

    std::streambuf& buffer();
    // Gives the file the permissions of the file at `model` (when there is one).
    void copy_permissions_of(const std::string& model);
    // Writes what the buffer holds, puts the bytes on the disk and closes the file; false
    // when the disk reports that it could not keep them.
    bool settle_and_close();

  private:
    std::unique_ptr<native> handle_;
};

// Creates the file at `path`, which must not exist: a name taken by anything, a link
// included, fails (so nothing is ever written through a link or a file planted there).
// Null on failure; `name_taken` tells whether the name was the reason.
std::unique_ptr<new_file> create_new_file(const std::string& path, bool& name_taken);

// A number that differs between processes that run at the same time.
std::uint64_t process_number();

// The lock of the game folder (the working folder): while one process holds it, another
// that asks for it waits or gives up. The system releases it when the process ends in
// any way, so a program that was killed leaves no stale lock. Held as a count within the
// process, so an operation that takes it inside another's holding goes on.
//
// Here the lock is taken on the folder itself, opened for reading, which leaves no file
// behind; on Windows, where a folder cannot be locked, on the file "tq.lck" in it.
class folder_lock {
  public:
    // Asks for the lock, waiting at most `wait_ms` milliseconds for another process to
    // release it.
    explicit folder_lock(int wait_ms);
    ~folder_lock();
    folder_lock(const folder_lock&) = delete;
    folder_lock& operator=(const folder_lock&) = delete;

    bool held() const { return held_; }

  private:
    bool held_ = false;
};
