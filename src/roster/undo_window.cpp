// undo_roster, UNDO_WINDOW's question and its answer, and the Undo button's state.
#include "roster/undo_window.h"

#include <cstddef>
#include <string>

#include "base/errors.h"
#include "base/fields.h"
#include "base/status_line.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_state.h"
#include "roster/roster_undo.h"
#include "roster/undo_names.h"

namespace {

// "Undid the purge: 96,882 warriors back to 100,000 records".
std::string undone_words(const undo_outlook& outlook, added_records added) {
    // The counts come from the kept copy's header, so records added since the change are in
    // neither of them.
    std::string words = "Undid " + outlook.change.what + ": " +
                        counted(outlook.change.records_after, "warrior", "warriors") + " back to " +
                        counted(outlook.change.records_before, "record", "records");
    // Stays 0 when the added records are dropped, so the message claims to have kept warriors only
    // when the undo was told to.
    const std::size_t kept = added == added_records::kept ? outlook.added.size() : 0;
    if (kept == 1)
        words += ", and kept the warrior added since";
    else if (kept > 1)
        words += ", and kept the " + with_thousands(static_cast<long long>(kept)) +
                 " warriors added since";
    return words;
}

// "Grim, arena 3, ID 17; Vela Thorn, arena 3, ID 1187 and 3 more".
std::string added_words(const std::vector<roster_entry>& added) {
    // At most this many warriors are spelled out, to keep the question short; with 8 added, five
    // are named and " and 3 more" follows, while exactly five get no tail.
    constexpr std::size_t named = 5;
    std::string words;
    for (std::size_t at = 0; at < added.size() && at < named; ++at) {
        if (at > 0)
            words += "; ";
        words += added[at].name + ", arena " + added[at].arena + ", ID " + added[at].id;
    }
    if (added.size() > named)
        words += " and " + with_thousands(static_cast<long long>(added.size() - named)) + " more";
    return words;
}

// Both ways to an undo end here: undo_roster passes dropped when there is nothing to ask,
// undo_answer passes kept once the player has agreed.
void undo_with(added_records added) {
    ui_set_busy_cursor(true);
    const result_of<undo_outlook> undone = undo_roster_change(added);
    ui_set_busy_cursor(false);
    if (report_if_failed(undone.status())) {
        const undo_outlook& outlook = undone.value();
        // A success too, but one that put nothing back, so the status line must not say "Undid".
        if (outlook.standing == undo_standing::already_undone)
            show_status("Nothing to undo: tqd.dat is as it was before " + outlook.change.what);
        else
            show_status(undone_words(outlook, added));
    }
    // Runs after a failure as well: the button depends on whether a kept copy is still there, not
    // on how this undo went.
    show_undo_state();
}

// Only asks. The outlook is not stored for the answer, because undo_roster_change looks at the
// files again; records added while the window is open are therefore found then, though the
// question does not count them.
void ask_about_added(const undo_outlook& outlook) {
    ui_window* window =
        load_window_or_report(undo_window_resource, "Error 100 - No mem for UNDO_WINDOW");
    if (window == nullptr)
        return;
    const std::string& what = outlook.change.what;
    const long long count = static_cast<long long>(outlook.added.size());
    set_field_text(window, undo_question_field,
                   "tqd.dat changed since " + what + ": " +
                       counted(count, "warrior was", "warriors were") + " added at its end (" +
                       added_words(outlook.added) +
                       ").\nUndo puts the roster back as it was before " + what +
                       ", and can keep " + (count == 1 ? "him" : "them") + ", added after it.");
    ui_show_window(window);
}

} // namespace

void watch_roster_undo(ui_window* main_window) {
    ui_keep_window_handle(&roster_screen.undo_window);
    // Must be set before show_undo_state, which does nothing while the handle is null.
    roster_screen.undo_window = main_window;
    show_undo_state();
}

void show_undo_state() {
    if (roster_screen.undo_window == nullptr)
        return;
    // Reads the kept copy's first lines anew at each call instead of trusting a flag, so the
    // button follows the file on disk; a damaged copy disables it just as a missing one does.
    ui_set_enabled(ui_find_field(roster_screen.undo_window, undo_button_field),
                   kept_roster_change().has_value());
}

int undo_roster(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    // Looks without changing anything, to decide whether to ask first. Should records be added
    // between this look and the undo below, the undo refuses, since it is told to drop them.
    const result_of<undo_outlook> outlook = look_at_undo();
    if (!outlook) {
        // Another copy of the program may have used it up: the button follows.
        if (!kept_roster_change())
            show_status("Nothing to undo");
        else
            report_if_failed(outlook.status());
        show_undo_state();
        return code;
    }
    // Warriors added since are not dropped unasked; a roster changed otherwise is refused
    // by the undo itself, with what changed.
    if (outlook.value().standing == undo_standing::records_added)
        ask_about_added(outlook.value());
    else
        undo_with(added_records::dropped);
    return code;
}

int undo_answer(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_remove_window(ui_parent_window(object));
    // Only the value 1 undoes, keeping the added records; with another value the window just
    // closes, and tqd.dat and the kept copy stay, so the player can ask again.
    if (ui_object_value(object) == 1)
        undo_with(added_records::kept);
    return code;
}
