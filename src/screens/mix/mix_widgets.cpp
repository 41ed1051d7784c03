#include "screens/mix/mix_widgets.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "base/dates.h"
#include "base/numtext.h"
#include "framework/document_services.h"
#include "shell/error_handler.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

bool numeric_type(char t) { return t == 'N' || t == 'F' || t == 'Y' || t == 'B' || t == 'I'; }

// What a numeric mask lets one type: as many digits before and after the point.
QRegularExpression mask_pattern(const QString& mask)
{
    if (mask.isEmpty()) return QRegularExpression(QStringLiteral(".*"));
    if (mask.contains(QLatin1Char('X')))
        return QRegularExpression(QStringLiteral(".{0,%1}").arg(mask.size()));
    const int dot = mask.indexOf(QLatin1Char('.'));
    const int before = dot < 0 ? int(mask.size()) : dot;
    const int after = dot < 0 ? 0 : int(mask.size()) - dot - 1;
    QString p = QStringLiteral("\\s*\\d{0,%1}").arg(before);
    if (after > 0) p += QStringLiteral("(\\.\\d{0,%1})?").arg(after);
    return QRegularExpression(p + QStringLiteral("\\s*"));
}

}  // namespace

int mask_decimals(const QString& mask)
{
    const int dot = mask.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(mask.size()) - dot - 1;
}

QString value_text(const Value& v, char type, int decimals)
{
    if (v.is_null()) return {};
    if (numeric_type(type)) return QString::number(v.to_number(), 'f', type == 'I' ? 0 : decimals);
    if (type == 'D' || type == 'T') return v.to_date().isValid() ? date_ansi(v.to_date()) : QString();
    if (type == 'L') return v.to_bool() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    QString t = v.to_text();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

// ---- MixForm ----

MixForm::MixForm(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
}

void MixForm::contextMenuEvent(QContextMenuEvent* e)
{
    if (!picks_background || childAt(e->pos())) return;
    guarded(QStringLiteral("DO 화면선택 WITH THISFORM,1"), [this] { 화면선택(this, 1); });
}

void MixForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && esc_closes) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    return l;
}

// ---- MaskEdit ----

MaskEdit::MaskEdit(const QString& mask, QWidget* parent) : QLineEdit(parent) { set_mask(mask); }

void MaskEdit::set_mask(const QString& mask)
{
    mask_ = mask;
    setValidator(mask.isEmpty() ? nullptr : new QRegularExpressionValidator(mask_pattern(mask), this));
    if (!mask.isEmpty()) {
        setMaxLength(int(mask.size()) + 2);
        if (!mask.contains(QLatin1Char('X'))) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

double MaskEdit::number() const { return text_value(text()); }

void MaskEdit::set_number(double v) { setText(QString::number(v, 'f', mask_decimals(mask_))); }

void MaskEdit::leave()
{
    if (on_leave_) guarded(QString(), [this] { on_leave_(); });
}

void MaskEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (selects_on_entry) QTimer::singleShot(0, this, [this] { selectAll(); });
}

void MaskEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    leave();
}

// ---- BoundEdit ----

BoundEdit::BoundEdit(int area, const QString& field, const QString& mask, QWidget* parent)
    : MaskEdit(mask, parent), area_(area), field_(field.toUpper())
{
    setObjectName(field_);
    set_on_leave([this] { write(); });
}

Cursor* BoundEdit::cursor() const
{
    if (cursor_fn) return cursor_fn();
    if (!has_shell()) return nullptr;
    return shell().areas.area(area_);
}

void BoundEdit::refresh()
{
    Cursor* c = cursor();
    if (!c || c->eof() || c->bof() || c->count_visible() == 0) {
        clear();
        return;
    }
    const int pos = c->structure().position(field_);
    if (pos == 0) {
        clear();
        return;
    }
    const FieldDef& f = c->structure().field(pos);
    const int dec = mask().isEmpty() || !numeric_type(f.type) ? f.decimals : mask_decimals(mask());
    setText(value_text(c->get(pos), f.type, dec));
}

void BoundEdit::write()
{
    Cursor* c = cursor();
    // A number without a row stores nothing: the screens never create rows here.
    if (!c || c->eof() || c->bof() || c->count_visible() == 0) return;
    const int pos = c->structure().position(field_);
    if (pos == 0) return;
    const FieldDef& f = c->structure().field(pos);
    Value v;
    if (numeric_type(f.type))
        v = Value(text_value(text()));
    else if (f.type == 'D' || f.type == 'T')
        v = text().trimmed().isEmpty() ? Value::blank_date() : Value(parse_date(text()));
    else
        v = Value(text());
    const Value old = c->get(pos);
    if (numeric_type(f.type)
            ? round_half_away(old.to_number(), f.decimals) == round_half_away(v.to_number(), f.decimals)
            : old == v)
        return;
    c->set(pos, v);
}

QComboBox* mix_number_combo(QWidget* parent, int max_chars)
{
    auto* cb = new QComboBox(parent);
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    QStringList numbers;
    if (has_shell()) numbers = globals().amsx;
    if (numbers.isEmpty())
        for (int i = 1; i <= 20; ++i) numbers << QString::number(i);
    cb->addItems(numbers);
    cb->lineEdit()->setMaxLength(max_chars);
    cb->setMaxVisibleItems(20);
    cb->setMinimumWidth(58);
    return cb;
}

// ---- CursorGridModel ----

CursorGridModel::CursorGridModel(std::function<Cursor*()> cursor, QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), cursor_(std::move(cursor)), columns_(std::move(columns))
{
    reset();
}

void CursorGridModel::reset()
{
    beginResetModel();
    recnos_.clear();
    if (Cursor* c = cursor_ ? cursor_() : nullptr) {
        const int here = c->eof() ? 0 : c->recno();
        c->go_top();
        while (!c->eof()) {
            recnos_ << c->recno();
            c->skip(1);
        }
        if (here > 0)
            c->go_to(here);
        else
            c->go_top();
    }
    endResetModel();
}

void CursorGridModel::set_columns(QList<GridColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

int CursorGridModel::recno_of(int row) const { return row >= 0 && row < recnos_.size() ? recnos_[row] : 0; }
int CursorGridModel::row_of(int recno) const { return int(recnos_.indexOf(recno)); }

int CursorGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(recnos_.size());
}
int CursorGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant CursorGridModel::data(const QModelIndex& index, int role) const
{
    Cursor* c = cursor_ ? cursor_() : nullptr;
    if (!c || !index.isValid()) return {};
    const GridColumn& col = columns_[index.column()];
    if (role == Qt::ToolTipRole) return col.tooltip.isEmpty() ? QVariant() : QVariant(col.tooltip);
    const int pos = c->structure().position(col.field);
    if (pos == 0) return {};
    const FieldDef& f = c->structure().field(pos);
    if (role == Qt::TextAlignmentRole)
        return numeric_type(f.type) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const int here = c->eof() ? 0 : c->recno();
    c->go_to(recnos_[index.row()]);
    const Value v = c->get(pos);
    if (here > 0) c->go_to(here);
    const int dec = col.mask.isEmpty() ? f.decimals : mask_decimals(col.mask);
    return value_text(v, f.type, dec);
}

bool CursorGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Cursor* c = cursor_ ? cursor_() : nullptr;
    if (!c || !index.isValid() || role != Qt::EditRole) return false;
    const GridColumn& col = columns_[index.column()];
    const int pos = c->structure().position(col.field);
    if (pos == 0 || !col.editable) return false;
    const FieldDef& f = c->structure().field(pos);
    const QString text = value.toString();
    bool ok = true;
    guarded(QString(), [&] {
        c->go_to(recnos_[index.row()]);
        if (numeric_type(f.type)) {
            c->set(pos, Value(text_value(text)));
        } else if (f.type == 'D' || f.type == 'T') {
            c->set(pos, text.trimmed().isEmpty() ? Value::blank_date() : Value(parse_date(text)));
        } else {
            c->set(pos, Value(text));
        }
    });
    emit dataChanged(index, index);
    if (on_edit) on_edit(recnos_[index.row()]);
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

// ---- MixGrid ----

MixGrid::MixGrid(CursorGridModel* model, QWidget* parent) : QTableView(parent), model_(model)
{
    setModel(model);
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setMinimumWidth(26);
    horizontalHeader()->setDefaultSectionSize(62);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setAlternatingRowColors(true);
}

void MixGrid::insert_row() { insert_row(on_insert); }

void MixGrid::insert_row(const std::function<void()>& insert)
{
    if (!insert) return;
    guarded(QString(), [&] { insert(); });
    model_->reset();
    if (model_->rowCount() > 0) setCurrentIndex(model_->index(model_->rowCount() - 1, 0));
}

void MixGrid::keyPressEvent(QKeyEvent* e)
{
    const QModelIndex cur = currentIndex();
    if (e->key() == Qt::Key_Insert && cur.column() == 0 && on_insert) {
        insert_row();
        return;
    }
    if (e->key() == Qt::Key_Insert && cur.isValid() && cur.column() == model_->columnCount() - 1 &&
        on_insert_in_last_column) {
        insert_row(on_insert_in_last_column);
        return;
    }
    if (e->key() == Qt::Key_Down && append_on_down && on_insert && cur.row() == model_->rowCount() - 1) {
        const int col = cur.column();
        insert_row();
        setCurrentIndex(model_->index(model_->rowCount() - 1, col));
        return;
    }
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && on_delete && cur.isValid()) {
        const int recno = model_->recno_of(cur.row());
        guarded(QString(), [&] { on_delete(recno); });
        model_->reset();
        return;
    }
    QTableView::keyPressEvent(e);
}

void MixGrid::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton && insert_on_right_click && on_insert) {
        const QModelIndex at = indexAt(e->position().toPoint());
        if (at.isValid() && at.column() == 0) {
            insert_row();
            return;
        }
    }
    QTableView::mousePressEvent(e);
}

}  // namespace kv
