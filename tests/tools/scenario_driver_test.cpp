// tq-scenario itself: exit statuses, FILE:LINE: on a failed step, scenario syntax.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

#include "scenario_parse.h"
#include "support/fixtures.h"

namespace {

// Runs the tq-scenario program on a scenario written to case.scn and collects its exit status,
// standard output and error text. The tests tell three results apart: 0 when the steps hold, 1
// when a step fails, and 2 when the scenario cannot be read. The last two tests start no process;
// they check the line splitter and the step names directly.
struct driver_run {
    int status;
    std::string out;
    std::string err;
};

driver_run run_driver(const std::string& scenario) {
    write_file("case.scn", scenario);
    copy_game_tables();
    std::string command = std::string(TQ_BINARY_DIR) + "/tq-scenario case.scn > out.txt 2> err.txt";
    // std::system gives a wait status, not an exit code. A run that did not exit normally becomes
    // -1, which matches none of the expected statuses.
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file("out.txt"), read_file("err.txt")};
}

} // namespace

TEST(scenario_driver, exits_0_when_every_step_holds_and_prints_show_steps) {
    driver_run run = run_driver("# comment\n\nstart\nshow TQ_WINDOW QUIT_BUTTON\n"
                                "press TQ_WINDOW run_quit\nended 1000\nhidden NO_WINDOW\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "&Quit\n");
}

TEST(scenario_driver, failed_expect_exits_1_naming_file_line_and_both_texts) {
    driver_run run = run_driver("start\n\nexpect TQ_WINDOW QUIT_BUTTON \"a\\nb\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "case.scn:3: TQ_WINDOW QUIT_BUTTON: expected \"a\\nb\", found \"&Quit\"\n");
}

TEST(scenario_driver, steps_that_fail_exit_1) {
    // Every scenario here can be parsed, so the status must be 1 and not 2.
    const char* cases[] = {
        "start\nstart\n",                                     // started twice
        "start\npress TQ_WINDOW no_such_action\n",            // no such button
        "start\npress NO_WINDOW run_quit\n",                  // no such window
        "start\ntype TQ_WINDOW NO_FIELD x\n",                 // no such field
        "start\nended 1000\n",                                // the loop still runs
        "start\npress TQ_WINDOW run_quit\nshown TQ_WINDOW\n", // after the end
        "start\ncursor busy\n",
        "start\nshown TQ_WINDOW 2\n",
    };
    for (const char* scenario : cases)
        EXPECT_EQ(run_driver(scenario).status, 1) << scenario;
}

TEST(scenario_driver, unreadable_scenarios_exit_2_before_any_step_runs) {
    const char* cases[] = {"start\nfly TQ_WINDOW\n", "start\nexpect A B \"open\n", "start\npress\n",
                           "start\nexpect A B \"\\q\"\n"};
    for (const char* scenario : cases) {
        driver_run run = run_driver(scenario);
        EXPECT_EQ(run.status, 2) << scenario;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The bad line is the second one in each case.
        EXPECT_EQ(run.err.rfind("case.scn:2: ", 0), 0u) << run.err;
    }
}

TEST(scenario_syntax, splits_words_at_blanks_and_keeps_quoted_words_whole) {
    std::string error;
    auto words = split_scenario_line("  type  W F \"a b\\t\\\"c\\\\\" \"\" x", error);
    ASSERT_TRUE(words.has_value()) << error;
    EXPECT_EQ(*words, (std::vector<std::string>{"type", "W", "F", "a b\t\"c\\", "", "x"}));
}

TEST(scenario_steps_page, describes_every_step_the_driver_knows) {
    const std::string page = read_file(std::string(TQ_SOURCE_DIR) + "/docs/scenario-steps.md");
    // The closing backquote is left out of the search, so a row may go on with the step's
    // arguments after its name.
    for (const std::string& name : scenario_step_names())
        EXPECT_NE(page.find("| `" + name), std::string::npos)
            << "docs/scenario-steps.md has no row for the step " << name;
}
