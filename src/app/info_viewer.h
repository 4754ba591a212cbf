// The info text viewer: info.dat shown in VIEW_WINDOW, edited, and saved back whole.
//
// info.dat has no structure of its own; the viewer neither reads nor adds any.
#pragma once

#include <optional>
#include <string>

#include "base/result.h"
#include "toolkit/toolkit.h"

// info.dat's whole content with its line ends as "\n" (a CR LF is one line end), or
// nothing when it cannot be opened.
std::optional<std::string> read_info_text(const std::string& path);
// Writes the text with the platform's line ends (CR LF after a line that ends in a CR, so
// that it reads back with it) and nothing added, replacing the file whole; fails with "Could not
// open file for writing." (code 0) when it cannot be written, the old file then as it was.
result write_info_text(const std::string& path, const std::string& text);

int run_view(ui_object* object, ui_event* event, int code);
int save_view(ui_object* object, ui_event* event, int code);
int done_view(ui_object* object, ui_event* event, int code);
// Closing the viewer from its title bar, Alt+F4 or Escape: asks "Save changes to
// info.dat?" when the text differs from the one shown or last saved.
int close_view(ui_object* object, ui_event* event, int code);

// For leaving the program: whether the viewer on the screen holds text not saved; Save
// and close (true once saved and closed); close without saving.
bool viewer_has_unsaved_edits();
bool save_viewer_and_close();
void close_viewer_window();
