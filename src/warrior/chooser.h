// The warrior file chooser DIALOG_WINDOW: a list of the warriors that have a file in
// `warriors`, by the names on their files' first lines; choosing one opens his file on
// the personal screen.
//
// The scan reads `warriors` from the working directory and never changes the current
// directory.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

struct warrior_file_scan {
    std::vector<std::string> labels; // first lines of the warrior files, in scan order
    bool found = false;              // at least one warrior file was there
    bool unreadable = false;         // one of them could not be opened
};

// Scans `warriors` for files whose names hold ".txt" in any letter case, and reads the
// first line (at most 19 bytes) of each. Folders are skipped, and so are pipes, devices
// and sockets, which are no files to read.
warrior_file_scan scan_warrior_files();

// The label of a warrior file: its first line, at most 19 bytes of it, without its line
// end; the name read_warrior_file gives the record, cut to the same 19 bytes.
std::string read_label(std::istream& file);

// Callbacks: show the chooser; the action of each of its lines.
int show_dialog(ui_object* object, ui_event* event, int code);
int get_dialog(ui_object* object, ui_event* event, int code);
