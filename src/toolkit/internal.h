// What the toolkit's parts share: the handles behind ui_window and ui_object, the
// registry that keeps them while they are reachable, and the text conversion at the screen's
// edge. Only the toolkit includes this header.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QLabel>
#include <QList>
#include <QListWidgetItem>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;
class QUiLoader;
class QPainter;

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

struct ui_window {
    QWidget* widget = nullptr;
    std::string name;
    // The order in which windows were last shown: the latest has the highest number
    // (0 for a window never shown).
    long long shown_serial = 0;
};

// A component of a window, or one line of a list (then `line` is set and `widget` is
// the list).
struct ui_object {
    QWidget* widget = nullptr;
    QListWidgetItem* line = nullptr;
    ui_window* window = nullptr;
    ui_callback function = nullptr;
    std::string action;
};

namespace toolkit {

// Every window loaded and not yet destroyed.
std::vector<std::unique_ptr<ui_window>>& windows();
// Destroys every window that was shown and is off the screen now, unless a handle kept
// with ui_keep_window_handle points at it; its objects and list lines go with it. Called
// between events only, never while a callback runs.
void destroy_unreachable_windows();
// Whether the handle points at a window that lives: null and a destroyed window's handle
// do not, so every operation on such a handle does nothing.
bool alive(const ui_window* window);
// The handle of a widget (made on first use) and of a list line.
ui_object* object_for(QWidget* widget, ui_window* window);
ui_object* object_for_line(QListWidgetItem* line, QWidget* list, ui_window* window);

// The program's bytes as the screen's characters (Windows-1252), and back; characters the
// code page lacks become "?".
QString from_bytes(std::string_view bytes);
std::string to_bytes(const QString& text);

// The callback bound to an action name, or null (with `known` false when the name is
// not in the table at all).
ui_callback find_callback(std::string_view name, bool& known);

// Calls the object's action with the event code and returns its answer.
int dispatch(ui_object* object, int code);

// A multi-line field's text, keeping every character (no-break spaces included).
QString plain_text(QWidget* widget);

// The bytes of the resource file at `path` (resource_file.cpp): false, with the reason,
// when it is no regular file or holds no resource data.
bool read_resource_file(const std::string& path, QByteArray& bytes, std::string& reason);
// Cuts a multi-line field to its maximum length after typing.
void enforce_max_length(QWidget* widget);

// Puts a text_view (text_view.h) in the place of every read-only multi-line field of a
// window just loaded, with the field's name, properties and place in the order of Tab.
void use_text_views(QWidget* window);

// Gives every table of a window just loaded its model, heads and widths (table.cpp).
void prepare_tables(ui_window* window);
// A table's rows in the order shown, one line each, the cells separated by a tab.
QString table_text(QWidget* widget);
// The one drawing of a share bar (share_bar.cpp): `share` (0 to 100) of the trough in
// the cell, in a colour that stands out from the trough by 3:1 or more.
void paint_share_bar(QPainter& painter, const QRect& cell, int share, const QPalette& palette);
// The contrast of two colours, from 1 (the same) to 21 (black and white).
double contrast(const QColor& a, const QColor& b);
// The contrast of a bar drawn in the widget's colours against its trough.
std::optional<double> share_bar_contrast(const QWidget* widget);
// Lets the labels marked `shareBar` of a window just loaded draw their bars.
void prepare_share_bars(QWidget* window);

// The loader of every window (start.cpp).
QUiLoader& window_loader();

// Whether any of the program's windows is on the screen.
bool any_window_shown();
// Accessible names from labels, Enter and Escape, and widths in characters, for a
// window just loaded (presentation.cpp).
void prepare_presentation(QWidget* window);
// A label's text: set, and read whole, also where the label shows it elided.
void set_label_text(QLabel* label, const QString& text);
QString label_text(const QLabel* label);
// Draws a read-only one-line field on its window's ground, in the scheme of the moment.
void show_as_figure(QLineEdit* field);
// Widens a window not yet shown so that its title bar shows the title whole.
void fit_to_title(QWidget* window);
// Makes a field with the property `columns` that many characters of its font wide.
void fit_to_columns(QWidget* field);

// Where windows open (placement.cpp): watches a window just loaded so that its place is
// kept when it leaves the screen; places it before its first show (where the last copy
// of it was, or over the window it came from); keeps the places of the windows shown.
void watch_placement(QWidget* widget);
void place_before_showing(ui_window* window);
// Marks a window as placed already, so place_before_showing leaves it where it is.
void mark_placed(QWidget* widget);
void remember_shown_windows();
// Once the window manager has framed a window just shown, brings its whole frame, of a
// size known only now, onto the screen.
void keep_framed_on_screen(QWidget* widget);
// Removes the folder of ui_use_temporary_settings, if there is one.
void remove_temporary_settings();

class text_view;
// What a screen reader is given (accessible.cpp): offer_to_readers once the display is
// open; watch_for_readers for each window loaded, so that its name follows its title; the
// announcements of a label's new text (the text it had before given) and of where the
// keyboard and the selection are in a text view. Each does nothing while no reader
// listens.
void offer_to_readers();
void watch_for_readers(QWidget* window);
void announce_label_text(QLabel* label, const QString& before);
void announce_text_cursor(text_view* view);

// Whether the exit event has been handled; the loop then ends with EVENT_EXIT.
bool exit_handled();
// Forgets the code the driver saw the loop end with (driver.cpp).
void clear_loop_end();

} // namespace toolkit
