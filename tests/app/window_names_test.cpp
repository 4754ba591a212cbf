// The names that tie the windows to the code, read from both sides as text: every action
// a window names is in the callback table, and every string ID and window name the code
// asks for is in a window of resources/windows. A field renamed on one side only is
// caught here, before a player meets the missing field.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "app/callbacks.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        found.insert((*it)[1].str());
    return found;
}

std::string all_files(const std::string& folder, const std::string& extension) {
    std::string text;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(TQ_SOURCE_DIR) + folder))
        if (entry.path().extension() == extension)
            text += read_file(entry.path().string());
    return text;
}

std::set<std::string> window_files() {
    std::set<std::string> names;
    for (const auto& entry :
         fs::directory_iterator(std::string(TQ_SOURCE_DIR) + "/resources/windows"))
        names.insert(entry.path().stem().string());
    return names;
}

// Quoted upper-case words of the code that are no string IDs: style, skill and stat codes,
// the game tables' keywords, the chooser's CANCEL line, environment variables, a picture
// format, and the letters of the history's "T%d"-style IDs.
const std::set<std::string> not_ids = {"A",
                                       "AB",
                                       "ATT",
                                       "BA",
                                       "CANCEL",
                                       "CN",
                                       "CONSTITUTION",
                                       "DAMAGE",
                                       "DEC",
                                       "DEF",
                                       "DEFTNESS",
                                       "DF",
                                       "DISPLAY",
                                       "ENCUMBRANCE",
                                       "ENDURANCE",
                                       "HOME",
                                       "I",
                                       "ID",
                                       "INIT",
                                       "L",
                                       "LU",
                                       "O",
                                       "OUT",
                                       "PAR",
                                       "PL",
                                       "PNG",
                                       "PR",
                                       "PS",
                                       "QT_QPA_PLATFORM",
                                       "RIP",
                                       "SIZE",
                                       "SL",
                                       "SP",
                                       "SPEED",
                                       "ST",
                                       "STRENGTH",
                                       "SZ",
                                       "T",
                                       "TP",
                                       "WAYLAND_DISPLAY",
                                       "WILL",
                                       "WIT",
                                       "WL",
                                       "WOS",
                                       "WS",
                                       "WT",
                                       "XDG_DATA_HOME"};

} // namespace

TEST(window_names, every_action_of_a_window_is_in_the_callback_table) {
    std::set<std::string> known;
    for (const callback_entry& entry : callback_table)
        known.insert(entry.name);
    const std::string windows = all_files("/resources/windows", ".ui");
    const std::regex action(
        R"re(name="(?:callback|closeCallback)"[^>]*>\s*<string>([^<]*)</string>)re");
    std::set<std::string> actions = matches(windows, action);
    ASSERT_FALSE(actions.empty());
    for (const std::string& name : actions)
        EXPECT_TRUE(known.count(name)) << "a window names the action " << name;
}

TEST(window_names, every_string_id_and_window_the_code_asks_for_exists) {
    const std::set<std::string> objects = matches(all_files("/resources/windows", ".ui"),
                                                  std::regex(R"re(<widget [^>]*name="([^"]+)")re"));
    const std::set<std::string> windows = window_files();
    // The program's own code; the toolkit asks for no field by name.
    std::string code;
    for (const char* folder :
         {"/src/base", "/src/app", "/src/roster", "/src/warrior", "/src/tables", "/src/optimizer"})
        code += all_files(folder, ".cpp") + all_files(folder, ".h");
    for (const std::string& word : matches(code, std::regex(R"re("([A-Z][A-Z0-9_]*)")re"))) {
        if (not_ids.count(word))
            continue;
        if (word.size() > 7 && word.ends_with("_WINDOW"))
            EXPECT_TRUE(windows.count(word)) << "no window file " << word << ".ui";
        else
            EXPECT_TRUE(objects.count(word)) << "no window has the field " << word;
    }
    for (const std::string& prefix : matches(code, std::regex(R"re("([A-Z]+)%d")re")))
        for (int row = 1; row <= 5; ++row)
            EXPECT_TRUE(objects.count(prefix + std::to_string(row)))
                << "no window has the field " << prefix << row;
}
