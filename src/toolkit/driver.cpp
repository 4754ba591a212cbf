// Acting on the windows as a person would, for the scenario driver and pictures.
#include "toolkit/driver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "toolkit/internal.h"

#include <algorithm>

namespace {

std::optional<int> end_code;

// The text a key press carries on a screen: the character typed, or the control
// character of Return, Escape, Tab, Backspace and Ctrl with a letter.
QString key_text(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (modifiers & Qt::ControlModifier)
            return QString(QChar(key - Qt::Key_A + 1));
        QChar letter(key);
        return QString(modifiers & Qt::ShiftModifier ? letter : letter.toLower());
    }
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
    default:
        return {};
    }
}

} // namespace

// The window library's own way of offering a key to the shortcuts and mnemonics of the
// active window before the focused widget sees it, as a key from the screen is.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text,
                                               bool autorepeat, ushort count);

namespace {

void press_key(QWidget* window, QWidget* target, QKeyCombination combination) {
    if (combination == QKeyCombination(Qt::AltModifier, Qt::Key_F4)) {
        window->close();
        return;
    }
    Qt::Key key = combination.key();
    Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text = key_text(key, modifiers);
    if (qt_sendShortcutOverrideEvent(target, 0, key, modifiers, text, false, 1))
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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
    std::sort(shown.begin(), shown.end(), [](const ui_window* a, const ui_window* b) {
        return a->shown_serial < b->shown_serial;
    });
    std::vector<std::string> names;
    for (const ui_window* window : shown)
        if (std::find(names.begin(), names.end(), window->name) == names.end())
            names.push_back(window->name);
    return names;
}

int ui_shown_count(std::string_view name) {
    int count = 0;
    for (const std::unique_ptr<ui_window>& window : toolkit::windows())
        if (window->name == name && window->widget->isVisible())
            ++count;
    return count;
}

ui_object* ui_find_button(ui_window* window, std::string_view callback, std::optional<int> value) {
    if (!toolkit::alive(window))
        return nullptr;
    QString action = from_utf8(callback);
    for (QAbstractButton* button : window->widget->findChildren<QAbstractButton*>()) {
        if (button->property("callback").toString() != action)
            continue;
        if (value && button->property("value").toInt() != *value)
            continue;
        return toolkit::object_for(button, window);
    }
    return nullptr;
}

void ui_run_pending() {
    if (end_code)
        return;
    for (int round = 0; round < 3; ++round) {
        toolkit::destroy_unreachable_windows();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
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

std::optional<int> ui_loop_end_code() {
    return end_code;
}

void ui_click(ui_object* button) {
    if (auto* clickable = qobject_cast<QAbstractButton*>(button->widget))
        clickable->click();
    ui_run_pending();
}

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
        line_edit->del();
        for (QChar character : typed)
            line_edit->insert(QString(character));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field->widget);
               plain != nullptr && !plain->isReadOnly()) {
        plain->selectAll();
        plain->insertPlainText(typed);
    }
    ui_run_pending();
}

void ui_enter_field(ui_object* field) {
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

void ui_press_return(ui_object* field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(field->widget, &press);
    QApplication::sendEvent(field->widget, &release);
    ui_run_pending();
}

void ui_press_escape(ui_object* field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(field->widget, &press);
    QApplication::sendEvent(field->widget, &release);
    ui_run_pending();
}

bool ui_press_keys(ui_window* window, ui_object* field, std::string_view keys,
                   std::string& unknown) {
    std::vector<QKeyCombination> combinations;
    for (const QString& name : from_utf8(keys).split(' ', Qt::SkipEmptyParts)) {
        QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
            unknown = name.toStdString();
            return false;
        }
        combinations.push_back(sequence[0]);
    }
    QWidget* top = window->widget;
    top->raise();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    for (QKeyCombination combination : combinations) {
        if (!top->isVisible())
            break;
        QWidget* target = field != nullptr ? field->widget : top->focusWidget();
        press_key(top, target != nullptr ? target : top, combination);
        ui_run_pending();
    }
    ui_run_pending();
    return true;
}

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
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
            qobject_cast<QListWidget*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QAbstractSlider*>(child))
            ids.push_back(child->objectName().toStdString());
    }
    return ids;
}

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
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&')
                continue;
            if (text[i + 1] != '&') {
                letters.push_back(static_cast<char>(text[i + 1].toLower().toLatin1()));
                break;
            }
            ++i;
        }
    }
    return letters;
}

bool ui_choose_line(ui_object* list, std::string_view label, int n) {
    auto* list_widget = qobject_cast<QListWidget*>(list->widget);
    if (list_widget == nullptr)
        return false;
    QString wanted = from_utf8(label);
    int seen = 0;
    for (int row = 0; row < list_widget->count(); ++row) {
        QListWidgetItem* item = list_widget->item(row);
        if (item->text() != wanted || ++seen < n)
            continue;
        list_widget->setCurrentItem(item);
        emit list_widget->itemActivated(item);
        ui_run_pending();
        return true;
    }
    return false;
}

void ui_close_window(ui_window* window) {
    window->widget->close();
    ui_run_pending();
}

ui_frame ui_window_frame(const ui_window* window) {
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
    if (!widget->isVisible())
        widget->adjustSize();
    QPixmap picture(widget->size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(widget->palette().window().color());
    widget->render(&picture);
    return picture.save(QString::fromStdString(png_path), "PNG");
}

ui_window_place ui_window_geometry(const ui_window* window) {
    if (window == nullptr)
        return {};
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

std::string ui_window_title(const ui_window* window) {
    return window == nullptr ? std::string() : window->widget->windowTitle().toStdString();
}
