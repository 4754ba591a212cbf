// The toolkit for the person at the screen: fields announced by their labels' texts,
// Enter on the default button, whose frame follows the focus, and Escape on the closing
// one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_window.h"
#include "toolkit/driver.h"
#include "toolkit/toolkit.h"

namespace {

// Presses keys and moves the focus in KEYS_WINDOW through the test driver, then checks which
// action ran. The window's objects are bound by name to one callback, which appends the value of
// the object that fired it to a vector shared by the tests. Each number in an expected list
// therefore stands for one button or field. The fixture empties the vector before it loads the
// window, and tests clear it again between steps.
std::vector<int> pressed;

int record_value(ui_object* object, ui_event*, int code) {
    pressed.push_back(ui_object_value(object));
    return code;
}

const callback_entry keys_table[] = {{"record_value", record_value}};

class toolkit_keys : public toolkit_test_window {
  protected:
    toolkit_keys() : toolkit_test_window("KEYS_WINDOW", keys_table, 1) {}
    void SetUp() override {
        pressed.clear();
        toolkit_test_window::SetUp();
    }
};

} // namespace

TEST_F(toolkit_keys, a_field_is_announced_by_its_label_unless_it_has_a_name_of_its_own) {
    EXPECT_EQ(ui_accessible_name(field("PLAIN_STR")), "Size") << "no & and no colon";
    EXPECT_EQ(ui_accessible_name(field("DISH_TEXT")), "Fish & chips") << "&& is one &";
    EXPECT_EQ(ui_accessible_name(field("OWN_STR")), "Its own name");
    EXPECT_EQ(ui_mnemonics(window), (std::vector<char>{'z', 'c', 'l', 'o', 'k', 'c'}));
}

TEST_F(toolkit_keys, enter_presses_the_default_button_where_nothing_else_takes_it) {
    ui_press_return(field("PLAIN_STR"));
    EXPECT_EQ(pressed, std::vector<int>{2}) << "a field without an action: the default button";
    pressed.clear();
    ui_press_return(field("OWN_STR"));
    EXPECT_EQ(pressed, std::vector<int>{4}) << "a field with an action: only its action";
    pressed.clear();
    // The text expected after Enter is exactly one newline, so the field has to be empty
    // beforehand.
    ui_type_text(field("DISH_TEXT"), "");
    ui_press_return(field("DISH_TEXT"));
    EXPECT_TRUE(pressed.empty()) << "a multi-line field takes Enter for a new line";
    EXPECT_EQ(ui_get_text(field("DISH_TEXT")), "\n");
    // No clear is needed before this press: the multi-line field has just been shown to add
    // nothing, so the 1 can only come from OTHER_BUTTON.
    ui_press_return(field("OTHER_BUTTON"));
    EXPECT_EQ(pressed, std::vector<int>{1}) << "Enter on a button presses that button";
}

// The default frame is on the button that Enter presses from the field with the focus.
TEST_F(toolkit_keys, the_default_frame_follows_what_enter_presses) {
    const struct {
        const char* focus;
        const char* framed;
    } cases[] = {
        {"PLAIN_STR", "OK_BUTTON"},
        {"OWN_STR", "OWN_BUTTON"},
        {"OTHER_BUTTON", "OTHER_BUTTON"},
        {"DISH_TEXT", "OK_BUTTON"},
    };
    // Each focus is checked against four buttons, so a frame left behind on the previous button
    // fails as surely as one missing from the new button. DISH_TEXT keeps the frame on OK_BUTTON
    // although Enter there only adds a line.
    for (const auto& c : cases) {
        ui_enter_field(field(c.focus));
        for (const char* button : {"OK_BUTTON", "OWN_BUTTON", "OTHER_BUTTON", "CLOSE_BUTTON"})
            EXPECT_EQ(ui_button_is_default(field(button)), std::string(button) == c.framed)
                << button << " with the focus in " << c.focus;
    }
    // Entering a field that has an action calls that action, and record_value logs it whatever the
    // event code, so the loop can leave entries behind.
    pressed.clear();
    ui_press_return(field("PLAIN_STR"));
    EXPECT_EQ(pressed, std::vector<int>{2}) << "Enter still presses the marked default";
}

TEST_F(toolkit_keys, escape_presses_the_closing_button_or_closes_the_window) {
    ui_press_escape(field("PLAIN_STR"));
    ui_press_escape(field("DISH_TEXT"));
    EXPECT_EQ(pressed, (std::vector<int>{3, 3}));

    // This second window shows the other outcome: Escape there hides the window itself, where
    // KEYS_WINDOW above ran the action with value 3, from a single-line and a multi-line field
    // alike.
    ui_window* closing = ui_load_window("TQ.DAT~ESCAPE_CLOSES_WINDOW");
    ASSERT_NE(closing, nullptr);
    ui_show_window(closing);
    ui_press_escape(ui_find_field(closing, "PLAIN_STR"));
    EXPECT_FALSE(ui_window_shown(closing));
    EXPECT_TRUE(ui_window_shown(window)) << "Escape closes only its own window";
}
