// The one set of game tables and init_stat_link, which fills it from the four table
// files of the working directory at start-up. The readers of the files are in
// stats_file.cpp, formulas_file.cpp, quickness_file.cpp and style_skill_file.cpp.
#include "tables/game_tables.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <string>

#include "base/text_io.h"
#include "tables/table_files.h"

game_table_set game_tables;

namespace {

struct table_file {
    const char* name;
    void (*read)(std::istream&, game_table_set&);
};

// In the order they are read.
constexpr std::array<table_file, 4> table_files = {{{"stats.dat", read_stats_file},
                                                    {"formulas.dat", read_formulas_file},
                                                    {"quicknes.dat", read_quickness_file},
                                                    {"stylesk.dat", read_style_skill_file}}};

} // namespace

// The tables are plain arrays inside game_tables, so there is nothing to allocate and
// the "Error 103 - No mem for struct in init_stat_link()" of an allocation that fails
// cannot arise.
std::vector<failure> init_stat_link() {
    game_tables = game_table_set{};
    std::vector<failure> failures;
    for (const table_file& file : table_files) {
        // Binary: read_table_line takes LF and CR LF alike as one line end.
        // Only a regular file is read: a pipe of that name would block the start-up.
        errno = 0;
        file_in in;
        if (!open_regular_file(in, file.name)) {
            if (errno == 0)
                errno = EINVAL;
            failures.push_back(
                {1, std::string("Error 105 - Could not open '") + file.name + "' for reading",
                 failure_detail(file.name, errno)});
            continue;
        }
        file.read(in, game_tables);
    }
    return failures;
}

void reset_game_tables() {
    game_tables = game_table_set{};
}
