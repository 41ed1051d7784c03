#include "shell/print/document_number_box.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "shell/print/document_rows.h"
#include "table/table.h"

namespace kv {

RowWindow<QString>::Read DocumentNumberModel::reader() const
{
    return [c = c_](int from, bool back, int n) {
        RowWindow<QString>::Rows out;
        if (!c) return out;
        c->visit(from, back, [&](const Cursor& r) {
            out.emplace_back(r.recno(), r.get(QStringLiteral("DOCUNO")).to_text().trimmed());
            return int(out.size()) < n;
        });
        return out;
    };
}

void DocumentNumberModel::load_around(Cursor* c, int recno)
{
    beginResetModel();
    c_ = c;
    rows_.load_around(reader(), recno);
    endResetModel();
}

int DocumentNumberModel::fetch(bool back)
{
    auto page = rows_.next_page(reader(), back);
    const int n = int(page.size());
    if (n == 0) return 0;
    if (back)
        beginInsertRows({}, 0, n - 1);
    else
        beginInsertRows({}, rows_.size(), rows_.size() + n - 1);
    rows_.add(std::move(page), back);
    endInsertRows();
    return n;
}

int DocumentNumberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

QVariant DocumentNumberModel::data(const QModelIndex& idx, int role) const
{
    if (!idx.isValid() || idx.row() >= rows_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return rows_.item(idx.row());
    return {};
}

bool DocumentNumberModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && c_ && rows_.more_after();
}

void DocumentNumberModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid()) fetch(false);
}

DocumentNumberBox::DocumentNumberBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    model_ = new DocumentNumberModel(this);
    setModel(model_);
    // The list's own completion knows the numbers read only; typing moves the list instead.
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { search(t); });
    connect(view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });
}

void DocumentNumberBox::open(Cursor* c)
{
    c_ = c;
    const bool at_end = !c || c->eof();
    const int here = at_end ? 0 : c->recno();
    const QString current = at_end ? QString() : c->get(QStringLiteral("DOCUNO")).to_text().trimmed();
    model_->load_around(c, here);
    if (const int row = model_->row_of(here); row >= 0) setCurrentIndex(row);
    setCurrentText(current);
}

void DocumentNumberBox::search(const QString& typed)
{
    if (!c_ || typed.trimmed().isEmpty()) return;
    const QList<int> found = rows_with_prefix(*c_, typed, 1);
    if (found.isEmpty()) return;
    const int cursor_at = lineEdit()->text() == typed ? lineEdit()->cursorPosition() : int(typed.size());
    model_->load_around(c_, found.first());
    // The list's current row is the one found; the box keeps what was typed.
    if (const int row = model_->row_of(found.first()); row >= 0) {
        QSignalBlocker block(this);
        setCurrentIndex(row);
        view()->scrollTo(model_->index(row), QAbstractItemView::PositionAtTop);
    }
    lineEdit()->setText(typed);
    lineEdit()->setCursorPosition(cursor_at);
}

QStringList DocumentNumberBox::entries() const
{
    QStringList r;
    for (int i = 0; i < model_->rowCount(); ++i) r << model_->index(i).data().toString();
    return r;
}

void DocumentNumberBox::scrolled(int value)
{
    // At the top of what was read, the page before is read, and the list stays where it was.
    if (value != view()->verticalScrollBar()->minimum() || !model_->more_before()) return;
    if (const int n = model_->fetch(true); n > 0)
        view()->scrollTo(model_->index(n), QAbstractItemView::PositionAtTop);
}

}  // namespace kv
