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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "toolkit/internal.h"
#include "toolkit/text_view.h"

#include <algorithm>

namespace {

std::optional<int> end_code;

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
    if (window == nullptr)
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

std::string ui_accessible_name(const ui_object* field) {
    if (field == nullptr || field->widget == nullptr)
        return {};
    return field->widget->accessibleName().toStdString();
}

std::vector<std::string> ui_field_ids(ui_window* window) {
    std::vector<std::string> ids;
    if (window == nullptr)
        return ids;
    for (QWidget* child : window->widget->findChildren<QWidget*>()) {
        // The parts that a field is made of (a combo box's line, a date's editor) have no
        // string ID and are announced with the field.
        if (child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
            continue;
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child) ||
            dynamic_cast<toolkit::text_view*>(child) || qobject_cast<QListWidget*>(child) ||
            qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
            qobject_cast<QAbstractSlider*>(child))
            ids.push_back(child->objectName().toStdString());
    }
    return ids;
}

std::vector<char> ui_mnemonics(ui_window* window) {
    std::vector<char> letters;
    if (window == nullptr)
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

bool ui_render_window(ui_window* window, const std::string& png_path, double scale) {
    if (window == nullptr)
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
