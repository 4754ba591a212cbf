// The question asked when a screen that holds unsaved edits is closed from its title
// bar, with Alt+F4 or with Escape: "Save changes to <what>?" in a SAVE_WINDOW of its
// own, with Save, Discard and Cancel. Closing the question itself is Cancel.
//
// It does not know which screens have edits: each screen decides whether to ask, and
// gives what Save and Discard do. One question is open at a time; a second one asked
// while the first is open takes its place.
#pragma once

#include <string_view>

#include "toolkit/toolkit.h"

// The answers, as the values of the question's buttons.
inline constexpr int answer_cancel = 0;
inline constexpr int answer_save_changes = 1;
inline constexpr int answer_discard = 2;

// Shows the question; `save` runs on Save, `discard` on Discard, nothing on Cancel.
void ask_to_save(std::string_view what, void (*save)(), void (*discard)());

// Callback of the question's buttons (and of closing it).
int answer_save(ui_object* object, ui_event* event, int code);

void reset_save_question();
