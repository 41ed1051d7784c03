#pragma once
// The record list of a document screen: the documents of the screen's table (work area 1)
// in record order, the current one marked in colour. It is named like the table, so the
// action bar, the search and number boxes and the shared dialogs reach it by the name in
// finame. Its row change is the one place where a document becomes current and is
// recomputed.
#include <QAbstractTableModel>
#include <QTableView>

namespace kv {

class BaseForm;
class Cursor;

// What the framework calls on the list of a screen, be it this class or a screen's own.
class DocumentList {
public:
    virtual ~DocumentList() = default;
    // Goes to the last record, takes the name in finame, builds its columns, marks the row.
    virtual void initialise() = 0;
    // Takes the focus; the record under the table's pointer becomes the current document
    // and is recomputed.
    virtual void take_focus() = 0;
    // Reads the rows again without moving (another screen had the work area).
    virtual void reload() {}
    // Shows the current row's columns again and moves the mark (after a recompute).
    virtual void show_current() {}
};

struct ListColumn {
    QString field;  // empty: the table's field at this column's position
    QString header;
    int width = 80;
};

// The columns of the list of screen `name` on a table of structure `fields` (names in
// structure order), and the list's width.
QList<ListColumn> list_columns(const QString& name, const QStringList& fields);
int list_width(const QString& name);
int older_list_width(const QString& name);  // of the older list data_show2

class RecordListModel;

class RecordList : public QTableView, public DocumentList {
    Q_OBJECT
public:
    explicit RecordList(QWidget* parent);

    void initialise() override;
    void take_focus() override;
    void reload() override;
    void show_current() override;

    // The user moves to a row (or a column of it): the table goes there and the row
    // changes. Tests call it as a click would.
    void choose(int row, int column = 0);
    // The rows read are those around the current document; more are read as the user
    // scrolls. The row of record `recno` among them, or -1; how many there are.
    int row_of(int recno) const;
    int row_count() const;
    // Reads the page of rows before the first row read, as scrolling to the top does;
    // the rows added.
    int read_before();
    QString text(int row, int column) const;
    QList<ListColumn> columns() const;

    static const QColor kMarked;

protected:
    RecordList(QWidget* parent, bool older);
    // The columns and the width of the list of screen `name` on a table of fields `fields`
    // (the lists of the older class libraries lay theirs out by rules of their own).
    virtual QList<ListColumn> columns_for(const QString& name, const QStringList& fields) const;
    virtual int width_for(const QString& name) const;
    // How column `column` looks (Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole), its
    // heading when `heading`; nothing: the list's own look. Lists that mark a column by its
    // colours answer here and call look_changed() when the marks move.
    virtual QVariant column_look(int column, int role, bool heading) const;
    void look_changed();
    void focusInEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class RecordListModel;
    void row_change();
    void leave_row(int recno, int column);
    void follow_pointer();
    BaseForm* form() const;

    RecordListModel* model_ = nullptr;
    bool following_ = false;
    bool older_ = false;
};

using data_show = RecordList;

// data_show2, the older list: an in-use column "구분" in front ("작업중" where USE_CHK is 1);
// a row in use is not taken ("다른 사람이 작업하고 있습니다!!"); the row left loses its mark,
// and leaving its number column dates the document by its number.
class OlderRecordList : public RecordList {
public:
    explicit OlderRecordList(QWidget* parent) : RecordList(parent, true) {}
};
using data_show2 = OlderRecordList;

}  // namespace kv
