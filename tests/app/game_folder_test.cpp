// The game folder's lock between two processes and when it cannot be had, the clean-up at
// start-up, and the changes that must never reach outside the folder by any path.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/startup.h"
#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_record.h"
#include "support/fixtures.h"
#include "warrior/warrior_file.h"

namespace {

// Another process, started before anything here takes the lock (a fork shares what its
// parent holds), which asks for the game folder's lock when told to, and keeps it until
// it is killed.
class other_process {
  public:
    other_process() {
        if (pipe(go_) != 0 || pipe(answer_) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            char go = 0;
            (void)!read(go_[0], &go, 1);
            folder_lock lock(0);
            char held = lock.held() ? 'y' : 'n';
            (void)!write(answer_[1], &held, 1);
            for (;;)
                pause();
        }
    }
    ~other_process() {
        kill_now();
        for (int fd : {go_[0], go_[1], answer_[0], answer_[1]})
            close(fd);
    }
    other_process(const other_process&) = delete;
    other_process& operator=(const other_process&) = delete;

    // Whether it got the lock.
    bool takes_lock() {
        char held = 'n';
        if (write(go_[1], "g", 1) != 1 || read(answer_[0], &held, 1) != 1)
            return false;
        return held == 'y';
    }
    // As kill -9 would: the process has no chance to release anything itself.
    void kill_now() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int go_[2] = {-1, -1};
    int answer_[2] = {-1, -1};
};

roster_entry named(const char* name) {
    roster_entry entry;
    make_blank_entry(entry);
    entry.name = name;
    entry.arena = "3";
    entry.id = "17";
    return entry;
}

} // namespace

TEST(game_folder_lock, a_second_process_waits_then_says_so_and_changes_nothing) {
    write_file(roster_file_name, "3.3\n");
    set_folder_lock_wait(100);
    other_process other;
    ASSERT_TRUE(other.takes_lock());
    {
        folder_lock mine(0);
        EXPECT_FALSE(mine.held());
    }
    for (const result& refused :
         {append_entry(named("Grim")), delete_from_file(named("Grim")), purge_roster().status()}) {
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().message, roster_in_use_message);
        EXPECT_EQ(refused.error().code, 0);
    }
    EXPECT_EQ(read_file(roster_file_name), "3.3\n");
    EXPECT_FALSE(file_exists(roster_copy_name));

    // Killed, the other process leaves no stale lock behind.
    other.kill_now();
    EXPECT_TRUE(append_entry(named("Grim")).ok());
    EXPECT_NE(read_file(roster_file_name).find("Grim"), std::string::npos);
    set_folder_lock_wait(folder_lock_wait_ms);
}

TEST(game_folder_lock, is_held_as_a_count_within_one_process) {
    other_process other;
    folder_lock outer(0);
    ASSERT_TRUE(outer.held());
    {
        folder_lock inner(0);
        EXPECT_TRUE(inner.held());
    }
    // Still held after the inner one ends: another process cannot take it.
    EXPECT_FALSE(other.takes_lock());
}

TEST(clean_game_folder, removes_what_a_killed_rewrite_left_unless_another_window_works) {
    std::filesystem::create_directory("warriors");
    const std::string left[] = {".tq-00000000000000aa.new", "warriors/.tq-00000000000000bb.new",
                                roster_copy_name};
    for (const std::string& name : left)
        write_file(name, "half");
    {
        other_process other;
        ASSERT_TRUE(other.takes_lock());
        clean_game_folder();
        for (const std::string& name : left)
            EXPECT_TRUE(file_exists(name)) << name;
    }
    clean_game_folder();
    for (const std::string& name : left)
        EXPECT_FALSE(file_exists(name)) << name;
}

TEST(game_folder_lock, a_lock_the_system_refuses_is_said_at_once_with_its_reason) {
    write_file(roster_file_name, "3.3\n");
    // A share without a lock service answers ENOLCK: no other copy is waited for.
    fail_next_lock(ENOLCK);
    const auto asked = std::chrono::steady_clock::now();
    const result refused = append_entry(named("Grim"));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message,
              "The game folder cannot be locked against another copy of the program; the "
              "warrior was not added");
    EXPECT_EQ(refused.error().detail,
              std::filesystem::canonical(".").string() + ": No locks available");
    EXPECT_EQ(read_file(roster_file_name), "3.3\n");
}

TEST(game_folder_lock, a_folder_that_cannot_be_listed_is_not_changed_unlocked) {
    std::filesystem::create_directory("game");
    std::filesystem::current_path("game");
    write_file(roster_file_name, "3.3\n");
    // Writable and searchable, not readable: the folder cannot be opened to lock it. The
    // administrator could, so he asks as another user, in a process of its own.
    const bool administrator = geteuid() == 0;
    const uid_t player = administrator ? 65534 : geteuid();
    ASSERT_EQ(chown(".", player, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(chown(roster_file_name, player, static_cast<gid_t>(-1)), 0);
    chmod(".", 0300);
    const pid_t asking = fork();
    if (asking == 0) {
        if (administrator && setuid(player) != 0)
            _exit(2);
        const result refused = append_entry(named("Grim"));
        const bool said = !refused.ok() &&
                          refused.error().message.starts_with("The game folder cannot be locked") &&
                          refused.error().detail.ends_with(": Permission denied");
        _exit(said ? 0 : 1);
    }
    int status = -1;
    waitpid(asking, &status, 0);
    chmod(".", 0700);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_file(roster_file_name), "3.3\n");
}

TEST(game_folder_lock, a_warrior_file_is_not_deleted_while_another_window_holds_the_folder) {
    std::filesystem::create_directory("warriors");
    write_file("warriors/Grim.txt", "Grim\n3.3\n");
    set_folder_lock_wait(100);
    other_process other;
    ASSERT_TRUE(other.takes_lock());
    warrior_detail grim = new_warrior_detail();
    grim.name = "Grim";
    const result refused = delete_warrior_file(grim);
    set_folder_lock_wait(folder_lock_wait_ms);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, folder_in_use_message);
    EXPECT_TRUE(file_exists("warriors/Grim.txt"));
}

namespace {

namespace fs = std::filesystem;

// A folder's files and their bytes, links as what they lead to.
std::map<std::string, std::string> contents_of(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink())
            contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            contents[name] = read_file(entry.path().string());
        else
            contents[name] = "(folder)";
    }
    return contents;
}

// The ways a path of the game folder leads out of it; each puts its files in game/, with
// outside/ beside it, and names the file that the changes below are asked to change.
struct way_out {
    const char* what;
    void (*make)();
    std::string file;
};

const way_out ways_out[] = {
    {"the last part a link out",
     [] {
         write_file("outside/tqd.dat", "outside\n");
         write_file("outside/Grim.txt", "outside\n");
         fs::create_directory("game/warriors");
         fs::create_symlink("../outside/tqd.dat", "game/tqd.dat");
     },
     "tqd.dat"},
    {"a folder on the way a link out",
     [] {
         write_file("outside/Grim.txt", "outside\n");
         write_file("outside/.tq-00000000000000aa.new", "outside\n");
         fs::create_directory_symlink("../outside", "game/warriors");
     },
     "warriors/Grim.txt"},
    {"a link out that leads nowhere",
     [] {
         fs::create_directory("outside/sub");
         fs::create_symlink("../outside/created.dat", "game/tqd.dat");
     },
     "tqd.dat"},
};

const folder_writer test_writer = {.cannot_write = "Could not write",
                                   .consequence = "nothing changed"};

struct change {
    const char* what;
    std::function<void(const std::string& file)> make;
};

const change changes[] = {
    {"a rewrite",
     [](const std::string& file) {
         (void)replace_file(file, test_writer, [](std::ostream& out) { return bool(out << "x"); });
     }},
    {"an append",
     [](const std::string& file) {
         (void)append_to_file(file, test_writer, [](std::string_view) { return "x\n"; });
     }},
    {"a delete", [](const std::string& file) { (void)delete_file(file, test_writer); }},
    {"a copy",
     [](const std::string& file) {
         byte_buffer copied;
         (void)copy_file("copied.dat", file, test_writer, copied);
     }},
    {"the clean-up at start", [](const std::string&) { clean_game_folder(); }},
};

} // namespace

TEST(game_folder, no_change_by_any_path_reaches_outside_the_game_folder) {
    const fs::path start = fs::current_path();
    for (const way_out& way : ways_out) {
        for (const change& made : changes) {
            SCOPED_TRACE(std::string(made.what) + " through " + way.what);
            fs::remove_all("game");
            fs::remove_all("outside");
            fs::create_directories("game");
            fs::create_directories("outside");
            write_file("game/copied.dat", "copy\n");
            way.make();
            const auto before = contents_of("outside");
            fs::current_path("game");
            made.make(way.file);
            fs::current_path(start);
            EXPECT_EQ(contents_of("outside"), before);
        }
    }
}

TEST(game_folder, a_rewrite_keeps_the_files_owner_and_group) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the administrator gives a file to another user";
    write_file(roster_file_name, "3.3\n");
    ASSERT_EQ(chown(roster_file_name, 4321, 8765), 0);
    ASSERT_TRUE(replace_file(roster_file_name, test_writer, [](std::ostream& out) {
                    return bool(out << "3.3\n");
                }).ok());
    struct stat status {};
    ASSERT_EQ(stat(roster_file_name, &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
}

TEST(game_folder, a_pipe_is_refused_at_once_however_it_got_there) {
    ASSERT_EQ(mkfifo(roster_file_name, 0644), 0);
    // A reader holds the pipe open, so that opening it to write would not fail by itself.
    const int reader = open(roster_file_name, O_RDONLY | O_NONBLOCK);
    file_in in;
    errno = 0;
    EXPECT_FALSE(in.open(roster_file_name));
    EXPECT_EQ(errno, EINVAL);
    EXPECT_FALSE(append_to_file(roster_file_name, test_writer, [](std::string_view) {
                     return "Grim\n";
                 }).ok());
    char got = 0;
    EXPECT_LE(read(reader, &got, 1), 0) << "the pipe took a record";
    close(reader);
}
