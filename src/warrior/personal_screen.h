// The personal screen PERSONAL_WINDOW: one warrior's detail record, every stored field
// editable, and the figures derived from it; and the deletion of the warrior's file
// after the question in CONFIRM_WINDOW.
//
// The record itself is the current warrior_detail of warrior/warrior_detail.h; this
// screen owns it while it is open. The figures are computed in personal_figures.h.
#pragma once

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
int delete_confirm(ui_object* object, ui_event* event, int code);
int delete_button(ui_object* object, ui_event* event, int code);
