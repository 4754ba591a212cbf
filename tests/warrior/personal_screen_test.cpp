// The personal window and the record: every stored field with its capacity, filled and
// read back unchanged, and typing cut to the record's capacity.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "base/errors.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "toolkit/driver.h"
#include "warrior/personal_fields.h"
#include "warrior/personal_names.h"
#include "warrior/personal_screen.h"
#include "warrior/warrior_detail.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"

namespace {

// A record whose every stored text is full to its capacity and unlike any other.
warrior_detail full_record() {
    warrior_detail detail = new_warrior_detail();
    int number = 0;
    visit_personal_fields(detail, [&](std::string_view, auto& field) {
        // Starting with a running number keeps fields of equal capacity apart, so two swapped
        // fields would show. With a capacity of 4, the first field's text would be "1bcd".
        std::string text = std::to_string(++number);
        // Stops exactly at the capacity: the text fills the field without being cut when it is
        // assigned.
        while (text.size() < field.capacity)
            text += static_cast<char>('a' + text.size() % 26);
        field = text;
    });
    return detail;
}

} // namespace

TEST(personal_window, has_every_stored_field_at_its_record_capacity) {
    ui_window* window = ui_load_window(personal_window_resource);
    ASSERT_NE(window, nullptr);
    int fields = 0;
    const warrior_detail empty = new_warrior_detail();
    visit_personal_fields(empty, [&](std::string_view id, const auto& field) {
        ++fields;
        ui_object* object = ui_find_field(window, id);
        // Inside the lambda a failed ASSERT returns from the lambda alone, so the walk goes on and
        // further missing fields are reported too.
        ASSERT_NE(object, nullptr) << id;
        EXPECT_EQ(ui_max_length(object), static_cast<int>(field.capacity)) << id;
    });
    // Guards the walk itself: a field that the visitor skipped would get no check above, and the
    // count would fall short of 50.
    EXPECT_EQ(fields, 6 + 7 + 7 + 8 + 6 + 6 + 6 + 4);
    // These show derived figures, which the record doesn't store, so they are looked up by name
    // apart from the walk.
    for (std::string_view id : {attribute_rate_field, skill_rate_field, skill_total_field})
        EXPECT_NE(ui_find_field(window, id), nullptr) << id;
    for (std::string_view id : effective_level_fields)
        EXPECT_NE(ui_find_field(window, id), nullptr) << id;
    for (const char* action : {"show_stat", "show_hist", "delete_confirm", "done_personal"})
        EXPECT_NE(ui_find_button(window, action, std::nullopt), nullptr) << action;

    ui_window* confirm = ui_load_window(confirm_window_resource);
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(ui_find_field(confirm, delete_question_field), nullptr);
    // Both buttons name the same action and differ in their number, so each is looked up with its
    // own.
    EXPECT_NE(ui_find_button(confirm, "delete_button", 1), nullptr);
    EXPECT_NE(ui_find_button(confirm, "delete_button", 0), nullptr);
}

TEST(personal_window, shows_the_record_and_reads_it_back_unchanged) {
    start_with_game_tables();
    const warrior_detail full = full_record();
    current_warrior = full;
    set_personal();
    ASSERT_NE(warrior_screen.personal_window, nullptr);
    EXPECT_EQ(ui_get_text(ui_find_field(warrior_screen.personal_window, "P_NAMESTR")),
              full.name.str());
    // The last of the seven current stats, which would be wrong if the window's order and the
    // record's were shifted against each other.
    EXPECT_EQ(ui_get_text(ui_find_field(warrior_screen.personal_window, "P_DF_CURRENT")),
              full.current_stats[6].str());

    // A blank record takes the place of the full one, so the texts that get_personal puts there
    // can have come from the window alone.
    current_warrior = new_warrior_detail();
    get_personal();
    EXPECT_EQ(*current_warrior, full);
}

TEST(personal_window, cuts_what_is_typed_to_the_record_capacity) {
    start_with_game_tables();
    current_warrior = new_warrior_detail();
    set_personal();
    ui_type_text(ui_find_field(warrior_screen.personal_window, "P_NAMESTR"), std::string(40, 'n'));
    ui_type_text(ui_find_field(warrior_screen.personal_window, "P_STR_BASE"), "12345");
    get_personal();
    // The name keeps 19 of the 40 characters typed, and the base stat three of five.
    EXPECT_EQ(current_warrior->name.str(), std::string(19, 'n'));
    EXPECT_EQ(current_warrior->base_stats[0].str(), "123");
}

TEST(personal_window, a_second_new_warrior_replaces_the_first_screen) {
    start_with_game_tables();
    ui_event event{EVENT_SELECT};
    show_personal(nullptr, &event, EVENT_SELECT);
    ui_window* first = warrior_screen.personal_window;
    show_personal(nullptr, &event, EVENT_SELECT);
    EXPECT_FALSE(ui_window_shown(first));
    EXPECT_TRUE(ui_window_shown(warrior_screen.personal_window));
    // Counting the windows on show catches a first screen left open behind the second, which the
    // pointers alone could miss.
    EXPECT_EQ(ui_shown_count("PERSONAL_WINDOW"), 1);
}

TEST(personal_window, a_file_that_leads_out_of_the_game_folder_is_never_written_through) {
    std::filesystem::create_directories("game/warriors");
    write_file("outside.txt", "Grim\ntwo lines\n");
    // A relative link is resolved from the folder it lies in, game/warriors, so two steps up lead
    // to outside.txt beside the game folder.
    std::filesystem::create_symlink("../../outside.txt", "game/warriors/Grim.txt");
    // From here on paths start at the game folder, which is why the outside file is read back
    // below as ../outside.txt.
    std::filesystem::current_path("game");
    start_with_game_tables();
    current_warrior = new_warrior_detail();
    // Reading through the link has to work; it is the save that is refused.
    ASSERT_TRUE(read_warrior_file("Grim", *current_warrior));
    set_personal();
    ui_show_window(warrior_screen.personal_window);

    // Closing says so and keeps the screen, so what was typed can still be copied.
    press(done_personal);
    EXPECT_EQ(last_error_message(),
              "warriors/Grim.txt leads to a file outside the game folder, which the program "
              "reads but never writes; the warrior was not saved");
    EXPECT_TRUE(ui_window_shown(warrior_screen.personal_window));
    // Done again says so again: a record is never dropped by Done. Closed from its title
    // bar with nothing typed, the screen goes, unsaved and unasked.
    press(done_personal);
    EXPECT_TRUE(ui_window_shown(warrior_screen.personal_window));
    press(close_personal);
    EXPECT_FALSE(ui_window_shown(warrior_screen.personal_window));
    EXPECT_EQ(read_file("../outside.txt"), "Grim\ntwo lines\n");
    // The link must survive as well: a save that put a new file in its place would leave the
    // outside text intact and pass the check before this one.
    EXPECT_TRUE(std::filesystem::is_symlink("warriors/Grim.txt"));
}

TEST(personal_window, asking_whether_it_holds_unsaved_edits_changes_nothing) {
    start_with_game_tables();
    ui_event event{EVENT_SELECT};
    show_personal(nullptr, &event, EVENT_SELECT);
    ui_type_text(ui_find_field(warrior_screen.personal_window, "P_NAMESTR"), "Kiri Vale");
    // Copied after the typing and before the questions, so it is the record without the typed
    // name. An answer obtained by first storing the window would make the two differ.
    const warrior_detail before = *current_warrior;
    EXPECT_TRUE(personal_has_unsaved_edits());
    // The stem joins the two typed words, and KiriVale is just the eight characters that a stem
    // can hold.
    EXPECT_EQ(personal_place(), "warriors/KiriVale.txt") << "the question names the typed name";
    EXPECT_EQ(*current_warrior, before) << "the record took what the window shows";
}
