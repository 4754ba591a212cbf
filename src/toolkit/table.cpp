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
//                        as a horizontal bar
// The program gives a table the function that a click on a column head calls
// (ui_set_table_action); ui_table_clicked_column tells it which head it was. Such a
// table sorts from the keyboard too: Ctrl+Up by the current cell's column in rising
// order, Ctrl+Down in falling order; its description tells a reader so, and by which
// column it is sorted.
#include "toolkit/internal.h"

#include <QAbstractTableModel>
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
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
            return {};
        // A cell shows its first thousand characters: laying out a text of a megabyte at
        // every paint would freeze the table for the sake of what its column cannot show.
        return toolkit::from_bytes(
            cell(rows, index.row(), index.column()).substr(0, shown_cell_size));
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

    QStringList heads;
    int clicked_column = -1;
    ui_table_order asked_order = ui_table_order::turned;

  private:
    const void* rows = nullptr;
    int row_count = 0;
    ui_cell_function cell = nullptr;
};

// Paints a share from 0 to 100 as a bar filling that part of the cell, in a colour that
// stands out from the cell's ground, the bar's trough, by 3:1 at least (share_bar_colour).
class bar_delegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        int share = std::clamp(index.data().toString().toInt(), 0, 100);
        QRect room = option.rect.adjusted(2, 3, -2, -3);
        QRect bar(room.left(), room.top(), room.width() * share / 100, room.height());
        const QColor colour = toolkit::share_bar_colour(option.palette);
        painter->save();
        painter->fillRect(bar, colour);
        painter->setPen(colour);
        painter->drawRect(room.adjusted(0, 0, -1, -1));
        painter->restore();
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
    const QFontMetrics metrics = view->fontMetrics();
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

} // namespace

namespace toolkit {

double contrast_ratio(const QColor& one, const QColor& other) {
    auto luminance = [](const QColor& colour) {
        auto linear = [](double part) {
            return part <= 0.03928 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double light = std::max(luminance(one), luminance(other));
    const double dark = std::min(luminance(one), luminance(other));
    return (light + 0.05) / (dark + 0.05);
}

QColor share_bar_colour(const QPalette& palette) {
    // The scheme's highlight where it stands out enough from the ground: in some dark
    // schemes it is a deep blue on a dark grey, nearly lost. Then it is taken step by
    // step toward the colour of the text, which every scheme sets off from the ground.
    const QColor ground = palette.color(QPalette::Base);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::Text);
    constexpr double least_contrast = 3.0;
    for (int step = 0; step <= 20; ++step) {
        const double toward_text = step / 20.0;
        const QColor mixed = QColor::fromRgbF(
            static_cast<float>(highlight.redF() + (text.redF() - highlight.redF()) * toward_text),
            static_cast<float>(highlight.greenF() +
                               (text.greenF() - highlight.greenF()) * toward_text),
            static_cast<float>(highlight.blueF() +
                               (text.blueF() - highlight.blueF()) * toward_text));
        if (contrast_ratio(mixed, ground) >= least_contrast)
            return mixed;
    }
    return text;
}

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
