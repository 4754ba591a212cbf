// Field texts: reading and setting them as the program's bytes, maximum lengths, and the
// lines of lists.
#include "toolkit/internal.h"
#include "toolkit/text_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextDocument>
#include <QTimeEdit>

#include <algorithm>
#include <climits>

namespace {

const char* const max_length_property = "maxLength";

// A carriage return that ends no line (no line feed after it) is a character of the
// text: a multi-line field would take it for a line end and give it back as a line feed,
// so it is shown as the symbol for a carriage return and read back as the byte again.
// A file that holds one is then saved unchanged.
constexpr QChar carriage_return('\r');
constexpr QChar carriage_return_symbol(0x240D);

QString screen_text_of(const ui_object* field) {
    if (field == nullptr)
        return {};
    if (field->line != nullptr)
        return field->line->text();
    QWidget* widget = field->widget;
    if (auto* line_edit = qobject_cast<QLineEdit*>(widget))
        return line_edit->text();
    if (qobject_cast<QPlainTextEdit*>(widget))
        return toolkit::plain_text(widget);
    if (auto* view = dynamic_cast<toolkit::text_view*>(widget))
        return toolkit::from_bytes(view->whole_text());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return toolkit::label_text(label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* date_time = qobject_cast<QDateTimeEdit*>(widget))
        return date_time->text();
    if (qobject_cast<QTableView*>(widget))
        return toolkit::table_text(widget);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QStringList labels;
        for (int row = 0; row < list->count(); ++row)
            labels << list->item(row)->text();
        return labels.join('\n');
    }
    if (widget != nullptr && widget->isWindow())
        return widget->windowTitle();
    return {};
}

void set_screen_text(ui_object* field, const QString& text) {
    if (field->line != nullptr) {
        field->line->setText(text);
        return;
    }
    QWidget* widget = field->widget;
    // Filling a field never fires its own actions.
    QSignalBlocker quiet(widget);
    if (auto* line_edit = qobject_cast<QLineEdit*>(widget)) {
        line_edit->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        int max = ui_max_length(field);
        // A document filled before it is attached skips the editor's work on every
        // line, which counts for a listing of many thousand rows.
        auto* document = new QTextDocument(plain);
        document->setDocumentLayout(new QPlainTextDocumentLayout(document));
        document->setDefaultFont(plain->font());
        QString shown = max > 0 && text.size() > max ? text.left(max) : text;
        shown.replace(carriage_return, carriage_return_symbol);
        document->setPlainText(shown);
        plain->setDocument(document);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        toolkit::set_label_text(label, text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setCurrentText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (widget->isWindow()) {
        widget->setWindowTitle(text);
    }
}

} // namespace

namespace toolkit {

QString plain_text(QWidget* widget) {
    auto* plain = qobject_cast<QPlainTextEdit*>(widget);
    if (plain == nullptr)
        return {};
    // toPlainText would turn no-break spaces into blanks; the raw text keeps them and
    // marks paragraph ends with U+2029.
    QString text = plain->document()->toRawText();
    text.replace(QChar(0x2029), QChar('\n'));
    text.replace(carriage_return_symbol, carriage_return);
    return text;
}

void enforce_max_length(QWidget* widget) {
    auto* plain = qobject_cast<QPlainTextEdit*>(widget);
    if (plain == nullptr)
        return;
    int max = plain->property(max_length_property).toInt();
    if (max <= 0)
        return;
    QString text = plain_text(widget);
    if (text.size() <= max)
        return;
    QSignalBlocker quiet(plain);
    plain->setPlainText(text.left(max));
    plain->moveCursor(QTextCursor::End);
}

} // namespace toolkit

namespace {

toolkit::text_view* text_view_of(const ui_object* field) {
    if (field == nullptr || field->line != nullptr)
        return nullptr;
    return dynamic_cast<toolkit::text_view*>(field->widget);
}

// A read-only multi-line field holds its bytes as they are: set and read without a
// conversion, cut to the field's maximum length as the editor cuts its text.
void set_view_bytes(ui_object* field, toolkit::text_view* view, std::string bytes) {
    int max = ui_max_length(field);
    if (max > 0 && bytes.size() > static_cast<std::size_t>(max))
        bytes.resize(static_cast<std::size_t>(max));
    view->set_bytes(std::move(bytes));
}

} // namespace

std::string ui_get_text(const ui_object* field) {
    if (toolkit::text_view* view = text_view_of(field))
        return view->whole_text();
    return toolkit::to_bytes(screen_text_of(field));
}

std::string ui_screen_text(const ui_object* field) {
    return screen_text_of(field).toStdString();
}

void ui_set_text(ui_object* field, std::string_view text) {
    if (toolkit::text_view* view = text_view_of(field))
        set_view_bytes(field, view, std::string(text));
    else if (field != nullptr)
        set_screen_text(field, toolkit::from_bytes(text));
}

namespace {

void set_max_length(ui_object* field, int max_length) {
    if (auto* line_edit = qobject_cast<QLineEdit*>(field->widget))
        line_edit->setMaxLength(max_length);
    else
        field->widget->setProperty(max_length_property, max_length);
}

} // namespace

void ui_set_whole_text(ui_object* field, std::string_view text, int max_length) {
    if (field == nullptr || field->widget == nullptr)
        return;
    set_max_length(field, max_length);
    ui_set_text(field, text);
}

void ui_set_whole_text(ui_object* field, std::string&& text, int max_length) {
    if (field == nullptr || field->widget == nullptr)
        return;
    set_max_length(field, max_length);
    if (toolkit::text_view* view = text_view_of(field))
        set_view_bytes(field, view, std::move(text));
    else
        ui_set_text(field, text);
}

void ui_set_text_lines(ui_object* field, const void* lines, std::size_t line_count,
                       std::size_t widest, std::uint64_t length, ui_line_function line) {
    if (field == nullptr || field->widget == nullptr)
        return;
    set_max_length(field, static_cast<int>(std::min<std::uint64_t>(length, INT_MAX)));
    if (toolkit::text_view* view = text_view_of(field)) {
        view->set_lines({lines, line_count, widest, length, line});
        return;
    }
    std::string text;
    std::string room;
    for (std::size_t index = 0; index < line_count; ++index) {
        if (index > 0)
            text += '\n';
        text += line(lines, index, room);
    }
    ui_set_text(field, text);
}

int ui_max_length(const ui_object* field) {
    if (field == nullptr || field->widget == nullptr || field->line != nullptr)
        return 0;
    if (auto* line_edit = qobject_cast<QLineEdit*>(field->widget))
        return line_edit->maxLength();
    return field->widget->property(max_length_property).toInt();
}

ui_object* ui_list_add_line(ui_object* list, std::string_view label, int width,
                            std::string_view action) {
    if (list == nullptr)
        return nullptr;
    auto* list_widget = qobject_cast<QListWidget*>(list->widget);
    if (list_widget == nullptr)
        return nullptr;
    // Every line is as high as the others: the list never measures the lines it does not
    // show, so a chooser of a hundred thousand files opens at the cost of a screen of them.
    list_widget->setUniformItemSizes(true);
    // The line is complete before it goes into the list: a change to a line in the list
    // makes the list look for it among all the others.
    auto* line = new QListWidgetItem(toolkit::from_bytes(label));
    line->setData(Qt::UserRole, width);
    list_widget->addItem(line);
    ui_object* object = toolkit::object_for_line(line, list_widget, list->window);
    object->action = std::string(action);
    bool known = false;
    object->function = toolkit::find_callback(action, known);
    return object;
}

ui_object* ui_list_add_line(ui_object* list, std::string_view label, int width,
                            ui_callback function) {
    ui_object* line = ui_list_add_line(list, label, width, std::string_view());
    if (line != nullptr)
        line->function = function;
    return line;
}

void ui_redisplay_list(ui_object* list) {
    if (list == nullptr || list->widget == nullptr)
        return;
    if (auto* list_widget = qobject_cast<QListWidget*>(list->widget)) {
        if (list_widget->currentRow() < 0 && list_widget->count() > 0)
            list_widget->setCurrentRow(0);
        list_widget->update();
    }
}
