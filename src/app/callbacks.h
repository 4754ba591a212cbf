// The callback table: every action name the resource file may give a button or a
// field, bound to the function that carries it out. The toolkit searches it from the
// top; a new name goes at the end, so the entries' order stays as it is.
#pragma once

#include <iterator>

#include "app/info_viewer.h"
#include "app/quit.h"
#include "base/errors.h"
#include "base/save_question.h"
#include "optimizer/optimize_window.h"
#include "roster/roster_callbacks.h"
#include "toolkit/toolkit.h"
#include "warrior/chooser.h"
#include "warrior/history_screen.h"
#include "warrior/personal_screen.h"
#include "warrior/stat_screen.h"

inline constexpr callback_entry callback_table[] = {
    {"delete_warrior", delete_warrior},
    {"done_warrior", done_warrior},
    {"next_warrior", next_warrior},
    {"done_stat", done_stat},
    {"show_stat", show_stat},
    {"show_hist", show_hist},
    {"delete_confirm", delete_confirm},
    {"done_personal", done_personal},
    {"do_optimize", do_optimize},
    {"do_tweak", do_tweak},
    {"done_optimize", done_optimize},
    {"ask_print", ask_print},
    {"ask_data", ask_data},
    {"ok_error", ok_error},
    // Asks about unsaved edits first, then ends the program as run_quit does.
    {"run_quit", quit_program},
    {"add_warrior", add_warrior},
    {"search_warrior", search_warrior},
    {"show_personal", show_personal},
    {"show_dialog", show_dialog},
    {"list_warrior", list_warrior},
    {"show_optimize", show_optimize},
    {"run_purge", run_purge},
    {"run_view", run_view},
    {"opt_alt_ok", opt_alt_ok},
    {"run_print", run_print},
    {"up_arrow", up_arrow},
    {"down_arrow", down_arrow},
    {"top_arrow", top_arrow},
    {"end_arrow", end_arrow},
    {"done_hist", done_hist},
    {"show_hist_warrior", show_hist_warrior},
    {"delete_button", delete_button},
    {"done_view", done_view},
    {"save_view", save_view},
    // After the 34 that the window files of every version name: the answer to "Replace <file>?",
    // closing a screen that may hold unsaved edits, and the answer to the question asked then.
    {"replace_answer", replace_answer},
    {"close_personal", close_personal},
    {"close_view", close_view},
    {"answer_save", answer_save},
    {"close_warrior", close_warrior},
    // A warrior's sightings, the import of another roster file, and the undo of the last
    // rewrite of tqd.dat.
    {"show_sightings", show_sightings},
    {"done_sightings", done_sightings},
    {"ask_import", ask_import},
    {"import_answer", import_answer},
    {"undo_roster", undo_roster},
    {"undo_answer", undo_answer},
};
inline constexpr int callback_count = static_cast<int>(std::size(callback_table));
