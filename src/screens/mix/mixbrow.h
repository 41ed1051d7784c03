#pragma once
// The mix lists over the specified-mix table: mixbrow (조회: the computed rows of a number,
// editable, the unit mass of the row left on recomputed) and mixbrow1 (직접입력: the
// quantities typed straight into the table), and the type-text split 배합분리.
#include <QDialog>
#include <QString>
#include <functional>

#include "screens/mix/mix_widgets.h"

namespace kv {

class Cursor;

class MixBrowse : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Query, DirectEntry };
    MixBrowse(Cursor& mdesign, Kind kind, QWidget* parent = nullptr);
    CursorGrid* grid() const { return grid_; }
    CursorGridModel* model() const { return model_; }
    // The row the user is on (its record number; 0 when the list is empty).
    int current_recno() const;
    void go_row(int row);
    // The title and the columns as shown.
    static QList<GridColumn> query_columns(const Cursor& mdesign);
    static QList<GridColumn> direct_columns(const Cursor& mdesign);

private:
    Cursor& c_;
    Kind kind_;
    CursorGridModel* model_ = nullptr;
    CursorGrid* grid_ = nullptr;
};

// What a test does with the opened list instead of waiting for the user; it returns when
// the user would close the window.
void set_mixbrow_hook(std::function<void(MixBrowse&)> hook);

// mixbrow: on the specified-mix table (work area 50) as the caller selected and filtered
// it. On return the table's current row is the row the list was left on, its unit mass
// UTW worked out (past the end when the number had none: no row is added), the list's
// changes are stored, the table keeps its buffering and the caller's work area is selected
// again.
void mixbrow(QWidget* parent = nullptr);
// mixbrow1: the rows of mix number mmsx for direct entry; every change is committed when
// the window closes, and the table stays filtered to the number.
void mixbrow1(QWidget* parent = nullptr);

// 배합분리: splits a type text at its hyphens into STYPE_골재크기, STYPE_강도, STYPE_N강도
// and STYPE_슬럼프, returned and set as the globals of those names (all empty first).
struct TypeParts {
    QString 골재크기, 강도, N강도, 슬럼프;
};
TypeParts 배합분리(const QString& type_text);

}  // namespace kv
