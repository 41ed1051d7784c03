#pragma once
// The chart screens' grid over a work area (the working copy, the data-row browse): the
// mix screens' cursor grid, with widths per column and the row whose cell was left
// reported, as the chart document screen writes an edited row back then.
#include <functional>

#include "screens/mix/mix_widgets.h"

namespace kv {

class AreaGrid : public MixGrid {
    Q_OBJECT
public:
    AreaGrid(int area, const QList<GridColumn>& columns, const QList<int>& widths, QWidget* parent);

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

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

}  // namespace kv
