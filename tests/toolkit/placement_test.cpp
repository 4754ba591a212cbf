// Where windows open and at what size, on the off-screen display's one screen of 800 by
// 800: always wholly on it, whatever place was kept, however large the window; and a
// second copy of a window never exactly over the first.
#include <gtest/gtest.h>

#include <string>

#include "test_window.h"
#include "toolkit/driver.h"
#include "toolkit/toolkit.h"

namespace {

int presses = 0;

int record(ui_object*, ui_event*, int code) {
    ++presses;
    return code;
}

const callback_entry table[] = {{"record", record}, {"no_such_action", nullptr}};

class toolkit_placement : public toolkit_test_window {
  protected:
    toolkit_placement() : toolkit_test_window("FIELDS_WINDOW", table, 2) {}
    void SetUp() override {
        presses = 0;
        ui_forget_window_places();
        toolkit_test_window::SetUp();
    }
    void TearDown() override {
        toolkit_test_window::TearDown();
        ui_forget_window_places();
    }

    // Shows a new copy of the window and says whether its whole frame is on the screen.
    ui_window* show_copy(const char* name) {
        ui_window* copy = ui_load_window(std::string("TQ.DAT~") + name);
        ui_show_window(copy);
        ui_run_pending();
        std::string how;
        EXPECT_TRUE(ui_window_fits_screen(copy, how)) << name << ": " << how;
        return copy;
    }
};

} // namespace

// A place kept from a screen that is gone, or a size larger than today's screen, comes
// back onto the screen there is.
TEST_F(toolkit_placement, a_place_kept_off_the_screen_comes_back_onto_it) {
    const ui_window_place kept[] = {
        {5000, 4000, 300, 200}, {-900, 300, 300, 200}, {100, 100, 1500, 1400}};
    for (const ui_window_place& place : kept) {
        ui_set_window_geometry(window, place);
        ui_remove_window(window);
        window = show_copy("FIELDS_WINDOW");
        const ui_window_place shown = ui_window_geometry(window);
        if (place.width < 800) {
            EXPECT_EQ(shown.width, place.width) << "a size that fits is kept";
        }
    }
}

// A window whose fields need more room than the screen has scrolls, and everything in
// it still works: its fields are typed into, and its buttons, kept in sight below the
// scrolled fields, are pressed.
TEST_F(toolkit_placement, a_window_larger_than_the_screen_scrolls) {
    ui_window* large = show_copy("LARGE_WINDOW");
    ui_type_text(ui_find_field(large, "LAST_STR"), "typed");
    EXPECT_EQ(ui_get_text(ui_find_field(large, "LAST_STR")), "typed");
    ui_click(ui_find_field(large, "DONE_BUTTON"));
    EXPECT_EQ(presses, 1);
    ui_remove_window(large);
}

// A second copy opened over the same window as the first stands a title bar's height
// down and right of it, so both can be seen.
TEST_F(toolkit_placement, a_second_copy_does_not_open_over_the_first) {
    ui_window* first = show_copy("KEYS_WINDOW");
    ui_window* second = show_copy("KEYS_WINDOW");
    const ui_window_place under = ui_window_frame(first);
    const ui_window_place over = ui_window_frame(second);
    EXPECT_GT(over.x, under.x);
    EXPECT_GT(over.y, under.y);
    ui_remove_window(second);
    ui_remove_window(first);
}

// A status line never widens its window: a long text is cut with "...", the whole text
// stays the field's and shows as its tooltip.
TEST_F(toolkit_placement, an_elided_label_never_widens_its_window) {
    ui_object* status = field("STATUS_PROMPT");
    EXPECT_EQ(ui_tool_tip(status), "What was done last");
    const ui_window_place before = ui_window_geometry(window);
    const std::string long_text = "Saved " + std::string(300, 'x') + ".txt";
    ui_set_text(status, long_text);
    ui_run_pending();
    EXPECT_EQ(ui_window_geometry(window).width, before.width);
    EXPECT_EQ(ui_get_text(status), long_text);
    EXPECT_EQ(ui_tool_tip(status), long_text);
    ui_set_text(status, "Ready");
    EXPECT_EQ(ui_tool_tip(status), "What was done last");
}
