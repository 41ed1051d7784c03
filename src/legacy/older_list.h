#pragma once
// The record list data_show of the older copies: five columns of 65 pixels chosen by the
// screen's name, and a click on the heading of one of the first three that marks the
// column and orders the documents by it. The rows, the row change and the focus are the
// current list's; the order is a key kept in memory on work area 1 (no index file is
// written), which stays the table's order for the bars' steps until another is set.
#include <QColor>
#include <QString>
#include <QStringList>

#include "framework/record_list.h"
#include "legacy/catalogue.h"

namespace kv::older {

// A column that shows no field (this name is no field of any table).
inline const QString kNoField = QStringLiteral("-");

struct OlderListLayout {
    QList<ListColumn> columns;  // five, each 65 pixels wide
    // The field a click on the heading of column 1, 2 or 3 orders by; empty: the order is
    // left as it is.
    QStringList order_by;
};

// The layout of the list of screen `finame` of copy `copy` on a table whose fields, in
// structure order, are `fields`. A listed screen name matches every name beginning with it.
OlderListLayout older_list_layout(Copy copy, const QString& finame, const QStringList& fields);

class OlderRecordList : public RecordList {
    Q_OBJECT
public:
    OlderRecordList(Copy copy, QWidget* parent);

    // A click on the heading of column `column` (0 to 4; only the first three act).
    void header_click(int column);
    // The marked column ("Column1" … "Column3").
    QString marked_column() const { return marked_; }

    // The look of a column (or its heading): back colour, text colour, bold.
    struct Look {
        QColor back = QColor(255, 255, 255);
        QColor fore = QColor(0, 0, 0);
        QColor heading_fore = QColor(0, 0, 0);
        bool bold = false;
    };
    Look look(int column) const { return looks_.value(column); }

protected:
    QList<ListColumn> columns_for(const QString& name, const QStringList& fields) const override;
    int width_for(const QString& name) const override;
    QVariant column_look(int column, int role, bool heading) const override;

private:
    void mark_first_column();

    Copy copy_;
    QString marked_ = QStringLiteral("Column1");
    QList<Look> looks_ = QList<Look>(5);
    // The colours the marked column gets back when another is marked.
    QColor old_bcol_, old_fcol_;
};

}  // namespace kv::older
