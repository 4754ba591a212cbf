// The optimizer's callbacks and the thin operations between its fields and the search,
// the tweak and the overview.
#include "optimizer/optimize_window.h"

#include <string>

#include "base/errors.h"
#include "base/fields.h"
#include "base/text_io.h"
#include "optimizer/optimize_names.h"
#include "optimizer/overview.h"
#include "optimizer/results.h"
#include "optimizer/search.h"

namespace {

stat_values read_stat_fields(ui_window* window, const std::array<std::string_view, 7>& ids) {
    stat_values stats{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        stats[i] = read_int(get_field_text(window, ids[i]));
    return stats;
}

void show_alternatives(const std::string& text) {
    ui_window* window = load_window_or_report(alternatives_window_resource,
                                              "Cannot load OPT_ALT_WINDOW in get_optimize()");
    if (window == nullptr)
        return;
    if (ui_object* field = find_field_or_warn(window, alternatives_field)) {
        ui_set_whole_text(field, text, static_cast<int>(alternatives_capacity));
        // The lines are columns of numbers: they line up only in the fixed-pitch font.
        ui_use_fixed_font(field);
    }
    if (ui_object* header = ui_find_field(window, alternatives_header_field))
        ui_use_fixed_font(header);
    ui_show_window(window);
}

// The window a button of the optimizer belongs to, so that with several copies open the
// pressed one is read and written; without one, the copy loaded last.
ui_window* pressed_window(const ui_object* object) {
    ui_window* window = object != nullptr ? ui_parent_window(object) : nullptr;
    if (window != nullptr && ui_window_name(window) == optimize_window_name)
        return window;
    return optimizer.optimize_window;
}

} // namespace

void get_optimize(ui_window* window) {
    if (window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in get_optimize()");
        return;
    }
    const stat_values base = read_stat_fields(window, optimize_base_fields);
    if (stat_sum(base) != base_stat_sum) {
        report_error(0, "Error 104 - Stats do not add up to 70");
        return;
    }
    const search_result result = search_placements(base);
    // A search that finds nothing shows the totals of the last result again.
    if (result.found)
        optimizer.result_skill_totals = result.best_totals;
    set_optimize(window, result.best, optimizer.result_skill_totals);
    if (!result.alternatives.empty())
        show_alternatives(result.alternatives);
    set_overview(window, result.best, optimizer.result_skill_totals);
}

void get_tweak(ui_window* window) {
    const stat_values stats = read_stat_fields(window, optimize_result_fields);
    const std::optional<skill_values> totals = tweak_totals(stats);
    if (!totals) {
        report_error(0, "Error 104a - Stats are not greater than 84");
        return;
    }
    optimizer.result_skill_totals = *totals;
    set_optimize(window, stats, *totals);
    set_overview(window, stats, *totals);
}

void set_optimize(ui_window* window, const stat_values& stats, const skill_values& totals) {
    if (window == nullptr) {
        report_error(1, "Error 102 - Inf Ptr lost in set_optimize()");
        return;
    }
    for (std::size_t i = 0; i < stats.size(); ++i)
        set_field_text(window, optimize_result_fields[i], std::to_string(stats[i]));
    const int style = style_index(get_field_text(window, optimize_style_field));
    const auto ranges = range_texts(style, totals);
    for (std::size_t k = 0; k < ranges.size(); ++k)
        set_field_text(window, optimize_range_fields[k], ranges[k]);
}

void set_overview(ui_window* window, const stat_values& stats, const skill_values& totals) {
    if (ui_object* field = find_field_or_warn(window, optimize_overview_field))
        ui_set_whole_text(field, overview_text(stats, totals), static_cast<int>(overview_capacity));
}

int show_optimize(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_window* window = load_window_or_report(optimize_window_resource,
                                              "Cannot load OPTIMIZE WINDOW in show_optimize()");
    if (window == nullptr)
        return code;
    optimizer.optimize_window = window;
    ui_show_window(optimizer.optimize_window);
    return code;
}

int do_optimize(ui_object* object, ui_event*, int code) {
    if (code == EVENT_SELECT)
        get_optimize(pressed_window(object));
    return code;
}

int do_tweak(ui_object* object, ui_event*, int code) {
    if (code == EVENT_SELECT)
        get_tweak(pressed_window(object));
    return code;
}

int done_optimize(ui_object* object, ui_event*, int code) {
    if (code == EVENT_SELECT)
        ui_remove_window(pressed_window(object));
    return code;
}

// Removes the alternatives window the button belongs to; without one (the button is
// not in such a window) the one shown most recently.
int opt_alt_ok(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_window* window = object != nullptr ? ui_parent_window(object) : nullptr;
    if (window == nullptr || ui_window_name(window) != alternatives_window_name ||
        !ui_window_shown(window))
        window = ui_find_shown_window(alternatives_window_name);
    ui_remove_window(window);
    return code;
}
