// The program's command line: --help and --version, as every desktop program answers
// them, and "--", the end of the options, and nothing else. The program keeps no settings of its
// own; everything it works on is a file of the folder it is started in.
#pragma once

#include <optional>
#include <ostream>

// Exit statuses of a command line the program does not run with.
constexpr int exit_usage = 2;

// Answers the command line when it asks for something other than running: --help and
// --version print to `out` and give 0; an unknown option or any argument says so on
// `err` and gives exit_usage. Returns nothing when the program is to run (no arguments,
// or "--" alone).
std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err);
