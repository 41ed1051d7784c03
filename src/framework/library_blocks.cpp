/*
 * Supplies ready-made widgets for document screens: captioned value boxes, an empty chart frame,
 * two ways to search the documents, and table views over work area 1. The searches and the grids
 * work on shared cursors, so a move made by one is seen by whatever else reads the same cursor.
 * Both searches note the current record, go back to it on a miss and on a hit pass the focus to
 * the form's document list. The grid model holds record numbers gathered by reload(), and cells
 * are read and written through them.
 */
#include "framework/library_blocks.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "base/numtext.h"
#include "framework/base_form.h"
#include "framework/lot_header.h"
#include "framework/record_list.h"
#include "shell/error_handler.h"
#include "shell/input_rule.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

const QString kNumberHint =
    QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!. 입력후 저장 버튼을 눌러야 저장 됩니다!!.");

// Does nothing for a widget that stands outside a BaseForm or on a form without a document list,
// so the searches can call it unconditionally. The list is brought to the current record before it
// takes the focus.
void focus_list(QWidget* from)
{
    if (BaseForm* f = base_form_of(from))
        if (DocumentList* l = f->document_list()) {
            l->show_current();
            l->take_focus();
        }
}

}  // namespace

Label1::Label1(QWidget* parent) : QLabel(QStringLiteral("Label1"), parent)
{
    setObjectName(QStringLiteral("label1"));
}

// The ValueField base is built before the member, so box() can already be asked for the box named
// in the base's list. The name given to box() has to stay the same as the one in that list.
ResultMassField::ResultMassField(QWidget* parent)
    : ValueField(parent, QStringLiteral("결과질량"), {{QStringLiteral("결과중량"), QString()}},
                 QStringLiteral("XXXXXXXXXX"), QString(), 90),
      결과중량(box(QStringLiteral("결과중량")))
{
}

ReferenceMassField::ReferenceMassField(QWidget* parent)
    : ValueField(parent, QStringLiteral("기준질량"), {{QStringLiteral("기준중량"), QString()}},
                 QStringLiteral("XXXXXXXXXX"), QString(), 90),
      기준중량(box(QStringLiteral("기준중량")))
{
}

SamplingTimeField::SamplingTimeField(QWidget* parent)
    : ValueField(parent, QStringLiteral("채취 시간"), {{QStringLiteral("채취시간"), QString()}}, QString(),
                 QString(), 70),
      채취시간(box(QStringLiteral("채취시간")))
{
}

TestNumberField::TestNumberField(QWidget* parent)
    : ValueField(parent, QStringLiteral("시험 번호"),
                 {{QStringLiteral("시험번호"), QStringLiteral("DOCUNO")}}, QStringLiteral("XXXXXXXXXX"),
                 QString(), 100),
      시험번호(box(QStringLiteral("시험번호")))
{
    시험번호->setToolTip(kNumberHint);
    시험번호->installEventFilter(this);
    if (!has_shell()) return;
    // The box is bound to DOCUNO, so the cursor goes to the last document before the refresh at
    // the end. With no documents go_bottom() leaves the cursor at eof, and ddocuno becomes an
    // empty text instead of a field value.
    if (Cursor* c = select_document(this)) {
        c->go_bottom();
        globals().ddocuno = c->eof() ? Value(QString()) : c->get(QStringLiteral("DOCUNO"));
    }
    시험번호->refresh();
}

void TestNumberField::click()
{
    시험번호->refresh();
    // Enabling comes before setFocus(), because Qt gives no focus to a disabled widget.
    시험번호->setEnabled(true);
    시험번호->setFocus();
}

bool TestNumberField::eventFilter(QObject* watched, QEvent* e)
{
    // The press is not consumed: click() runs first, then the event goes on to the base filter and
    // the box.
    if (watched == 시험번호 && e->type() == QEvent::MouseButtonPress) click();
    return ValueField::eventFilter(watched, e);
}

EmptyGradingChart::EmptyGradingChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("골재입도그래프"));
    setMinimumSize(320, 220);
}

QStringList EmptyGradingChart::sieve_marks() { return {"50", "40", "25", "20", "13", "10", "5.0", "2.5"}; }

QStringList EmptyGradingChart::passing_marks()
{
    // Counts down from 100 to 0 in tens, giving eleven marks; paintEvent() puts the first one at
    // the top of the plot.
    QStringList r;
    for (int v = 100; v >= 0; v -= 10) r << QString::number(v);
    return r;
}

void EmptyGradingChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The margins leave room for the percentages on the left, the title above, and the sieve marks
    // with the axis caption below. At the minimum size of 320 by 220 the plot is 256 wide and 152
    // high.
    const QRect plot = rect().adjusted(48, 28, -16, -40);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 4, width(), 20), Qt::AlignCenter, QStringLiteral("입도그래프"));
    p.drawRect(plot);
    const QStringList ys = passing_marks(), xs = sieve_marks();
    for (int i = 0; i < ys.size(); ++i) {
        // Multiplies before dividing, since the integer quotient i / 10 would be 0 for every mark
        // but the last. With a height of 152 and top 28, mark 5 ("50") lands at 28 + 152 * 5 / 10
        // = 104.
        const int y = plot.top() + plot.height() * i / (int(ys.size()) - 1);
        p.drawText(QRect(4, y - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter, ys[i]);
    }
    for (int i = 0; i < xs.size(); ++i) {
        // Marks are spaced evenly by their index, not in proportion to the sieve size. Eight marks
        // make seven gaps: with a width of 256 and left 48, mark 3 ("20") stands at 48 + 768 / 7 =
        // 157.
        const int x = plot.left() + plot.width() * i / (int(xs.size()) - 1);
        p.drawText(QRect(x - 20, plot.bottom() + 2, 40, 16), Qt::AlignCenter, xs[i]);
    }
    p.drawText(QRect(0, height() - 20, width(), 18), Qt::AlignCenter, QStringLiteral("체크기(mm)"));
    p.save();
    // The origin moves to the middle of the left edge before the turn, so the caption's rectangle,
    // centred on the origin, reads upwards beside the axis. The restore() afterwards undoes both
    // the shift and the turn.
    p.translate(12, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-40, -10, 80, 20), Qt::AlignCenter, QStringLiteral("통과율%"));
    p.restore();
}

ConsonantSearch::ConsonantSearch(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("찾기"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    static const char* const initials[14] = {"ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ",
                                             "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"};
    for (int i = 0; i < 14; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(initials[i]), this);
        b->setFixedWidth(26);
        lay->addWidget(b);
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this,
                [this, i] { guarded(QStringLiteral("찾기"), [&] { search(i); }); });
        buttons << b;
    }
}

QString ConsonantSearch::syllable(int consonant)
{
    // The Hangul syllable block: (initial × 21 + medial) × 28 + final; ㅏ is medial 0.
    static const int initial_index[14] = {0, 2, 3, 5, 6, 7, 9, 11, 12, 14, 15, 16, 17, 18};
    // The index table skips the doubled consonants, which have initials of their own in Unicode.
    // For ㄴ, consonant 1, the initial is 2: 0xAC00 + 2 * 588 = 0xB098, "나". The argument must lie
    // in 0 to 13, as it is not checked.
    return QString(QChar(0xAC00 + initial_index[consonant] * 21 * 28));
}

void ConsonantSearch::search(int consonant)
{
    Cursor* c = select_document(this);
    if (!c) return;
    // The order is defined on NAP, the customer name, and selected before the seek, because seek()
    // looks the syllable up in the order in force. It stays selected afterwards, also when nothing
    // was found.
    c->define_order(QStringLiteral("nap_idx"),
                    [](const Cursor& r) { return r.get(QStringLiteral("NAP")).to_text(); });
    c->set_order(QStringLiteral("nap_idx"));
    const int here = c->eof() ? 0 : c->recno();
    if (!c->seek(syllable(consonant)) && here > 0) c->go_to(here);  // none: stays where it was
    refresh_bound(window());
    focus_list(this);
}

NumberSearchStrip::NumberSearchStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("찾기입력"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    번호 = new ValueBox(QStringLiteral("DOCUNO"), this, QStringLiteral("XXXXXXXXXX"));
    번호->setObjectName(QStringLiteral("번호"));
    번호->setToolTip(kNumberHint);
    // The number typed is the one looked for, never a new number of the current document.
    번호->set_writes(false);
    배합명 = new ValueBox(QString(), this);
    배합명->setObjectName(QStringLiteral("배합명"));
    로트번호 = new ValueBox(QStringLiteral("TNO"), this);
    로트번호->setObjectName(QStringLiteral("로트번호"));
    로트번호->installEventFilter(this);
    lay->addWidget(번호);
    lay->addWidget(new QLabel(QStringLiteral("배합명"), this));
    lay->addWidget(배합명);
    lay->addWidget(로트번호);
    if (has_shell())
        if (Cursor* c = select_document(this)) c->go_bottom();
    번호->refresh();
    // Set after the first refresh, so the number search is attached once the box already shows the
    // last document.
    번호->set_on_leave([this] { find_number(); });
}

bool NumberSearchStrip::find_number()
{
    // Both sides are trimmed, so padding in DOCUNO does not prevent a match. Otherwise the whole
    // number must agree: "12" does not find "123".
    const QString typed = 번호->text().trimmed();
    Cursor* c = select_document(this);
    if (!c) return false;
    // A position of 0 stands for a cursor at eof, where there is no record to return to. It has to
    // be noted before go_top() moves the cursor.
    const int here = c->eof() ? 0 : c->recno();
    c->go_top();
    if (!c->locate(
            [&](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == typed; })) {
        if (here > 0) c->go_to(here);
        messages().info(QStringLiteral("해당 DATA가 없습니다!"));
        번호->setFocus();
        return false;
    }
    focus_list(this);
    return true;
}

// Just shows the list; a lot picked there is not copied into the document, as it is by
// kv::take_lot().
void NumberSearchStrip::open_lot_list() { open_screen(kProductLotList, Window::Modal); }

bool NumberSearchStrip::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == 로트번호 && e->type() == QEvent::MouseButtonPress)
        guarded(QStringLiteral("로트리스트_검사"), [this] { open_lot_list(); });
    return QWidget::eventFilter(watched, e);
}

LibraryGridModel::LibraryGridModel(QList<LibraryGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
    reload();
}

// Rows follow the order in which the cursor walks the records: a walk over records 3, 1, 2 makes
// row 0 record 3. The mapping is a snapshot, so call this again after records are added or the
// order changes. The walk ends at eof, hence the return to the record noted before it.
void LibraryGridModel::reload()
{
    beginResetModel();
    recnos_.clear();
    if (has_shell())
        if (Cursor* c = shell().areas.area(1)) {
            const int here = c->eof() ? 0 : c->recno();
            for (c->go_top(); !c->eof(); c->skip()) recnos_ << c->recno();
            if (here > 0) c->go_to(here);
        }
    endResetModel();
}

int LibraryGridModel::rowCount(const QModelIndex&) const { return int(recnos_.size()); }

QVariant LibraryGridModel::data(const QModelIndex& i, int role) const
{
    if (!i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const QString field = columns_[i.column()].field;
    Cursor* c = shell().areas.area(1);
    // position() counts from 1 and gives 0 for a name the table does not have, so such a column
    // shows blank.
    if (field.isEmpty() || !c || !c->structure().position(field)) return {};
    // Views ask for cells while painting, and go_to() moves the shared work area, so its place is
    // kept around the read.
    CursorPlace keep(*c);
    c->go_to(recnos_[i.row()]);
    const Value v = c->get(field);
    return v.type() == ValueType::Date ? v.to_date().toString(QStringLiteral("yyyy.MM.dd"))
                                       : v.to_text().trimmed();
}

bool LibraryGridModel::setData(const QModelIndex& i, const QVariant& v, int role)
{
    if (!i.isValid() || role != Qt::EditRole) return false;
    const QString field = columns_[i.column()].field;
    Cursor* c = shell().areas.area(1);
    if (field.isEmpty() || !c || !c->structure().position(field)) return false;
    // Becomes true only after the field has been set, so a refused entry emits no dataChanged and
    // returns false.
    bool ok = false;
    guarded(QStringLiteral("grid"), [&] {
        // Unlike data(), this keeps no place: the work area stays on the edited row.
        c->go_to(recnos_[i.row()]);
        const FieldDef& f = c->structure().field(c->structure().position(field));
        if (f.type == 'D') {
            // Parses the same pattern that data() displays, so a date such as 2024.03.05 comes
            // back unchanged from an edit. The two patterns must be changed together.
            c->set(field, Value(QDate::fromString(v.toString(), QStringLiteral("yyyy.MM.dd"))));
        } else if (const std::optional<Value> typed = accept_typed(v.toString(), f)) {
            c->set(field, *typed);
        } else {
            return;  // said; the cell shows again what the field holds
        }
        ok = true;
    });
    if (ok) emit dataChanged(i, i);
    return ok;
}

Qt::ItemFlags LibraryGridModel::flags(const QModelIndex& i) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(i);
    if (i.isValid() && !columns_[i.column()].field.isEmpty()) f |= Qt::ItemIsEditable;
    return f;
}

QVariant LibraryGridModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole) return columns_.value(section).header;
    return QAbstractTableModel::headerData(section, o, role);
}

namespace {

// A kinds column is edited by choosing "code name" from the JONG list; the name is stored.
class KindsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // The cast is unchecked, so this delegate may serve only views set directly on a
        // LibraryGridModel, without a proxy model between.
        auto* m = static_cast<const LibraryGridModel*>(i.model());
        if (!m->columns().value(i.column()).kinds) {
            QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
            // A cell is typed under the boxes' input rule of its field.
            Cursor* c = has_shell() ? shell().areas.area(1) : nullptr;
            const int pos = c ? c->structure().position(m->columns().value(i.column()).field) : 0;
            if (auto* line = qobject_cast<QLineEdit*>(w); line && pos)
                apply_input_rule(line, {}, &c->structure().field(pos));
            return w;
        }
        auto* box = new QComboBox(parent);
        box->addItems(LibraryGrid::kind_entries());
        return box;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& i) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            // Takes everything after the first space: "12 굵은 골재" stores "굵은 골재". This relies on
            // codes that contain no space.
            model->setData(i, box->currentText().section(QLatin1Char(' '), 1).trimmed(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, i);
    }
};

}  // namespace

QStringList LibraryGrid::kind_entries()
{
    QStringList r;
    if (!has_shell()) return r;
    Cursor* j = shell().areas.area(4);
    if (!j) return r;
    CursorPlace keep(*j);
    for (j->go_top(); !j->eof(); j->skip())
        r << j->get(QStringLiteral("CODE")).to_text().trimmed() + QLatin1Char(' ') +
                 j->get(QStringLiteral("NAME")).to_text().trimmed();
    return r;
}

LibraryGrid::LibraryGrid(const QString& name, QList<LibraryGridColumn> columns, QWidget* parent)
    : QTableView(parent), model_(new LibraryGridModel(std::move(columns), this))
{
    setObjectName(name);
    setModel(model_);
    // Qt views do not take ownership of a model or a delegate; both have the grid as parent and
    // are destroyed with it.
    setItemDelegate(new KindsDelegate(this));
}

LibraryGrid* mixbrow_grid(QWidget* parent)
{
    QList<LibraryGridColumn> cols;
    // Columns without a field still get one row per document of work area 1, with blank cells that
    // cannot be edited.
    for (int i = 0; i < 20; ++i) cols << LibraryGridColumn{QStringLiteral("Header1"), QString()};
    return new LibraryGrid(QStringLiteral("mixbrow"), cols, parent);
}

LibraryGrid* sengsan_grid(QWidget* parent)
{
    return new LibraryGrid(
        QStringLiteral("sengsan"),
        {{QStringLiteral("서류번호"), QString()}, {QStringLiteral("작성일자"), QStringLiteral("TDATE")}},
        parent);
}

LibraryGrid* incoming_lot_grid(QWidget* parent)
{
    // The true on AGG gives that column the drop-down, so choosing an entry writes the kind's name
    // into AGG.
    QList<LibraryGridColumn> cols{{QStringLiteral("로트번호"), QStringLiteral("TNO")},
                                  {QStringLiteral("종류"), QStringLiteral("AGG"), true},
                                  {QStringLiteral("납품처"), QStringLiteral("NAP")},
                                  {QStringLiteral("입고일자1"), QStringLiteral("NDATE")}};
    for (const char* h :
         {"입고일자2", "로트크기", "시험일자", "채취일자", "시험자", "채취자", "확인자", "채취장소"})
        cols << LibraryGridColumn{QString::fromUtf8(h), QString()};
    return new LibraryGrid(QStringLiteral("수입검사로트번호"), cols, parent);
}

}  // namespace kv
