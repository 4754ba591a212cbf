// Making rewrites fail: through replace_file's seam, and for real on the disk.
#include "support/disk_faults.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "base/errors.h"
#include "base/game_folder.h"
#include "support/fixtures.h"
#include "support/results.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears the immutable flag of a file or folder; false where the file system or
// the user's rights do not allow it.
bool set_immutable(const std::string& path, bool immutable) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

// A tmpfs of a few hundred kilobytes mounted on a folder of the working directory, which
// is the working directory while it lives.
class small_disk {
  public:
    small_disk() : folder_(fs::current_path() / "small-disk") {
        fs::create_directory(folder_);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") == 0;
        if (mounted_)
            fs::current_path(folder_);
    }
    ~small_disk() {
        if (mounted_) {
            fs::current_path(folder_.parent_path());
            umount2(folder_.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        fs::remove(folder_, ignored);
    }
    small_disk(const small_disk&) = delete;
    small_disk& operator=(const small_disk&) = delete;

    bool mounted() const { return mounted_; }

    // Fills the disk with a file of its own, then gives back `room` bytes of it.
    void fill_leaving(std::size_t room) {
        const std::string block(4096, 'x');
        std::size_t written = 0;
        {
            std::ofstream filler("filler", std::ios::binary);
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
                   filler.flush())
                written += block.size();
        }
        fs::resize_file("filler", written > room ? written - room : 0);
    }

  private:
    fs::path folder_;
    bool mounted_ = false;
};

std::string folder_of(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

// Makes the fault for a rewrite of `path`; false when the operating system cannot make it here.
bool arrange(disk_fault fault, const std::string& path) {
    switch (fault) {
    case disk_fault::create_refused:
        fail_next_replace(replace_result::cannot_create);
        return true;
    case disk_fault::write_refused:
        fail_next_replace(replace_result::cannot_write);
        return true;
    case disk_fault::rename_refused:
        fail_next_replace(replace_result::cannot_rename);
        return true;
    case disk_fault::folder_in_the_way:
        return fs::create_directory(replacement_path(path));
    case disk_fault::device_full:
        fs::create_symlink("/dev/full", replacement_path(path));
        return true;
    case disk_fault::folder_locked:
        return set_immutable(folder_of(path), true);
    case disk_fault::file_locked:
        return set_immutable(path, true);
    case disk_fault::disk_fills_up:
        return true;
    }
    return false;
}

void undo(disk_fault fault, const std::string& path) {
    if (fault == disk_fault::folder_locked)
        set_immutable(folder_of(path), false);
    if (fault == disk_fault::file_locked)
        set_immutable(path, false);
    fail_next_replace(replace_result::replaced);
}

// Whether the fault is something planted at the temporary file's name, which the rewrite
// passes over: it then succeeds, and the planted thing stays as it was.
bool planted(disk_fault fault) {
    return fault == disk_fault::folder_in_the_way || fault == disk_fault::device_full;
}

// Whether a temporary file of a rewrite is left in the folder of `path`, other than what
// the fault put there.
bool temporary_left(disk_fault fault, const std::string& path, const std::string& planted_at) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_of(path)))
        if (is_temporary_name(entry.path().filename().string()) &&
            !(planted(fault) && entry.path().filename() == fs::path(planted_at).filename()))
            return true;
    return false;
}

void expect_planted_thing_kept(disk_fault fault, const std::string& planted_at) {
    std::error_code ignored;
    if (fault == disk_fault::folder_in_the_way)
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(planted_at, ignored)));
    if (fault == disk_fault::device_full)
        EXPECT_EQ(fs::read_symlink(planted_at, ignored), "/dev/full");
}

void run_under(disk_fault fault, const rewrite_case& rewrite) {
    SCOPED_TRACE(describe(fault) + ", rewriting " + rewrite.path);
    std::optional<small_disk> disk;
    if (fault == disk_fault::disk_fills_up) {
        disk.emplace();
        if (!disk->mounted()) {
            std::cout << "[ passed over ] " << describe(fault) << ": cannot mount here\n";
            return;
        }
    }
    reset_error_state();
    rewrite.prepare();
    const std::string before = read_file(rewrite.path);
    ASSERT_TRUE(file_exists(rewrite.path));
    if (disk)
        disk->fill_leaving(rewrite.room_left);
    const std::string planted_at = replacement_path(rewrite.path);
    if (!arrange(fault, rewrite.path)) {
        std::cout << "[ passed over ] " << describe(fault) << ": not possible here\n";
        undo(fault, rewrite.path);
        return;
    }
    const result outcome = rewrite.rewrite();
    EXPECT_FALSE(temporary_left(fault, rewrite.path, planted_at));
    if (planted(fault)) {
        // Never written through: the rewrite goes on under another name.
        expect_planted_thing_kept(fault, planted_at);
        EXPECT_EQ(fs::symlink_status(rewrite.path).type(), fs::file_type::regular);
        EXPECT_TRUE(outcome.ok()) << outcome.error();
        std::error_code ignored;
        fs::remove_all(planted_at, ignored);
        return;
    }
    undo(fault, rewrite.path);
    EXPECT_EQ(read_file(rewrite.path), before);
    for (const std::string& other : rewrite.also_gone)
        EXPECT_FALSE(file_exists(other)) << other;
    auto earlier = rewrite.earlier_messages.find(fault);
    const bool stopped_earlier = earlier != rewrite.earlier_messages.end();
    EXPECT_TRUE(failed_with(outcome, 0, stopped_earlier ? earlier->second : rewrite.message));
    if (!outcome.ok() && !rewrite.reason.empty())
        EXPECT_TRUE(outcome.error().detail.ends_with(": " + rewrite.reason))
            << outcome.error().detail;
    // The detail names the file the rewrite was about, and a reason after it.
    if (!outcome.ok() && !stopped_earlier)
        EXPECT_TRUE(outcome.error().detail.starts_with(rewrite.path + ": "))
            << outcome.error().detail;
}

} // namespace

std::string describe(disk_fault fault) {
    switch (fault) {
    case disk_fault::create_refused:
        return "the temporary file cannot be created";
    case disk_fault::write_refused:
        return "writing the temporary file fails";
    case disk_fault::rename_refused:
        return "the temporary file cannot be renamed";
    case disk_fault::folder_in_the_way:
        return "a folder stands where the temporary file is tried first";
    case disk_fault::device_full:
        return "a link to a full device stands where the temporary file is tried first";
    case disk_fault::folder_locked:
        return "the folder takes no new file";
    case disk_fault::file_locked:
        return "the old file cannot be replaced";
    case disk_fault::disk_fills_up:
        return "the disk fills up";
    }
    return "?";
}

std::vector<disk_fault> every_disk_fault() {
    return {disk_fault::create_refused,    disk_fault::write_refused, disk_fault::rename_refused,
            disk_fault::folder_in_the_way, disk_fault::device_full,   disk_fault::folder_locked,
            disk_fault::file_locked,       disk_fault::disk_fills_up};
}

void expect_rewrite_survives(const rewrite_case& rewrite, const std::vector<disk_fault>& faults) {
    for (disk_fault fault : faults)
        run_under(fault, rewrite);
}
