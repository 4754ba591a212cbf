// Acting on the program's windows as a person at the screen would, for the end-to-end
// driver tq-scenario and for rendering windows to pictures. Like toolkit.h it shows no
// type of the library underneath.
//
// Texts here are the screen's texts in UTF-8 (what a person types and reads), not the
// program's bytes: typing "é" puts the character é into the field, which the program
// then reads as the byte 0xE9.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

// The copy of the window that was shown most recently and is on the screen now, or null.
ui_window* ui_latest_shown_window(std::string_view name);
// The names of the windows on the screen, each once, in the order they were shown.
std::vector<std::string> ui_shown_window_names();
// How many copies of the window are on the screen.
int ui_shown_count(std::string_view name);

// The button of the window whose action is `callback` (and whose value is `value`, when
// given), or null.
ui_object* ui_find_button(ui_window* window, std::string_view callback, std::optional<int> value);

// The object's whole text as the screen shows it.
std::string ui_screen_text(const ui_object* field);

// Each of these acts, then lets the event loop handle everything pending.
void ui_click(ui_object* button);
// Selects all of the field's text and types `text` over it; the field's maximum length
// applies as it does to typing.
void ui_type_text(ui_object* field, std::string_view text);
// Moves the input focus into the field (its window becomes the active one).
void ui_enter_field(ui_object* field);
void ui_press_return(ui_object* field);
// Presses Escape with the input focus in the field (or on the button).
void ui_press_escape(ui_object* field);
// Chooses the n-th line (from 1) of the list whose text is `label`; false when none.
bool ui_choose_line(ui_object* list, std::string_view label, int n);
// Closes the window from its title bar.
void ui_close_window(ui_window* window);
// A window's place on the screen: the top left corner of its frame, and a size.
struct ui_window_place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// Where the window is on the screen with the size of its whole frame, and moving it there
// as a person drags it by its title bar.
ui_window_place ui_window_frame(const ui_window* window);
void ui_move_window(ui_window* window, int x, int y);
// Where the window is, with the size of the window inside its frame.
ui_window_place ui_window_geometry(const ui_window* window);
// Moves and sizes the window as a person does with the mouse.
void ui_set_window_geometry(ui_window* window, ui_window_place place);
// Forgets the place kept for every window, so the next ones open as the first time.
void ui_forget_window_places();
// Whether the window's whole frame lies in the room of the screen it is on (the screen
// less the desktop's panels); where it does not, `how` gives the frame and the room.
bool ui_window_fits_screen(const ui_window* window, std::string& how);
// Whether the button shows the frame of the default button, the one Enter presses.
bool ui_button_is_default(const ui_object* button);
// The field's tooltip as the screen shows it.
std::string ui_tool_tip(const ui_object* field);
// The window's title as its title bar shows it.
std::string ui_window_title(const ui_window* window);
// Sends key presses to the field (or, when it is null, to the window's focused field, the
// window itself when none has the focus) as a person types them: `keys` holds key names in Qt's
// notation separated by blanks ("Ctrl+End", "Page_Down", "Shift+Down"). A key that a shortcut of
// the window takes goes to the shortcut, as on the screen; Alt+F4 closes the window as the window
// manager would. False, with the name in `unknown`, when a key name is not known; nothing is sent
// then.
bool ui_send_keys(ui_window* window, ui_object* field, std::string_view keys, std::string& unknown);
// Clicks the head of the table's column (from 0) as a person does to sort it. False when
// the field is no table, the column does not exist, or the table is not on the screen.
bool ui_click_table_head(ui_object* table, int column);
// Clicks line `line` (from 0) of a read-only text view, scrolled into sight first, as a
// person clicks it with the mouse. False when the field is no such view or has no such
// line.
bool ui_click_text_line(ui_object* field, std::size_t line);
// What a screen reader's text interface gives of the field: the line that holds the
// offset, its line end included, with where it starts and ends; and the caret's offset.
struct ui_reader_line {
    std::string text;
    int start = -1;
    int end = -1;
};
ui_reader_line ui_reader_line_at(const ui_object* field, int offset);
int ui_reader_caret(const ui_object* field);
// Double-clicks the row (from 0, in the order shown) of the table as a person does. False
// when the field is no table or has no such row.
bool ui_double_click_table_row(ui_object* table, int row);
// What a screen reader reads for a cell of the table (its text, and "changed" after a
// marked one); empty for a cell that is not there.
std::string ui_table_cell_spoken(const ui_object* table, int row, int column);
// The contrast (1 to 21) of the bars of a share bar label, or of a table's bar column,
// against their trough in the colours the field has now; nothing for a field without
// bars.
std::optional<double> ui_share_bar_contrast(const ui_object* field);
// Gives every window the colours of a scheme, as a desktop set to one gives them: the
// window style's own, a common light desktop scheme (whose highlight is pale), or a dark
// one as dark desktops set it (a deep blue highlight on dark grey, nearly lost).
enum class ui_colour_scheme { standard, light, dark };
void ui_use_colour_scheme(ui_colour_scheme scheme);
// The text the clipboard holds.
std::string ui_clipboard_text();
// Whether one of the lines of the field's text now on the screen is `text` exactly. For a
// view that shows part of a long text, the lines in sight; for a table, its rows in
// sight; for a field on no screen, none.
bool ui_line_on_screen(ui_object* field, std::string_view text);

// What a screen reader announces for the field: its accessible name.
std::string ui_accessible_name(const ui_object* field);
// The string IDs of the window's fields that take input or show a text to read: one-
// and multi-line texts, lists, tables, combo boxes, dates, times and scroll bars.
std::vector<std::string> ui_field_ids(ui_window* window);
// The string IDs of the window's fields and buttons in the order Tab goes through them,
// from the window on until Tab comes back to it: a field out of that round is out of
// the keyboard's reach.
std::vector<std::string> ui_tab_order(ui_window* window);
// The mnemonic letters (lower case) of the window's buttons, labels of fields, group
// titles and tab titles, one for each that has one, in the order the window file gives
// them.
std::vector<char> ui_mnemonics(ui_window* window);

// Whether the field reads as text on its window rather than as a field to type into: a
// read-only field on the window's own ground.
bool ui_reads_as_text(const ui_object* field);

// Handles every pending event until the loop waits for input. Once the loop has ended
// (exit event handled, or no window left) nothing more is handled.
void ui_run_pending();
// The code the event loop ended with, or nothing while it runs.
std::optional<int> ui_loop_end_code();

// Renders the window, as it is now, to a PNG picture at the given scale. False when the
// picture cannot be written.
bool ui_render_window(ui_window* window, const std::string& png_path, double scale);
