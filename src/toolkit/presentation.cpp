// What a loaded window does for the person at the screen beyond its fields' actions:
// the accessible names a screen reader announces, Enter and Escape, and the widths of
// fields given in characters. The window files ask for these through properties; this
// file does not bind actions or read texts (windows.cpp and text.cpp do).
//
// The properties a window file may set:
//   escape (bool, on a button)        Escape presses this button.
//   escapeCloses (bool, on a window)  Escape closes the window as its title bar does,
//                                     for windows that have no closing button.
//   columns (int, on a text field)    the field is at least this many characters of
//                                     its font wide (again after ui_use_fixed_font).
//   elide (bool, on a label)          the label never widens its window: a text longer
//                                     than its width ends in "...", and its tooltip
//                                     then holds the whole text.
// A read-only one-line field (a figure the program works out) is drawn on the window's
// ground, so it never looks like a field to type into.
// (closeCallback, on a window, names the action run when it is closed: windows.cpp.)
// A window opens wide enough for the title bar to show its title whole (placement.cpp).
// The button marked `default` is pressed by Enter, as in a dialog; the default button's
// frame follows the input focus to the button Enter presses from there (the focused
// button, or the one whose action a field with an action of its own runs on Enter).
#include "toolkit/internal.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

const char* const escape_property = "escape";
const char* const escape_closes_property = "escapeCloses";
const char* const columns_property = "columns";
const char* const elide_property = "elide";
const char* const whole_text_property = "tqWholeText";
const char* const own_tooltip_property = "tqOwnToolTip";
// The button the window file marks `default`: the one Enter presses from a field without
// an action, whichever button shows the default frame at the moment.
const char* const marked_default_property = "tqMarkedDefault";

// A label's text as a screen reader should say it: "Si&ze:" is "Size", "&&" one "&".
QString spoken_label(const QString& text) {
    QString spoken;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                spoken += text[++i];
            continue;
        }
        spoken += text[i];
    }
    spoken = spoken.trimmed();
    if (spoken.endsWith(':'))
        spoken.chop(1);
    return spoken.trimmed();
}

// Every field that a label names (its buddy) is announced by the label's text, unless
// the window file gives it a name of its own.
void name_fields_after_labels(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* field = label->buddy();
        if (field != nullptr && field->accessibleName().isEmpty())
            field->setAccessibleName(spoken_label(label->text()));
    }
}

QPushButton* marked_button(QWidget* window, bool (*marked)(const QPushButton*)) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (marked(button) && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

bool is_escape_button(const QPushButton* button) {
    return button->property(escape_property).toBool();
}

bool is_default_button(const QPushButton* button) {
    return button->property(marked_default_property).toBool();
}

// The button that Enter presses with the input focus in `focus`: the focused button
// itself; for a one-line field that runs an action of its own on Enter, the button of the
// window with that action (none when no button has it); otherwise the marked default.
QPushButton* button_enter_presses(QWidget* window, QWidget* focus) {
    if (auto* button = qobject_cast<QPushButton*>(focus))
        return button;
    if (qobject_cast<QLineEdit*>(focus) != nullptr && focus->property("callback").isValid()) {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->property("callback") == focus->property("callback") &&
                button->property("value") == focus->property("value"))
                return button;
        return nullptr;
    }
    return marked_button(window, is_default_button);
}

// Moves the default frame to the button Enter presses from the field that has the focus.
void show_default_for(QWidget* focus) {
    QWidget* window = focus->window();
    if (qobject_cast<QDialog*>(window) != nullptr)
        return;
    QPushButton* pressed = button_enter_presses(window, focus);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault() != (button == pressed))
            button->setDefault(button == pressed);
}

// A label marked `elide` shows as much of its whole text as its width allows.
void elide_label(QLabel* label) {
    const QString whole = label->property(whole_text_property).toString();
    const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
    const QString shown = label->fontMetrics().elidedText(whole, Qt::ElideRight, std::max(room, 0));
    label->setText(shown);
    label->setToolTip(shown == whole ? label->property(own_tooltip_property).toString() : whole);
}

bool is_eliding(const QObject* object) {
    return qobject_cast<const QLabel*>(object) != nullptr &&
           object->property(elide_property).toBool();
}

// Enter and Escape reach the window when the field they were typed into does not use
// them itself (a multi-line field takes Enter for a new line): this filter acts on them
// there. It watches the window's children too, to know which field a key came from.
class key_watcher : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut && qobject_cast<QTabBar*>(watched) != nullptr)
            return choose_page(static_cast<QTabBar*>(watched), event);
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            show_default_for(static_cast<QWidget*>(watched));
        if (event->type() == QEvent::Resize && is_eliding(watched))
            elide_label(static_cast<QLabel*>(watched));
        if (event->type() == QEvent::PaletteChange)
            if (auto* figure = qobject_cast<QLineEdit*>(watched); figure && figure->isReadOnly())
                toolkit::show_as_figure(figure);
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto* widget = static_cast<QWidget*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!widget->isWindow()) {
            // A key that its field ignores travels up through the field's parents (a
            // group, a frame) on its way to the window: the field it was typed into is
            // the first one that saw it, not the last.
            if (event != typed_event || typed_into == nullptr || !widget->isAncestorOf(typed_into))
                typed_into = widget;
            typed_event = event;
            return alt_letter_into_text(widget, key);
        }
        QWidget* window = widget;
        QWidget* origin = event == typed_event && typed_into != nullptr ? typed_into.data()
                                                                        : window->focusWidget();
        typed_event = nullptr;
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            return false;
        if (key->key() == Qt::Key_Escape)
            return escape(window);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return enter(window, origin);
        return false;
    }

  private:
    // A page chosen by its Alt letter is chosen to be worked in: the input focus goes to
    // its first field, as Alt and a label's letter move into the field it names.
    static bool choose_page(QTabBar* bar, QEvent* event) {
        const bool chosen = static_cast<QObject*>(bar)->event(event);
        auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
        QWidget* page = tabs != nullptr ? tabs->currentWidget() : nullptr;
        if (page == nullptr)
            return chosen;
        for (QWidget* next = bar->nextInFocusChain(); next != bar;
             next = next->nextInFocusChain()) {
            if (page->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) &&
                next->isVisibleTo(page) && next->isEnabled()) {
                next->setFocus(Qt::ShortcutFocusReason);
                break;
            }
        }
        return chosen;
    }

    // Alt with a letter that no label or button of the window has as its mnemonic
    // reaches the field as a key press with the letter as its text; a text field would
    // type it. It is a command that found nothing to do, so it types nothing. (AltGr,
    // which some keyboards need for characters, arrives as Ctrl+Alt and still types.)
    static bool alt_letter_into_text(QWidget* field, const QKeyEvent* key) {
        bool alt_alone =
            (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) ==
            Qt::AltModifier;
        if (!alt_alone || key->text().isEmpty() || !key->text().at(0).isPrint())
            return false;
        return qobject_cast<QLineEdit*>(field) != nullptr ||
               qobject_cast<QPlainTextEdit*>(field) != nullptr;
    }

    // The key event last seen on its way to a child, and that child.
    const QEvent* typed_event = nullptr;
    QPointer<QWidget> typed_into;

    static bool escape(QWidget* window) {
        if (QPushButton* button = marked_button(window, is_escape_button)) {
            button->click();
            return true;
        }
        if (window->property(escape_closes_property).toBool()) {
            window->close();
            return true;
        }
        return false;
    }

    static bool enter(QWidget* window, QWidget* focus) {
        // A dialog presses its default button itself.
        if (qobject_cast<QDialog*>(window) != nullptr)
            return false;
        // Enter on a button presses that button, as Space does.
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        // A one-line field with an action of its own has acted on Enter already; a list
        // has chosen its line.
        if (qobject_cast<QLineEdit*>(focus) != nullptr && focus->property("callback").isValid())
            return false;
        if (qobject_cast<QAbstractItemView*>(focus) != nullptr)
            return false;
        if (QPushButton* button = marked_button(window, is_default_button)) {
            button->click();
            return true;
        }
        return false;
    }
};

key_watcher* keys() {
    static key_watcher* instance = new key_watcher;
    return instance;
}

} // namespace

namespace toolkit {

void fit_to_columns(QWidget* field) {
    int columns = field->property(columns_property).toInt();
    if (columns <= 0)
        return;
    int width = field->fontMetrics().horizontalAdvance(QString(columns, QChar('M')));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) {
        // The text's margins, the frame, and room for the vertical scroll bar.
        width += 2 * static_cast<int>(plain->document()->documentMargin()) +
                 2 * plain->frameWidth() +
                 plain->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, plain);
    } else if (auto* view = qobject_cast<QAbstractScrollArea*>(field)) {
        // The read-only text view: its margins, the frame and the vertical scroll bar.
        width += 8 + 2 * view->frameWidth() +
                 view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    } else if (auto* line_edit = qobject_cast<QLineEdit*>(field)) {
        QMargins margins = line_edit->textMargins();
        width += margins.left() + margins.right() +
                 2 * line_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    }
    field->setMinimumWidth(width);
}

void fit_to_title(QWidget* window) {
    // Room for the title bar's icon and its three buttons beside the text, as desktops
    // draw them; the title is in the font of the program's texts or one near it. Only
    // the width it opens at: the person may make it narrower.
    const int title_bar_allowance = 150;
    int width =
        window->fontMetrics().horizontalAdvance(window->windowTitle()) + title_bar_allowance;
    QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    if (size.width() < width)
        window->resize(width, size.height());
}

void set_label_text(QLabel* label, const QString& text) {
    const QString before = label_text(label);
    if (!is_eliding(label)) {
        label->setText(text);
    } else {
        label->setProperty(whole_text_property, text);
        elide_label(label);
    }
    announce_label_text(label, before);
}

QString label_text(const QLabel* label) {
    return is_eliding(label) ? label->property(whole_text_property).toString() : label->text();
}

void show_as_figure(QLineEdit* field) {
    // On the ground of what holds it, as the labels beside it are: a figure the program
    // works out does not look like a field to type into, in a light scheme or a dark one.
    // Called again whenever its colours change, as a new scheme changes them.
    const QWidget* holder = field->parentWidget() != nullptr ? field->parentWidget() : field;
    const QColor ground = holder->palette().color(QPalette::Window);
    if (field->palette().color(QPalette::Base) == ground)
        return;
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, ground);
    field->setPalette(palette);
}

void prepare_presentation(QWidget* window) {
    name_fields_after_labels(window);
    window->installEventFilter(keys());
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setProperty(marked_default_property, button->isDefault());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        child->installEventFilter(keys());
        fit_to_columns(child);
        if (auto* figure = qobject_cast<QLineEdit*>(child); figure && figure->isReadOnly())
            show_as_figure(figure);
        if (auto* label = qobject_cast<QLabel*>(child); label != nullptr && is_eliding(label)) {
            // Its width is the window's to give: the text never asks for more.
            label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
            label->setMinimumWidth(0);
            label->setWordWrap(false);
            label->setProperty(own_tooltip_property, label->toolTip());
            set_label_text(label, label->text());
        }
    }
}

} // namespace toolkit
