// The callbacks of the roster's buttons: the main window's, the warrior window's, the
// listing window's and the file-name window's. They read the windows and call the
// roster's plain functions; the warrior window's are in roster_callbacks.cpp, the
// file-name window's in ask_window.cpp.
#pragma once

#include "toolkit/toolkit.h"

// Callbacks of the main window: open the warrior window to add, to search, to list.
int add_warrior(ui_object* object, ui_event* event, int code);
int search_warrior(ui_object* object, ui_event* event, int code);
int list_warrior(ui_object* object, ui_event* event, int code);
// Callbacks of the warrior window (done_warrior also closes the listing window).
int done_warrior(ui_object* object, ui_event* event, int code);
int next_warrior(ui_object* object, ui_event* event, int code);
int delete_warrior(ui_object* object, ui_event* event, int code);
// Closing the warrior window from its title bar, Alt+F4 or Escape: a warrior typed in to
// be added, or a record found and changed, is not dropped unasked: "Save changes to
// tqd.dat?", where Save is Done.
int close_warrior(ui_object* object, ui_event* event, int code);

// Callbacks: ask for a file name to print to, export to, or import from (the main
// window's "Import a roster..."); take the name from ASK_WINDOW, remove the window and
// print, export, or show what the import would do (import_window.h).
int ask_print(ui_object* object, ui_event* event, int code);
int ask_data(ui_object* object, ui_event* event, int code);
int ask_import(ui_object* object, ui_event* event, int code);
int run_print(ui_object* object, ui_event* event, int code);
// The answer in IMPORT_WINDOW: the button of value 1 imports, the other closes it.
int import_answer(ui_object* object, ui_event* event, int code);
// The answer in REPLACE_WINDOW, which run_print shows when the file named exists: the
// button of value 1 replaces it, the other (the default) leaves it.
int replace_answer(ui_object* object, ui_event* event, int code);

// Callback: purges the roster file under the busy cursor.
int run_purge(ui_object* object, ui_event* event, int code);
// Callbacks of the main window's "Undo last roster change" and of the answer in
// UNDO_WINDOW (value 1 keeps the warriors added since, the other cancels):
// undo_window.h.
int undo_roster(ui_object* object, ui_event* event, int code);
int undo_answer(ui_object* object, ui_event* event, int code);

// Callbacks: the record window's "Sightings..." opens SIGHTINGS_WINDOW for the arena and
// ID it holds; its Close closes it (sightings_window.h).
int show_sightings(ui_object* object, ui_event* event, int code);
int done_sightings(ui_object* object, ui_event* event, int code);
