#pragma once
// The screen drive ("Form1"): the rows of the network-drive settings table TDBF\DRIVE in
// a grid, edited straight into the table; moving down from the last row adds a blank row.
// The password column shows masks only; a password typed there goes to the local settings
// file outside the program folder ([shares] COMPUTER\SHARE), never into the table.
#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>

namespace kv {

class Cursor;

class DriveModel : public QAbstractTableModel {
public:
    explicit DriveModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 6; }
    QVariant data(const QModelIndex& i, int role) const override;
    bool setData(const QModelIndex& i, const QVariant& v, int role) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    void append_row();
    void reload();

private:
    Cursor* cursor() const;
    QList<int> recnos_;
};

class DriveGrid : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class DriveScreen : public QWidget {
public:
    explicit DriveScreen(QWidget* parent = nullptr);
    DriveModel* model() const { return model_; }
    DriveGrid* grid() const { return grid_; }

private:
    DriveModel* model_ = nullptr;
    DriveGrid* grid_ = nullptr;
};

}  // namespace kv
