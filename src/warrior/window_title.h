// The title of the screens that show one warrior: the personal screen, his fight history
// and his wins and losses, so that the title bar and the desktop's window list say whose
// they are.
#pragma once

#include <string>
#include <string_view>

// "Warrior roster: Grim (arena 3, ID 17)"; an arena or ID that is blank is left out with
// its words ("Warrior roster: Grim (ID 17)", "Warrior roster: Grim"). Blanks around each
// text are dropped. A warrior with no name yet gets the empty text: the screen keeps the
// title its window file gives it.
std::string warrior_window_title(std::string_view name, std::string_view arena,
                                 std::string_view id);

struct ui_window;
struct warrior_detail;
// Gives the window the title of the warrior's screens, when he has a name.
void show_warrior_in_title(ui_window* window, const warrior_detail& detail);
