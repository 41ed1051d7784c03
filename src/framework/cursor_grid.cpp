/*
 * Shows the rows of a cursor in a table view, holding record numbers only and reading field values
 * when a cell is asked for. The model keeps the numbers in two lists, one growing down from the
 * first row and one growing up from the last, and fills the gap between them on demand. Reading
 * and writing move the record pointer of the shared cursor, so data() returns it to the row it
 * stood on, while setData() leaves it on the edited row. The grid turns keys and clicks into
 * callbacks and then resets the model, because the lists know nothing of a row added since.
 */
#include "framework/cursor_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "base/dates.h"
#include "base/numtext.h"
#include "framework/input_box.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "table/table.h"

namespace kv {

namespace {

// A cell is edited in a box under the input rule of its column's mask and field.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(CursorGridModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        // value() gives a default column, with an empty mask, for an index outside the list. The
        // column is looked up each time a box is made, so a later set_columns() takes effect here.
        auto* box = new InputBox(parent, model_->columns().value(index.column()).mask);
        FieldDef f;
        if (model_->field_of(index.column(), f)) box->set_field_def(f);
        box->setFrame(false);
        box->set_checks_on_leave(false);  // the model checks what the cell gives it
        return box;
    }

private:
    CursorGridModel* model_;
};

}  // namespace

// ---- CursorGridModel ----

CursorGridModel::CursorGridModel(std::function<Cursor*()> cursor, QList<GridColumn> columns, QObject* parent,
                                 bool read_as_scrolled)
    : QAbstractTableModel(parent),
      cursor_(std::move(cursor)),
      columns_(std::move(columns)),
      scrolled_(read_as_scrolled)
{
    reset();
}

// Reads the first page into head_ and, unless the model is read as scrolled, the last page into
// tail_. With 150 rows head_ takes 100, the backward read takes 50 and then meets the last row of
// head_, so the total is 150. With 250 rows the two pages do not meet and count_visible() gives
// the total.
void CursorGridModel::reset()
{
    beginResetModel();
    head_.clear();
    tail_.clear();
    total_ = 0;
    more_ = false;
    if (Cursor* c = cursor_ ? cursor_() : nullptr) {
        // The pointer stays on its row (a row left under row buffering is committed, as any
        // move does); from the end of the table it goes to the top.
        if (!c->eof())
            c->go_to(c->recno());
        else
            c->go_top();
        c->visit(0, false, [&](const Cursor& r) {
            head_.push_back(r.recno());
            return int(head_.size()) < kPage;
        });
        total_ = int(head_.size());
        // A full page only means that more may follow: a cursor of exactly 100 rows is found to
        // end there when fetchMore() reads an empty page.
        if (scrolled_) {
            more_ = total_ == kPage;
        } else if (total_ == kPage) {
            // More rows than a page: the last page too, then the rows counted.
            const int last_head = head_.back();
            // Set when the two pages touch; then all rows are held and no count is needed. With
            // exactly 100 rows the first record read backwards is already last_head, so tail_
            // stays empty.
            bool met = false;
            c->visit(0, true, [&](const Cursor& r) {
                if (r.recno() == last_head) {
                    met = true;
                    return false;
                }
                tail_.push_back(r.recno());
                return int(tail_.size()) < kPage;
            });
            total_ = int(head_.size() + tail_.size());
            // The total is kept at no less than the rows held, since the entries of tail_ are
            // placed by counting back from it.
            if (!met) total_ = std::max(total_, c->count_visible());
        }
    }
    endResetModel();
}

void CursorGridModel::detach()
{
    cursor_ = nullptr;
    on_edit = nullptr;
    on_field_edit = nullptr;
    // With the cursor gone, reset() takes no rows, and the views learn through the model reset
    // that the table is empty.
    reset();
}

bool CursorGridModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && more_; }

void CursorGridModel::fetchMore(const QModelIndex& parent)
{
    Cursor* c = cursor_ ? cursor_() : nullptr;
    if (parent.isValid() || !more_ || !c || head_.empty()) {
        more_ = false;
        return;
    }
    // The page is gathered before the model changes because beginInsertRows() needs the exact
    // range. With 100 rows held and 30 read, the range is 100 to 129 and the short page clears
    // more_.
    std::vector<int> page;
    c->visit(head_.back(), false, [&](const Cursor& r) {
        page.push_back(r.recno());
        return int(page.size()) < kPage;
    });
    more_ = int(page.size()) == kPage;
    if (page.empty()) return;
    beginInsertRows({}, total_, total_ + int(page.size()) - 1);
    head_.insert(head_.end(), page.begin(), page.end());
    total_ = int(head_.size());
    endInsertRows();
}

void CursorGridModel::read_all()
{
    while (canFetchMore({})) fetchMore({});
}

// Only extends the mutable lists and leaves total_ alone, so a const reader such as data() may
// call it and the views need no signal. Of 1000 rows, row 300 read from the front asks for 300 + 1
// + 100 = 401 entries in head_; row 800 read from the back asks for 199 + 1 + 100 = 300 in tail_.
void CursorGridModel::read_between(int row, bool back) const
{
    Cursor* c = cursor_ ? cursor_() : nullptr;
    if (!c || all_read()) return;
    std::vector<int>& side = back ? tail_ : head_;
    const std::vector<int>& other = back ? head_ : tail_;
    // The innermost record read from the other end, or 0 when that end has none; meeting it means
    // that the gap is closed.
    const int stop = other.empty() ? 0 : other.back();
    // Up to the row asked for and a page beyond, never into the rows read from the other end.
    const int want = (back ? total_ - 1 - row : row) + 1 + kPage;
    c->visit(side.empty() ? 0 : side.back(), back, [&](const Cursor& r) {
        if (r.recno() == stop) return false;
        side.push_back(r.recno());
        return int(side.size()) < want && !all_read();
    });
}

// tail_ runs backwards, so of 1000 rows, row 999 is tail_[0]. With 100 read at each end, row 300
// has 200 unread rows before it and 599 after it, so the front is read on; row 800 has 700 and 99,
// so the back is.
int CursorGridModel::recno_at(int row) const
{
    if (row < 0 || row >= total_) return 0;
    if (row >= int(head_.size()) && total_ - 1 - row >= int(tail_.size()))
        // Between the rows read: read on from the nearer end.
        read_between(row, row - int(head_.size()) > total_ - int(tail_.size()) - 1 - row);
    if (row < int(head_.size())) return head_[size_t(row)];
    if (total_ - 1 - row < int(tail_.size())) return tail_[size_t(total_ - 1 - row)];
    return 0;
}

void CursorGridModel::set_columns(QList<GridColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

int CursorGridModel::recno_of(int row) const { return recno_at(row); }

int CursorGridModel::row_of(int recno) const
{
    auto find = [&]() -> int {
        if (const auto it = std::find(head_.begin(), head_.end(), recno); it != head_.end())
            return int(it - head_.begin());
        if (const auto it = std::find(tail_.begin(), tail_.end(), recno); it != tail_.end())
            return total_ - 1 - int(it - tail_.begin());
        return -1;
    };
    int row = find();
    // The record may lie in the gap, so the gap is read to its last row before the second search.
    // Read as scrolled, total_ equals the length of head_, so all_read() holds and a record beyond
    // the pages fetched gives -1.
    if (row < 0 && !all_read() && recno > 0) {
        read_between(total_ - int(tail_.size()) - 1, false);
        row = find();
    }
    return row;
}

bool CursorGridModel::field_of(int column, FieldDef& out) const
{
    Cursor* c = cursor_ ? cursor_() : nullptr;
    if (!c || column < 0 || column >= columns_.size()) return false;
    const int pos = c->structure().position(columns_[column].field);
    if (pos == 0) return false;
    out = c->structure().field(pos);
    return true;
}

int CursorGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : total_; }
int CursorGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant CursorGridModel::data(const QModelIndex& index, int role) const
{
    Cursor* c = cursor_ ? cursor_() : nullptr;
    if (!c || !index.isValid()) return {};
    const GridColumn& col = columns_[index.column()];
    // Tooltip and alignment are answered before recno_at() is called, so asking for them reads no
    // rows.
    if (role == Qt::ToolTipRole) return col.tooltip.isEmpty() ? QVariant() : QVariant(col.tooltip);
    const int pos = c->structure().position(col.field);
    if (pos == 0) return {};
    const FieldDef& f = c->structure().field(pos);
    if (role == Qt::TextAlignmentRole)
        return is_numeric_type(f.type) && !col.shown ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                                     : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const int recno = recno_at(index.row());
    if (recno == 0) return {};
    // get() reads the current row, so the pointer goes to the wanted record and back again;
    // otherwise drawing the grid would change the row that other users of the cursor stand on.
    const int here = c->eof() ? 0 : c->recno();
    c->go_to(recno);
    const Value v = c->get(pos);
    if (here > 0) c->go_to(here);
    if (col.shown) return col.shown(v);
    const int dec = col.mask.isEmpty() ? f.decimals : mask_decimals(col.mask);
    return field_text(v, f.type, dec);
}

// A typed text passes the input rule, then the column's own refusal, then before_write, and the
// field is set only when none of them objects.
bool CursorGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Cursor* c = cursor_ ? cursor_() : nullptr;
    if (!c || !index.isValid() || role != Qt::EditRole) return false;
    const GridColumn& col = columns_[index.column()];
    const int pos = c->structure().position(col.field);
    if (pos == 0 || !col.editable) return false;
    const FieldDef& f = c->structure().field(pos);
    const std::optional<Value> v = accept_typed(value.toString(), f, col.mask);
    const int recno = recno_at(index.row());
    if (!v || recno == 0) return false;
    if (col.refuse) {
        const QString why = col.refuse(*v);
        if (!why.isEmpty()) {
            messages().warn(why);
            return false;
        }
    }
    // Turns true only after set() has returned, so a refusal by before_write calls neither edit
    // callback. dataChanged goes out in both cases, which makes the view read again what the field
    // holds.
    bool ok = false;
    guarded(QString(), [&] {
        if (before_write && !before_write(recno, col.field)) return;
        c->go_to(recno);
        c->set(pos, *v);
        ok = true;
    });
    emit dataChanged(index, index);
    if (ok && on_edit) on_edit(recno);
    if (ok && on_field_edit) on_field_edit(recno, col.field);
    return ok;
}

QVariant CursorGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal) return section < columns_.size() ? columns_[section].header : QString();
    return section + 1;
}

Qt::ItemFlags CursorGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    if (index.isValid() && columns_[index.column()].editable) fl |= Qt::ItemIsEditable;
    return fl;
}

// ---- CursorGrid ----

CursorGrid::CursorGrid(CursorGridModel* model, QWidget* parent) : QTableView(parent), model_(model)
{
    setModel(model);
    setItemDelegate(new CellDelegate(model, this));
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setMinimumWidth(26);
    horizontalHeader()->setDefaultSectionSize(62);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setAlternatingRowColors(true);
}

void CursorGrid::insert_row() { insert_row(on_insert); }

void CursorGrid::insert_row(const std::function<void()>& insert)
{
    if (!insert) return;
    guarded(QString(), [&] { insert(); });
    // The lists must be read again before the new row can be found. read_all() matters for a model
    // read as scrolled, where the end of the first page would otherwise pass for the last row.
    // Making the last row current relies on `insert` adding at the end of the order.
    model_->reset();
    model_->read_all();
    if (model_->rowCount() > 0) setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
}

void CursorGrid::keyPressEvent(QKeyEvent* e)
{
    const QModelIndex cur = currentIndex();
    // An invalid index has column -1, so without a current cell Insert goes on to the view. In a
    // grid of one column this test comes first, and on_insert is taken before
    // on_insert_in_last_column.
    if (e->key() == Qt::Key_Insert && cur.column() == 0 && on_insert) {
        insert_row();
        return;
    }
    if (e->key() == Qt::Key_Insert && cur.isValid() && cur.column() == model_->columnCount() - 1 &&
        on_insert_in_last_column) {
        insert_row(on_insert_in_last_column);
        return;
    }
    // While more rows can be fetched, the last one shown is not the end, so Down is left to the
    // view. In an empty grid the current row and rowCount() - 1 are both -1, and a first row is
    // appended.
    if (e->key() == Qt::Key_Down && append_on_down && on_insert && cur.row() == model_->rowCount() - 1 &&
        !model_->canFetchMore({})) {
        // insert_row() moves to column 0, so the column is noted beforehand to return to it.
        const int col = cur.column();
        insert_row();
        setCurrentIndex(model_->index(model_->rowCount() - 1, col));
        return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && on_delete && cur.isValid()) {
        // The callback gets the record number, not the row, since row numbers may shift with the
        // reset that follows.
        const int recno = model_->recno_of(cur.row());
        guarded(QString(), [&] { on_delete(recno); });
        model_->reset();
        return;
    }
    QTableView::keyPressEvent(e);
}

void CursorGrid::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && insert_on_right_click && on_insert) {
        const QModelIndex at = indexAt(e->position().toPoint());
        // Only the column of the click counts: the row is appended, not put in where the click was
        // made.
        if (at.isValid() && at.column() == 0) {
            insert_row();
            return;
        }
    }
    QTableView::mousePressEvent(e);
}

}  // namespace kv
