// The read-only text view: its lines, from an index of line starts over its own bytes or
// from the program, and painting of only the lines and columns on the screen.
#include "toolkit/text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <climits>
#include <limits>

#include "toolkit/internal.h"

namespace toolkit {

namespace {

// Text and selection keep this far from the view's edges.
constexpr int margin = 4;

// Negative values become 0 and values above INT_MAX become INT_MAX, so a text with more lines or
// pixels than an int holds still gives the scroll bars a valid number.
int clamp_to_int(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, INT_MAX));
}

// The lines selected in a view, as the desktop's primary selection: made only when
// another program pastes them, and nothing once the view shows another text.
class selected_lines : public QMimeData {
  public:
    // Only the line numbers and the text's serial are kept. The bytes are fetched in retrieveData,
    // so selecting a huge text copies nothing.
    selected_lines(const toolkit::text_view* selected_in, std::size_t first_line,
                   std::size_t last_line, std::uint64_t serial_then)
        : view(selected_in), first(first_line), last(last_line), text_serial(serial_then) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& format) const override {
        return format == QStringLiteral("text/plain");
    }

  protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        // The QPointer turns null when the view is destroyed. A changed serial means that the line
        // numbers belong to an earlier text, so the paste gets nothing rather than unrelated
        // lines.
        if (!hasFormat(format) || view == nullptr || view->text_serial() != text_serial)
            return {};
        return toolkit::from_bytes(view->text_of_lines(first, last));
    }

  private:
    QPointer<const toolkit::text_view> view;
    std::size_t first, last;
    std::uint64_t text_serial;
};

} // namespace

text_view::text_view(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // Even a new view needs a source: an empty text is one empty line, so source.count is at least
    // 1 and the many uses of source.count - 1 cannot wrap around.
    set_bytes({});
}

void text_view::set_bytes(std::string bytes) {
    // Line starts are kept in 32 bits: a text is held to 4 GiB.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        bytes.resize(std::numeric_limits<std::uint32_t>::max());
    // The index is built in one pass over the bytes. For "ab\ncde" own_starts becomes 0 and 3,
    // widest 3, the count 2 and the length 6. A text that ends in a line feed gets a last, empty
    // line.
    own_bytes = std::move(bytes);
    own_starts.clear();
    own_starts.push_back(0);
    std::size_t widest = 0;
    std::size_t from = 0;
    for (std::size_t end; (end = own_bytes.find('\n', from)) != std::string::npos; from = end + 1) {
        widest = std::max(widest, end - from);
        own_starts.push_back(static_cast<std::uint32_t>(end + 1));
    }
    // The last line has no line feed after it, so the loop has not measured it.
    widest = std::max(widest, own_bytes.size() - from);
    // The view is its own source here. Other methods compare source.line with own_line to learn
    // that own_starts can answer without measuring lines.
    source = {this, own_starts.size(), widest, own_bytes.size(), own_line};
    ++serial;
    show_from_the_top();
}

// The source is kept as given, with its pointer to the program's lines. They are read again at
// every paint, copy or measurement, so they must stay alive and unchanged until another text is
// set.
void text_view::set_lines(const line_source& lines) {
    own_bytes.clear();
    own_bytes.shrink_to_fit();
    // One start at 0 over no bytes makes own_line give a single empty line, which the fallback for
    // an empty source relies on.
    own_starts = {0};
    source = lines;
    // A text has one line at least, if an empty one.
    if (source.line == nullptr || source.count == 0)
        source = {this, 1, 0, 0, own_line};
    // A selection offered from the text shown before now finds another serial and gives nothing.
    ++serial;
    show_from_the_top();
}

// Needs the new source in place, since the measured offsets, the selection and the scroll ranges
// all depend on it. Offsets kept from the former text would give wrong line starts.
void text_view::show_from_the_top() {
    block_starts = {0};
    // The tail counts back from one past the text, as if the last line had a line feed too. For
    // "ab\ncde" that is 7, and taking off 3 + 1 for the last line gives its start, 3.
    tail_starts = {source.length + 1};
    cursor = anchor = 0;
    selecting = false;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    update_scroll_ranges();
    viewport()->update();
}

std::string_view text_view::own_line(const void* view, std::size_t index, std::string&) {
    const auto* self = static_cast<const text_view*>(view);
    const std::vector<std::uint32_t>& starts = self->own_starts;
    if (index >= starts.size())
        return {};
    const std::size_t begin = starts[index];
    // The next line's start less one leaves out the line feed. The last line runs to the end of
    // the bytes.
    const std::size_t end =
        index + 1 < starts.size() ? starts[index + 1] - 1 : self->own_bytes.size();
    return std::string_view(self->own_bytes).substr(begin, end - begin);
}

// The source may build the line in room, which each call shares, so the result is good only until
// the next call. Callers here copy or measure it before they ask for another line.
std::string_view text_view::line(std::size_t index) const {
    if (index >= source.count)
        return {};
    return source.line(source.lines, index, room);
}

void text_view::append_lines(std::string& text, std::size_t first, std::size_t last) const {
    // A last line past the end is cut to the text's last line. A first line beyond that adds
    // nothing.
    last = std::min(last, source.count - 1);
    for (std::size_t index = first; index <= last; ++index) {
        // Line feeds go between lines and not after the last one, so the joined text ends as the
        // source's last line does.
        if (index > first)
            text += '\n';
        text += line(index);
    }
}

std::string text_view::text_of_lines(std::size_t first, std::size_t last) const {
    std::string text;
    append_lines(text, first, last);
    return text;
}

std::string text_view::whole_text() const {
    if (source.line == own_line)
        return own_bytes;
    std::string text;
    // The length given by the source sizes the string once, so a long listing is not copied again
    // and again as it grows.
    text.reserve(static_cast<std::size_t>(source.length));
    append_lines(text, 0, source.count - 1);
    return text;
}

void text_view::measure_blocks_through(std::size_t block) const {
    while (block_starts.size() <= block && (block_starts.size()) * line_block < source.count) {
        const std::size_t first = (block_starts.size() - 1) * line_block;
        std::uint64_t start = block_starts.back();
        for (std::size_t index = first; index < first + line_block; ++index)
            start += line(index).size() + 1;
        block_starts.push_back(start);
    }
}

bool text_view::measure_tail_through(std::size_t block) const {
    while (tail_starts.size() <= block) {
        const std::size_t from_end = tail_starts.size() * line_block;
        if (from_end > source.count)
            return false;
        const std::size_t first = source.count - from_end;
        std::uint64_t start = tail_starts.back();
        // The subtraction stops at 0: a source whose length is less than its lines add up to
        // cannot make the unsigned offset wrap around.
        for (std::size_t index = first; index < first + line_block; ++index)
            start -= std::min<std::uint64_t>(start, line(index).size() + 1);
        tail_starts.push_back(start);
    }
    return true;
}

bool text_view::measured_from_the_end(std::size_t index) const {
    // With two blocks or more, the distance from the end, rounded up to whole blocks, still fits
    // in the text for a line of the lower half, so measure_tail_through can reach it.
    return source.count >= 2 * line_block && index >= source.count / 2;
}

std::uint64_t text_view::line_start(std::size_t index) const {
    // One past the text, the same offset from which the tail is counted, so that a line's start
    // less the next line's start is right for the last line too.
    if (index >= source.count)
        return source.length + 1;
    if (source.line == own_line)
        return own_starts[index];
    // A line in the lower half is measured from the end, whose offset is known: a reader
    // going to the last line has only the lines below it measured.
    if (const std::size_t block = (source.count - index + line_block - 1) / line_block;
        measured_from_the_end(index) && measure_tail_through(block)) {
        std::uint64_t start = tail_starts[block];
        for (std::size_t before = source.count - block * line_block; before < index; ++before)
            start += line(before).size() + 1;
        return start;
    }
    // In the upper half the block is rounded down: measuring runs from the top to the block that
    // holds the line, then over the lines before it in that block.
    const std::size_t block = index / line_block;
    measure_blocks_through(block);
    std::uint64_t start = block_starts[block];
    for (std::size_t before = block * line_block; before < index; ++before)
        start += line(before).size() + 1;
    return start;
}

std::size_t text_view::line_from(std::size_t index, std::uint64_t start,
                                 std::uint64_t offset) const {
    for (; index + 1 < source.count; ++index) {
        const std::uint64_t next = start + line(index).size() + 1;
        if (offset < next)
            break;
        start = next;
    }
    return index;
}

std::size_t text_view::line_at_offset(std::uint64_t offset) const {
    if (source.line == own_line) {
        // The first start past the offset is one line too far, hence the step back. As own_starts
        // begins with 0, there is a line to step back to.
        auto after = std::upper_bound(own_starts.begin(), own_starts.end(), offset);
        return static_cast<std::size_t>(after - own_starts.begin()) - 1;
    }
    // In the lower half: the blocks from the end are measured until one starts at the
    // offset or before it, then the lines of that block.
    if (source.count >= 2 * line_block && offset >= source.length / 2) {
        std::size_t block = 1;
        while (measure_tail_through(block) && tail_starts[block] > offset)
            ++block;
        // The loop also ends when no further whole block fits above. Then the search goes on from
        // the top instead.
        if (block < tail_starts.size())
            return line_from(source.count - block * line_block, tail_starts[block], offset);
    }
    // Otherwise the blocks from the top, until one starts past the offset.
    while (block_starts.back() <= offset && block_starts.size() * line_block < source.count)
        measure_blocks_through(block_starts.size());
    // As in the view's own index, the last block that starts at the offset or before it holds the
    // line. If the blocks have run out, that is the last block.
    auto after = std::upper_bound(block_starts.begin(), block_starts.end(), offset);
    const auto block = static_cast<std::size_t>(after - block_starts.begin() - 1);
    return line_from(block * line_block, block_starts[block], offset);
}

void text_view::select_lines(std::size_t first, std::size_t last) {
    const std::size_t end = source.count - 1;
    // The anchor and selecting are set before move_to: with selecting still false it would take
    // the old cursor as the anchor. The cursor ends on the last of the lines, which is scrolled
    // into view.
    anchor = std::min(first, end);
    selecting = true;
    move_to(static_cast<long long>(std::min(last, end)), true);
}

void text_view::clear_selection() {
    if (!selecting)
        return;
    selecting = false;
    anchor = cursor;
    // With nothing selected this only announces the cursor. Lines already offered as the primary
    // selection stay on offer.
    selection_changed();
    viewport()->update();
}

void text_view::scroll_to_line(std::size_t index) {
    const std::size_t first = first_line_shown();
    const std::size_t page = lines_per_page();
    if (index < first)
        verticalScrollBar()->setValue(clamp_to_int(static_cast<long long>(index)));
    else if (index >= first + page)
        verticalScrollBar()->setValue(clamp_to_int(static_cast<long long>(index - page + 1)));
}

QRect text_view::character_rect(std::size_t index, std::size_t column) const {
    const long long row =
        static_cast<long long>(index) - static_cast<long long>(first_line_shown());
    // A byte counts as one column as wide as an M, as in painting and in position_at. All three
    // must use the same measure, or places and text drift apart.
    const long long x = margin - horizontalScrollBar()->value() +
                        static_cast<long long>(column) * character_width();
    return {clamp_to_int(x), clamp_to_int(margin + row * line_height()), character_width(),
            line_height()};
}

// Index and column are written only when the answer is true. With a line height of 16, a point at
// y 40 is in row (40 - 4) / 16 = 2, the third line shown.
bool text_view::position_at(QPoint point, std::size_t& index, std::size_t& column) const {
    if (!viewport()->rect().contains(point) || point.y() < margin)
        return false;
    const long long row = (point.y() - margin) / line_height();
    const long long at = static_cast<long long>(first_line_shown()) + row;
    const long long x = point.x() - margin + horizontalScrollBar()->value();
    if (at >= static_cast<long long>(source.count) || x < 0)
        return false;
    index = static_cast<std::size_t>(at);
    // A point to the right of the text means the place after the line's last byte.
    column = std::min(static_cast<std::size_t>(x / character_width()), line(index).size());
    return true;
}

std::vector<std::string> text_view::lines_on_screen() const {
    std::vector<std::string> shown;
    std::size_t first = first_line_shown();
    // Only lines that fit in full count here, while painting draws one more at the bottom edge.
    std::size_t last = std::min(source.count, first + lines_per_page());
    for (std::size_t index = first; index < last; ++index)
        shown.emplace_back(line(index));
    return shown;
}

std::string text_view::selected_bytes() const {
    if (!selecting)
        return {};
    // The anchor lies below the cursor when the selection was drawn upwards, so the two are put in
    // order first.
    return text_of_lines(std::min(anchor, cursor), std::max(anchor, cursor));
}

void text_view::select_all() {
    // The cursor goes to the last line, but the view does not scroll there as it would through
    // move_to.
    anchor = 0;
    cursor = source.count - 1;
    selecting = true;
    selection_changed();
    viewport()->update();
}

void text_view::copy_selection() const {
    if (selecting)
        QApplication::clipboard()->setText(from_bytes(selected_bytes()));
}

int text_view::line_height() const {
    // At least 1, as heights and widths are divided by this and by character_width.
    return std::max(1, fontMetrics().lineSpacing());
}

int text_view::character_width() const {
    return std::max(1, fontMetrics().horizontalAdvance(QChar('M')));
}

std::size_t text_view::first_line_shown() const {
    return static_cast<std::size_t>(std::max(0, verticalScrollBar()->value()));
}

std::size_t text_view::lines_per_page() const {
    int height = viewport()->height() - 2 * margin;
    return static_cast<std::size_t>(std::max(1, height / line_height()));
}

std::size_t text_view::line_at(int y) const {
    // During a drag y may lie outside the viewport. With a line height of 16, y of -40 gives -44 /
    // 16 = -2, two lines above the top one, and move_to then scrolls there.
    long long line = static_cast<long long>(first_line_shown()) + (y - margin) / line_height();
    return static_cast<std::size_t>(
        std::clamp<long long>(line, 0, static_cast<long long>(source.count) - 1));
}

void text_view::update_scroll_ranges() {
    std::size_t page = lines_per_page();
    QScrollBar* vertical = verticalScrollBar();
    // The vertical bar counts lines and the horizontal one pixels. For 100 lines and a page of 30
    // the range is 0 to 70, and at 70 the last line is at the bottom. A text shorter than the page
    // gets the range 0 to 0.
    vertical->setRange(
        0, clamp_to_int(static_cast<long long>(source.count) - static_cast<long long>(page)));
    vertical->setPageStep(clamp_to_int(static_cast<long long>(page)));
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    long long full = static_cast<long long>(source.widest) * character_width() + 2 * margin;
    horizontal->setRange(0, clamp_to_int(full - viewport()->width()));
    horizontal->setPageStep(std::max(1, viewport()->width()));
    horizontal->setSingleStep(character_width());
}

// The line is signed and may lie outside the text: callers pass the cursor less a page, or the
// line count, and it is cut to the first or last line here.
void text_view::move_to(long long line, bool extend) {
    long long last = static_cast<long long>(source.count) - 1;
    std::size_t target = static_cast<std::size_t>(std::clamp<long long>(line, 0, last));
    if (extend && !selecting) {
        anchor = cursor;
        selecting = true;
    } else if (!extend) {
        selecting = false;
    }
    cursor = target;
    if (!extend)
        anchor = cursor;
    scroll_to_line(cursor);
    selection_changed();
    viewport()->update();
}

void text_view::selection_changed() {
    announce_text_cursor(this);
    if (!selecting)
        return;
    QClipboard* clipboard = QApplication::clipboard();
    // Not every platform has a primary selection. Where there is one, the clipboard takes
    // ownership of the new object, and each change of the selection replaces it.
    if (clipboard->supportsSelection())
        clipboard->setMimeData(
            new selected_lines(this, selection_first(), selection_last(), serial),
            QClipboard::Selection);
}

void text_view::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = line_height();
    const int width = character_width();
    const int ascent = fontMetrics().ascent();
    const int scrolled = horizontalScrollBar()->value();
    // Only the columns on the screen are drawn: a line of a megabyte costs one screen.
    const std::size_t first_column = static_cast<std::size_t>(scrolled / width);
    // Two columns more than fit cover those cut at the left and right edges.
    const std::size_t columns = static_cast<std::size_t>(viewport()->width() / width + 2);
    // Drawing starts at the cut column, often left of the edge. With a scroll of 25 and a width of
    // 10, first_column is 2 and x is 4 - 25 + 20 = -1.
    const int x = margin - scrolled + static_cast<int>(first_column) * width;
    const std::size_t first = first_line_shown();
    // One line more than a page, for the line cut off by the bottom edge.
    const std::size_t last = std::min(source.count, first + lines_per_page() + 1);
    const std::size_t low = std::min(anchor, cursor), high = std::max(anchor, cursor);
    for (std::size_t index = first; index < last; ++index) {
        const int top = margin + static_cast<int>(index - first) * height;
        const bool selected = selecting && index >= low && index <= high;
        if (selected) {
            painter.fillRect(0, top, viewport()->width(), height, palette().highlight());
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::Text));
        }
        std::string_view shown = line(index);
        // A line that ends left of the visible columns is skipped: substr throws when its start is
        // past the end.
        if (first_column < shown.size())
            painter.drawText(x, top + ascent, from_bytes(shown.substr(first_column, columns)));
        if (index != cursor)
            continue;
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = QRect(0, top, viewport()->width(), height);
            focus.backgroundColor =
                palette().color(selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        } else {
            // Without the focus the line stays marked, more quietly: a line beneath it.
            painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Mid));
            painter.drawLine(0, top + height - 1, viewport()->width(), top + height - 1);
        }
    }
}

void text_view::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        select_all();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy_selection();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const long long at = static_cast<long long>(cursor);
    const long long page = static_cast<long long>(lines_per_page());
    QScrollBar* horizontal = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        move_to(at - 1, extend);
        return;
    case Qt::Key_Down:
        move_to(at + 1, extend);
        return;
    case Qt::Key_PageUp:
        move_to(at - page, extend);
        return;
    case Qt::Key_PageDown:
        move_to(at + page, extend);
        return;
    case Qt::Key_Home:
        // With Control, Home goes to the first line and also back to the left edge, while End with
        // Control leaves the columns where they are.
        if (control)
            move_to(0, extend);
        horizontal->setValue(0);
        return;
    case Qt::Key_End:
        if (control)
            move_to(static_cast<long long>(source.count), extend);
        else
            horizontal->setValue(horizontal->maximum());
        return;
    case Qt::Key_Left:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    default:
        // Tab, Enter and Escape go on to the window.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void text_view::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // A click below the last line counts as a click on it, because line_at cuts to the text.
    const std::size_t clicked = line_at(event->position().toPoint().y());
    // A click selects its line; with Shift it takes the lines from the selection's other
    // end to it.
    if (event->modifiers() & Qt::ShiftModifier)
        move_to(static_cast<long long>(clicked), true);
    else
        select_lines(clicked, clicked);
}

void text_view::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return QAbstractScrollArea::mouseMoveEvent(event);
    // Extending keeps the anchor set by the press, so a drag selects from the pressed line to the
    // one under the pointer.
    move_to(static_cast<long long>(line_at(event->position().toPoint().y())), true);
}

void text_view::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The page is measured from the viewport, so both ranges and page steps change with its size.
    update_scroll_ranges();
}

void text_view::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Painting uses the viewport's font, while line_height and character_width measure the
        // view's own. Both must be the same for the text to fit its rows and columns.
        viewport()->setFont(font());
        update_scroll_ranges();
        viewport()->update();
    }
}

void text_view::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The cursor's line is marked differently with and without the focus, so it is drawn again on
    // each change.
    viewport()->update();
}

void text_view::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

QSize text_view::sizeHint() const {
    // As small as the editor it stands for: the window file gives the width it needs.
    return {character_width() * 20 + 2 * margin + 2 * frameWidth(),
            line_height() * 12 + 2 * margin + 2 * frameWidth()};
}

} // namespace toolkit

namespace toolkit {

// Each read-only editor is deleted and a view put in its place, so pointers to the editor are dead
// afterwards. Its text is not carried over: the view starts with one empty line.
void use_text_views(QWidget* window) {
    for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        if (!edit->isReadOnly())
            continue;
        auto* view = new text_view(edit->parentWidget());
        view->setObjectName(edit->objectName());
        view->setAccessibleName(edit->accessibleName());
        view->setAccessibleDescription(edit->accessibleDescription());
        view->setToolTip(edit->toolTip());
        view->setWhatsThis(edit->whatsThis());
        view->setSizePolicy(edit->sizePolicy());
        view->setMinimumSize(edit->minimumSize());
        view->setMaximumSize(edit->maximumSize());
        view->setEnabled(edit->isEnabled());
        // Only a font set on the editor itself is copied. Otherwise the view goes on taking its
        // font from its parent.
        if (edit->testAttribute(Qt::WA_SetFont))
            view->setFont(edit->font());
        // The maximum length of a multi-line field is such a property, so ui_max_length finds the
        // same limit on the view.
        for (const QByteArray& name : edit->dynamicPropertyNames())
            view->setProperty(name.constData(), edit->property(name.constData()));
        // The view takes the field's place in its layout and in the order of Tab.
        QWidget* parent = edit->parentWidget();
        // replaceWidget hands back the layout item of the old widget, which the caller must
        // delete. It is null if the editor was not in the layout, and deleting null does nothing.
        if (parent != nullptr && parent->layout() != nullptr)
            delete parent->layout()->replaceWidget(edit, view);
        else
            view->setGeometry(edit->geometry());
        // The view is placed right after the editor in the Tab order and takes over its place once
        // the editor is gone, so this comes before the delete.
        QWidget::setTabOrder(edit, view);
        // A label's shortcut key moves the focus to its buddy, so labels that pointed at the
        // editor must now point at the view.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == edit)
                label->setBuddy(view);
        delete edit;
    }
}

} // namespace toolkit
