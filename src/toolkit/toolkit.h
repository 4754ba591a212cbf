// The window toolkit: windows loaded by name from the resource file TQ.DAT, fields
// found by string ID, texts set and read, the window manager, the event loop, the busy
// cursor and the fixed-pitch font. This header is the only face of the toolkit the rest
// of the program sees; it shows no type of the library underneath, so the domain code
// compiles without it.
//
// Texts cross this boundary as the program's 8-bit strings (one byte a character, as the
// files hold them); the toolkit converts them to and from the screen's characters as
// Windows-1252, a one-to-one mapping, so every byte survives a round trip.
//
// It does not own the program's state: it calls back into the program only through the
// callback table it is given, and never deletes a window while a kept handle points at
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A loaded window. A window that has been shown and is taken off the screen again (by
// ui_remove_window, its title bar or Escape) is destroyed at the next step of the event
// loop, with its objects, unless a handle kept with ui_keep_window_handle points at it:
// so a long run holds no more windows than a short one. A handle that is not kept (a
// local variable, a button's parent window) is valid while the callback that got it
// runs; a window loaded and never shown stays until it is shown and taken off again.
struct ui_window;
// A component of a window: a field, a button, a list or one line of a list.
struct ui_object;

// The event a callback receives. `type` is what ui_post_exit sets to EVENT_EXIT.
struct ui_event {
    int type = 0;
};

// The event codes the callbacks are called with; the program compares them by number.
constexpr int EVENT_SELECT = 1002;   // a button pressed, Enter in a field, a list line chosen
constexpr int EVENT_CURRENT = -204;  // the input focus moved into a field that has an action
constexpr int EVENT_EXIT = 1000;     // the exit event was handled; the loop ends
constexpr int EVENT_NO_WINDOW = -3;  // none of the program's windows is on the screen
constexpr int EVENT_REDISPLAY = -10; // a list shows the lines just added

// A callback: (object whose action it is, the event, the event code) -> event code.
using ui_callback = int (*)(ui_object* object, ui_event* event, int code);

// One entry of the callback table: an action name of the resource file and its function.
// An entry whose function is null is a name the toolkit accepts without an action:
// pressing its button does nothing.
struct callback_entry {
    const char* name;
    ui_callback function;
};

// Starts the display. Call once, before anything else; a second call does nothing.
// Returns false, with the reason on standard error, when there is no screen to show the
// windows on. The tests and the scenario driver ask for the off-screen display by
// setting QT_QPA_PLATFORM=offscreen first.
bool ui_open_display(int argc, char** argv);

// The table that action names are looked up in when a window is loaded. The table must
// outlive every window.
void ui_set_callback_table(const callback_entry* table, int count);

// Loads a new copy of a window from "TQ.DAT~<WINDOW_NAME>". TQ.DAT is looked for in the
// working directory, then beside the executable, then in the installed data folder.
// Returns null when the file, the window, or one of its components cannot be loaded
// (a kind of component other than the fifteen known ones fails the load); the reason
// goes to standard error with the window's name. An action name that is not in the
// callback table is reported the same way, and the component stays without action.
ui_window* ui_load_window(std::string_view resource_name);
// Overrides where TQ.DAT is taken from (the scenario driver's variant resource files).
void ui_set_resource_file(const std::string& path);

// The window's name (its object name, such as "WARRIOR_WINDOW").
std::string ui_window_name(const ui_window* window);

// Sets the text of the window's title bar (the program's bytes).
void ui_set_window_title(ui_window* window, std::string_view title);

// Sets the title from a text in UTF-8, as the operating system gives file and folder names.
void ui_set_window_title_utf8(ui_window* window, std::string_view title);

// The child of the window whose string ID is `id`, or null.
ui_object* ui_find_field(ui_window* window, std::string_view id);

// A field's text as the program's bytes; the empty text for an object that holds none.
std::string ui_get_text(const ui_object* field);
// Sets a field's text without calling its actions. A one-line field keeps its maximum
// length: a longer text is cut to it.
void ui_set_text(ui_object* field, std::string_view text);
// Sets a multi-line field's whole text and its maximum length in one step. A read-only
// multi-line field shows any length of text at the cost of one screen of it; the second
// form hands the text over without a copy.
void ui_set_whole_text(ui_object* field, std::string_view text, int max_length);
void ui_set_whole_text(ui_object* field, std::string&& text, int max_length);
inline void ui_set_whole_text(ui_object* field, const char* text, int max_length) {
    ui_set_whole_text(field, std::string_view(text), max_length);
}
// Sets the name a screen reader announces the field by (the program's bytes), in place of
// the one its label or window file gave it. Null does nothing.
void ui_set_accessible_name(ui_object* field, std::string_view name);
// Enables or disables a field or button: a disabled button cannot be pressed. Null does
// nothing.
void ui_set_enabled(ui_object* field, bool enabled);
bool ui_enabled(const ui_object* field);
// Calls `changed` with the field each time the person changes its text (typing, pasting,
// deleting); never when the program sets it. A second call replaces the first.
using ui_change_function = void (*)(ui_object* field);
void ui_on_text_changed(ui_object* field, ui_change_function changed);

// Sets a read-only multi-line field's text as lines that the program makes when the
// field asks for them: the lines on the screen when it paints, the lines chosen when the
// person copies, every line when the whole text is read (ui_get_text, which joins them
// with "\n"). `line` gives line `index` (from 0, without its line end) of `lines`,
// written into `room` or kept elsewhere; its view is used before the next line is asked
// for. `widest` is the longest line's bytes, `length` the whole text's, also the field's
// maximum length. The lines must stay as they are while the field shows them; setting
// the field's text again lets them go. A field that is not a read-only multi-line one
// gets the whole text.
using ui_line_function = std::string_view (*)(const void* lines, std::size_t index,
                                              std::string& room);
void ui_set_text_lines(ui_object* field, const void* lines, std::size_t line_count,
                       std::size_t widest, std::uint64_t length, ui_line_function line);
// A field's maximum length in bytes (0 when the field has none).
int ui_max_length(const ui_object* field);

// Logical font 3: the platform's fixed-pitch font. ui_map_fixed_font maps it once at
// start-up; ui_use_fixed_font switches a field to it.
void ui_map_fixed_font();
void ui_use_fixed_font(ui_object* field);

// Keeps the window that `*handle` points at, whenever the loop would destroy it: the
// program's own handles (one global per kind of window) are kept this way, so none of
// them ever dangles. Keeping a handle twice is harmless; the handle must outlive the
// run.
void ui_keep_window_handle(ui_window** handle);

// ui_use_temporary_settings keeps the places of the windows (see ui_show_window) in a
// folder of this run alone, removed at its end: the tests and the scenario driver call it
// before the display opens.
void ui_use_temporary_settings();

// Puts the window on the screen (on top, active); null does nothing. A window that was
// not on the screen starts with the input focus in its first field, as a fresh one does.
// A window opens where the last copy of it was between runs (the user's settings, never
// the game folder), or, the first time, over the window shown before it.
void ui_show_window(ui_window* window);
// As ui_show_window, placed over the window it is about (centred on it, and kept above
// it by the window manager), when that one is on the screen.
void ui_show_window_over(ui_window* window, ui_window* about);
// While a window is given here, a window that ui_show_window puts on the screen opens
// without taking the input focus from it: the person goes on working where he was (the
// roster record that moving through an opponent's name opens). Null ends it.
void ui_keep_focus_in(ui_window* window);
// The program's window the person is working in: the active one, or else the one shown
// most recently that is still on the screen; null when none is.
ui_window* ui_active_window();
// Moves the input focus into the field, as the program's own step: the field does not
// become current (no EVENT_CURRENT), which only the person moving the focus makes.
void ui_focus_field(ui_object* field);
// Takes the window off the screen; its field values stay while it lives (see ui_window).
// Null does nothing.
void ui_remove_window(ui_window* window);
bool ui_window_shown(const ui_window* window);
// The shown window with this name that was shown most recently, or null.
ui_window* ui_find_shown_window(std::string_view name);

// The window an object belongs to, and the number the resource file gives it.
ui_window* ui_parent_window(const ui_object* object);
int ui_object_value(const ui_object* object);

// Posts the exit event: sets the event's type to EVENT_EXIT and queues it; the loop ends
// once it has been handled. `event` may be null.
void ui_post_exit(ui_event* event);

// The busy cursor, a state and never a stack: turning it off twice is harmless.
void ui_set_busy_cursor(bool busy);
bool ui_busy_cursor();

// Lists: adds one line of the given text, width (in characters) and select action
// ("get_dialog"), then ui_redisplay_list (event -10) shows the lines added.
ui_object* ui_list_add_line(ui_object* list, std::string_view label, int width,
                            std::string_view action);
// As above, with the line's select action given as the function itself: the chooser's
// lines call get_dialog, which is no entry of the callback table.
ui_object* ui_list_add_line(ui_object* list, std::string_view label, int width,
                            ui_callback function);
void ui_redisplay_list(ui_object* list);

// Tables: the rows are the program's, kept in memory for as long as the table shows
// them; the table asks for the cells of the rows on the screen only. `cell` gives the
// text (the program's bytes) of a row and column, both from 0, of `rows`. Null rows or a
// null function empty the table.
using ui_cell_function = std::string_view (*)(const void* rows, int row, int column);
void ui_set_table_rows(ui_object* table, const void* rows, int row_count, ui_cell_function cell);
// The function a click on a column head calls with EVENT_SELECT and the table as its
// object (the heads take clicks only once it is given).
void ui_set_table_action(ui_object* table, ui_callback on_head_click);
// The column (from 0) whose head was clicked last, for the table's action; -1 before the
// first click. The keyboard clicks a head too: Ctrl+Up and Ctrl+Down in the table ask for
// its current cell's column in rising and in falling order.
int ui_table_clicked_column(const ui_object* table);
// The order the last click asked for: a click of the mouse turns the order round (the
// program decides which way); the keys name it.
enum class ui_table_order { turned, rising, falling };
ui_table_order ui_table_asked_order(const ui_object* table);
// Shows the rows anew after the program reordered them, with the mark of the order on
// the column given (none when it is -1).
void ui_table_rows_changed(ui_object* table, int sorted_column, bool descending);
// The function Enter or a double click on a row calls with EVENT_SELECT and the table as
// its object; ui_table_activated_row gives that row (from 0, in the order shown), -1
// before the first.
void ui_set_table_row_action(ui_object* table, ui_callback on_row);
int ui_table_activated_row(const ui_object* table);
// Marks the cells for which `marked` says so (the cells that changed from the row
// above): they show in bold on a tinted ground, and a screen reader says "changed" after
// their text. Null takes the marks away.
using ui_mark_function = bool (*)(const void* rows, int row, int column);
void ui_mark_table_cells(ui_object* table, ui_mark_function marked);

// A label that its window file marks `shareBar` is drawn as a bar filling `share` (0 to
// 100) of its trough, as the shares of a table's bar column are; `spoken` is its text as
// a screen reader reads it (and ui_get_text gives it), and its tooltip.
void ui_set_share_bar(ui_object* field, int share, std::string_view spoken);

// Ends the process with the status: standard output and error are flushed and the run's
// temporary settings folder is removed (the program keeps no file open between its
// operations, and the places of the windows are written as they change), and nothing
// else is done. The windows, the display and the program's memory are the operating system's to
// free, which it does at once, where freeing a large roster's room and every window one
// by one would keep the player waiting.
[[noreturn]] void ui_end_process(int status);

// One step of the event loop: waits for the next event, hands it to the windows and
// their callbacks, and returns the answer: EVENT_EXIT once the exit event was handled,
// EVENT_NO_WINDOW when none of the program's windows is shown, otherwise 0.
int ui_loop_step();
// Runs steps until one answers EVENT_EXIT or EVENT_NO_WINDOW, and returns that answer.
int ui_run_loop();
// Puts the toolkit back as a run begins: every window off the screen and what was left
// queued handled, the exit and the end of the loop forgotten, the busy cursor off. The
// windows the program no longer keeps a handle to go at the next step of the loop.
// reset_program_state calls it first, before each subsystem's reset.
void ui_reset_toolkit();
