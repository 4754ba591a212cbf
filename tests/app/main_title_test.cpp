// The main window's title names the game folder, unless it is the player's usual one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/main_title.h"

// The usual folder follows the rules of the free desktops, and the variables are set the
// POSIX way: the test is for those systems.
#ifndef _WIN32

namespace {

// Sets an environment variable for the test's length, and puts it back after.
class environment_value {
  public:
    environment_value(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* before = std::getenv(name))
            before_ = before;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~environment_value() {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> before_;
};

} // namespace

TEST(main_window_title, names_the_game_folder_unless_it_is_the_usual_one) {
    namespace fs = std::filesystem;
    const fs::path home = fs::canonical(fs::current_path());
    fs::create_directories(home / ".local/share/tq");
    fs::create_directories(home / "data/tq");
    fs::create_directories(home / "games/second arena");
    struct title_case {
        const char* folder;
        std::optional<std::string> data_home;
        std::string title;
    };
    const title_case cases[] = {
        {".local/share/tq", std::nullopt, "Warrior roster"},
        {".local/share/tq", "", "Warrior roster"},
        {".local/share/tq", "data", "Warrior roster"},
        {"data/tq", (home / "data").string(), "Warrior roster"},
        {".local/share/tq", (home / "data").string(), "Warrior roster: ~/.local/share/tq"},
        {"games/second arena", std::nullopt, "Warrior roster: ~/games/second arena"},
    };
    environment_value home_value("HOME", home.string());
    for (const title_case& c : cases) {
        environment_value data_value("XDG_DATA_HOME", c.data_home);
        fs::current_path(home / c.folder);
        EXPECT_EQ(main_window_title(), c.title) << c.folder << " " << c.data_home.value_or("-");
        fs::current_path(home);
    }
    // Outside the home folder the path is written whole.
    environment_value other_home("HOME", (home / "games").string());
    fs::current_path(home / "data/tq");
    EXPECT_EQ(main_window_title(), "Warrior roster: " + (home / "data/tq").string());
    fs::current_path(home);
}

#endif
