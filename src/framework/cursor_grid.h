#pragma once
// A grid over the visible rows of a work area, beside the document screens' record list:
// its model reads the rows of a cursor (its order, its filter) and writes edits into the
// cursor's buffer; its cells are edited under the boxes' input rule.
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

namespace kv {

class Cursor;
class Value;
struct FieldDef;

// One column of a grid over a work area.
struct GridColumn {
    GridColumn(QString h = {}, QString f = {}, QString m = {}, QString tip = {}, bool edit = true)
        : header(std::move(h)),
          field(std::move(f)),
          mask(std::move(m)),
          tooltip(std::move(tip)),
          editable(edit)
    {
    }
    QString header;
    QString field;
    QString mask;  // empty: the field's own width and decimals
    QString tooltip;
    bool editable = true;
    // What the cell shows of the field's value, when set (a mark shown as its words).
    std::function<QString(const Value&)> shown;
    // Why a value the input rule takes is still refused here (empty: it is taken), when set;
    // the user is told and the cell keeps what it held.
    std::function<QString(const Value&)> refuse;
};

// The visible rows of a cursor (its order, its filter) as a table; edits go into the
// cursor's buffer. The model reads the cursor afresh on reset(): the first and the last
// rows then, the rows between a page at a time when they are first shown or asked for, so
// that a grid over a table of 100,000 rows opens as fast as one over a hundred.
class CursorGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `read_as_scrolled`: the rows are those read so far from the top, a page more read as
    // the view reaches the last of them, as a list over a table of any size is read; then
    // the count of rows is not known beforehand.
    CursorGridModel(std::function<Cursor*()> cursor, QList<GridColumn> columns, QObject* parent = nullptr,
                    bool read_as_scrolled = false);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void reset();  // re-reads the rows
    // Lets go of the cursor for good: no rows, no reads and no edits from now on (the screen
    // that owns the cursor is being destroyed).
    void detach();
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    void read_all();  // the rows not yet read as scrolled, to the last
    void set_columns(QList<GridColumn> columns);
    const QList<GridColumn>& columns() const { return columns_; }
    int recno_of(int row) const;
    int row_of(int recno) const;  // -1 when not shown
    // The field a column shows; false when the cursor or the field is missing.
    bool field_of(int column, FieldDef& out) const;
    // Asked, when set, before a typed value goes into field `field` of row `recno`: false
    // leaves the row as it is (a screen that asks first whether to overwrite what another
    // PC stored since the grid showed it).
    std::function<bool(int recno, const QString& field)> before_write;
    // Called after a cell is written (the row's recno), then with the field written.
    std::function<void(int recno)> on_edit;
    std::function<void(int recno, const QString& field)> on_field_edit;

    static constexpr int kPage = 100;  // rows read at a time

private:
    // The record of row `row`, read with its page when it was not yet read; 0 when the rows
    // changed since the reset so that it cannot be told.
    int recno_at(int row) const;
    // Reads pages after the first rows read (`back`: before the last) until row `row` is read
    // or the rows between are all read.
    void read_between(int row, bool back) const;
    bool all_read() const { return int(head_.size() + tail_.size()) >= total_; }

    std::function<Cursor*()> cursor_;
    QList<GridColumn> columns_;
    bool scrolled_ = false;
    bool more_ = false;  // read as scrolled: rows may follow the last one read
    int total_ = 0;      // the rows shown
    // Record numbers of the first rows in order, and of the last rows from the last one back.
    mutable std::vector<int> head_, tail_;
};

// A grid that appends a row on Insert or a right-click in its first column (when
// `on_insert` is set) and selects the row under the cursor's record pointer.
class CursorGrid : public QTableView {
    Q_OBJECT
public:
    CursorGrid(CursorGridModel* model, QWidget* parent = nullptr);
    CursorGridModel* grid_model() const { return model_; }
    std::function<void()> on_insert;
    bool insert_on_right_click = true;
    // Insert in the last column appends a row through this, when set.
    std::function<void()> on_insert_in_last_column;
    // Moving down from the last line appends a row (through on_insert).
    bool append_on_down = false;
    // The row deletion mark: Ctrl+Delete marks the current row deleted.
    std::function<void(int recno)> on_delete;
    void insert_row();
    void insert_row(const std::function<void()>& insert);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    CursorGridModel* model_;
};

}  // namespace kv
