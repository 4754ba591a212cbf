// The warrior file chooser: scanning `warriors`, listing the names, opening the one
// chosen on the personal screen.
#include "warrior/chooser.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>
#include <utility>

#include "base/errors.h"
#include "base/fields.h"
#include "base/text_io.h"
#include "warrior/chooser_names.h"
#include "warrior/dir_scan.h"
#include "warrior/file_name.h"
#include "warrior/personal_screen.h"
#include "warrior/warrior_detail.h"
#include "warrior/warrior_file.h"
#include "warrior/warrior_state.h"

namespace {

constexpr std::string_view cancel_label = "CANCEL";
constexpr int line_width = 20;
// A label is the first line of a file, at most 19 bytes of it.
constexpr std::size_t label_capacity = 19;

// Whether a scanned entry is a warrior file: its upper-cased name holds ".TXT" anywhere
// (so notes.TxT and a.txt.bak are warrior files and old.bak is not), and it is a file.
// Every entry the platform does not mark as a folder is a file, one that cannot be opened
// (a broken link) included; but pipes, devices and sockets are skipped, since opening one
// could wait for ever.
bool is_warrior_file(const dir_entry& entry) {
    return entry.name.find(".TXT") != std::string::npos &&
           entry.kind == dir_entry::entry_kind::file &&
           (entry.type == std::filesystem::file_type::regular ||
            entry.type == std::filesystem::file_type::not_found);
}

std::optional<std::string> first_line(const std::filesystem::path& path) {
    file_in in;
    if (!open_regular_file(in, path.string()))
        return std::nullopt;
    return read_label(in);
}

} // namespace

std::string read_label(std::istream& file) {
    std::string line;
    read_line_piece(file, line, label_capacity);
    // Every CR at the end goes, as it goes from the name the warrior file gives: the label
    // is that name.
    line.resize(without_trailing_crs(line).size());
    return line;
}

warrior_file_scan scan_warrior_files() {
    warrior_file_scan scan;
    dir_scan position;
    for (std::optional<dir_entry> entry = first_dir_entry(position, warriors_folder); entry;
         entry = next_dir_entry(position)) {
        if (!is_warrior_file(*entry))
            continue;
        scan.found = true;
        if (std::optional<std::string> label = first_line(entry->path))
            scan.labels.push_back(*label);
        else
            scan.unreadable = true;
    }
    return scan;
}

int show_dialog(ui_object*, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    // One chooser at a time.
    ui_remove_window(warrior_screen.dialog_window);
    warrior_screen.dialog_window =
        load_window_or_report(dialog_window_resource, "Cannot load DIALOG WINDOW in show_dialog()");
    if (warrior_screen.dialog_window == nullptr)
        return code;
    ui_object* list = find_field_or_warn(warrior_screen.dialog_window, dialog_list_field);
    std::error_code ignored;
    std::filesystem::create_directory(warriors_folder, ignored);
    // Where `warriors` can neither be read nor made, the list offers CANCEL alone.
    const warrior_file_scan scan = scan_warrior_files();
    if (scan.unreadable)
        report_error(1, "Error opening Warriors Files");
    for (const std::string& label : scan.labels)
        ui_list_add_line(list, label, line_width, get_dialog);
    if (!scan.found)
        ui_list_add_line(list, cancel_label, line_width, get_dialog);
    ui_redisplay_list(list);
    ui_show_window(warrior_screen.dialog_window);
    return code;
}

namespace {

// Reads the warrior of the label into a new record and shows it on the personal screen;
// the chooser goes.
void open_chosen_warrior() {
    if (!warrior_screen.chosen_label)
        return;
    const std::string label = *std::exchange(warrior_screen.chosen_label, std::nullopt);
    try {
        open_new_current_warrior();
    } catch (const std::bad_alloc&) {
        report_error(1, "No memory for getx in get_dialog()");
        return;
    }
    if (!read_warrior_file(file_base_name(label), *current_warrior))
        current_warrior->name = "Not found!";
    set_personal();
    ui_remove_window(warrior_screen.dialog_window);
    ui_show_window(warrior_screen.personal_window);
}

} // namespace

int get_dialog(ui_object* object, ui_event*, int code) {
    if (code != EVENT_SELECT)
        return code;
    const std::string label = ui_get_text(object);
    if (ui_parent_window(object) != nullptr)
        warrior_screen.dialog_window = ui_parent_window(object);
    if (label == cancel_label) {
        ui_remove_window(warrior_screen.dialog_window);
        return code;
    }
    warrior_screen.chosen_label = label;
    // Over unsaved edits the chooser stays open while the question is asked: Save or
    // Discard opens the warrior chosen, Cancel leaves both screens as they were.
    if (!ask_about_unsaved_personal(open_chosen_warrior))
        open_chosen_warrior();
    return code;
}
