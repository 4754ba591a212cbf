// IMPORT_WINDOW: the figures of an import before it is made, and Import or Cancel.
#include "roster/import_window.h"

#include "base/errors.h"
#include "base/fields.h"
#include "base/status_line.h"
#include "roster/import_names.h"
#include "roster/roster_callbacks.h"
#include "roster/roster_import.h"
#include "roster/roster_state.h"
#include "roster/undo_window.h"

namespace {

// "league.dat holds 530 records. Importing adds 412 of them ...", one line each.
std::string import_summary(const std::string& name, const import_counts& counts) {
    std::string text =
        name + " holds " + counted(counts.records, "warrior record", "warrior records") + ".\n";
    // The same test on added() enables or greys the Import button in ask_to_import, so the text
    // and the button agree.
    if (counts.added() > 0)
        text += "Importing adds " + with_thousands(counts.added()) +
                " of them at the end of tqd.dat, in this file's order:\n    " +
                counted(counts.new_warriors, "new warrior", "new warriors") + ",\n    " +
                counted(counts.new_sightings, "new sighting of a warrior",
                        "new sightings of warriors") +
                " already in the roster.\n";
    else
        text += "Importing adds none of them: tqd.dat stays as it is.\n";
    text += with_thousands(counts.already_in) +
            " already in the roster, every field the same: left out.\n" +
            with_thousands(counts.unreadable) +
            " could not be read (cut short by the end of the file, or without a name): left "
            "out.";
    return text;
}

} // namespace

// Only plans the import: the file's name is left in roster_screen.pending_import, and
// import_answer does the work once the window is answered.
void ask_to_import(const std::string& name) {
    ui_set_busy_cursor(true);
    const result_of<import_counts> plan = plan_import(name);
    // Restored before the status is looked at, so a refusal's message does not come up under the
    // busy cursor.
    ui_set_busy_cursor(false);
    if (!report_if_failed(plan.status(), "Press Import a roster... again and give another file."))
        return;
    ui_window* window =
        load_window_or_report(import_window_resource, "Error 100 - No mem for IMPORT_WINDOW");
    if (window == nullptr)
        return;
    // Read only now that the status has passed; the reference points into `plan`, which lives to
    // the end of the function.
    const import_counts& counts = plan.value();
    set_field_text(window, import_summary_field, import_summary(name, counts));
    ui_set_enabled(ui_find_field(window, import_button_field), counts.added() > 0);
    ui_set_window_title(window, "Warrior roster: import " + name);
    // Set only once the window has loaded, so an early return above leaves the pending name
    // untouched.
    roster_screen.pending_import = name;
    ui_show_window(window);
}

// Only the name comes over from ask_to_import, not its figures: the counts reported here are those
// import_roster returns. Every path hands `code` back.
int import_answer(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_remove_window(ui_parent_window(object));
    const std::string name = std::move(roster_screen.pending_import);
    // A moved-from string may still hold text, so it is cleared explicitly. This comes before the
    // answer is examined, so Cancel forgets the name too.
    roster_screen.pending_import.clear();
    if (ui_object_value(object) != 1 || name.empty())
        return code;
    ui_set_busy_cursor(true);
    const result_of<import_counts> imported = import_roster(name);
    ui_set_busy_cursor(false);
    if (report_if_failed(imported.status(), "Nothing was imported: press Import a roster... "
                                            "again once tqd.dat can be written."))
        show_status("Imported " + counted(imported.value().added(), "warrior", "warriors") +
                    " from " + name);
    // Reached after a failed import as well as a successful one.
    show_undo_state();
    return code;
}
