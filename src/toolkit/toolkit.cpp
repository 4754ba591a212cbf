// FIXME: the toolkit over Qt is still to be written; these stand-ins let the rest link.
#include "toolkit/toolkit.h"

// Answers the toolkit's calls without a display and without keeping any state: setters discard
// what they are given, and lookups and getters return null, empty, zero or false. The one effect a
// caller can see is the exit code written into its event.
void ui_open_display(int, char**) {}
void ui_set_callback_table(const callback_entry*, int) {}
ui_window* ui_load_window(std::string_view) { return nullptr; }
void ui_set_resource_file(const std::string&) {}
std::string ui_window_name(const ui_window*) { return {}; }
ui_object* ui_find_field(ui_window*, std::string_view) { return nullptr; }
std::string ui_get_text(const ui_object*) { return {}; }
void ui_set_text(ui_object*, std::string_view) {}
void ui_set_whole_text(ui_object*, std::string_view, int) {}
int ui_max_length(const ui_object*) { return 0; }
void ui_map_fixed_font() {}
void ui_use_fixed_font(ui_object*) {}
void ui_show_window(ui_window*) {}
void ui_remove_window(ui_window*) {}
bool ui_window_shown(const ui_window*) { return false; }
ui_window* ui_find_shown_window(std::string_view) { return nullptr; }
ui_window* ui_parent_window(const ui_object*) { return nullptr; }
int ui_object_value(const ui_object*) { return 0; }
// A null event is accepted. Nothing is queued, so the loop functions below still answer
// EVENT_NO_WINDOW (-3) after this, not EVENT_EXIT (1000).
void ui_post_exit(ui_event* event) { if (event) event->type = EVENT_EXIT; }
void ui_set_busy_cursor(bool) {}
bool ui_busy_cursor() { return false; }
ui_object* ui_list_add_line(ui_object*, std::string_view, int, std::string_view) { return nullptr; }
void ui_redisplay_list(ui_object*) {}
int ui_loop_step() { return EVENT_NO_WINDOW; }
// Returns at once with the same answer as ui_loop_step, so a caller waiting here for the loop to
// end is never blocked.
int ui_run_loop() { return EVENT_NO_WINDOW; }
