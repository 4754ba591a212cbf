// run_view, save_view and done_view over info.dat.
#include "app/info_viewer.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "app/app_names.h"
#include "app/app_state.h"
#include "base/errors.h"
#include "base/fields.h"
#include "base/game_folder.h"
#include "base/save_question.h"
#include "base/status_line.h"
#include "base/text_io.h"

namespace {

const char* const info_file = "info.dat";

ui_object* view_field() {
    return find_field_or_warn(app.view_window, view_text_field);
}

// Saves the field's text; false, after reporting it, when info.dat cannot be written.
// The window stays as it was either way.
bool save_view_text() {
    ui_object* field = view_field();
    if (field == nullptr)
        return false;
    std::string text = ui_get_text(field);
    if (!report_if_failed(write_info_text(info_file, text),
                          "The text stays in the viewer: press Save again once info.dat can "
                          "be written."))
        return false;
    app.view_saved_text = std::move(text);
    show_status(std::string("Saved ") + info_file);
    return true;
}

void close_viewer() {
    ui_remove_window(app.view_window);
}

void save_and_close_viewer() {
    if (save_view_text())
        close_viewer();
}

// Writes the text with the platform's line ends, except that a line ending in a CR ends
// with CR LF on every system: the reader takes a CR LF for one line end, so a line end
// alone after that CR would take the CR with it (a file that had CR CR LF there comes
// back byte for byte).
void write_info_lines(std::ostream& out, std::string_view text) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        if (end == std::string_view::npos)
            return;
        out << (line.ends_with('\r') ? std::string_view("\r\n") : platform_line_end);
        start = end + 1;
    }
}

} // namespace

std::optional<std::string> read_info_text(const std::string& path) {
    file_in in;
    if (!open_regular_file(in, path))
        return std::nullopt;
    std::string raw;
    try {
        raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        // A read the operating system refuses part way (a disk fault) throws from the buffer.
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
    return replace_file(
        path,
        {.cannot_write = "Could not open file for writing.", .consequence = "it was not saved"},
        [&](std::ostream& out) {
            write_info_lines(out, text);
            return static_cast<bool>(out);
        });
}

int run_view(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    errno = 0;
    std::optional<std::string> text = read_info_text(info_file);
    if (!text) {
        report_error(failure{0, "Error 155 - Could not read info.dat",
                             failure_detail(info_file, errno) +
                                 "\nPut a text file named info.dat into the game folder (an "
                                 "empty one will do)."});
        return code;
    }
    app.view_window =
        load_window_or_report(view_window_resource, "Error 100 - No mem for VIEW_WINDOW");
    if (app.view_window == nullptr)
        return code;
    ui_object* field = find_field_or_warn(app.view_window, view_text_field);
    ui_use_fixed_font(field);
    // The field keeps the maximum length the window gives it, but never less than the
    // file: a longer info.dat is shown whole, so saving it never cuts its tail.
    int max_length = std::max<int>(ui_max_length(field), static_cast<int>(text->size()));
    ui_set_whole_text(field, *text, max_length);
    app.view_saved_text = ui_get_text(field);
    ui_show_window(app.view_window);
    return code;
}

int save_view(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    save_view_text();
    return code;
}

int done_view(ui_object*, ui_event*, int code) {
    if (code == EVENT_SELECT)
        close_viewer();
    return code;
}

bool viewer_has_unsaved_edits() {
    ui_object* field = ui_window_shown(app.view_window) ? view_field() : nullptr;
    return field != nullptr && ui_get_text(field) != app.view_saved_text;
}

bool save_viewer_and_close() {
    save_and_close_viewer();
    return !ui_window_shown(app.view_window);
}

void close_viewer_window() {
    close_viewer();
}

int close_view(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    ui_object* field = view_field();
    if (field == nullptr || ui_get_text(field) == app.view_saved_text)
        close_viewer();
    else
        ask_to_save(info_file, save_and_close_viewer, close_viewer);
    return code;
}
