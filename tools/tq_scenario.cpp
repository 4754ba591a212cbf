// tq-scenario: runs the real program off-screen and acts on it step by step as a person
// at the screen would, checking what the windows show. One scenario from FILE or from
// standard input; exit 0 when every step held, 1 at the first that did not (FILE:LINE:
// and what was expected and found on standard error), 2 for a scenario that cannot be
// read or a step it does not know.
#include "scenario_run.h"
#include "toolkit/toolkit.h"

int main(int argc, char** argv) {
    std::vector<scenario_step> steps;
    std::string file_name;
    if (int status = read_scenario(argc, argv, steps, file_name))
        return status;
    // As the program ends: its memory and windows left to the system.
    ui_end_process(run_scenario_steps(steps, file_name));
}
