// show_hist, done_hist and the four arrows over the current warrior_detail's fights.
#include "warrior/history_screen.h"

#include <iterator>
#include <optional>
#include <string>

#include "base/errors.h"
#include "base/fields.h"
#include "warrior/history_names.h"
#include "warrior/history_page.h"
#include "warrior/warrior_detail.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"
#include "warrior/window_title.h"

namespace {

// The fights the open screen may edit, or null when no window was loaded, no record is open, or
// another record has replaced the one the screen was opened on. The pointer leads into the current
// record, so it is fetched anew for each event.
fight_list* history_fights() {
    if (warrior_screen.history_window == nullptr || !current_warrior ||
        warrior_screen.history_record != current_warrior_number)
        return nullptr;
    return &current_warrior->fights;
}

// A field read into a text of the fight, cut to its capacity.
template <std::size_t Capacity> void read_field(fixed_text<Capacity>& text, const std::string& id) {
    text = get_field_text(warrior_screen.history_window, id, Capacity);
}

// Needs the window loaded; the callers check history_fights first. Field IDs count from 1 and the
// array from 0, so T5 goes into rows[4].
history_rows read_rows() {
    history_rows rows;
    for (int row = 1; row <= history_row_count; ++row) {
        fight_entry& fight = rows[row - 1];
        read_field(fight.t, turn_field(row));
        read_field(fight.opponent, opponent_field(row));
        read_field(fight.opponent_arena, arena_field_of_row(row));
        read_field(fight.opponent_id, id_field_of_row(row));
        read_field(fight.out, out_field(row));
        read_field(fight.l, l_field(row));
    }
    return rows;
}

// Each row's fields are heard by the number of the fight they show, from 1: the page's
// first fight is fight `first` + 1.
void name_rows(std::size_t first) {
    for (int row = 1; row <= history_row_count; ++row) {
        const std::string fight = "Fight " + std::to_string(first + static_cast<std::size_t>(row));
        const std::string ids[] = {turn_field(row),         opponent_field(row),
                                   arena_field_of_row(row), id_field_of_row(row),
                                   out_field(row),          l_field(row)};
        // The IDs above must stand in the order of row_field_names, since the two are paired by
        // index: with `first` 3, O1 is named "Fight 4 opponent".
        for (std::size_t field = 0; field < std::size(ids); ++field)
            ui_set_accessible_name(ui_find_field(warrior_screen.history_window, ids[field]),
                                   fight + " " + std::string(row_field_names[field]));
    }
}

// Writes all five rows, so the blank ones from show_page clear what an earlier page left in the
// fields.
void write_rows(const history_rows& rows) {
    for (int row = 1; row <= history_row_count; ++row) {
        const fight_entry& fight = rows[row - 1];
        set_field_text(warrior_screen.history_window, turn_field(row), fight.t);
        set_field_text(warrior_screen.history_window, opponent_field(row), fight.opponent);
        set_field_text(warrior_screen.history_window, arena_field_of_row(row),
                       fight.opponent_arena);
        set_field_text(warrior_screen.history_window, id_field_of_row(row), fight.opponent_id);
        set_field_text(warrior_screen.history_window, out_field(row), fight.out);
        set_field_text(warrior_screen.history_window, l_field(row), fight.l);
    }
}

using page_move = bool (*)(fight_list&, history_page&, const history_rows&);

// Stores the rows and moves the page as `move` says, then shows it if it moved.
void move_page(page_move move) {
    fight_list* fights = history_fights();
    if (fights == nullptr)
        return;
    history_page page = page_at_marks(*fights, warrior_screen.history_page);
    if (move(*fights, page, read_rows()))
        write_rows(show_page(page));
    // Marked even when the page did not move, because storing can insert entries: with two fights
    // the marks go from 0 and 2 to 0 and 5. With the old marks, the next store would insert rows 3
    // to 5 a second time.
    warrior_screen.history_page = mark_page(*fights, page);
    name_rows(warrior_screen.history_page.first);
}

// Whether the rows on the screen hold a value the warrior file would read back otherwise;
// it is said, and the rows stay as typed.
bool rows_refused() {
    // With the record gone there is nothing to check, so nothing is refused and Done can still
    // close the window.
    std::optional<std::string> why =
        history_fights() != nullptr ? history_rows_refusal(read_rows()) : std::nullopt;
    if (why)
        report_error(failure{0, *why, "The rows keep what was typed: change it and press again."});
    return why.has_value();
}

int on_select(int code, page_move move) {
    // The check comes before the move, which would store the refused values and could replace the
    // typed text with another page.
    if (code == EVENT_SELECT && !rows_refused())
        move_page(move);
    return code;
}

} // namespace

int show_hist(ui_object*, ui_event*, int code) {
    // Without a warrior open on the personal screen there is no history to show.
    if (code != EVENT_SELECT || !current_warrior)
        return code;
    warrior_screen.history_window =
        load_window_or_report(history_window_resource, "Cannot load HIST1 WINDOW in show_hist()");
    if (warrior_screen.history_window == nullptr)
        return code;
    // history_fights compares this number with the current record's, so the arrows and Done work
    // only on the record opened here.
    warrior_screen.history_record = current_warrior_number;
    history_page page = top_page(current_warrior->fights);
    // show_page comes before mark_page because it sets `end`: with 12 fights the marks are 0 and
    // 5, not 0 and 12.
    write_rows(show_page(page));
    warrior_screen.history_page = mark_page(current_warrior->fights, page);
    name_rows(warrior_screen.history_page.first);
    ui_show_window(warrior_screen.history_window);
    show_warrior_titles();
    return code;
}

void store_history_rows() {
    // Returning false keeps move_page from rewriting the fields, while the marks are still brought
    // up to date.
    move_page([](fight_list& fights, history_page& page, const history_rows& rows) {
        store_page(fights, page, rows);
        return false;
    });
}

void shown_history_into(fight_list& fights) {
    if (history_fights() == nullptr)
        return;
    // The marks are entry numbers, so they fit the copy as well as the record's own list. They are
    // not updated afterwards, since blank entries inserted here exist only in the copy.
    history_page page = page_at_marks(fights, warrior_screen.history_page);
    store_page(fights, page, read_rows());
}

int done_hist(ui_object*, ui_event*, int code) {
    // On a refusal the window stays open, which save_personal takes as the sign to stop its own
    // save.
    if (code != EVENT_SELECT || rows_refused())
        return code;
    // The rows are read from the window's fields, so they are stored before it is removed.
    store_history_rows();
    ui_remove_window(warrior_screen.history_window);
    return code;
}

// On the first page the rows are checked but not stored; they stay in the fields until another
// action stores them.
int up_arrow(ui_object*, ui_event*, int code) {
    return on_select(code, page_up);
}
int down_arrow(ui_object*, ui_event*, int code) {
    return on_select(code, page_down);
}
// Unlike up_arrow, this stores the rows on the first page too.
int top_arrow(ui_object*, ui_event*, int code) {
    return on_select(code, page_to_top);
}
// Blank fights added by storing or by down_arrow count among the last five.
int end_arrow(ui_object*, ui_event*, int code) {
    return on_select(code, page_to_end);
}
