// Reading a scenario: one step a line, split into words, with quoted words.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct scenario_step {
    int line = 0;
    std::vector<std::string> words; // the step's name first
};

struct scenario_parse_result {
    std::vector<scenario_step> steps;
    std::string error; // empty when the whole scenario could be read
    int error_line = 0;
};

// Splits one line into words: blanks separate words; a word that begins with a double
// quote runs to the closing quote and may hold blanks and the escapes \n \t \" \\.
// Nothing when a quote is not closed or an escape is unknown.
std::optional<std::vector<std::string>> split_scenario_line(const std::string& line,
                                                            std::string& error);

// What the reader checks of a step: its name, and the least and the most words it takes
// after the name. The one list of the steps is in scenario_run.cpp, beside what each does.
struct scenario_step_shape {
    std::string_view name;
    std::size_t least = 0;
    std::size_t most = 0;
};
// The shape of the step of that name; null for a step the driver does not know.
const scenario_step_shape* scenario_step_shape_of(std::string_view name);

// The name of every step the driver knows, in alphabetical order; docs/scenario-steps.md
// describes each.
std::vector<std::string> scenario_step_names();

// Reads every step and checks that each is a known step with a fitting number of words.
scenario_parse_result parse_scenario(std::istream& in);
