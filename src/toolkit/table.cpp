// Tables (UIW_TABLE): rows that the program keeps in memory, shown a screen at a time
// through a model that asks the program for the cells of the rows on the screen only, so
// a table of a million rows costs no more to show than one of ten.
//
// The window file gives a table these properties:
//   heads (string list)  the column heads, in order
//   widths (string)      the columns' least widths in characters, separated by blanks:
//                        beyond them each column is as wide as its head, with room for
//                        the mark of the order, and as its widest cell
//   barColumn (int)      a column (from 1) whose cells hold a share from 0 to 100, shown
//                        as a horizontal bar (share_bar.cpp)
//   fitColumns (bool)    the table asks for the room of all its columns, as they are
//                        sized to their cells, so its window opens showing them all
//                        (when the screen has the room)
// The program gives a table the function that a click on a column head calls
// (ui_set_table_action); ui_table_clicked_column tells it which head it was. Such a
// table sorts from the keyboard too: Ctrl+Up by the current cell's column in rising
// order, Ctrl+Down in falling order; its description tells a reader so, and by which
// column it is sorted. The program may also give the function that Enter or a double
// click on a row calls (ui_set_table_row_action), and one that marks the cells that
// changed from the row above (ui_mark_table_cells).
#include "toolkit/internal.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

namespace {

const char* const heads_property = "heads";
const char* const widths_property = "widths";
const char* const bar_column_property = "barColumn";
constexpr std::size_t shown_cell_size = 1000;

class row_model : public QAbstractTableModel {
  public:
    row_model(QStringList column_heads, QObject* parent)
        : QAbstractTableModel(parent), heads(std::move(column_heads)) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : row_count;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(heads.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (cell == nullptr || !index.isValid() || index.row() >= row_count)
            return {};
        const bool is_marked = marked != nullptr && marked(rows, index.row(), index.column());
        if (role == Qt::FontRole)
            return is_marked ? QVariant(marked_font) : QVariant();
        if (role == Qt::BackgroundRole)
            return is_marked ? QVariant(marked_ground) : QVariant();
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
            return {};
        // A cell shows its first thousand characters: laying out a text of a megabyte at
        // every paint would freeze the table for the sake of what its column cannot show.
        QString text =
            toolkit::from_bytes(cell(rows, index.row(), index.column()).substr(0, shown_cell_size));
        // A mark is seen and heard: a reader says "changed" after the cell's text.
        if (is_marked && role == Qt::AccessibleTextRole)
            text += ", changed";
        if (is_marked && role == Qt::ToolTipRole)
            text += " (changed from the row above)";
        return text;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= heads.size())
            return QAbstractTableModel::headerData(section, orientation, role);
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return heads[section];
        return {};
    }
    void set_rows(const void* new_rows, int count, ui_cell_function new_cell) {
        beginResetModel();
        rows = new_rows;
        row_count = new_cell == nullptr ? 0 : std::max(0, count);
        cell = new_cell;
        endResetModel();
    }
    void rows_changed() {
        if (row_count > 0)
            emit dataChanged(index(0, 0), index(row_count - 1, columnCount({}) - 1));
    }

    void set_marks(ui_mark_function new_marked, const QFont& font, const QColor& ground) {
        marked = new_marked;
        marked_font = font;
        marked_font.setBold(true);
        marked_ground = ground;
        rows_changed();
    }
    bool has_marks() const { return marked != nullptr; }

    QStringList heads;
    int clicked_column = -1;
    ui_table_order asked_order = ui_table_order::turned;
    // The action of Enter or a double click on a row, and the row it was last.
    ui_callback row_action = nullptr;
    int activated_row = -1;

  private:
    const void* rows = nullptr;
    int row_count = 0;
    ui_cell_function cell = nullptr;
    ui_mark_function marked = nullptr;
    QFont marked_font;
    QColor marked_ground;
};

// Paints a share from 0 to 100 as a bar filling that part of the cell (share_bar.cpp).
class bar_delegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        toolkit::paint_share_bar(*painter, option.rect, index.data().toString().toInt(),
                                 option.palette);
    }
};

row_model* model_of(const ui_object* table) {
    if (table == nullptr || table->line != nullptr)
        return nullptr;
    auto* view = qobject_cast<QTableView*>(table->widget);
    return view == nullptr ? nullptr : dynamic_cast<row_model*>(view->model());
}

// The rows whose cells a column's width is measured on: every row of a table of a few
// thousand, else as many spread evenly from the first to the last, so that a table of a
// million rows is measured as fast as a small one.
std::vector<int> measured_rows(int row_count) {
    constexpr int measured = 2000;
    std::vector<int> rows;
    if (row_count <= measured) {
        for (int row = 0; row < row_count; ++row)
            rows.push_back(row);
        return rows;
    }
    for (int i = 0; i < measured; ++i)
        rows.push_back(static_cast<int>(1LL * i * (row_count - 1) / (measured - 1)));
    return rows;
}

// Sizes every column to its contents: at least its `widths` in characters, as wide as
// its head with the mark of the order beside it (shown or not, so that sorting never
// cuts a head), and as its widest cell, so that no number is cut short. A column of long
// texts stops at a width a person can still take in, and shows the rest elided.
void size_columns(QTableView* view) {
    QAbstractItemModel* model = view->model();
    QHeaderView* heads = view->horizontalHeader();
    // Marked cells are bold, and as wide as their bold text.
    QFont font = view->font();
    if (auto* rows = dynamic_cast<row_model*>(model); rows != nullptr && rows->has_marks())
        font.setBold(true);
    const QFontMetrics metrics(font);
    const int character = metrics.averageCharWidth();
    // The cell's margins either side of its text, and the grid line.
    const int padding =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 4;
    const int widest = 40 * character;
    std::istringstream least_widths(view->property(widths_property).toString().toStdString());
    const bool sort_mark_shown = heads->isSortIndicatorShown();
    heads->setSortIndicatorShown(true);
    const std::vector<int> rows = measured_rows(model->rowCount());
    for (int column = 0; column < model->columnCount(); ++column) {
        int width = heads->sectionSizeHint(column);
        if (int least = 0; least_widths >> least)
            width = std::max(width, least * character + padding);
        int cells = 0;
        for (int row : rows)
            cells = std::max(
                cells, metrics.horizontalAdvance(model->index(row, column).data().toString()));
        width = std::max(width, std::min(cells + padding, widest));
        heads->resizeSection(column, width);
    }
    heads->setSortIndicatorShown(sort_mark_shown);
    if (view->property("fitColumns").toBool()) {
        const int frame = 2 * view->frameWidth() +
                          view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        view->setMinimumWidth(std::max(view->minimumWidth(), heads->length() + frame));
    }
}

// What a reader hears of a table that sorts: how it is sorted, and the keys that sort it.
void describe_order(QTableView* view, int sorted_column, bool descending) {
    const auto* model = dynamic_cast<const row_model*>(view->model());
    QString order;
    if (model != nullptr && sorted_column >= 0 && sorted_column < model->heads.size())
        order = QStringLiteral("Sorted by %1, %2. ")
                    .arg(model->heads[sorted_column],
                         descending ? QStringLiteral("falling") : QStringLiteral("rising"));
    view->setAccessibleDescription(
        order + QStringLiteral("Ctrl+Up sorts by the column of the current cell, Ctrl+Down "
                               "the other way round."));
}

// Ctrl+Up and Ctrl+Down in a table that sorts: the current cell's column head clicked,
// with the order named.
class sort_keys : public QObject {
  public:
    sort_keys(ui_object* sorted, row_model* rows)
        : QObject(sorted->widget), table(sorted), model(rows) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || table->function == nullptr)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool up = key->key() == Qt::Key_Up, down = key->key() == Qt::Key_Down;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier || !(up || down))
            return QObject::eventFilter(watched, event);
        const QModelIndex current = static_cast<QTableView*>(table->widget)->currentIndex();
        model->clicked_column = current.isValid() ? current.column() : 0;
        model->asked_order = up ? ui_table_order::rising : ui_table_order::falling;
        toolkit::dispatch(table, EVENT_SELECT);
        return true;
    }

  private:
    ui_object* table;
    row_model* model;
};

// Calls the table's row action for the row, as Enter or a double click on it does.
void activate_row(ui_object* object, row_model* model, int row) {
    if (model->row_action == nullptr || row < 0 || row >= model->rowCount({}))
        return;
    model->activated_row = row;
    ui_event event{EVENT_SELECT};
    model->row_action(object, &event, EVENT_SELECT);
}

// Enter on a table whose rows have an action activates the current row, and goes no
// further (no default button of the window is pressed as well).
class row_keys : public QObject {
  public:
    row_keys(ui_object* table, row_model* rows, QObject* parent)
        : QObject(parent), object(table), model(rows) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || model->row_action == nullptr)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        const QModelIndex current = static_cast<QTableView*>(watched)->currentIndex();
        if (current.isValid())
            activate_row(object, model, current.row());
        return true;
    }

  private:
    ui_object* object;
    row_model* model;
};

} // namespace

namespace toolkit {

void prepare_tables(ui_window* window) {
    for (QTableView* view : window->widget->findChildren<QTableView*>()) {
        auto* model = new row_model(view->property(heads_property).toStringList(), view);
        view->setModel(model);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setWordWrap(false);
        view->setTabKeyNavigation(false);
        // Rows of one height, so the view never measures the rows it does not show.
        QHeaderView* rows = view->verticalHeader();
        rows->hide();
        rows->setSectionResizeMode(QHeaderView::Fixed);
        rows->setDefaultSectionSize(view->fontMetrics().height() + 6);
        QHeaderView* heads = view->horizontalHeader();
        heads->setSectionResizeMode(QHeaderView::Interactive);
        heads->setStretchLastSection(true);
        heads->setHighlightSections(false);
        size_columns(view);
        if (int bar = view->property(bar_column_property).toInt(); bar > 0)
            view->setItemDelegateForColumn(bar - 1, new bar_delegate(view));
        heads->setSectionsClickable(false);
        heads->setSortIndicatorShown(false);
        ui_object* object = object_for(view, window);
        view->installEventFilter(new sort_keys(object, model));
        QObject::connect(heads, &QHeaderView::sectionClicked, [object, model](int column) {
            model->clicked_column = column;
            model->asked_order = ui_table_order::turned;
            if (object->function != nullptr)
                dispatch(object, EVENT_SELECT);
        });
        QObject::connect(view, &QAbstractItemView::doubleClicked,
                         [object, model](const QModelIndex& index) {
                             activate_row(object, model, index.row());
                         });
        view->installEventFilter(new row_keys(object, model, view));
    }
}

QString table_text(QWidget* widget) {
    auto* view = qobject_cast<QTableView*>(widget);
    if (view == nullptr)
        return {};
    QAbstractItemModel* model = view->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        lines << cells.join('\t');
    }
    return lines.join('\n');
}

} // namespace toolkit

void ui_set_table_rows(ui_object* table, const void* rows, int row_count, ui_cell_function cell) {
    row_model* model = model_of(table);
    if (model == nullptr)
        return;
    auto* view = static_cast<QTableView*>(table->widget);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    model->set_rows(rows, row_count, cell);
    size_columns(view);
}

int ui_table_clicked_column(const ui_object* table) {
    row_model* model = model_of(table);
    return model == nullptr ? -1 : model->clicked_column;
}

ui_table_order ui_table_asked_order(const ui_object* table) {
    row_model* model = model_of(table);
    return model == nullptr ? ui_table_order::turned : model->asked_order;
}

void ui_table_rows_changed(ui_object* table, int sorted_column, bool descending) {
    row_model* model = model_of(table);
    if (model == nullptr)
        return;
    QHeaderView* heads = static_cast<QTableView*>(table->widget)->horizontalHeader();
    heads->setSortIndicatorShown(sorted_column >= 0);
    if (sorted_column >= 0)
        heads->setSortIndicator(sorted_column,
                                descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    model->rows_changed();
    if (table->function != nullptr)
        describe_order(static_cast<QTableView*>(table->widget), sorted_column, descending);
}

void ui_set_table_row_action(ui_object* table, ui_callback on_row) {
    if (row_model* model = model_of(table))
        model->row_action = on_row;
}

int ui_table_activated_row(const ui_object* table) {
    row_model* model = model_of(table);
    return model == nullptr ? -1 : model->activated_row;
}

void ui_mark_table_cells(ui_object* table, ui_mark_function marked) {
    row_model* model = model_of(table);
    if (model == nullptr)
        return;
    auto* view = static_cast<QTableView*>(table->widget);
    // A ground a quarter of the way from the table's own to its highlight: seen in any
    // colour scheme, and the text on it reads as well as on the table's own.
    const QColor base = view->palette().color(QPalette::Base);
    const QColor highlight = view->palette().color(QPalette::Highlight);
    const QColor ground =
        QColor::fromRgbF(static_cast<float>(base.redF() * 0.75 + highlight.redF() * 0.25),
                         static_cast<float>(base.greenF() * 0.75 + highlight.greenF() * 0.25),
                         static_cast<float>(base.blueF() * 0.75 + highlight.blueF() * 0.25));
    model->set_marks(marked, view->font(), ground);
    size_columns(view);
}

void ui_set_table_action(ui_object* table, ui_callback on_head_click) {
    if (model_of(table) == nullptr)
        return;
    table->function = on_head_click;
    static_cast<QTableView*>(table->widget)
        ->horizontalHeader()
        ->setSectionsClickable(on_head_click != nullptr);
    if (on_head_click != nullptr)
        describe_order(static_cast<QTableView*>(table->widget), -1, false);
}
