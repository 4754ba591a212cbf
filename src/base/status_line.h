// The main window's status line: what the last task did, in a few words and with
// figures ("Saved warriors/Grim.txt", "No warrior matches"). A task that fails says so
// in the error window; the status line only ever holds the last outcome.
//
// It does not change the flow of any window: a search that finds nothing still closes
// its window, and the status line tells why.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/toolkit.h"

// The field of the main window that shows the status.
inline constexpr std::string_view status_field = "STATUS_STR";

// The window whose status field shows the status; start-up sets it to the main window.
void set_status_window(ui_window* window);
// Shows the text in the status line (nothing without a main window).
void show_status(std::string_view text);
// The status line's text now, for tests.
const std::string& status_text();

// A count with its thousands grouped by commas: 96882 is "96,882".
std::string with_thousands(long long count);
// The count and the word for one or for several: "1 warrior", "96,882 warriors".
std::string counted(long long count, std::string_view one, std::string_view several);

void reset_status_line();
