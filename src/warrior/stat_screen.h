// The win/loss screen STAT_WINDOW: the current warrior's wins and losses against each
// fighting style, editable, with each style's share of fights won and the totals.
//
// It edits the win_loss block of the current warrior_detail in memory and reads or
// writes no file: the personal screen saves the record. The figures are computed in
// win_loss.h.
#pragma once

#include "toolkit/toolkit.h"
#include "warrior/warrior_detail.h"

// Fills the stat window from the current record: the twenty wins and losses fields, then
// the ratios and totals that have a value; the others keep the window's own text.
void set_stats();
// Copies the twenty wins and losses fields back into the current record's block, each
// cut to three characters. The ratios and totals are never read.
void get_stats();
// The wins and losses as the screen shows them, into `detail` (a copy of the record it was
// opened on); the record itself stays as it is. Nothing once that record is gone.
void shown_stats_into(warrior_detail& detail);

// Callbacks: open the screen on the current record; read it back and close it.
int show_stat(ui_object* object, ui_event* event, int code);
int done_stat(ui_object* object, ui_event* event, int code);
