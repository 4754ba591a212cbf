// The state of the warrior screens: the windows last loaded, and which record the fight
// history and the win/loss screen were opened on. reset_warrior_state puts it back as it
// is at start-up, with the current record (warrior_detail.h) released.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "warrior/history_page.h"

// Named here, not included: the state is plain data and needs no window.
struct ui_window;

struct warrior_screen_state {
    // The personal window last loaded; set_personal reuses it. Kept with the toolkit
    // (keep_window_handles), like the other handles here.
    ui_window* personal_window = nullptr;
    // The history and stat windows loaded last; a fresh one each time a screen opens.
    ui_window* history_window = nullptr;
    ui_window* stat_window = nullptr;
    // The chooser last loaded.
    ui_window* dialog_window = nullptr;
    // The number (current_warrior_number) of the record the shown history screen was
    // opened on, and its page between two events. The page is kept as entry numbers, not
    // as positions, and the screen stores rows only into the record it was opened on:
    // once the personal screen has released it, or the chooser has put another warrior
    // in its place, the buttons store nothing, so neither a released list nor another
    // warrior's fights are ever touched. The record is known by its number, not by its
    // name, which the player may type or change while the screen is open.
    std::optional<std::uint64_t> history_record;
    history_marks history_page;
    // The number of the record the shown win/loss screen was opened on. The screen writes
    // back only into that record, so one warrior's figures never land in another's file.
    std::optional<std::uint64_t> stat_record;
    // The record as the personal screen showed it when it was filled, written out as its
    // file would hold it: the screens hold unsaved edits when the record they show now
    // differs.
    std::string personal_shown_record;
    // What opens once the question about the personal screen's unsaved edits is answered
    // with Save or Discard: the warrior chosen in the chooser (his label), or a new one.
    std::optional<std::string> chosen_label;
    void (*open_after_question)() = nullptr;
};
extern warrior_screen_state warrior_screen;

void reset_warrior_state();
