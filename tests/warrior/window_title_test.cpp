// The title of a warrior's screens: whose screen it is, on the personal screen, his
// fight history and his wins and losses.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixtures.h"
#include "support/program.h"
#include "toolkit/driver.h"
#include "warrior/chooser.h"
#include "warrior/history_screen.h"
#include "warrior/personal_screen.h"
#include "warrior/stat_screen.h"
#include "warrior/warrior_state.h"
#include "warrior/window_title.h"

// The name decides whether anything is added: without one, arena and ID are dropped even when
// given. With a name, arena and ID each appear only if they hold more than blanks.
TEST(warrior_window_title, names_the_warrior_his_arena_and_id_where_he_has_them) {
    struct title_case {
        const char* name;
        const char* arena;
        const char* id;
        const char* title;
    };
    // Blanks around a value are trimmed before it is shown, and a value made only of blanks or a
    // tab counts as empty.
    const title_case cases[] = {
        {"Grim", "3", "17", "Warrior roster: fight history of Grim (arena 3, ID 17)"},
        {" Grim ", " 3", "17 ", "Warrior roster: fight history of Grim (arena 3, ID 17)"},
        {"Grim", "", "17", "Warrior roster: fight history of Grim (ID 17)"},
        {"Grim", "3", "  ", "Warrior roster: fight history of Grim (arena 3)"},
        {"Grim", "", "", "Warrior roster: fight history of Grim"},
        {"", "3", "17", "Warrior roster: fight history"},
        {" \t", "3", "17", "Warrior roster: fight history"},
    };
    for (const title_case& c : cases)
        EXPECT_EQ(warrior_window_title(history_screen_words, c.name, c.arena, c.id), c.title)
            << '"' << c.name << '"';
}

TEST(warrior_window_title, is_the_title_of_his_personal_history_and_win_loss_screens) {
    start_with_game_tables();
    std::filesystem::create_directory("warriors");
    // The name's stem is "Alexande"; the file is put there in capitals, so choosing him also
    // depends on the search that ignores letter case.
    write_file("warriors/ALEXANDE.TXT",
               read_file(fixture_path("warrior/fixtures/version_3_3.txt")));
    // The dialog has to be open before a line can be chosen in it, and the choice has to come
    // before the win/loss and history screens are asked for, since their titles are expected to
    // name the chosen warrior.
    press(show_dialog);
    ASSERT_TRUE(ui_choose_line(ui_find_field(warrior_screen.dialog_window, "DIALOG_NAME"),
                               "Alexander the Great", 1));
    press(show_stat);
    press(show_hist);
    // Arena 4 and ID 356 come from the fixture's own lines, so the titles show what was read from
    // the file.
    const std::string who = " of Alexander the Great (arena 4, ID 356)";
    EXPECT_EQ(ui_window_title(warrior_screen.personal_window),
              "Warrior roster: personal screen" + who);
    EXPECT_EQ(ui_window_title(warrior_screen.stat_window), "Warrior roster: wins and losses" + who);
    EXPECT_EQ(ui_window_title(warrior_screen.history_window),
              "Warrior roster: fight history" + who);
    // His file exists in the folder, so there is something to delete.
    EXPECT_TRUE(ui_enabled(ui_find_field(warrior_screen.personal_window, "DELETE_BUTTON")));

    // A new warrior has no name yet: the personal screen has its own title, and no file to
    // delete; both follow the name as it is typed.
    press(show_personal);
    // The window is taken after the press, so the checks below look at the screen as it stands for
    // the new warrior.
    ui_window* screen = warrior_screen.personal_window;
    EXPECT_EQ(ui_window_title(screen), "Warrior roster: personal screen");
    EXPECT_FALSE(ui_enabled(ui_find_field(screen, "DELETE_BUTTON")));
    ui_type_text(ui_find_field(screen, "P_NAMESTR"), "Alexander the Great");
    // No arena is typed, so the title gains the ID alone, without a comma or an empty arena.
    ui_type_text(ui_find_field(screen, "P_IDSTR"), "356");
    EXPECT_EQ(ui_window_title(screen),
              "Warrior roster: personal screen of Alexander the Great (ID 356)");
    // The button goes by whether the typed name leads to a file: this name has the stem of the
    // file put there above, though the warrior was typed in and not chosen.
    EXPECT_TRUE(ui_enabled(ui_find_field(screen, "DELETE_BUTTON")));
    // No file was made for Philip, so the button has to go off again; it may not keep the state
    // the earlier name gave it.
    ui_type_text(ui_find_field(screen, "P_NAMESTR"), "Philip");
    EXPECT_FALSE(ui_enabled(ui_find_field(screen, "DELETE_BUTTON")));
}
