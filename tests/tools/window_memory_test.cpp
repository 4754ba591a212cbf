// A window opened and closed many times gives its memory back: the program's peak
// memory after many openings stays near its peak after a few. The figures for every
// window and a thousand openings are bench/window_memory.sh's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fixtures.h"

namespace {

struct run_result {
    int status = -1;
    long peak_kb = 0;
};

// Runs the driver on the scenario and reads the peak resident size of its process.
run_result run_counting_memory(const std::string& scenario) {
    write_file("case.scn", scenario);
    const std::string driver = std::string(TQ_BINARY_DIR) + "/tq-scenario";
    pid_t child = fork();
    if (child == 0) {
        // Under AddressSanitizer freed memory is held back for a while; a small hold
        // keeps the figure about the program's own memory.
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string options = std::string(asan != nullptr ? asan : "") + ":quarantine_size_mb=16";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        freopen("/dev/null", "w", stdout);
        execl(driver.c_str(), driver.c_str(), "case.scn", static_cast<char*>(nullptr));
        _exit(127);
    }
    run_result result;
    int raw = 0;
    rusage usage{};
    if (wait4(child, &raw, 0, &usage) == child) {
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.peak_kb = usage.ru_maxrss;
    }
    return result;
}

std::string opened_and_closed(const std::string& cycle, int times) {
    std::string scenario = "start\n";
    for (int i = 0; i < times; ++i)
        scenario += cycle;
    return scenario + "press TQ_WINDOW run_quit\nended 1000\n";
}

} // namespace

TEST(window_memory, stays_flat_over_many_openings_of_a_window) {
    copy_game_tables();
    write_file("tqd.dat", read_file(std::string(TQ_SOURCE_DIR) + "/data/example/tqd.dat"));
    // Each opening of one of these windows once kept a megabyte or more for good: 100
    // openings grew the program by some 200 MB.
    const std::string cycles[] = {
        "press TQ_WINDOW show_personal\npress PERSONAL_WINDOW done_personal\n",
        "press TQ_WINDOW list_warrior\npress WARRIOR_WINDOW done_warrior\n"
        "press LIST_WINDOW done_warrior\n",
    };
    for (const std::string& cycle : cycles) {
        SCOPED_TRACE(cycle);
        run_result few = run_counting_memory(opened_and_closed(cycle, 10));
        run_result many = run_counting_memory(opened_and_closed(cycle, 100));
        ASSERT_EQ(few.status, 0);
        ASSERT_EQ(many.status, 0);
        EXPECT_LT(many.peak_kb, few.peak_kb + 40 * 1024)
            << "peak after 10 openings " << few.peak_kb << " KB, after 100 " << many.peak_kb
            << " KB";
    }
}
