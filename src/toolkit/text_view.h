// The view that shows a read-only multi-line text field as lines, and lays out and paints
// only the lines on the screen, so a text of a million lines costs no more to show than
// one of ten. Its lines are the field's own bytes with an index of where each line
// starts, or the program's, made when the view asks for them (ui_set_text_lines): then
// only the lines painted, copied or read whole are ever made. Only the toolkit includes
// this header.
//
// What it offers to read its text (line_count, line, text_of_lines, whole_text) is what a
// screen reader's text interface needs of it, at the same cost.
//
// For the person in front of it, it is a text: the keyboard reaches it, the arrows, Page
// Up and Down and Ctrl+Home and End move through its lines, Home and End and the side
// arrows through its columns; the mouse and the Shift keys select whole lines, Ctrl+A
// selects every line and Ctrl+C copies the selected lines.
#pragma once

#include <QAbstractScrollArea>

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

    // The whole text, as the system's bytes; lines end at each "\n".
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
    std::size_t cursor = 0;   // the line the keyboard is on
    std::size_t anchor = 0;   // the other end of the selection
    bool selecting = false;   // whether lines anchor..cursor are selected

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
};

} // namespace toolkit
