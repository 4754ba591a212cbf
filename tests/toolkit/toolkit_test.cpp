// The toolkit on real off-screen windows: loading, texts as bytes, maximum lengths,
// actions and their event codes, the window manager, the loop's end and the cursor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "test_window.h"
#include "toolkit/driver.h"
#include "toolkit/toolkit.h"

namespace {

// Drives a loaded FIELDS_WINDOW as a person would, and checks field texts, focus, window places
// and the actions that fire. The callback logs the window's name and the event code of each call
// in a shared vector, in call order, so tests can compare whole sequences or require that nothing
// fired. The fixture clears that log before loading the window and takes the window off the screen
// afterwards. Tests that remove it themselves can still use the pointer, because a removed window
// keeps its fields and can be shown again.
std::vector<std::pair<std::string, int>> calls;

int record(ui_object* object, ui_event*, int code) {
    calls.emplace_back(ui_window_name(ui_parent_window(object)), code);
    return code;
}

// The second entry has a name but no function. The count of 2 given to the fixture below must
// match this table.
const callback_entry test_table[] = {{"record", record}, {"unbound", nullptr}};

class toolkit_window : public toolkit_test_window {
  protected:
    toolkit_window() : toolkit_test_window("FIELDS_WINDOW", test_table, 2) {}
    void SetUp() override {
        calls.clear();
        toolkit_test_window::SetUp();
    }
};

} // namespace

// A name that is not in the file and a window with an unknown kind both give null, and the window
// already loaded stays usable after the failures.
TEST_F(toolkit_window, windows_that_are_missing_or_of_unknown_kinds_do_not_load) {
    EXPECT_EQ(ui_load_window("TQ.DAT~NO_SUCH_WINDOW"), nullptr);
    EXPECT_EQ(ui_load_window("TQ.DAT~UNKNOWN_KIND_WINDOW"), nullptr);
    EXPECT_EQ(ui_find_field(window, "NO_SUCH_FIELD"), nullptr);
    EXPECT_EQ(ui_window_name(window), "FIELDS_WINDOW");
}

TEST_F(toolkit_window, every_byte_survives_a_field_and_no_break_spaces_stay) {
    std::string all_bytes;
    // Zero is left out, as are the two line-end bytes, which leaves 253 of the 255 values from 1
    // to 255 for this field.
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\n' && byte != '\r')
            all_bytes.push_back(static_cast<char>(byte));
    ui_set_text(field("LONG_STR"), all_bytes);
    EXPECT_EQ(ui_get_text(field("LONG_STR")), all_bytes);

    // The literal is split after \xA0 because a hex escape takes every hex digit that follows, and
    // the b would become part of it.
    ui_set_whole_text(field("NOTE_TEXT"),
                      "a\xA0"
                      "b\nc\xE9",
                      100);
    EXPECT_EQ(ui_get_text(field("NOTE_TEXT")), "a\xA0"
                                               "b\nc\xE9");
    // The field gives back single bytes, while the screen text is Unicode: byte E9 comes out as
    // U+00E9 and byte A0 stays a no-break space, not a plain blank.
    EXPECT_EQ(ui_screen_text(field("NOTE_TEXT")), "a\u00A0b\nc\u00E9");
}

TEST_F(toolkit_window, typing_stops_at_the_maximum_length) {
    ui_type_text(field("SHORT_STR"), "abcdefgh");
    EXPECT_EQ(ui_get_text(field("SHORT_STR")), "abcde");
    EXPECT_EQ(ui_max_length(field("NOTE_TEXT")), 10);
    // Thirteen characters are typed and the first ten stay. The ones beyond the limit are dropped
    // without disturbing those before them.
    ui_type_text(field("NOTE_TEXT"), "0123456789ABC");
    EXPECT_EQ(ui_get_text(field("NOTE_TEXT")), "0123456789");
    ui_type_text(field("WORD_STR"), "Big Guy");
    EXPECT_EQ(ui_get_text(field("WORD_STR")), "BigGuy") << "a one-word field takes no blank";
    // The program can fill a read-only field; only typing is refused.
    ui_set_text(field("READ_ONLY_STR"), "shown");
    ui_type_text(field("READ_ONLY_STR"), "typed");
    EXPECT_EQ(ui_get_text(field("READ_ONLY_STR")), "shown")
        << "nobody types into a read-only field";
    // The last argument limits the text on its own: with 3, "short" becomes "sho" although the
    // field would hold ten.
    ui_set_whole_text(field("NOTE_TEXT"), "short", 3);
    EXPECT_EQ(ui_get_text(field("NOTE_TEXT")), "sho");
    EXPECT_TRUE(calls.empty()) << "filling or typing fires no action";
}

TEST_F(toolkit_window, actions_get_select_on_press_and_enter_and_current_on_focus) {
    // Buttons can share an action name, so the value picks one out: 7 finds a button, 3 finds
    // none, and nullopt asks for no particular value and here finds one whose value is 0.
    ui_click(ui_find_button(window, "record", 7));
    ui_press_return(field("SHORT_STR"));
    ui_enter_field(field("SHORT_STR"));
    ui_enter_field(field("LONG_STR")); // no action: no call
    const std::vector<std::pair<std::string, int>> expected = {{"FIELDS_WINDOW", EVENT_SELECT},
                                                               {"FIELDS_WINDOW", EVENT_SELECT},
                                                               {"FIELDS_WINDOW", EVENT_CURRENT}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(ui_object_value(ui_find_button(window, "record", 7)), 7);
    EXPECT_EQ(ui_object_value(ui_find_button(window, "record", std::nullopt)), 0);
    EXPECT_EQ(ui_find_button(window, "record", 3), nullptr);
}

TEST_F(toolkit_window, list_lines_carry_their_own_action) {
    // Two equal lines are told apart by their place among the equals, counted from 1. Choosing the
    // second works; choosing a third returns false and calls nothing, so a single call is logged.
    ui_object* list = field("CHOICES");
    ui_list_add_line(list, "Grim", 20, "record");
    ui_list_add_line(list, "Grim", 20, "record");
    ui_redisplay_list(list);
    EXPECT_TRUE(ui_choose_line(list, "Grim", 2));
    EXPECT_FALSE(ui_choose_line(list, "Grim", 3));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second, EVENT_SELECT);
}

TEST_F(toolkit_window, removed_windows_keep_their_fields_and_the_latest_shown_is_found) {
    ui_set_text(field("LONG_STR"), "kept");
    // Both copies have the same name, so a search by name gives the one shown last and falls back
    // to the earlier copy once that is removed. Null is accepted by both show and remove.
    ui_window* second = ui_load_window("TQ.DAT~FIELDS_WINDOW");
    ui_show_window(second);
    EXPECT_EQ(ui_find_shown_window("FIELDS_WINDOW"), second);
    EXPECT_EQ(ui_shown_count("FIELDS_WINDOW"), 2);
    ui_remove_window(second);
    ui_remove_window(nullptr);
    ui_show_window(nullptr);
    EXPECT_EQ(ui_find_shown_window("FIELDS_WINDOW"), window);
    ui_remove_window(window);
    EXPECT_EQ(ui_find_shown_window("FIELDS_WINDOW"), nullptr);
    ui_show_window(window);
    EXPECT_EQ(ui_get_text(field("LONG_STR")), "kept");
}

// Two calls with true are undone by one with false, and a further false changes nothing, so
// callers need not pair their calls.
TEST(toolkit_cursor, the_busy_cursor_is_a_state_not_a_stack) {
    ui_set_busy_cursor(true);
    ui_set_busy_cursor(true);
    EXPECT_TRUE(ui_busy_cursor());
    ui_set_busy_cursor(false);
    EXPECT_FALSE(ui_busy_cursor());
    ui_set_busy_cursor(false);
    EXPECT_FALSE(ui_busy_cursor());
}

// Each copy of a window opens where the last one left the screen; a window with no
// place kept opens over the one shown before it; the game folder is left as it was.
TEST_F(toolkit_window, windows_open_where_they_were_and_first_over_the_window_before) {
    // The window goes first and the places are forgotten after, so that a place kept on its
    // removal is forgotten too and the test starts with none.
    ui_remove_window(window);
    ui_forget_window_places();
    ui_window* first = ui_load_window("TQ.DAT~FIELDS_WINDOW");
    ui_show_window(first);
    ui_set_window_geometry(first, {140, 90, 620, 500});
    ui_window* opened = ui_load_window("TQ.DAT~KEYS_WINDOW");
    ui_show_window(opened);
    ui_window_place under = ui_window_geometry(first);
    ui_window_place over = ui_window_geometry(opened);
    // The centres are compared, since the two windows differ in size. For the place set above, the
    // first window's centre is 140 + 310 = 450 across and 90 + 250 = 340 down.
    EXPECT_NEAR(over.x + over.width / 2, under.x + under.width / 2, 12);
    EXPECT_NEAR(over.y + over.height / 2, under.y + under.height / 2, 40);

    ui_close_window(opened);
    ui_remove_window(first);
    ui_window* again = ui_load_window("TQ.DAT~FIELDS_WINDOW");
    ui_show_window(again);
    ui_window_place kept = ui_window_geometry(again);
    EXPECT_EQ(kept.x, 140);
    EXPECT_EQ(kept.y, 90);
    EXPECT_EQ(kept.width, 620);
    EXPECT_EQ(kept.height, 500);
    ui_remove_window(again);
    ui_show_window(window);
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST_F(toolkit_window, a_title_holds_every_byte) {
    // The title goes in as single bytes and is read back as UTF-8, so E9 returns as the two bytes
    // C3 A9, unlike a field's text, which returns its own bytes.
    ui_set_window_title(window, "Warrior roster: Gr\xe9m (arena 3, ID 17)");
    EXPECT_EQ(ui_window_title(window), "Warrior roster: Gr\xc3\xa9m (arena 3, ID 17)");
}

// The program moving the focus is no person making a field current, and a window shown
// again starts in its first field wherever the focus was when it went.
TEST_F(toolkit_window, focus_by_the_program_and_a_window_shown_again) {
    ui_focus_field(field("SHORT_STR"));
    ui_run_pending();
    EXPECT_TRUE(calls.empty()) << "no EVENT_CURRENT";
    // The focus is put in another field before the window goes; otherwise the x typed later would
    // land in SHORT_STR even if showing the window did not reset the focus.
    ui_enter_field(field("LONG_STR"));
    ui_remove_window(window);
    ui_show_window(window);
    ui_run_pending();
    std::string unknown;
    ASSERT_TRUE(ui_send_keys(window, nullptr, "x", unknown));
    EXPECT_EQ(ui_get_text(field("SHORT_STR")), "x");
    EXPECT_EQ(ui_get_text(field("LONG_STR")), "");
    // A word that is no known key makes the call return false and is handed back in the last
    // argument.
    EXPECT_FALSE(ui_send_keys(window, nullptr, "Return Nonsense", unknown));
    EXPECT_EQ(unknown, "Nonsense");
}

// A message opens over the window it is about: centred on it.
TEST_F(toolkit_window, a_window_shown_over_another_is_centred_on_it) {
    ui_move_window(window, 100, 100);
    ui_window* message = ui_load_window("TQ.DAT~KEYS_WINDOW");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(ui_active_window(), window);
    ui_show_window_over(message, window);
    ui_run_pending();
    // Frames are compared here, not the inner geometries, and within 2 pixels.
    const ui_window_place over = ui_window_frame(window);
    const ui_window_place shown = ui_window_frame(message);
    EXPECT_NEAR(shown.x + shown.width / 2, over.x + over.width / 2, 2);
    EXPECT_NEAR(shown.y + shown.height / 2, over.y + over.height / 2, 2);
    EXPECT_EQ(ui_active_window(), message);
    ui_remove_window(message);
}

// A window opened while another keeps the focus comes on the screen behind the person's
// work: the window he was in stays active. Once that ends, a window shown takes it.
TEST_F(toolkit_window, a_window_shown_while_another_keeps_the_focus_leaves_it_there) {
    ui_window* record = ui_load_window("TQ.DAT~KEYS_WINDOW");
    ASSERT_NE(record, nullptr);
    // The hold must be in place before the other window is shown, because showing is what would
    // make that window active.
    ui_keep_focus_in(window);
    ui_show_window(record);
    ui_run_pending();
    EXPECT_TRUE(ui_window_shown(record));
    EXPECT_EQ(ui_active_window(), window);
    // Null ends the hold. The window is then removed and shown afresh, since the check is that a
    // new showing takes the focus.
    ui_keep_focus_in(nullptr);
    ui_remove_window(record);
    ui_show_window(record);
    ui_run_pending();
    EXPECT_EQ(ui_active_window(), record);
    ui_remove_window(record);
}
