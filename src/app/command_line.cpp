// --help, --version and what the command line must not hold.
#include "app/command_line.h"

#include <string_view>

#ifndef TQ_VERSION
#define TQ_VERSION "unknown"
#endif

namespace {

const char* const help_text =
    "Usage: tq [--help | --version | --]\n"
    "Warrior roster: a roster of warriors and of the opponents they meet, analysed by the\n"
    "dueling game's rules.\n"
    "\n"
    "The program works in the folder it is started in: the roster tqd.dat, the warrior\n"
    "files in warriors/, the game tables stats.dat, formulas.dat, quicknes.dat and\n"
    "stylesk.dat, and info.dat. tq-launch prepares a game folder and starts it there.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  --         the end of the options, as every command takes it\n";

bool is_known(std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "--version";
}

} // namespace

std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err) {
    if (argc < 2 || argv == nullptr)
        return std::nullopt;
    std::string_view first = argv[1] == nullptr ? "" : argv[1];
    // "--" ends the options: what follows is no option, and the program takes no file.
    if (first == "--") {
        if (argc == 2)
            return std::nullopt;
        err << "tq: unexpected argument '" << (argv[2] == nullptr ? "" : argv[2])
            << "': the program takes no file names\n"
            << "Try 'tq --help' for more information.\n";
        return exit_usage;
    }
    if (argc == 2 && (first == "--help" || first == "-h")) {
        out << help_text;
        return 0;
    }
    if (argc == 2 && first == "--version") {
        out << "tq " TQ_VERSION "\n";
        return 0;
    }
    // The first argument that is not an option of the program is named; when every one
    // is, two were given where one is asked for.
    int wrong = 1;
    while (wrong < argc && argv[wrong] != nullptr && is_known(argv[wrong]))
        ++wrong;
    std::string_view named = wrong < argc && argv[wrong] != nullptr ? argv[wrong] : "";
    if (wrong == argc)
        err << "tq: give one option at a time\n";
    else if (!named.empty() && named.front() == '-')
        err << "tq: unknown option '" << named << "'\n";
    else
        err << "tq: unexpected argument '" << named << "': the program takes no file names\n";
    err << "Try 'tq --help' for more information.\n";
    return exit_usage;
}
