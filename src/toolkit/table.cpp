// Tables (UIW_TABLE): rows that the program keeps in memory, shown a screen at a time
// through a model that asks the program for the cells of the rows on the screen only, so
// a table of a million rows costs no more to show than one of ten.
//
// The window file gives a table these properties:
//   heads (string list)  the column heads, in order
//   widths (string)      the columns' widths in characters, separated by blanks
//   barColumn (int)      a column (from 1) whose cells hold a share from 0 to 100, shown
//                        as a horizontal bar
// The program gives a table the function that a click on a column head calls
// (ui_set_table_action); ui_table_clicked_column tells it which head it was.
#include "toolkit/internal.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <map>
#include <sstream>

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

  private:
    const void* rows = nullptr;
    int row_count = 0;
    ui_cell_function cell = nullptr;
};

// Paints a share from 0 to 100 as a bar filling that part of the cell.
class bar_delegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        int share = std::clamp(index.data().toString().toInt(), 0, 100);
        QRect room = option.rect.adjusted(2, 3, -2, -3);
        QRect bar(room.left(), room.top(), room.width() * share / 100, room.height());
        painter->save();
        painter->fillRect(bar, option.palette.highlight());
        painter->setPen(option.palette.color(QPalette::Mid));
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

void set_column_widths(QTableView* view) {
    std::istringstream widths(view->property(widths_property).toString().toStdString());
    const int character = view->fontMetrics().averageCharWidth();
    int column = 0;
    for (int width; widths >> width && column < view->model()->columnCount(); ++column)
        view->horizontalHeader()->resizeSection(column, width * character + 12);
}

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
        set_column_widths(view);
        if (int bar = view->property(bar_column_property).toInt(); bar > 0)
            view->setItemDelegateForColumn(bar - 1, new bar_delegate(view));
        heads->setSectionsClickable(false);
        heads->setSortIndicatorShown(false);
        ui_object* object = object_for(view, window);
        QObject::connect(heads, &QHeaderView::sectionClicked, [object, model](int column) {
            model->clicked_column = column;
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
    set_column_widths(view);
    model->set_rows(rows, row_count, cell);
}

int ui_table_clicked_column(const ui_object* table) {
    row_model* model = model_of(table);
    return model == nullptr ? -1 : model->clicked_column;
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
}

void ui_set_table_action(ui_object* table, ui_callback on_head_click) {
    if (model_of(table) == nullptr)
        return;
    table->function = on_head_click;
    static_cast<QTableView*>(table->widget)
        ->horizontalHeader()
        ->setSectionsClickable(on_head_click != nullptr);
}
