// run_view, save_view and done_view over info.dat.
#include "app/info_viewer.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/app_names.h"
#include "app/app_state.h"
#include "base/errors.h"
#include "base/fields.h"
#include "base/game_folder.h"
#include "base/text_io.h"

namespace {
const char* const info_file = "info.dat";
}

std::optional<std::string> read_info_text(const std::string& path) {
    std::ifstream in;
    if (!open_regular_file(in, path))
        return std::nullopt;
    std::string raw;
    try {
        raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        // A read the system refuses part way (a disk fault) throws from the buffer.
        return std::nullopt;
    }
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n'))
            text.push_back(raw[i]);
    return text;
}

result write_info_text(const std::string& path, const std::string& text) {
    game_folder_lock lock;
    if (!lock.held())
        return failure{0, std::string(folder_in_use_message),
                       "another window of the program holds the game folder"};
    replace_outcome outcome = replace_file(path, [&](std::ostream& out) {
        write_with_line_ends(out, text);
        return static_cast<bool>(out);
    });
    if (outcome.replaced())
        return {};
    if (outcome.step == replace_result::outside_folder)
        return rewrite_failure(outcome, 0, outside_folder_message(path, "it was not saved"));
    return rewrite_failure(outcome, 0, "Could not open file for writing.");
}

int run_view(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    std::optional<std::string> text = read_info_text(info_file);
    if (!text) {
        report_error(0, "Error 155 - Could not read info.dat");
        return code;
    }
    app.view_window = ui_load_window(view_window_resource);
    if (app.view_window == nullptr) {
        report_error(1, "Error 100 - No mem for VIEW_WINDOW");
        return code;
    }
    ui_object* field = find_field_or_warn(app.view_window, view_text_field);
    ui_use_fixed_font(field);
    // The field keeps the maximum length the window gives it, but never less than the
    // file: a longer info.dat is shown whole, so saving it never cuts its tail.
    int max_length = std::max<int>(ui_max_length(field), static_cast<int>(text->size()));
    ui_set_whole_text(field, *text, max_length);
    ui_show_window(app.view_window);
    return code;
}

int save_view(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_object* field = find_field_or_warn(app.view_window, view_text_field);
    if (field == nullptr)
        return code;
    report_if_failed(write_info_text(info_file, ui_get_text(field)));
    return code;
}

int done_view(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        ui_remove_window(app.view_window);
    return code;
}
