// The personal screen PERSONAL_WINDOW: one warrior's detail record, every stored field
// editable, and the figures derived from it; and the deletion of the warrior's file
// after the question in CONFIRM_WINDOW.
//
// The record itself is the current warrior_detail of warrior/warrior_detail.h; this
// screen owns it while it is open. The figures are computed in personal_figures.h.
#pragma once

#include <string>

#include "toolkit/toolkit.h"

// Fills every field of the personal window from the current record, loading the window
// first when there is none; the derived figures too. Does not show the window.
void set_personal();
// Copies every stored field of the personal window into the current record, each cut
// to its field's capacity. The derived figures are not read.
void get_personal();

// Callbacks: a new empty record on a fresh personal window; read back, save, release and
// close; ask whether to delete the warrior's file; the answer to that question.
int show_personal(ui_object* object, ui_event* event, int code);
int done_personal(ui_object* object, ui_event* event, int code);
// Closing the window from its title bar, Alt+F4 or Escape: asks "Save changes to
// <file>?" when anything shown differs from what the screens were filled with.
int close_personal(ui_object* object, ui_event* event, int code);

// Before another warrior takes the screen's place: when the one shown has unsaved edits,
// asks "Save changes to <file>?" and returns true, and the caller opens nothing yet:
// `open_next` opens the other warrior once the record is saved (Save) or dropped
// (Discard); after Cancel, or a save that failed, the screen stays as it was and nothing
// opens.
bool ask_about_unsaved_personal(void (*open_next)());

// For leaving the program: whether the personal screen (with its win/loss and history
// screens) holds unsaved edits, the file they go to ("warriors/Grim.txt", or "this
// warrior" for a name that gives none), Done as its button does it (true once the
// record is written and the screen closed), and closing it without saving.
bool personal_has_unsaved_edits();
std::string personal_place();
bool save_personal_screen();
void discard_personal_screen();
int delete_confirm(ui_object* object, ui_event* event, int code);
int delete_button(ui_object* object, ui_event* event, int code);
