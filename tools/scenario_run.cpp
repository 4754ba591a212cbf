// Running the steps of a scenario against the real program on the off-screen display.
#include "scenario_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/startup.h"
#include "toolkit/driver.h"

namespace {

using step_failure = std::optional<std::string>;
using words = std::vector<std::string>;

// Set by the start step and not reset here, so a process can start the program once. run_step
// reads it to refuse the steps that need a running program.
bool started = false;

// Keeps a failure message on one line: a text of two lines, a and b, is shown as a\nb. Only line
// feeds are replaced, so a backslash already in the text looks just as it did.
std::string visible_line_feeds(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\n')
            shown += "\\n";
        else
            shown += c;
    }
    return shown;
}

// Nothing unless the whole word is a decimal number: "12" gives 12 and "-3" gives -3, while "12x"
// is refused because strtol stops at the x. Callers that need a lower limit check it themselves.
std::optional<int> number(const std::string& word) {
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 10);
    // The empty word needs its own test: strtol stops at its terminator straight away, so the
    // second test alone would accept it as 0.
    if (word.empty() || *end != '\0')
        return std::nullopt;
    return static_cast<int>(value);
}

// The window a step names, or the reason why there is none.
ui_window* window_named(const std::string& name, std::string& failure) {
    ui_window* window = ui_latest_shown_window(name);
    if (window == nullptr)
        failure = "no window " + name + " on the screen";
    return window;
}

// Looks up the window first and the field within it, so the reason tells which of the two is
// missing. The reason is written only when the result is null.
ui_object* field_named(const std::string& window_name, const std::string& id,
                       std::string& failure) {
    ui_window* window = window_named(window_name, failure);
    if (window == nullptr)
        return nullptr;
    ui_object* field = ui_find_field(window, id);
    if (field == nullptr)
        failure = "the window " + window_name + " has no field " + id;
    return field;
}

step_failure start_step(const words&) {
    if (started)
        return "the program already started";
    started = true;
    // A status means that the start-up has ended the program: the process exits with that status
    // here and the remaining steps do not run. Without a status the scenario goes on.
    if (std::optional<int> status = start_program()) {
        std::cout.flush();
        std::exit(*status);
    }
    ui_run_pending();
    return std::nullopt;
}

// Words are taken by position: w[0] is the step's name, w[1] the window, w[2] the button and w[3]
// the value, if given. The reads of w[1] and w[2] have no size check of their own; they rely on
// the least number of words that step_kinds sets and the reader checks.
step_failure press_step(const words& w) {
    std::string failure;
    ui_window* window = window_named(w[1], failure);
    if (window == nullptr)
        return failure;
    std::optional<int> value;
    // The size counts the step's name too, so a press with a value has four words.
    if (w.size() > 3) {
        value = number(w[3]);
        if (!value)
            return "the value " + w[3] + " is not a number";
    }
    ui_object* button = ui_find_button(window, w[2], value);
    if (button == nullptr)
        return "the window " + w[1] + " has no button for " + w[2] +
               (value ? " with the value " + w[3] : std::string());
    ui_click(button);
    return std::nullopt;
}

// The steps that act on one field: type, enter, return.
step_failure field_step(const words& w, const std::function<void(ui_object*)>& act) {
    std::string failure;
    ui_object* field = field_named(w[1], w[2], failure);
    if (field == nullptr)
        return failure;
    act(field);
    return std::nullopt;
}

// The optional fifth word tells which of several lines with the same text is meant, counted from
// 1; without it the first is taken. The number goes on to ui_choose_line as it is, unlike the
// column in header_step.
step_failure choose_step(const words& w) {
    std::string failure;
    ui_object* list = field_named(w[1], w[2], failure);
    if (list == nullptr)
        return failure;
    int n = 1;
    if (w.size() > 4) {
        std::optional<int> given = number(w[4]);
        if (!given || *given < 1)
            return "the line number " + w[4] + " is not a number from 1 on";
        n = *given;
    }
    if (!ui_choose_line(list, w[3], n))
        return "the list " + w[2] + " has no line " + std::to_string(n) + " \"" + w[3] + "\"";
    return std::nullopt;
}

step_failure close_step(const words& w) {
    std::string failure;
    ui_window* window = window_named(w[1], failure);
    if (window == nullptr)
        return failure;
    ui_close_window(window);
    return std::nullopt;
}

step_failure expect_step(const words& w) {
    std::string failure;
    ui_object* field = field_named(w[1], w[2], failure);
    if (field == nullptr)
        return failure;
    std::string found = ui_screen_text(field);
    // The whole text must match exactly, blanks and line feeds included. An expected text of
    // several lines is written as a quoted word with \n in it.
    if (found == w[3])
        return std::nullopt;
    return w[1] + " " + w[2] + ": expected \"" + visible_line_feeds(w[3]) + "\", found \"" +
           visible_line_feeds(found) + "\"";
}

step_failure show_step(const words& w) {
    std::string failure;
    ui_object* field = field_named(w[1], w[2], failure);
    if (field == nullptr)
        return failure;
    std::cout << ui_screen_text(field) << '\n';
    return std::nullopt;
}

step_failure fits_step(const words& w) {
    std::string failure;
    ui_window* window = window_named(w[1], failure);
    if (window == nullptr)
        return failure;
    std::string how;
    if (!ui_window_fits_screen(window, how))
        return w[1] + " does not fit its screen: " + how;
    return std::nullopt;
}

// Given a count, the number of copies must be exactly that, so a count of 0 holds when the window
// is not on the screen. Without a count, one copy or more will do.
step_failure shown_step(const words& w) {
    int count = ui_shown_count(w[1]);
    if (w.size() > 2) {
        std::optional<int> wanted = number(w[2]);
        if (!wanted)
            return "the count " + w[2] + " is not a number";
        if (count != *wanted)
            return "expected " + w[2] + " copies of " + w[1] + " on the screen, found " +
                   std::to_string(count);
        return std::nullopt;
    }
    if (count == 0)
        return "no window " + w[1] + " on the screen";
    return std::nullopt;
}

// Counts the copies instead of calling window_named, for which a missing window is a failure; here
// it is the wanted result.
step_failure hidden_step(const words& w) {
    int count = ui_shown_count(w[1]);
    if (count != 0)
        return w[1] + " is on the screen (" + std::to_string(count) + ")";
    return std::nullopt;
}

step_failure cursor_step(const words& w) {
    // Checked first because the comparison below knows only busy and not busy: a misspelt word
    // would otherwise pass as normal.
    if (w[1] != "busy" && w[1] != "normal")
        return "the cursor is busy or normal, not " + w[1];
    bool busy = ui_busy_cursor();
    // Both sides are truth values: with the word normal and a cursor that is not busy, false
    // equals false and the step holds.
    if (busy == (w[1] == "busy"))
        return std::nullopt;
    return std::string("expected the cursor ") + w[1] + ", found it " + (busy ? "busy" : "normal");
}

step_failure ended_step(const words& w) {
    std::optional<int> wanted = number(w[1]);
    if (!wanted)
        return "the code " + w[1] + " is not a number";
    std::optional<int> code = ui_loop_end_code();
    if (!code)
        return "the event loop has not ended";
    if (*code != *wanted)
        return "the event loop ended with " + std::to_string(*code) + ", expected " + w[1];
    return std::nullopt;
}

step_failure key_step(const words& w) {
    std::string failure;
    ui_window* window = window_named(w[1], failure);
    if (window == nullptr)
        return failure;
    ui_object* field = nullptr;
    // A lone "-" stands for no field: the look-up is skipped and ui_send_keys gets a null field
    // with the window.
    if (w[2] != "-") {
        field = ui_find_field(window, w[2]);
        if (field == nullptr)
            return "the window " + w[1] + " has no field " + w[2];
    }
    // Joins the words from the fourth on with single blanks, so the two words A and B give the
    // same keys as the one quoted word "A B".
    std::string keys;
    for (std::size_t i = 3; i < w.size(); ++i)
        keys += (i > 3 ? " " : "") + w[i];
    std::string unknown;
    if (!ui_send_keys(window, field, keys, unknown))
        return "the key " + unknown + " is not known";
    return std::nullopt;
}

step_failure header_step(const words& w) {
    std::string failure;
    ui_object* table = field_named(w[1], w[2], failure);
    if (table == nullptr)
        return failure;
    std::optional<int> column = number(w[3]);
    if (!column || *column < 1)
        return "the column " + w[3] + " is not a number from 1 on";
    // The scenario counts columns from 1 and the toolkit call gets them from 0: column 1 is passed
    // as 0. The check above keeps a negative index from getting here.
    if (!ui_click_table_head(table, *column - 1))
        return w[1] + " " + w[2] + " is no table on the screen with a column " + w[3];
    return std::nullopt;
}

step_failure clipboard_step(const words& w) {
    std::string found = ui_clipboard_text();
    if (found == w[1])
        return std::nullopt;
    return "the clipboard: expected \"" + visible_line_feeds(w[1]) + "\", found \"" +
           visible_line_feeds(found) + "\"";
}

step_failure visible_step(const words& w) {
    std::string failure;
    ui_object* field = field_named(w[1], w[2], failure);
    if (field == nullptr)
        return failure;
    if (ui_line_on_screen(field, w[3]))
        return std::nullopt;
    return w[1] + " " + w[2] + ": no line on the screen is \"" + w[3] + "\"";
}

step_failure type_step(const words& w) {
    // The lambda holds w by reference, which is enough because field_step calls it before
    // returning and does not keep it.
    return field_step(w, [&](ui_object* field) { ui_type_text(field, w[3]); });
}
step_failure enter_step(const words& w) {
    return field_step(w, ui_enter_field);
}
step_failure return_step(const words& w) {
    return field_step(w, ui_press_return);
}

// When a step may run besides while the program runs: before it has started, and after
// its event loop has ended.
enum step_time : unsigned { while_running = 0, before_start = 1, after_the_end = 2 };

// One row of the step table. The function gets all the words, the name included, and returns
// nothing when the step held or else the reason why not. The last member is a set of step_time
// bits; a row without it runs only between the start and the end of the event loop.
struct step_kind {
    scenario_step_shape shape;
    step_failure (*run)(const words&);
    unsigned also = while_running;
};

// Every step the driver knows, the one list of them: its name, the least and most words
// it takes after its name, what it does, and when else it may run.
const step_kind step_kinds[] = {
    {{"start", 0, 0}, start_step, before_start},
    {{"press", 2, 3}, press_step},
    {{"type", 3, 3}, type_step},
    {{"enter", 2, 2}, enter_step},
    {{"return", 2, 2}, return_step},
    {{"choose", 3, 4}, choose_step},
    {{"close", 1, 1}, close_step},
    {{"expect", 3, 3}, expect_step},
    {{"show", 2, 2}, show_step, after_the_end},
    {{"shown", 1, 2}, shown_step},
    {{"hidden", 1, 1}, hidden_step, before_start | after_the_end},
    {{"cursor", 1, 1}, cursor_step},
    {{"ended", 1, 1}, ended_step, before_start | after_the_end},
    // key WINDOW FIELD KEYS: the key names may stand in one quoted word or several.
    {{"key", 3, 64}, key_step},
    {{"header", 3, 3}, header_step},
    {{"clipboard", 1, 1}, clipboard_step},
    {{"visible", 3, 3}, visible_step},
    {{"fits", 1, 1}, fits_step},
};

// The pointer leads into the constant table, so it stays valid as long as the process runs. Null
// for a name that is not in the table.
const step_kind* step_kind_of(std::string_view name) {
    for (const step_kind& kind : step_kinds)
        if (kind.shape.name == name)
            return &kind;
    return nullptr;
}

step_failure run_step(const scenario_step& step) {
    const words& w = step.words;
    // The reader let through only the steps of the list.
    const step_kind* kind = step_kind_of(w[0]);
    if (kind == nullptr)
        return "unknown step " + w[0];
    // The end is tested before the start, so once the loop has ended a step such as press is
    // refused with the exit code, while show, hidden and ended go on to the next test.
    if (ui_loop_end_code() && !(kind->also & after_the_end))
        return "the event loop has ended with " + std::to_string(*ui_loop_end_code());
    // Lets start, hidden and ended through before the start; show is refused, as its row has only
    // the bit for after the end. The bit does not confine a step to that time: a second start
    // passes here and is refused by start_step.
    if (!started && !(kind->also & before_start))
        return "the program has not started";
    return kind->run(w);
}

} // namespace

// The reader checks steps against the same table that run_step runs them from, so a new row in
// step_kinds is enough to make a step known to both.
const scenario_step_shape* scenario_step_shape_of(std::string_view name) {
    const step_kind* kind = step_kind_of(name);
    return kind != nullptr ? &kind->shape : nullptr;
}

std::vector<std::string> scenario_step_names() {
    std::vector<std::string> names;
    for (const step_kind& kind : step_kinds)
        names.emplace_back(kind.shape.name);
    // The table is not in alphabetical order, so the copied names are sorted here and the table is
    // left as it is.
    std::sort(names.begin(), names.end());
    return names;
}

int run_scenario_steps(const std::vector<scenario_step>& steps, const std::string& file_name) {
    for (const scenario_step& step : steps) {
        if (step_failure failure = run_step(step)) {
            // Sends out what the show steps have printed before the reason is written, so that the
            // two come in order when both streams go to the same place.
            std::cout.flush();
            std::cerr << file_name << ':' << step.line << ": " << *failure << '\n';
            return 1;
        }
    }
    std::cout.flush();
    return 0;
}

namespace {

// The scenario driver always runs on the off-screen display. Its screen is one of
// 1920 by 1200, as a desktop's, unless the environment names an off-screen display of
// its own ("offscreen:configfile=FILE", a screen of another size, as the tests of small
// screens give).
void open_offscreen_display(char** argv) {
    const char* asked = std::getenv("QT_QPA_PLATFORM");
    std::filesystem::path screen;
    // Only a value that begins with "offscreen:" is kept. An unset variable, another platform or a
    // bare "offscreen" without the colon is replaced by the screen described below.
    if (asked == nullptr || std::string_view(asked).rfind("offscreen:", 0) != 0) {
        // The random number keeps runs at the same time from using one another's file. The path
        // stays empty when the environment names its own display, and the removal at the end
        // depends on that.
        screen = std::filesystem::temp_directory_path() /
                 ("tq-screen-" + std::to_string(std::random_device{}()) + ".json");
        // The stream is a temporary that closes at the end of this statement, so the description
        // is written out before the display opens and reads it.
        std::ofstream(screen) << "{\"screens\": [{\"name\": \"desktop\", \"x\": 0, \"y\": 0, "
                                 "\"width\": 1920, \"height\": 1200, \"logicalDpi\": 96, "
                                 "\"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
        // Must come before ui_open_display, since Qt reads the variable when the application
        // object is made. The last argument lets it replace a value already set.
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);
    }
    ui_use_temporary_settings();
    // Counts the program name alone, so the scenario's own arguments are not offered to the
    // display as options.
    int display_argc = 1;
    ui_open_display(display_argc, argv);
    // The display has read its screen: the file is of no more use.
    if (!screen.empty()) {
        // With an error code, remove does not throw: a file that cannot be deleted does not stop
        // the scenario.
        std::error_code ignored;
        std::filesystem::remove(screen, ignored);
    }
}

} // namespace

int read_scenario(int argc, char** argv, std::vector<scenario_step>& steps,
                  std::string& file_name) {
    // The "-" serves only as the name in messages when standard input is read. An argument of "-"
    // is opened as a file of that name.
    file_name = argc > 1 ? argv[1] : "-";
    std::ifstream file;
    if (argc > 1) {
        file.open(file_name, std::ios::binary);
        if (!file) {
            std::cerr << file_name << ": cannot be read\n";
            return 2;
        }
    }
    // The cast gives both branches the type std::istream, so that the reference can bind to either
    // the file or standard input.
    std::istream& in = argc > 1 ? static_cast<std::istream&>(file) : std::cin;
    scenario_parse_result scenario = parse_scenario(in);
    if (!scenario.error.empty()) {
        std::cerr << file_name << ':' << scenario.error_line << ": " << scenario.error << '\n';
        return 2;
    }
    // Reached only when the whole scenario could be read, so on an error the caller's steps are
    // untouched and no display is opened.
    steps = std::move(scenario.steps);
    open_offscreen_display(argv);
    return 0;
}
