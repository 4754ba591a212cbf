// The titles of the screens that show one warrior: the personal screen, his fight
// history and his wins and losses, so that the title bar and the desktop's window list
// say which screen of whose they are.
#pragma once

#include <string>
#include <string_view>

// The words each screen's title names it by.
inline constexpr std::string_view personal_screen_words = "personal screen";
inline constexpr std::string_view history_screen_words = "fight history";
inline constexpr std::string_view stat_screen_words = "wins and losses";

// "Warrior roster: personal screen of Grim (arena 3, ID 17)"; an arena or ID that is
// blank is left out with its words ("... of Grim (ID 17)", "... of Grim"). Blanks around
// each text are dropped. A warrior with no name yet gets the screen's own title,
// "Warrior roster: personal screen".
std::string warrior_window_title(std::string_view screen, std::string_view name,
                                 std::string_view arena, std::string_view id);

// Gives the personal screen, and the win/loss and history screens open on its record,
// the titles of the warrior its fields show now: the name, arena and ID as typed.
void show_warrior_titles();
