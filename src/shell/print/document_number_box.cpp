#include "shell/print/document_number_box.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "shell/print/document_rows.h"
#include "table/table.h"

namespace kv {

std::vector<std::pair<int, QString>> DocumentNumberModel::read(int from, bool back, int n) const
{
    std::vector<std::pair<int, QString>> out;
    if (!c_) return out;
    c_->visit(from, back, [&](const Cursor& r) {
        out.emplace_back(r.recno(), r.get(QStringLiteral("DOCUNO")).to_text().trimmed());
        return int(out.size()) < n;
    });
    return out;
}

void DocumentNumberModel::load_around(Cursor* c, int recno)
{
    beginResetModel();
    c_ = c;
    recnos_.clear();
    numbers_.clear();
    more_before_ = more_after_ = false;
    if (c_) {
        auto before = read(recno, true, kPage + 1);
        more_before_ = int(before.size()) > kPage;
        if (more_before_) before.pop_back();
        for (auto it = before.rbegin(); it != before.rend(); ++it) {
            recnos_.push_back(it->first);
            numbers_.push_back(it->second);
        }
        if (recno) {
            // From the row before: the row itself comes first where it is visible.
            auto after = read(before.empty() ? 0 : before.front().first, false, kPage + 2);
            more_after_ = int(after.size()) > kPage + 1;
            if (more_after_) after.pop_back();
            for (auto& [r, t] : after) {
                recnos_.push_back(r);
                numbers_.push_back(std::move(t));
            }
        }
    }
    endResetModel();
}

int DocumentNumberModel::fetch(bool back)
{
    if (recnos_.empty() || !(back ? more_before_ : more_after_)) return 0;
    auto rows = read(back ? recnos_.front() : recnos_.back(), back, kPage + 1);
    bool& more = back ? more_before_ : more_after_;
    more = int(rows.size()) > kPage;
    if (more) rows.pop_back();
    if (rows.empty()) return 0;
    const int n = int(rows.size());
    if (back) {
        beginInsertRows({}, 0, n - 1);
        for (auto& [r, t] : rows) {
            recnos_.push_front(r);
            numbers_.push_front(std::move(t));
        }
    } else {
        beginInsertRows({}, int(recnos_.size()), int(recnos_.size()) + n - 1);
        for (auto& [r, t] : rows) {
            recnos_.push_back(r);
            numbers_.push_back(std::move(t));
        }
    }
    endInsertRows();
    return n;
}

int DocumentNumberModel::row_of(int recno) const
{
    for (size_t i = 0; i < recnos_.size(); ++i)
        if (recnos_[i] == recno) return int(i);
    return -1;
}

int DocumentNumberModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(recnos_.size());
}

QVariant DocumentNumberModel::data(const QModelIndex& idx, int role) const
{
    if (!idx.isValid() || idx.row() >= int(numbers_.size())) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return numbers_[size_t(idx.row())];
    return {};
}

bool DocumentNumberModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && c_ && more_after_;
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
