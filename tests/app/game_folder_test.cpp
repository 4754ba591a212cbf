// The game folder's lock between two processes, and the clean-up at start-up.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/startup.h"
#include "base/game_folder.h"
#include "base/text_io.h"
#include "roster/roster_file.h"
#include "roster/roster_record.h"
#include "support/fixtures.h"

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
         {append_entry(named("Grim")), delete_from_file(named("Grim")), purge_roster()}) {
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
