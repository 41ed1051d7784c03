/*
 * Shows a cursor's rows in a grid with set column widths and reports, by record number, the row
 * whose cell was left. Moves made by code through go() or type() change the current index, so they
 * reach currentChanged() and on_cell_left as the user's own moves do.
 */
#include "screens/chart/area_grid.h"

#include <QHeaderView>

#include "framework/generated_mark.h"
#include "framework/screen_teardown.h"
#include "shell/error_handler.h"

namespace kv {

AreaGrid::AreaGrid(std::function<Cursor*()> rows, const QList<GridColumn>& columns, const QList<int>& widths,
                   QWidget* parent)
    : CursorGrid(new CursorGridModel(std::move(rows), columns), parent), widths_(widths)
{
    // The model is made before the grid exists as a parent; from here the grid owns it.
    grid_model()->setParent(this);
    insert_on_right_click = false;
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->hide();
    // on_reload cannot be set yet, so this first load calls no one.
    reload();
}

void AreaGrid::reload()
{
    grid_model()->reset();
    for (int i = 0; i < int(widths_.size()); ++i) setColumnWidth(i, widths_[i]);
    if (on_reload) on_reload();
}

int AreaGrid::row_count() const { return grid_model()->rowCount(); }

QString AreaGrid::text(int row, int column) const
{
    return grid_model()->data(grid_model()->index(row, column), Qt::DisplayRole).toString().trimmed();
}

void AreaGrid::type(int row, int column, const QString& text)
{
    go(row, column);
    grid_model()->setData(grid_model()->index(row, column), text, Qt::EditRole);
}

void AreaGrid::go(int row, int column) { setCurrentIndex(grid_model()->index(row, column)); }

void AreaGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    CursorGrid::currentChanged(current, previous);
    if (tearing_down(this)) return;
    // After a reload the row left may lie past the end; its record number is then not asked for.
    if (previous.isValid() && previous != current && previous.row() < row_count() && on_cell_left) {
        const int recno = grid_model()->recno_of(previous.row());
        guarded(QStringLiteral("AfterRowColChange"), [&] { on_cell_left(recno); });
    }
}

AreaGrid* data_rows_grid(std::function<Cursor*()> rows, QWidget* parent)
{
    auto col = [](const char* h, const char* f) {
        return GridColumn(QString::fromUtf8(h), QString::fromLatin1(f));
    };
    // Widths pair with columns by position, seven of each.
    return new AreaGrid(
        std::move(rows),
        {col(" 서류번호 ", "DOCUNO"), col(" 시험일자 ", "TDATE"), col(" 규 격 ", "G"),
         col(" 데이타1 ", "SS281"), col(" 데이타2 ", "SS282"), col(" 데이타3 ", "SS283"), simulated_column()},
        {100, 85, 85, 70, 70, 70, 80}, parent);
}

}  // namespace kv
