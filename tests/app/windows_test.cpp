// Every window of the resource file as a person at the screen meets it: each field is
// announced by a name and reached by Tab, and no two labels or buttons of a window share
// a mnemonic.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "toolkit/driver.h"
#include "toolkit/toolkit.h"

namespace {

std::vector<std::string> window_names() {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TQ_SOURCE_DIR) + "/resources/windows"))
        if (entry.path().extension() == ".ui")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(program_windows, every_field_has_a_name_and_tab_reaches_it_and_every_mnemonic_is_its_own) {
    ui_set_callback_table(callback_table, callback_count);
    ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    std::vector<std::string> names = window_names();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        ui_window* window = ui_load_window("TQ.DAT~" + name);
        ASSERT_NE(window, nullptr) << name;
        for (const std::string& id : ui_field_ids(window))
            EXPECT_NE(ui_accessible_name(ui_find_field(window, id)), "")
                << name << " " << id << ": neither a label nor a name of its own";
        std::vector<std::string> tab_order = ui_tab_order(window);
        for (const std::string& id : ui_field_ids(window))
            EXPECT_NE(std::find(tab_order.begin(), tab_order.end(), id), tab_order.end())
                << name << " " << id << ": Tab never reaches it";
        std::vector<char> letters = ui_mnemonics(window);
        std::sort(letters.begin(), letters.end());
        auto twice = std::adjacent_find(letters.begin(), letters.end());
        EXPECT_EQ(twice, letters.end())
            << name << ": the mnemonic " << (twice == letters.end() ? ' ' : *twice)
            << " is used twice";
    }
}

namespace {

int actions_run = 0;

int count_action(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        ++actions_run;
    return code;
}

} // namespace

// Enter in a field runs the field's own action or the window's default button, never
// both: a field inside a group once passed its Enter on to the window, which pressed the
// default button as well.
TEST(program_windows, enter_in_any_field_of_any_window_runs_at_most_one_action) {
    static std::vector<callback_entry> counting;
    counting.clear();
    for (const callback_entry& entry : callback_table)
        counting.push_back({entry.name, count_action});
    ui_set_callback_table(counting.data(), static_cast<int>(counting.size()));
    ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    for (const std::string& name : window_names()) {
        ui_window* window = ui_load_window("TQ.DAT~" + name);
        ASSERT_NE(window, nullptr) << name;
        ui_show_window(window);
        for (const std::string& id : ui_field_ids(window)) {
            actions_run = 0;
            ui_press_return(ui_find_field(window, id));
            EXPECT_LE(actions_run, 1)
                << name << " " << id << ": Enter ran " << actions_run << " actions";
        }
        ui_remove_window(window);
    }
    ui_set_callback_table(callback_table, callback_count);
}

// In a light scheme and in a dark one, where the scheme's own highlight is a deep blue
// on dark grey, the listing's share bars stand out from their trough by 3:1 at least,
// and the personal screen's worked-out figures read as text, not as fields to type in.
TEST(program_windows, share_bars_and_figures_stand_out_in_light_and_dark_schemes) {
    ui_set_callback_table(callback_table, callback_count);
    ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    ui_window* listing = ui_load_window("TQ.DAT~LIST_WINDOW");
    ui_window* personal = ui_load_window("TQ.DAT~PERSONAL_WINDOW");
    ASSERT_NE(listing, nullptr);
    ASSERT_NE(personal, nullptr);
    for (ui_colour_scheme scheme :
         {ui_colour_scheme::dark, ui_colour_scheme::light, ui_colour_scheme::standard}) {
        const char* named = scheme == ui_colour_scheme::dark    ? "dark"
                            : scheme == ui_colour_scheme::light ? "light"
                                                                : "standard";
        ui_use_colour_scheme(scheme);
        for (const char* shares : {"LIST_STYLE_SHARES", "LIST_HAND_SHARES"})
            EXPECT_GE(ui_share_bar_contrast(ui_find_field(listing, shares)).value_or(0), 3.0)
                << named << " " << shares;
        for (const char* figure : {"ATT_SKI", "P_TOTALSTR", "P_CHASTR"})
            EXPECT_TRUE(ui_reads_as_text(ui_find_field(personal, figure)))
                << named << " " << figure;
        EXPECT_FALSE(ui_reads_as_text(ui_find_field(personal, "P_NAMESTR"))) << named;
    }
}

// In a read-only text, as in the listing's, a click selects its line: Ctrl+C copies it.
TEST(program_windows, a_click_selects_its_line_of_a_text) {
    ui_set_callback_table(callback_table, callback_count);
    ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    ui_window* placements = ui_load_window("TQ.DAT~OPT_ALT_WINDOW");
    ASSERT_NE(placements, nullptr);
    ui_object* text = ui_find_field(placements, "OPT_TEXT");
    ui_set_whole_text(text, "first\nsecond\nthird", 100);
    ui_show_window(placements);
    ui_run_pending();
    ASSERT_TRUE(ui_click_text_line(text, 1));
    std::string unknown;
    ASSERT_TRUE(ui_send_keys(placements, text, "Ctrl+C", unknown));
    EXPECT_EQ(ui_clipboard_text(), "second");
    ui_remove_window(placements);
}

namespace {

// Lines of a text made when asked for, of differing widths: "7 xxxxxxx", "8 ", ...
std::string_view numbered_line(const void*, std::size_t index, std::string& room) {
    room = std::to_string(index) + " " + std::string(index % 9, 'x');
    return room;
}

} // namespace

// A screen reader reads a long text of the program's lines by offsets: the line at any
// offset, from the first line to the last, whether measured from the top or the end, and
// the caret at the start of the line the keyboard is on.
TEST(program_windows, a_reader_gets_the_line_at_every_offset_of_a_long_text) {
    ui_set_callback_table(callback_table, callback_count);
    ui_set_resource_file(std::string(TQ_BINARY_DIR) + "/TQ.DAT");
    ui_window* placements = ui_load_window("TQ.DAT~OPT_ALT_WINDOW");
    ASSERT_NE(placements, nullptr);
    ui_object* text = ui_find_field(placements, "OPT_TEXT");
    constexpr std::size_t count = 2000;
    std::vector<std::string> lines;
    std::vector<int> starts;
    std::string whole, room;
    for (std::size_t index = 0; index < count; ++index) {
        lines.emplace_back(numbered_line(nullptr, index, room));
        starts.push_back(static_cast<int>(whole.size()));
        whole += lines.back() + (index + 1 < count ? "\n" : "");
    }
    ui_set_text_lines(text, nullptr, count, 20, whole.size(), numbered_line);
    ui_show_window(placements);
    // The last line first, as Ctrl+End takes a reader there; then lines spread over the
    // text, and the ends of lines either side of the halfway point.
    for (std::size_t index : {count - 1, std::size_t{0}, std::size_t{255}, std::size_t{256},
                              count / 2 - 1, count / 2, count - 257, count - 256, std::size_t{1}}) {
        const std::string expected = lines[index] + (index + 1 < count ? "\n" : "");
        for (int offset : {starts[index], starts[index] + static_cast<int>(expected.size()) - 1}) {
            ui_reader_line line = ui_reader_line_at(text, offset);
            EXPECT_EQ(line.text, expected) << "offset " << offset;
            EXPECT_EQ(line.start, starts[index]) << "offset " << offset;
        }
    }
    std::string unknown;
    ASSERT_TRUE(ui_send_keys(placements, text, "Ctrl+End", unknown));
    EXPECT_EQ(ui_reader_caret(text), starts[count - 1]);
    ASSERT_TRUE(ui_send_keys(placements, text, "Page_Up Up", unknown));
    EXPECT_EQ(ui_reader_line_at(text, ui_reader_caret(text)).start, ui_reader_caret(text));
    ui_remove_window(placements);
}
