// Acting on the windows as a person would, for the scenario driver and pictures.
#include "toolkit/driver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>

#include "toolkit/internal.h"
#include "toolkit/text_view.h"

#include <algorithm>

namespace {

// Written by ui_run_pending alone, when the exit has been handled or no window is shown, and kept
// until toolkit::clear_loop_end empties it. While it holds a value, ui_run_pending returns at once
// and ui_send_keys stops after the key it has just sent.
std::optional<int> end_code;

// The text a key press carries on a screen: the character typed, or the control
// character of Return, Escape, Tab, Backspace and Ctrl with a letter.
QString key_text(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Qt's codes for these keys are those of the capital letters, so letters can be worked out by
    // arithmetic. A letter is small unless Shift is among the modifiers, however the key was
    // named.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Ctrl is tested before Shift, so Ctrl+Shift+C carries the same character as Ctrl+C: 67 -
        // 65 + 1 = 3.
        if (modifiers & Qt::ControlModifier)
            return QString(QChar(key - Qt::Key_A + 1));
        QChar letter(key);
        return QString(modifiers & Qt::ShiftModifier ? letter : letter.toLower());
    }
    // These key codes are the characters themselves. The modifiers play no part here: Shift with 1
    // still carries "1", so a sign such as "!" is asked for by its own character.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "\r";
    case Qt::Key_Escape:
        return QString(QChar(0x1b));
    case Qt::Key_Tab:
        return "\t";
    case Qt::Key_Backspace:
        return "\b";
    // Arrows, function keys and the like carry no text; the widget tells them by the key code.
    default:
        return {};
    }
}

} // namespace

// The window library's own way of offering a key to the shortcuts and mnemonics of the
// active window before the focused widget sees it, as a key from the screen is. It is
// exported by QtGui but not part of Qt's public interface (Qt's own test library calls it
// the same way), so a Qt upgrade may change it: the build then fails here, at link time,
// and the public form is QTest::sendKeyEvent from Qt Test, linked into the driver alone.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text,
                                               bool autorepeat, ushort count);

namespace {

// The length is passed on because a string_view need not end in a null character.
QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct key_press {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
};

// "Ctrl+End", "Page_Down", "Shift+Tab", "C": modifiers, then the key's name as Qt's key
// enumeration has it (with or without the underscores), or a single character.
std::optional<key_press> key_named(const QString& name) {
    QStringList parts = name.split('+');
    // When the key is the plus sign itself, the split leaves two empty parts at the end: "Ctrl++"
    // gives "Ctrl", "" and "". One is dropped and the other becomes "+", so the rest reads it as
    // any other key.
    if (name.endsWith("++")) {
        parts.removeLast();
        parts.last() = "+";
    }
    key_press press;
    const QString key = parts.takeLast();
    // With the key taken off, what remains must be modifiers. One unknown word refuses the whole
    // name, so a misspelt modifier is not sent as a plain key.
    for (const QString& part : parts) {
        if (part == "Ctrl")
            press.modifiers |= Qt::ControlModifier;
        else if (part == "Shift")
            press.modifiers |= Qt::ShiftModifier;
        else if (part == "Alt")
            press.modifiers |= Qt::AltModifier;
        else if (part == "Meta")
            press.modifiers |= Qt::MetaModifier;
        else
            return std::nullopt;
    }
    const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
    // The name is tried as written first, because some of Qt's key names contain underscores
    // themselves. "Page_Down" fails that way and is found as "PageDown".
    for (const QString& candidate : {key, QString(key).remove('_')}) {
        bool known = false;
        int value = keys.keyToValue(("Key_" + candidate).toLatin1().constData(), &known);
        if (known && !candidate.isEmpty()) {
            press.key = value;
            return press;
        }
    }
    if (key.size() == 1) {
        // Reached by small letters and signs, which the enumeration does not list under those
        // names. "c" becomes the key C without Shift, which key_text turns back into "c"; a
        // capital needs "Shift+C".
        press.key = key[0].toUpper().unicode();
        return press;
    }
    return std::nullopt;
}

void send_key(QWidget* target, const key_press& press) {
    const QString text = key_text(static_cast<Qt::Key>(press.key), press.modifiers);
    // True means that a shortcut or mnemonic has taken the key. The widget then gets neither press
    // nor release, or one key would act twice.
    if (qt_sendShortcutOverrideEvent(target, 0, press.key, press.modifiers, text, false, 1))
        return;
    QKeyEvent down(QEvent::KeyPress, press.key, press.modifiers, text);
    QKeyEvent up(QEvent::KeyRelease, press.key, press.modifiers, text);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

// Gives one string for each row in the viewport, its cells joined by tabs. The columns are not
// limited to those in sight: cells scrolled out sideways are included.
std::vector<QString> lines_of_table_in_sight(QTableView* view) {
    std::vector<QString> lines;
    QAbstractItemModel* model = view->model();
    const int first = view->rowAt(0);
    // rowAt gives -1 where there is no row, so a negative answer at the very top means that the
    // table shows none.
    if (first < 0)
        return lines;
    int last = view->rowAt(view->viewport()->height() - 1);
    // The rows end above the bottom of the viewport. With 3 rows and room for 10, rowAt gives -1
    // there and the last row is 2.
    if (last < 0)
        last = model->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        lines.push_back(cells.join('\t'));
    }
    return lines;
}

std::vector<QString> lines_of_editor_in_sight(QPlainTextEdit* edit) {
    std::vector<QString> lines;
    // The cursor nearest to the viewport's top corner gives the first block. A block is a whole
    // line of the text, so one that is wrapped or partly scrolled out is given in full.
    QTextBlock block = edit->cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock last =
        edit->cursorForPosition(QPoint(0, edit->viewport()->height() - 1)).block();
    for (; block.isValid(); block = block.next()) {
        lines.push_back(block.text());
        // Tested after the line is added, so the last block in sight is part of the result.
        if (block == last)
            break;
    }
    return lines;
}

// Text views, tables and plain text editors are cut down to what their viewport shows. Any other
// field gives its whole ui_screen_text, split at line ends, so an empty text gives one empty line.
std::vector<QString> lines_in_sight(const ui_object* field) {
    QWidget* widget = field->widget;
    if (auto* view = dynamic_cast<toolkit::text_view*>(widget)) {
        std::vector<QString> lines;
        for (const std::string& line : view->lines_on_screen())
            lines.push_back(toolkit::from_bytes(line));
        return lines;
    }
    if (auto* table = qobject_cast<QTableView*>(widget))
        return lines_of_table_in_sight(table);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        return lines_of_editor_in_sight(edit);
    std::vector<QString> lines;
    for (const QString& line : QString::fromStdString(ui_screen_text(field)).split('\n'))
        lines.push_back(line);
    return lines;
}

} // namespace

ui_window* ui_latest_shown_window(std::string_view name) {
    return ui_find_shown_window(name);
}

std::vector<std::string> ui_shown_window_names() {
    std::vector<const ui_window*> shown;
    for (const std::unique_ptr<ui_window>& window : toolkit::windows())
        if (window->widget->isVisible())
            shown.push_back(window.get());
    // The order is that of shown_serial, not that of the window list. The names are gathered
    // afterwards, so a name shared by several windows stands where its lowest serial puts it: a
    // (2), b (5), a (7) gives a, b.
    std::sort(shown.begin(), shown.end(), [](const ui_window* a, const ui_window* b) {
        return a->shown_serial < b->shown_serial;
    });
    std::vector<std::string> names;
    for (const ui_window* window : shown)
        if (std::find(names.begin(), names.end(), window->name) == names.end())
            names.push_back(window->name);
    return names;
}

// Counts the visible windows one by one, including those that share a name, which
// ui_shown_window_names folds into one entry.
int ui_shown_count(std::string_view name) {
    int count = 0;
    for (const std::unique_ptr<ui_window>& window : toolkit::windows())
        if (window->name == name && window->widget->isVisible())
            ++count;
    return count;
}

// Finds a button by the "callback" property set on it, not by its text, and gives the first match
// among the window's descendants. Without a value, the first button with that callback will do;
// null means no match or a window that is no longer alive.
ui_object* ui_find_button(ui_window* window, std::string_view callback, std::optional<int> value) {
    if (!toolkit::alive(window))
        return nullptr;
    QString action = from_utf8(callback);
    for (QAbstractButton* button : window->widget->findChildren<QAbstractButton*>()) {
        if (button->property("callback").toString() != action)
            continue;
        // A button without the "value" property reads as 0 here, so asking for 0 matches it too.
        if (value && button->property("value").toInt() != *value)
            continue;
        return toolkit::object_for(button, window);
    }
    return nullptr;
}

// Lets the program react to what was just done; the functions here that act on a window end with
// it. It does not wait for events to come, and its rounds are limited, so a window that keeps
// posting events cannot hold it forever.
void ui_run_pending() {
    if (end_code)
        return;
    // Handling one event may post others or close a window, so the work is repeated: what one
    // round leaves behind, the next can pick up. The end is tested in every round, and the first
    // reason found is kept.
    for (int round = 0; round < 3; ++round) {
        toolkit::destroy_unreachable_windows();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Tested before the windows are counted: an exit that also took the last window away is
        // reported as EVENT_EXIT, not as EVENT_NO_WINDOW.
        if (toolkit::exit_handled()) {
            end_code = EVENT_EXIT;
            return;
        }
        if (!toolkit::any_window_shown()) {
            end_code = EVENT_NO_WINDOW;
            return;
        }
    }
}

// Empty as long as neither end has been met. Asking does not clear the code.
std::optional<int> ui_loop_end_code() {
    return end_code;
}

void toolkit::clear_loop_end() {
    end_code.reset();
}

// click() does nothing on a button that is switched off, as a real click would. An object that is
// not a button is passed over, but the pending events are still run.
void ui_click(ui_object* button) {
    if (auto* clickable = qobject_cast<QAbstractButton*>(button->widget))
        clickable->click();
    ui_run_pending();
}

// Replaces what the field holds; it does not add to it. Line edits and plain text editors are the
// kinds of field that take the text, and the object must not be null.
void ui_type_text(ui_object* field, std::string_view text) {
    QString typed = from_utf8(text);
    // Typing into a field that is read-only or switched off changes nothing.
    if (!field->widget->isEnabled()) {
        ui_run_pending();
        return;
    }
    if (auto* line_edit = qobject_cast<QLineEdit*>(field->widget);
        line_edit != nullptr && !line_edit->isReadOnly()) {
        // One character at a time, as a person types: the field's maximum length and the
        // characters it refuses apply to each keystroke.
        line_edit->selectAll();
        // Removes the selection made just before, so the new text starts from an empty field. With
        // a maximum length of 3, "12345" then leaves "123"; old text left in place would use up
        // that room.
        line_edit->del();
        for (QChar character : typed)
            line_edit->insert(QString(character));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field->widget);
               plain != nullptr && !plain->isReadOnly()) {
        // With everything selected, the inserted text takes the place of the old in one step.
        plain->selectAll();
        plain->insertPlainText(typed);
    }
    ui_run_pending();
}

void ui_enter_field(ui_object* field) {
    // The window is made active before the field gets the focus: in a window that is not active,
    // setFocus merely notes the field, and the focus event that the program may be waiting for
    // does not come yet.
    QWidget* window = field->widget->window();
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // Entering a field that has the focus already moves the focus into it anew, as a
    // person does by leaving it and coming back.
    if (field->widget->hasFocus())
        field->widget->clearFocus();
    field->widget->setFocus(Qt::OtherFocusReason);
    ui_run_pending();
}

// Sends Return straight to the field, without offering it to shortcuts first as send_key does. If
// the field ignores the press, Qt passes it on to its parents.
void ui_press_return(ui_object* field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(field->widget, &press);
    QApplication::sendEvent(field->widget, &release);
    ui_run_pending();
}

// Goes straight to the field, as in ui_press_return. A field that ignores Escape lets it rise to
// its parents, which is how a dialog comes to close on it.
void ui_press_escape(ui_object* field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(field->widget, &press);
    QApplication::sendEvent(field->widget, &release);
    ui_run_pending();
}

// The name set on the widget, which can differ from what a screen reader hears: accessible_label
// speaks a label's shown text and falls back on this name when it shows none.
std::string ui_accessible_name(const ui_object* field) {
    if (field == nullptr || field->widget == nullptr)
        return {};
    return field->widget->accessibleName().toStdString();
}

std::vector<std::string> ui_field_ids(ui_window* window) {
    std::vector<std::string> ids;
    if (!toolkit::alive(window))
        return ids;
    for (QWidget* child : window->widget->findChildren<QWidget*>()) {
        // The parts that a field is made of (a combo box's line, a date's editor) have no
        // string ID and are announced with the field.
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
            continue;
        // The choice is by type and name alone, so fields that are hidden, read-only or switched
        // off are listed too. Buttons and labels are not.
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
            dynamic_cast<toolkit::text_view*>(child) || qobject_cast<QTableView*>(child) ||
            qobject_cast<QListWidget*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractSlider*>(child))
            ids.push_back(child->objectName().toStdString());
    }
    return ids;
}

namespace {

// The mnemonic letter of a text ("&Print" gives 'p', "&&" is a plain "&"), or none.
std::vector<char> mnemonic_of(const QString& text) {
    // Stops one short of the end, so that a closing "&" with nothing after it is passed over.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return {static_cast<char>(text[i + 1].toLower().toLatin1())};
        // Steps over the second "&" of a pair. In "Save && &Quit" the search goes on after the
        // pair and finds 'q'; without this step the second "&" would be taken with the blank after
        // it.
        ++i;
    }
    return {};
}

} // namespace

// A letter used twice is listed twice, so a caller can find clashes. Hidden widgets count as well,
// and a label counts when it has a buddy, since without one its "&" is plain text.
std::vector<char> ui_mnemonics(ui_window* window) {
    std::vector<char> letters;
    if (!toolkit::alive(window))
        return letters;
    for (QWidget* child : window->widget->findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(child))
            text = label->buddy() != nullptr ? label->text() : QString();
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            text = group->title();
        if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            // Each tab's title has a letter of its own, as a button does.
            for (int tab = 0; tab < tabs->count(); ++tab) {
                const std::vector<char> letter = mnemonic_of(tabs->tabText(tab));
                letters.insert(letters.end(), letter.begin(), letter.end());
            }
            continue;
        }
        const std::vector<char> letter = mnemonic_of(text);
        letters.insert(letters.end(), letter.begin(), letter.end());
    }
    return letters;
}

// Picks the n-th line with exactly this text, counting from 1; an n below 1 picks the first. False
// means that the object is not a list or has fewer such lines.
bool ui_choose_line(ui_object* list, std::string_view label, int n) {
    auto* list_widget = qobject_cast<QListWidget*>(list->widget);
    if (list_widget == nullptr)
        return false;
    QString wanted = from_utf8(label);
    int seen = 0;
    for (int row = 0; row < list_widget->count(); ++row) {
        QListWidgetItem* item = list_widget->item(row);
        // The count goes up only on a line whose text matches, because the second test is skipped
        // otherwise. For n = 2 in the lines A, B, A it stands at 1, 1 and 2, and the third line is
        // taken.
        if (item->text() != wanted || ++seen < n)
            continue;
        // Made current before the signal goes out, so a handler that asks the list for its current
        // line gets this one.
        list_widget->setCurrentItem(item);
        emit list_widget->itemActivated(item);
        ui_run_pending();
        return true;
    }
    return false;
}

// Asks the window to close, as its close button does. The window may refuse and then stays shown.
void ui_close_window(ui_window* window) {
    window->widget->close();
    ui_run_pending();
}

// Both position and size include the window's frame, unlike ui_window_geometry, which gives the
// size without it.
ui_window_place ui_window_frame(const ui_window* window) {
    QRect frame = window->widget->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void ui_move_window(ui_window* window, int x, int y) {
    window->widget->move(x, y);
    ui_run_pending();
}

bool ui_render_window(ui_window* window, const std::string& png_path, double scale) {
    if (!toolkit::alive(window))
        return false;
    QWidget* widget = window->widget;
    // A window that is not shown may not have its size yet, so it is fitted to its contents before
    // it is drawn.
    if (!widget->isVisible())
        widget->adjustSize();
    // The picture has more pixels, not a larger layout. A window of 400 by 300 at scale 2 gives
    // 800 by 600 pixels, and the pixel ratio set next makes the window draw across all of them.
    QPixmap picture(widget->size() * scale);
    picture.setDevicePixelRatio(scale);
    // A new pixmap's contents are undefined, so it is given the window's ground colour before
    // anything is drawn on it.
    picture.fill(widget->palette().window().color());
    widget->render(&picture);
    return picture.save(QString::fromStdString(png_path), "PNG");
}

ui_window_place ui_window_geometry(const ui_window* window) {
    if (window == nullptr)
        return {};
    // The corner is the frame's but the size is the inner one, because move() places the frame and
    // resize() sets the inside. The result can therefore go back through ui_set_window_geometry
    // without the window growing by its frame.
    QPoint corner = window->widget->frameGeometry().topLeft();
    QSize size = window->widget->size();
    return {corner.x(), corner.y(), size.width(), size.height()};
}

void ui_set_window_geometry(ui_window* window, ui_window_place place) {
    if (window == nullptr)
        return;
    window->widget->move(place.x, place.y);
    window->widget->resize(place.width, place.height);
    ui_run_pending();
}

// `how` is filled in only when the frame does not fit. For a window that is no longer alive the
// answer is false and `how` stays as it was.
bool ui_window_fits_screen(const ui_window* window, std::string& how) {
    if (!toolkit::alive(window))
        return false;
    const QRect frame = window->widget->frameGeometry();
    const QScreen* screen = window->widget->screen();
    // Without a screen the room is an empty rectangle, which contains no frame, so the answer is
    // false.
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
    if (room.contains(frame))
        return true;
    auto text = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
               std::to_string(r.x()) + "," + std::to_string(r.y());
    };
    how = "the frame " + text(frame) + " is not inside the screen's room " + text(room);
    return false;
}

bool ui_button_is_default(const ui_object* button) {
    auto* push = button == nullptr ? nullptr : qobject_cast<QPushButton*>(button->widget);
    return push != nullptr && push->isDefault();
}

std::string ui_tool_tip(const ui_object* field) {
    return field == nullptr || field->widget == nullptr ? std::string()
                                                        : field->widget->toolTip().toStdString();
}

std::string ui_window_title(const ui_window* window) {
    return window == nullptr ? std::string() : window->widget->windowTitle().toStdString();
}

bool ui_send_keys(ui_window* window, ui_object* field, std::string_view keys,
                  std::string& unknown) {
    // All the names are read before the first key is sent, so an unknown one leaves the window
    // untouched. True means that the names were understood, not that every key was sent.
    std::vector<key_press> presses;
    for (const QString& name : from_utf8(keys).split(' ', Qt::SkipEmptyParts)) {
        std::optional<key_press> press = key_named(name);
        if (!press) {
            unknown = name.toStdString();
            return false;
        }
        presses.push_back(*press);
    }
    QWidget* top = window->widget;
    // Keys sent to the window go where its input focus is, as keys from the screen do.
    QWidget* target = field != nullptr ? field->widget : top;
    if (field == nullptr && top->focusWidget() != nullptr)
        target = top->focusWidget();
    top->raise();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    // Keys typed into a field go where the input focus is: into that field.
    if (field != nullptr && !target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
    for (const key_press& press : presses) {
        // Closing a window with Alt+F4 is commonly the desktop's work, and events sent inside the
        // program do not pass through it, so the window is closed directly. Further modifiers make
        // it an ordinary key.
        if (press.key == Qt::Key_F4 && press.modifiers == Qt::AltModifier) {
            top->close();
        } else {
            // After Tab, or a letter that chose a page or a field, the keys go on to the
            // field that took the input focus.
            QWidget* focus = QApplication::focusWidget();
            // The focus may be nowhere or in another window. Keys meant for the window then go to
            // the widget it remembers as focused, or to `target` when there is none; keys meant
            // for a field go to that field.
            if (focus == nullptr || focus->window() != top)
                focus = field == nullptr ? top->focusWidget() : nullptr;
            send_key(focus != nullptr ? focus : target, press);
        }
        // Run after each key rather than once at the end, so that the focus a key has moved is in
        // place before the next key looks for it.
        ui_run_pending();
        if (end_code)
            break;
    }
    return true;
}

bool ui_click_table_head(ui_object* table, int column) {
    auto* view = qobject_cast<QTableView*>(table->widget);
    if (view == nullptr || !view->isVisible() || column < 0 ||
        column >= view->model()->columnCount())
        return false;
    QHeaderView* heads = view->horizontalHeader();
    // A column whose left edge is out of sight is scrolled to first, since the click is sent to a
    // point inside the viewport.
    if (heads->sectionViewportPosition(column) < 0 ||
        heads->sectionViewportPosition(column) >= heads->viewport()->width())
        view->horizontalScrollBar()->setValue(heads->sectionPosition(column));
    // Asked for again after the scrolling, which changes it. The point is the middle of the
    // heading: one that starts at 120 and is 80 wide is clicked at 160.
    const QPointF at(heads->sectionViewportPosition(column) + heads->sectionSize(column) / 2.0,
                     heads->height() / 2.0);
    const QPointF global = heads->viewport()->mapToGlobal(at);
    // Press and release fall on the same point, so the heading takes them as a click and not as a
    // drag. The release names no held button, because by then the left one is up.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(heads->viewport(), &press);
    QApplication::sendEvent(heads->viewport(), &release);
    ui_run_pending();
    return true;
}

bool ui_click_text_line(ui_object* field, std::size_t line) {
    auto* view = field == nullptr ? nullptr : dynamic_cast<toolkit::text_view*>(field->widget);
    if (view == nullptr || line >= view->line_count())
        return false;
    // Scrolled to before its place is asked for, because the rectangle is measured in the
    // viewport. The click then falls on the line's first character.
    view->scroll_to_line(line);
    const QPointF at = QRectF(view->character_rect(line, 0)).center();
    const QPointF global = view->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QApplication::sendEvent(view->viewport(), &release);
    ui_run_pending();
    return true;
}

bool ui_double_click_table_row(ui_object* table, int row) {
    auto* view = table == nullptr ? nullptr : qobject_cast<QTableView*>(table->widget);
    if (view == nullptr || row < 0 || row >= view->model()->rowCount())
        return false;
    const QModelIndex index = view->model()->index(row, 0);
    // The row has to be in sight before its rectangle is taken: visualRect answers in the
    // viewport's coordinates, which scrolling shifts.
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    const QPointF at = cell.center();
    const QPointF global = view->viewport()->mapToGlobal(at);
    // The order in which a window system reports a double click: the second press comes as a
    // double-click event, and each of the two clicks has its release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &click);
    }
    ui_run_pending();
    return true;
}

namespace {

// Reaches a field the way a screen reader does, through the interface Qt makes and keeps for it,
// so the caller must not delete the result. Null for a field without a text interface.
QAccessibleTextInterface* reader_text_of(const ui_object* field) {
    if (field == nullptr || field->widget == nullptr)
        return nullptr;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(field->widget);
    return reader != nullptr ? reader->textInterface() : nullptr;
}

} // namespace

// For labels and text views the line comes with its line end when another line follows: in
// "ab\ncd", offset 1 gives "ab\n" from 0 to 3. A field without a text interface gives the default
// result.
ui_reader_line ui_reader_line_at(const ui_object* field, int offset) {
    ui_reader_line found;
    if (QAccessibleTextInterface* text = reader_text_of(field))
        found.text = text->textAtOffset(offset, QAccessible::LineBoundary, &found.start, &found.end)
                         .toStdString();
    return found;
}

// For a text view this is the start of the line the keyboard is on, and for a label 0. -1 means
// that the field has no text interface.
int ui_reader_caret(const ui_object* field) {
    QAccessibleTextInterface* text = reader_text_of(field);
    return text != nullptr ? text->cursorPosition() : -1;
}

// Reads what the model offers to screen readers, which may differ from the displayed text that
// lines_of_table_in_sight takes. An invalid cell gives an empty string.
std::string ui_table_cell_spoken(const ui_object* table, int row, int column) {
    auto* view = table == nullptr ? nullptr : qobject_cast<QTableView*>(table->widget);
    if (view == nullptr)
        return {};
    const QModelIndex index = view->model()->index(row, column);
    return index.isValid() ? index.data(Qt::AccessibleTextRole).toString().toStdString()
                           : std::string();
}

std::optional<double> ui_share_bar_contrast(const ui_object* field) {
    if (field == nullptr || field->widget == nullptr)
        return std::nullopt;
    // A missing "barColumn" reads as 0, so column 0 stands for a table without bars. Other fields
    // are marked by "shareBar", and a field with neither mark has no contrast to give.
    const bool table_bars = qobject_cast<QTableView*>(field->widget) != nullptr &&
                            field->widget->property("barColumn").toInt() > 0;
    if (!table_bars && !field->widget->property("shareBar").toBool())
        return std::nullopt;
    return toolkit::share_bar_contrast(field->widget);
}

namespace {

// A scheme's colours: window, text on it, fields, text in them, highlight, and the mid
// tone of frames.
struct scheme_colours {
    // The order matters: ui_use_colour_scheme fills these by position, so a colour moved here must
    // be moved in every scheme.
    QColor window, window_text, base, text, highlight, mid;
};

QPalette palette_of(const scheme_colours& colours) {
    // Starts from the style's own palette, so roles not set below keep a usable colour. setColor
    // without a group sets the active, inactive and disabled colours alike.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, colours.window);
    palette.setColor(QPalette::WindowText, colours.window_text);
    palette.setColor(QPalette::Button, colours.window);
    palette.setColor(QPalette::ButtonText, colours.window_text);
    palette.setColor(QPalette::Base, colours.base);
    palette.setColor(QPalette::AlternateBase, colours.window);
    palette.setColor(QPalette::Text, colours.text);
    palette.setColor(QPalette::ToolTipBase, colours.window);
    palette.setColor(QPalette::ToolTipText, colours.window_text);
    palette.setColor(QPalette::Highlight, colours.highlight);
    palette.setColor(QPalette::HighlightedText, colours.base);
    palette.setColor(QPalette::Mid, colours.mid);
    return palette;
}

} // namespace

void ui_use_colour_scheme(ui_colour_scheme scheme) {
    switch (scheme) {
    case ui_colour_scheme::standard:
        QApplication::setPalette(QApplication::style()->standardPalette());
        break;
    case ui_colour_scheme::light:
        QApplication::setPalette(palette_of({{239, 240, 241},
                                             {35, 38, 41},
                                             {252, 252, 252},
                                             {35, 38, 41},
                                             {61, 174, 233},
                                             {188, 190, 191}}));
        break;
    case ui_colour_scheme::dark:
        // A deep blue highlight on dark grey, as dark desktops often set it: the hardest
        // ground for a bar drawn in the highlight.
        QApplication::setPalette(palette_of({{0x35, 0x35, 0x35},
                                             {0xee, 0xee, 0xec},
                                             {0x2d, 0x2d, 0x2d},
                                             {0xee, 0xee, 0xec},
                                             {0x15, 0x53, 0x9e},
                                             {0x24, 0x24, 0x24}}));
        break;
    }
    // The windows take the colours as they handle the change.
    ui_run_pending();
}

std::string ui_clipboard_text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

bool ui_line_on_screen(ui_object* field, std::string_view text) {
    if (field == nullptr || field->widget == nullptr || !field->widget->isVisible())
        return false;
    // The whole line must be equal; a part of it is not enough. A table row is compared with tabs
    // between its cells, so cells A and 12 are asked for as "A\t12".
    const QString wanted = from_utf8(text);
    for (const QString& line : lines_in_sight(field))
        if (line == wanted)
            return true;
    return false;
}

// Both signs are needed: the field cannot be edited, and its ground has the window's colour so
// that it does not look like a box to type in.
bool ui_reads_as_text(const ui_object* field) {
    auto* edit = field == nullptr ? nullptr : qobject_cast<QLineEdit*>(field->widget);
    return edit != nullptr && edit->isReadOnly() &&
           edit->palette().color(QPalette::Base) ==
               edit->window()->palette().color(QPalette::Window);
}

std::vector<std::string> ui_tab_order(ui_window* window) {
    std::vector<std::string> order;
    if (!toolkit::alive(window))
        return order;
    QWidget* top = window->widget;
    // A round that never comes back to the window is cut after as many steps as it has
    // widgets.
    const qsizetype steps = top->findChildren<QWidget*>().size() + 1;
    QWidget* next = top->nextInFocusChain();
    // The chain runs in a ring through all the window's widgets, so those that Tab does not stop
    // at are filtered out here. Neither visibility nor being switched on is tested, so hidden and
    // disabled fields keep their place in the order.
    for (qsizetype step = 0; next != top && step < steps; ++step, next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && !next->objectName().isEmpty() &&
            !next->objectName().startsWith(QStringLiteral("qt_")))
            order.push_back(next->objectName().toStdString());
    return order;
}
