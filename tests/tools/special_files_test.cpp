// A pipe, a folder, a socket or a device where the program expects a file, through the
// real program: each gets the message of a file that cannot be read or written, at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/fixtures.h"

namespace {

enum class special { pipe, folder, socket, device };

const char* describe(special kind) {
    switch (kind) {
    case special::pipe:
        return "a pipe";
    case special::folder:
        return "a folder";
    case special::socket:
        return "a socket";
    case special::device:
        return "a link to a device";
    }
    return "?";
}

void make_special(special kind, const std::string& path) {
    std::filesystem::remove_all(path);
    switch (kind) {
    case special::pipe:
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
        break;
    case special::folder:
        std::filesystem::create_directory(path);
        break;
    case special::socket: {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
        break;
    }
    case special::device:
        // Reading it never ends.
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    }
}

// Runs the scenario with the driver, ended after 20 seconds should the program wait.
int run_driver(const std::string& scenario) {
    write_file("case.scn", scenario);
    std::string command =
        "timeout 20 " + std::string(TQ_BINARY_DIR) + "/tq-scenario case.scn > out.txt 2> err.txt";
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct special_case {
    std::string file;
    std::string scenario;
    // What the program says on standard output, where it says anything.
    std::string said = {};
};

const special_case cases[] = {
    {"tqd.dat", "start\npress TQ_WINDOW search_warrior\npress WARRIOR_WINDOW done_warrior\n"
                "expect ERROR_WINDOW ERROR_STRING \"Error 111 - Could not read tqd.dat\"\n"},
    {"tqd.dat", "start\npress TQ_WINDOW run_purge\n"
                "expect ERROR_WINDOW ERROR_STRING \"Error 111 - Could not read tqd.dat\"\n"},
    {"tqd.dat", "start\npress TQ_WINDOW add_warrior\ntype WARRIOR_WINDOW NAME_STR Grim\n"
                "press WARRIOR_WINDOW done_warrior\nexpect ERROR_WINDOW ERROR_STRING "
                "\"Error 105 - could not open tqd.dat file for writing\"\n"},
    {"info.dat", "start\npress TQ_WINDOW run_view\n"
                 "expect ERROR_WINDOW ERROR_STRING \"Error 155 - Could not read info.dat\"\n"},
    {"stats.dat", "start\nexpect ERROR_WINDOW ERROR_STRING "
                  "\"Error 105 - Could not open 'stats.dat' for reading\"\n"},
    // The program's windows: start-up cannot load its error window, says so and ends.
    {"TQ.DAT", "start\n", "Could not load ERROR_WINDOW from tq.dat...\n"},
};

} // namespace

TEST(special_files, are_refused_at_once_with_the_message_of_an_unreadable_file) {
    for (special kind : {special::pipe, special::folder, special::socket, special::device}) {
        for (const special_case& c : cases) {
            SCOPED_TRACE(std::string(describe(kind)) + " as " + c.file + ":\n" + c.scenario);
            copy_game_tables();
            make_special(kind, c.file);
            EXPECT_EQ(run_driver(c.scenario), 0) << read_file("err.txt");
            if (!c.said.empty()) {
                EXPECT_EQ(read_file("out.txt"), c.said);
            }
            std::filesystem::remove_all(c.file);
        }
    }
}
