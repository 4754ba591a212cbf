// Running a scenario: reading it, then its steps one by one against the program.
#pragma once

#include <string>
#include <vector>

#include "scenario_parse.h"

// Reads the scenario named by argv[1] (standard input without one) and opens the
// off-screen display. Returns 0, or 2 when the scenario cannot be read (the reason is
// on standard error).
int read_scenario(int argc, char** argv, std::vector<scenario_step>& steps, std::string& file_name);

// Runs the steps; 0 when every one held, 1 at the first that did not (FILE:LINE: and
// the reason on standard error). A start-up that ends the program ends the process.
int run_scenario_steps(const std::vector<scenario_step>& steps, const std::string& file_name);
