#pragma once
// The chart screens' grid over a work area (the working copy, the data-row browse): the
// framework's cursor grid, with widths per column and the row whose cell was left
// reported, as the chart document screen writes an edited row back then.
#include <functional>

#include "framework/cursor_grid.h"

namespace kv {

class AreaGrid : public CursorGrid {
    Q_OBJECT
public:
    // A grid over the cursor `rows` gives (null: an empty grid).
    AreaGrid(std::function<Cursor*()> rows, const QList<GridColumn>& columns, const QList<int>& widths,
             QWidget* parent);

    void reload();
    int row_count() const;
    QString text(int row, int column) const;
    // Types `text` into a cell, as the user does.
    void type(int row, int column, const QString& text);
    // Moves the current cell (the row left is reported when the row or column changes).
    void go(int row, int column);
    int recno(int row) const { return grid_model()->recno_of(row); }

    // Called with the record number of the row whose cell was left.
    std::function<void(int recno)> on_cell_left;
    // Called after every reload (what stands beside the grid follows its rows).
    std::function<void()> on_reload;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QList<int> widths_;
};

// The browse of a chart's data rows: number, test date, type text, the three readings and
// "모의 데이터" on the generated rows, as the row-deleting windows show them.
AreaGrid* data_rows_grid(std::function<Cursor*()> rows, QWidget* parent);

}  // namespace kv
