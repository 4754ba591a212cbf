// The view that shows a read-only multi-line text field: it keeps the field's bytes and
// an index of where each line starts, and lays out and paints only the lines on the
// screen, so a text of a million lines costs no more to show than one of ten. Only the
// toolkit includes this header.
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

namespace toolkit {

class text_view : public QAbstractScrollArea {
  public:
    explicit text_view(QWidget* parent = nullptr);

    // The whole text, as the system's bytes; lines end at each "\n".
    void set_bytes(std::string bytes);
    const std::string& bytes() const { return text; }

    std::size_t line_count() const { return starts.size(); }
    // The line's bytes without its line end.
    std::string_view line(std::size_t index) const;
    // The lines that are now on the screen, in order.
    std::vector<std::string_view> lines_on_screen() const;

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
    std::string text;
    std::vector<std::uint32_t> starts; // where each line begins; one entry at least
    std::size_t widest = 0;            // the longest line, in characters
    std::size_t cursor = 0;            // the line the keyboard is on
    std::size_t anchor = 0;            // the other end of the selection
    bool selecting = false;            // whether lines anchor..cursor are selected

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
