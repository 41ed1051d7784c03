#pragma once
// The marking rule of generated values (calc/common/generated.h) on table rows and screens:
// a generator marks the rows it writes, a typed value clears its share of the mark, and the
// screens, grids and pages that show marked rows say "모의 데이터" beside them. A table
// without the mark field holds measured rows only.
#include <QRect>
#include <QString>

#include "calc/common/generated.h"
#include "framework/cursor_grid.h"
#include "report/source.h"

class QLabel;
class QWidget;

namespace kv {

class Cursor;

// Whether the current row is marked in `mark`.
bool is_generated(const Cursor& row, const QString& mark = generated::kChartMark);
// The generator's mark on the current row (nothing where the table has no such field).
void mark_generated(Cursor& row, const QString& mark = generated::kChartMark);
// The user typed value `index` (0-based) of the current row's group of `size` values.
void note_typed(Cursor& row, int index, int size, const QString& mark = generated::kChartMark);
// Whether any visible row of `c` is marked; the record pointer stays where it was.
bool any_generated(Cursor& c, const QString& mark = generated::kChartMark);

// The label that stands beside generated values on a screen: "모의 데이터" in red, hidden
// until show_simulated() finds marked values.
QLabel* place_simulated_label(QWidget* parent, const QRect& at,
                              const QString& name = QStringLiteral("GeneratedMark"));
void show_simulated(QLabel* label, bool marked);

// A grid column that shows "모의 데이터" on each marked row, read-only.
GridColumn simulated_column(const QString& mark = generated::kChartMark);

// Rows of a page that also answer generated::kRowMark: "모의 데이터" on a marked row, empty
// on the others (filler rows included).
class MarkedRows : public RowSource {
public:
    MarkedRows(RowSource& rows, QString mark = generated::kChartMark);
    QString alias() const override { return rows_.alias(); }
    void go_top() override { rows_.go_top(); }
    void skip() override { rows_.skip(); }
    bool eof() const override { return rows_.eof(); }
    std::optional<Value> field(const QString& name) const override;

private:
    RowSource& rows_;
    QString mark_;
};

}  // namespace kv
