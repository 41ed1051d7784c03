#pragma once
// CHOGI: the print-position settings screen. Edits the one row of the column map PP (work
// area 88) in a grid, with help lines on its values. Start-up rewrites the column
// positions at every start, so only W1W2, BNO, WCHK and WQC keep what is typed here; the
// screen commits nothing itself, its edits wait in PP's buffer.
#include <QString>
#include <QStringList>
#include <QWidget>

class QTableWidget;

namespace kv {

class ChogiScreen : public QWidget {
    Q_OBJECT
public:
    explicit ChogiScreen(QWidget* parent = nullptr);

    // Headers and the PP field each column edits (empty: the last column edits nothing).
    static QStringList headers();
    static QStringList fields();
    static QString caption();
    static QStringList help_lines();

    QTableWidget* grid() const { return grid_; }
    // Writes a typed cell into PP, as the grid does when a cell is edited.
    void edit(int column, const QString& text);

private:
    QTableWidget* grid_ = nullptr;
    bool loading_ = false;
};

// Opens the screen maximised (it has no arguments).
QWidget* open_chogi(QWidget* parent = nullptr);

}  // namespace kv
