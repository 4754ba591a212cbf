// The personal screen's window: filling it from the current record, reading it back,
// opening it empty and closing it with the record saved.
#include "warrior/personal_screen.h"

#include <new>

#include "base/errors.h"
#include "base/fields.h"
#include "base/game_folder.h"
#include "warrior/history_screen.h"
#include "warrior/personal_fields.h"
#include "warrior/personal_figures.h"
#include "warrior/personal_names.h"
#include "warrior/stat_screen.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"

namespace {

void set_derived_fields(const personal_figures& figures) {
    set_field_text(warrior_screen.personal_window, attribute_rate_field, figures.attribute_rate);
    set_field_text(warrior_screen.personal_window, skill_rate_field, figures.skill_rate);
    set_field_text(warrior_screen.personal_window, skill_total_field, figures.skill_total);
    for (int skill = 0; skill < skill_count; ++skill)
        set_field_text(warrior_screen.personal_window, effective_level_fields[skill],
                       figures.effective[skill]);
}

} // namespace

void set_personal() {
    warrior_screen.outside_warned = false;
    if (warrior_screen.personal_window == nullptr) {
        warrior_screen.personal_window = ui_load_window(personal_window_resource);
        if (warrior_screen.personal_window == nullptr)
            report_error(1, "Cannot load PERSONAL WINDOW in set_personal()");
    }
    if (warrior_screen.personal_window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in set_personal()");
        return;
    }
    if (!current_warrior)
        return;
    const warrior_detail& detail = *current_warrior;
    visit_personal_fields(detail, [](std::string_view id, const auto& field) {
        set_field_text(warrior_screen.personal_window, id, field);
    });
    set_derived_fields(derive_personal_figures(detail));
}

void get_personal() {
    if (warrior_screen.personal_window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in get_personal()");
        return;
    }
    if (!current_warrior)
        return;
    visit_personal_fields(*current_warrior, [](std::string_view id, auto& field) {
        field = get_field_text(warrior_screen.personal_window, id, field.capacity + 1);
    });
}

int show_personal(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    try {
        current_warrior = new_warrior_detail();
    } catch (const std::bad_alloc&) {
        report_error(1, "No memory for getx in show_personal()");
        return code;
    }
    // One personal screen at a time: the one on the screen showed the record just
    // replaced, and its actions would now work on the new one.
    warrior_screen.outside_warned = false;
    ui_remove_window(warrior_screen.personal_window);
    warrior_screen.personal_window = ui_load_window(personal_window_resource);
    if (warrior_screen.personal_window == nullptr) {
        report_error(1, "Cannot load PERSONAL WINDOW in show_personal()");
        return code;
    }
    ui_show_window(warrior_screen.personal_window);
    return code;
}

namespace {

// What was typed into a fight history or win/loss screen still open on this record
// belongs to it: those screens store their fields and close before the record is
// written, so closing the personal screen first loses nothing.
void store_open_screens() {
    ui_event event{EVENT_SELECT};
    if (ui_window_shown(warrior_screen.history_window))
        done_hist(nullptr, &event, EVENT_SELECT);
    if (ui_window_shown(warrior_screen.stat_window))
        done_stat(nullptr, &event, EVENT_SELECT);
}

} // namespace

int done_personal(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    if (current_warrior) {
        store_open_screens();
        get_personal();
        const result written = write_warrior_file(*current_warrior);
        report_if_failed(written);
        // The screen stays while the record could not be saved for a reason the player
        // can act on: another window is busy with the folder (he closes it again to try
        // again), or the file leads out of the game folder (he copies what he typed
        // elsewhere; closing it a second time leaves it unsaved).
        if (!written) {
            const bool in_use = written.error().message == folder_in_use_message;
            const bool outside = written.error().rewrite_step == replace_result::outside_folder;
            if (in_use || (outside && !warrior_screen.outside_warned)) {
                warrior_screen.outside_warned = outside;
                return code;
            }
        }
        release_warrior_detail();
    }
    ui_remove_window(warrior_screen.personal_window);
    return code;
}
