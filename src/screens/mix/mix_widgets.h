#pragma once
// Building blocks of the mix-design editing screens: text boxes with the screens' input
// masks, boxes bound to a field of a shared work area, a grid over the visible rows of a
// work area, and the mix-number drop-down.
#include <QAbstractTableModel>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "base/value.h"

class QLabel;

namespace kv {

class Cursor;

// A box that accepts what its mask allows: "9" a digit, "." the decimal point, "X" any
// character (the mask's length is the most typed). Entering it selects its whole content.
class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdit(const QString& mask = {}, QWidget* parent = nullptr);
    void set_mask(const QString& mask);
    QString mask() const { return mask_; }
    // The value typed, as a number.
    double number() const;
    // Sets the text of a number in the mask's decimals.
    void set_number(double v);
    // What leaving the box runs (tests call leave() after typing).
    void set_on_leave(std::function<void()> fn) { on_leave_ = std::move(fn); }
    void leave();
    bool selects_on_entry = true;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString mask_;
    std::function<void()> on_leave_;
};

// Decimals of a numeric mask ("99.9" has 1).
int mask_decimals(const QString& mask);

// A box bound to `field` of the current row of work area `area`: refresh() shows the value,
// leaving the box writes what was typed into the field (in the table's buffer).
class BoundEdit : public MaskEdit {
    Q_OBJECT
public:
    BoundEdit(int area, const QString& field, const QString& mask, QWidget* parent = nullptr);
    QString field() const { return field_; }
    void refresh();
    // Writes the typed text into the field when it differs from what is stored.
    void write();
    // When set, the row written is the one this returns (null: nothing is written).
    std::function<Cursor*()> cursor_fn;

private:
    Cursor* cursor() const;
    int area_;
    QString field_;
};

// The mix-number drop-down: the texts of amsx; `max_chars` bounds what can be typed.
QComboBox* mix_number_combo(QWidget* parent, int max_chars = 3);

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
};

// The visible rows of a cursor (its order, its filter) as a table; edits go into the
// cursor's buffer. The model reads the cursor afresh on reset().
class CursorGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CursorGridModel(std::function<Cursor*()> cursor, QList<GridColumn> columns, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void reset();  // re-reads the rows
    void set_columns(QList<GridColumn> columns);
    const QList<GridColumn>& columns() const { return columns_; }
    int recno_of(int row) const;
    int row_of(int recno) const;  // -1 when not shown
    // Called after a cell is written (the row's recno).
    std::function<void(int recno)> on_edit;

private:
    std::function<Cursor*()> cursor_;
    QList<GridColumn> columns_;
    QList<int> recnos_;
};

// A grid that appends a row on Insert or a right-click in its first column (when
// `on_insert` is set) and selects the row under the cursor's record pointer.
class MixGrid : public QTableView {
    Q_OBJECT
public:
    MixGrid(CursorGridModel* model, QWidget* parent = nullptr);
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

// A mix-design editing screen: no document screen, a window of its own; a right-click on
// its free area chooses the background picture, Esc closes it unless told otherwise.
class MixForm : public QWidget {
    Q_OBJECT
public:
    MixForm(const QString& name, QWidget* parent = nullptr);
    bool esc_closes = true;
    bool picks_background = true;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A caption label.
QLabel* caption(const QString& text, QWidget* parent);

// The text of a value as a grid or box shows it.
QString value_text(const Value& v, char type, int decimals);

}  // namespace kv
