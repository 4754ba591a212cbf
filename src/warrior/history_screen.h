// The fight history screen HIST1_WINDOW: the current warrior's fights five at a time,
// editable, paged one fight up or down or to either end, growing by blank fights at the
// bottom; and the link from an opponent's name to his roster record.
//
// It edits the fights list of the current warrior_detail in memory and reads or writes
// no warrior file: the personal screen saves the record. The paging itself is
// history_page.h.
#pragma once

#include "toolkit/toolkit.h"
#include "warrior/warrior_detail.h"

// Stores the screen's rows into the record it was opened on and leaves the screen as it
// is; nothing once that record is gone.
void store_history_rows();
// The fights of the record the screen was opened on, as the screen shows them: `fights`
// (a copy of that record's) with the rows on the screen stored into them. Changes neither
// the record nor the screen; nothing once that record is gone.
void shown_history_into(fight_list& fights);

// Callbacks: open the screen on the current record's first fights; store the rows and
// close; the four arrows; the opponent fields' link (on select and on becoming current).
int show_hist(ui_object* object, ui_event* event, int code);
int done_hist(ui_object* object, ui_event* event, int code);
int up_arrow(ui_object* object, ui_event* event, int code);
int down_arrow(ui_object* object, ui_event* event, int code);
int top_arrow(ui_object* object, ui_event* event, int code);
int end_arrow(ui_object* object, ui_event* event, int code);
int show_hist_warrior(ui_object* object, ui_event* event, int code);
