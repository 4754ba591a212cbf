// What a screen reader is given of the windows beyond what the window library gives every
// widget: the text of every label and of every read-only text view through the text
// interface, read by lines and offsets; a label marked `live` (a status line) heard each
// time its text changes; each window's role (a message as an alert, a question as a
// dialog) with its modal state, and its name, which is always its title of the moment.
//
// The property a window file may set on a window:
//   role (string)   "alert" for a message, "dialog" for a question window; a window
//                   without it is an ordinary window (a QDialog is a dialog).
// and on a label:
//   live (bool)     the label is a status line: its name is its text, heard anew as a
//                   live region's is each time the program changes it; the window file's
//                   name for it becomes its description.
//
// A text view's reader gets the lines it asks for (a line at an offset, a range): the
// program's lines are made for it as they are made for painting, never the whole text
// unless the reader asks for all of it.
#include "toolkit/internal.h"
#include "toolkit/text_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

const char* const role_property = "role";
const char* const live_property = "live";

// A text read as lines, which the offsets and boundaries of the text interface are
// worked out on. Offsets count characters; a line's end is one more.
class line_reader {
  public:
    virtual ~line_reader() = default;
    virtual std::size_t line_count() const = 0;
    virtual QString line(std::size_t index) const = 0; // without its line end
    virtual qint64 line_start(std::size_t index) const = 0;
    virtual std::size_t line_at(qint64 offset) const = 0;
    virtual qint64 length() const = 0;
};

struct span {
    qint64 start = 0;
    qint64 end = 0;
};

int to_offset(qint64 offset) {
    return static_cast<int>(std::clamp<qint64>(offset, 0, INT_MAX));
}

qint64 text_length(const line_reader& text) {
    return std::min<qint64>(text.length(), INT_MAX);
}

// Line `index` with its line end, when another line follows.
span line_span(const line_reader& text, std::size_t index) {
    const qint64 start = text.line_start(index);
    qint64 end = start + text.line(index).size();
    if (index + 1 < text.line_count())
        ++end;
    return {start, std::min(end, text_length(text))};
}

bool in_word(QChar character) {
    return character.isLetterOrNumber() || character == '_';
}

// A word and the blanks and signs after it, up to the next word or the line's end; the
// blanks that open a line are a segment of their own.
span word_span(const line_reader& text, qint64 offset) {
    const std::size_t index = text.line_at(offset);
    const QString line = text.line(index);
    const span whole = line_span(text, index);
    const auto column =
        static_cast<qsizetype>(std::clamp<qint64>(offset - whole.start, 0, line.size()));
    auto starts_word = [&line](qsizetype at) {
        return at == 0 || (at < line.size() && in_word(line[at]) && !in_word(line[at - 1]));
    };
    qsizetype begin = std::min(column, line.size());
    while (begin > 0 && !starts_word(begin))
        --begin;
    qsizetype end = begin + 1;
    while (end < line.size() && !starts_word(end))
        ++end;
    if (end >= line.size())
        return {whole.start + begin, whole.end};
    return {whole.start + begin, whole.start + end};
}

span segment_at(const line_reader& text, qint64 offset, QAccessible::TextBoundaryType boundary) {
    const qint64 length = text_length(text);
    offset = std::clamp<qint64>(offset, 0, length);
    switch (boundary) {
    case QAccessible::CharBoundary:
        return {offset, std::min(offset + 1, length)};
    case QAccessible::NoBoundary:
        return {0, length};
    case QAccessible::WordBoundary:
        return word_span(text, offset);
    default:
        // The texts shown have no sentences or paragraphs but their lines.
        return line_span(text, text.line_at(offset));
    }
}

QString text_between(const line_reader& text, qint64 start, qint64 end) {
    const qint64 length = text_length(text);
    if (end < 0 || end > length)
        end = length;
    start = std::clamp<qint64>(start, 0, end);
    if (start >= end)
        return {};
    const std::size_t first = text.line_at(start);
    const std::size_t last = text.line_at(end - 1);
    QString joined;
    for (std::size_t index = first; index <= last; ++index) {
        joined += text.line(index);
        // The range may end with the line end of its last line.
        if (index + 1 < text.line_count())
            joined += '\n';
    }
    return joined.mid(start - text.line_start(first), end - start);
}

QString text_of(const line_reader& text, span segment, int* start, int* end) {
    *start = to_offset(segment.start);
    *end = to_offset(segment.end);
    return text_between(text, segment.start, segment.end);
}

QString segment_before(const line_reader& text, int offset, QAccessible::TextBoundaryType boundary,
                       int* start, int* end) {
    const span at = segment_at(text, offset, boundary);
    if (boundary == QAccessible::CharBoundary)
        return text_of(text, {std::max(0, offset - 1), std::max(0, offset)}, start, end);
    if (at.start <= 0)
        return text_of(text, {0, 0}, start, end);
    return text_of(text, segment_at(text, at.start - 1, boundary), start, end);
}

QString segment_after(const line_reader& text, int offset, QAccessible::TextBoundaryType boundary,
                      int* start, int* end) {
    const qint64 length = text_length(text);
    if (boundary == QAccessible::CharBoundary) {
        const qint64 next = std::min<qint64>(offset + 1, length);
        return text_of(text, {next, std::min(next + 1, length)}, start, end);
    }
    const span at = segment_at(text, offset, boundary);
    if (at.end >= length)
        return text_of(text, {length, length}, start, end);
    return text_of(text, segment_at(text, at.end, boundary), start, end);
}

// The text interface over a line_reader; what differs between a label and a text view is
// where the caret and the selection are, and where a character is drawn.
class reader_text : public QAccessibleTextInterface {
  public:
    QString text(int startOffset, int endOffset) const override {
        return text_between(lines(), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return text_of(lines(), segment_at(lines(), offset, boundary), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return segment_before(lines(), offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return segment_after(lines(), offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return to_offset(text_length(lines())); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  protected:
    virtual const line_reader& lines() const = 0;
};

// A label's text, as shown: a label with a buddy shows its mnemonic underlined, without
// the "&".
QString shown_label_text(const QLabel* label) {
    const QString text = toolkit::label_text(label);
    if (label->buddy() == nullptr)
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

class string_lines : public line_reader {
  public:
    void set(const QString& text) {
        if (text == whole && !starts.empty())
            return;
        whole = text;
        starts = {0};
        for (qsizetype at = 0; (at = whole.indexOf('\n', at)) >= 0; ++at)
            starts.push_back(at + 1);
    }
    std::size_t line_count() const override { return starts.size(); }
    QString line(std::size_t index) const override {
        const qsizetype begin = starts[index];
        const qsizetype end = index + 1 < starts.size() ? starts[index + 1] - 1 : whole.size();
        return whole.mid(begin, end - begin);
    }
    qint64 line_start(std::size_t index) const override {
        return index < starts.size() ? starts[index] : whole.size() + 1;
    }
    std::size_t line_at(qint64 offset) const override {
        return static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), offset) -
                                        starts.begin()) -
               1;
    }
    qint64 length() const override { return whole.size(); }

  private:
    QString whole;
    std::vector<qsizetype> starts{0};
};

bool is_live(const QLabel* label) {
    return label->property(live_property).toBool();
}

class accessible_label : public QAccessibleWidget, public reader_text {
  public:
    explicit accessible_label(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Asked each time: the interface may be made while the window file is still setting
    // the label's properties.
    QAccessible::Role role() const override {
        return is_live(label()) ? QAccessible::StatusBar : QAccessible::StaticText;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // A label is heard by what it shows; the name the window file gives it says what it
    // is about, and is heard while it shows nothing.
    QString text(QAccessible::Text kind) const override {
        const QString given = widget()->accessibleName();
        const QString shown = shown_label_text(label()).trimmed();
        if (kind == QAccessible::Name)
            return shown.isEmpty() ? given : shown;
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return shown.isEmpty() ? QString() : given;
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = label()->textInteractionFlags() & Qt::TextSelectableByMouse;
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && label()->buddy() != nullptr)
            if (QAccessibleInterface* field =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({field, QAccessible::Labelled});
        return found;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *startOffset = label()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override {
        label()->setSelection(startOffset, std::max(0, endOffset - startOffset));
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

  protected:
    const line_reader& lines() const override {
        text_lines.set(shown_label_text(label()));
        return text_lines;
    }

  private:
    QLabel* label() const { return static_cast<QLabel*>(object()); }
    mutable string_lines text_lines;
};

class view_lines : public line_reader {
  public:
    explicit view_lines(const toolkit::text_view* read) : view(read) {}
    std::size_t line_count() const override { return view->line_count(); }
    QString line(std::size_t index) const override {
        return toolkit::from_bytes(view->line(index));
    }
    qint64 line_start(std::size_t index) const override {
        return static_cast<qint64>(std::min<std::uint64_t>(view->line_start(index), INT_MAX));
    }
    std::size_t line_at(qint64 offset) const override {
        return view->line_at_offset(static_cast<std::uint64_t>(std::max<qint64>(offset, 0)));
    }
    qint64 length() const override { return static_cast<qint64>(view->length()); }

  private:
    const toolkit::text_view* view;
};

// A read-only text view: a text of lines, with the line the keyboard is on as its caret
// (at the line's start) and the lines selected as its one selection.
class accessible_text_view : public QAccessibleWidget, public reader_text {
  public:
    explicit accessible_text_view(toolkit::text_view* view)
        : QAccessibleWidget(view, QAccessible::EditableText), text_lines(view) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        state.focusable = true;
        return state;
    }

    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index != 0 || !view()->has_selection())
            return;
        const std::size_t last = view()->selection_last();
        *startOffset = to_offset(text_lines.line_start(view()->selection_first()));
        *endOffset = to_offset(text_lines.line_start(last) + text_lines.line(last).size());
    }
    int selectionCount() const override { return view()->has_selection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { view()->clear_selection(); }
    void setSelection(int, int startOffset, int endOffset) override {
        const int low = std::min(startOffset, endOffset), high = std::max(startOffset, endOffset);
        view()->select_lines(text_lines.line_at(low), text_lines.line_at(std::max(low, high - 1)));
    }
    int cursorPosition() const override {
        return to_offset(text_lines.line_start(view()->cursor_line()));
    }
    void setCursorPosition(int position) override {
        view()->move_cursor_to(text_lines.line_at(position));
    }
    QRect characterRect(int offset) const override {
        const std::size_t index = text_lines.line_at(offset);
        const qint64 column = std::max<qint64>(0, offset - text_lines.line_start(index));
        const QRect place = view()->character_rect(index, static_cast<std::size_t>(column));
        return {view()->viewport()->mapToGlobal(place.topLeft()), place.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        std::size_t index = 0, column = 0;
        if (!view()->position_at(view()->viewport()->mapFromGlobal(point), index, column))
            return -1;
        return to_offset(text_lines.line_start(index) + static_cast<qint64>(column));
    }
    void scrollToSubstring(int startIndex, int) override {
        view()->scroll_to_line(text_lines.line_at(startIndex));
    }

  protected:
    const line_reader& lines() const override { return text_lines; }

  private:
    toolkit::text_view* view() const { return static_cast<toolkit::text_view*>(object()); }
    view_lines text_lines;
};

QAccessible::Role window_role(const QWidget* window) {
    const QString role = window->property(role_property).toString();
    if (role == QStringLiteral("alert"))
        return QAccessible::AlertMessage;
    if (role == QStringLiteral("dialog") || qobject_cast<const QDialog*>(window) != nullptr)
        return QAccessible::Dialog;
    return QAccessible::Window;
}

// A window of the program: its role, and modal while it holds the others back.
class accessible_window : public QAccessibleWidget {
  public:
    explicit accessible_window(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override { return window_role(widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
};

QAccessibleInterface* accessible_for(const QString& class_name, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QStringLiteral("QLabel"))
        return new accessible_label(static_cast<QLabel*>(widget));
    if (class_name == QStringLiteral("QAbstractScrollArea"))
        if (auto* view = dynamic_cast<toolkit::text_view*>(widget))
            return new accessible_text_view(view);
    if ((class_name == QStringLiteral("QWidget") || class_name == QStringLiteral("QDialog")) &&
        widget->isWindow())
        return new accessible_window(widget);
    return nullptr;
}

// A window's title heard anew as its name when it changes.
class title_watcher : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange && QAccessible::isActive()) {
            QAccessibleEvent changed(watched, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace toolkit {

void offer_to_readers() {
    QAccessible::installFactory(accessible_for);
}

void watch_for_readers(QWidget* window) {
    static title_watcher* titles = new title_watcher;
    window->installEventFilter(titles);
}

void announce_label_text(QLabel* label, const QString& before) {
    if (!QAccessible::isActive() || before == label_text(label))
        return;
    QAccessibleTextUpdateEvent text(label, 0, before, label_text(label));
    QAccessible::updateAccessibility(&text);
    QAccessibleEvent name(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void announce_text_cursor(text_view* view) {
    if (!QAccessible::isActive())
        return;
    const auto offset =
        static_cast<int>(std::min<std::uint64_t>(view->line_start(view->cursor_line()), INT_MAX));
    QAccessibleTextCursorEvent moved(view, offset);
    QAccessible::updateAccessibility(&moved);
    if (view->has_selection()) {
        const std::size_t last = view->selection_last();
        const std::uint64_t end = view->line_start(last) + view->line(last).size();
        QAccessibleTextSelectionEvent selected(
            view,
            static_cast<int>(
                std::min<std::uint64_t>(view->line_start(view->selection_first()), INT_MAX)),
            static_cast<int>(std::min<std::uint64_t>(end, INT_MAX)));
        QAccessible::updateAccessibility(&selected);
    }
}

} // namespace toolkit
