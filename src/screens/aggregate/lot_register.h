#pragma once
// The lot registers over L_CONTROL (work area 6): the incoming-lot register
// 수입로트리스트검사 and the product-lot register 로트리스트_검사, one grid each. A document
// screen opens one from its lot number and, when it closes, copies the lot under the
// register's pointer into the document (lot_input). A double-click on a lot number, or the
// down-arrow key in it, adds a lot with the same number and header.
#include <QList>
#include <QString>
#include <QTableWidget>
#include <QWidget>

namespace kv {

class Cursor;

class LotRegister : public QWidget {
public:
    enum class Kind { Incoming, Product };
    LotRegister(Kind kind, QWidget* parent = nullptr);

    struct Column {
        QString heading;
        QString field;
        int lookup = -1;  // index into the lookups, -1 a plain cell
    };
    const QList<Column>& columns() const { return columns_; }
    QTableWidget* grid() const { return grid_; }
    Kind kind() const { return kind_; }

    // The user's actions, as the grid runs them.
    void go_row(int row);                                 // moves the lot table to the row
    void edit(int row, int column, const QString& text);  // a typed plain cell
    void pick(int row, int column, const QString& code);  // a code picked in a drop-down
    void flip_order(int column);                          // double-click on a drop-down
    void copy_row(int row);                               // double-click / down-arrow on a lot number
    // The lines of a drop-down column's list: code and name, in the table's current order.
    QStringList choices(int column) const;

    // The lot table's row of grid row `row`.
    int recno_of(int row) const { return recnos_.value(row); }
    // The register's table (its cells' fields).
    Cursor& lots() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void reload(int current_recno);
    void show_row(int row);
    void mix_filter(int row);
    void spec_lookup(int row);

    Kind kind_;
    QList<Column> columns_;
    QTableWidget* grid_ = nullptr;
    QList<int> recnos_;
    bool loading_ = false;
};

}  // namespace kv
