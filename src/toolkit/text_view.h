// The view that shows a read-only multi-line text field as lines, and lays out and paints
// only the lines on the screen, so a text of a million lines costs no more to show than
// one of ten. Its lines are the field's own bytes with an index of where each line
// starts, or the program's, made when the view asks for them (ui_set_text_lines): then
// only the lines painted, copied or read whole are ever made. Only the toolkit includes
// this header.
//
// What it offers to read its text (line_count, line, text_of_lines, whole_text, and the
// offsets of line_start and line_at_offset) is what a screen reader's text interface
// needs of it (accessible.cpp), at the same cost: a reader is given the lines it asks
// for, never the whole text unless it asks for all of it.
//
// For the person in front of it, it is a text: the keyboard reaches it, the arrows, Page
// Up and Down and Ctrl+Home and End move through its lines, Home and End and the side
// arrows through its columns; a click selects its line, the mouse and the Shift keys
// select whole lines, Ctrl+A selects every line and Ctrl+C copies the selected lines. A
// selection also fills the desktop's primary selection. The line the keyboard is on is
// always marked, with a frame while the view has the focus and a line beneath it
// otherwise.
#pragma once

#include <QAbstractScrollArea>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.h"

namespace toolkit {

class text_view : public QAbstractScrollArea {
  public:
    explicit text_view(QWidget* parent = nullptr);

    // The whole text, as the program's bytes; lines end at each "\n".
    void set_bytes(std::string bytes);
    // The program's lines (see ui_set_text_lines), kept as a pointer: they must stay while
    // the view shows them.
    struct line_source {
        const void* lines = nullptr;
        std::size_t count = 0;
        std::size_t widest = 0;   // the longest line's bytes
        std::uint64_t length = 0; // the whole text's bytes
        ui_line_function line = nullptr;
    };
    void set_lines(const line_source& source);

    std::size_t line_count() const { return source.count; }
    // The line's bytes without its line end; valid until another line is asked for.
    std::string_view line(std::size_t index) const;
    // Lines first to last, joined by "\n"; only those lines are made.
    std::string text_of_lines(std::size_t first, std::size_t last) const;
    // Every line, joined by "\n": the whole text as it was set.
    std::string whole_text() const;
    // The lines that are now on the screen, in order.
    std::vector<std::string> lines_on_screen() const;

    // The whole text's bytes, as set.
    std::uint64_t length() const { return source.length; }
    // Where line `index` starts in the whole text (a line past the last starts past the
    // end), and the line that holds byte `offset` (its line end included; past the end,
    // the last line). The program's lines are measured once, as far as they are asked
    // for, so reading by offsets near the top never makes the lines below.
    std::uint64_t line_start(std::size_t index) const;
    std::size_t line_at_offset(std::uint64_t offset) const;
    // The line the keyboard is on, and the lines selected (none when `first` > `last`).
    std::size_t cursor_line() const { return cursor; }
    bool has_selection() const { return selecting; }
    std::size_t selection_first() const { return std::min(anchor, cursor); }
    std::size_t selection_last() const { return std::max(anchor, cursor); }
    // Selects lines first to last, the keyboard on the last; ends the selection.
    void select_lines(std::size_t first, std::size_t last);
    void clear_selection();
    // Moves the keyboard to the line, as the arrows do.
    void move_cursor_to(std::size_t line) { move_to(static_cast<long long>(line), false); }
    // Counts the texts set: a text made from this view's lines earlier is stale when it
    // differs.
    std::uint64_t text_serial() const { return serial; }
    // Scrolls the line into sight, the keyboard staying where it is.
    void scroll_to_line(std::size_t line);
    // Where the byte at `column` of line `index` is drawn, in the viewport's pixels.
    QRect character_rect(std::size_t index, std::size_t column) const;
    // The line and column drawn at a point of the viewport; false outside the text.
    bool position_at(QPoint point, std::size_t& index, std::size_t& column) const;

    // The selected lines' text, lines joined by "\n"; empty when nothing is selected.
    std::string selected_bytes() const;
    void select_all();
    void copy_selection() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QSize sizeHint() const override;

  private:
    // The bytes of set_bytes, and where each of their lines starts.
    std::string own_bytes;
    std::vector<std::uint32_t> own_starts;
    line_source source;       // one line at least
    mutable std::string room; // the line asked for last, when the program makes it
    // Where every line_block-th of the program's lines starts, as far as measured.
    static constexpr std::size_t line_block = 256;
    mutable std::vector<std::uint64_t> block_starts;
    // From the end, whose offset is known: where every line_block-th line counted back
    // from the last starts; the first is the line past the last, past the end.
    mutable std::vector<std::uint64_t> tail_starts;
    std::size_t cursor = 0;   // the line the keyboard is on
    std::size_t anchor = 0;   // the other end of the selection
    bool selecting = false;   // whether lines anchor..cursor are selected
    std::uint64_t serial = 0; // the texts set so far

    static std::string_view own_line(const void* view, std::size_t index, std::string& room);
    void append_lines(std::string& text, std::size_t first, std::size_t last) const;
    // Back to the first line, nothing selected, and the scroll bars for the new lines.
    void show_from_the_top();
    int line_height() const;
    int character_width() const;
    std::size_t first_line_shown() const;
    std::size_t lines_per_page() const;
    std::size_t line_at(int y) const;
    void update_scroll_ranges();
    // Moves the keyboard to the line (clamped to the text), extending the selection or
    // ending it, and scrolls it into sight.
    void move_to(long long line, bool extend);
    // Measures the program's lines until block `block` has its start, or the text ends.
    void measure_blocks_through(std::size_t block) const;
    // The same from the end: false when the block would begin before the first line.
    bool measure_tail_through(std::size_t block) const;
    // Whether a line is found from the end: one in the lower half of a long text.
    bool measured_from_the_end(std::size_t index) const;
    // The line that holds `offset`, walking on from line `index`, which starts at `start`.
    std::size_t line_from(std::size_t index, std::uint64_t start, std::uint64_t offset) const;
    // Tells a reader where the keyboard and the selection are, and fills the primary
    // selection.
    void selection_changed();
};

} // namespace toolkit
