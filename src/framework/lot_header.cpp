/*
 * Copies a lot from the register in work area 6 into the current document, and builds the two
 * widgets whose lot number starts that copy. A double-click runs take_lot(), which opens a list
 * through open_lot_list(), lets lot_input() copy and commit the matching fields, then sets the
 * supplier and redraws. The list reports the choice through one shared record number, which is set
 * to 0 before the list opens and read after it closes. LotHeader also ties its date boxes
 * together, so that leaving the test date fills the other three.
 */
#include "framework/lot_header.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>

#include "framework/base_form.h"
#include "framework/commits.h"
#include "framework/fixed_places.h"
#include "framework/search_box.h"
#include "shell/error_handler.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kLotTooltip = QStringLiteral("여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!");

}  // namespace

bool lot_input(QWidget* from)
{
    Cursor* lot = shell().areas.area(6);
    Cursor* doc = document_cursor(from);
    // Both cursors must stand on a record; at eof on either side nothing is copied or saved.
    if (!lot || !doc || lot->eof() || doc->eof()) return false;
    const Structure& ds = doc->structure();
    const BaseForm* form = base_form_of(from);
    for (const FieldDef& f : lot->structure().fields()) {
        if (f.name.compare(QLatin1String("RNO"), Qt::CaseInsensitive) == 0) continue;
        // A form can refuse single lot fields; outside a BaseForm no field is held back this way.
        if (form && !form->takes_lot_field(f.name)) continue;
        const int pos = ds.position(f.name);
        // A field goes across only if the document has the name with the same type letter: a 'C'
        // field in the lot is skipped when the document holds it as 'N'. Position 0 means the
        // document has no such field.
        if (pos == 0 || ds.field(pos).type != f.type) continue;
        set_field(*doc, ds.field(pos).name, lot->get(f.name));
    }
    globals().현레코드위치 = Value(doc->recno());
    s_save_document(from);
    return true;
}

namespace {

// The lot chosen in the list open now (0: none yet); lists opened inside one another each
// keep their own.
int& lot_choice()
{
    static int chosen = 0;
    return chosen;
}

}  // namespace

// Each report overwrites the one before, so the last lot reported before the list closes is the
// one taken.
void note_lot_chosen(int recno) { lot_choice() = recno; }

bool open_lot_list(const QString& list)
{
    const int outer = lot_choice();
    lot_choice() = 0;
    struct Restore {
        int outer;
        // Puts the outer list's choice back on every way out, an exception included. If the outer
        // list had noted 7 and the user picks 12 in an inner one, this call works with 12 and the
        // outer list finds 7 again.
        ~Restore() { lot_choice() = outer; }
    } restore{outer};
    open_screen(list, Window::Modal);
    const int chosen = lot_choice();
    Cursor* lot = shell().areas.area(6);
    // The number is checked against the register before it is used: 0 means no choice, and 5 in a
    // register of 4 records is refused.
    if (chosen <= 0 || !lot || chosen > lot->reccount()) return false;
    lot->go_to(chosen);
    // A chosen lot that is marked deleted counts as no choice, though the register has been moved
    // to it by then.
    return !lot->eof() && !lot->is_deleted();
}

QLabel* header_caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return l;
}

bool take_lot(QWidget* from, const QString& list, bool commit_supplier)
{
    // The register stands on a lot whether or not the user chose one: only what it reports
    // tells a choice from a list closed without one, which leaves the document as it was.
    if (!open_lot_list(list)) return false;
    Cursor* lot = shell().areas.area(6);
    if (!lot || lot->eof()) return false;
    // Held as values before lot_input() commits the document, so the later steps do not depend on
    // where the register stands after that.
    const Value nap_code = lot->get(QStringLiteral("NAP_CODE"));
    const Value nap = lot->get(QStringLiteral("NAP"));
    if (!lot_input(from)) return false;
    select_document(from);
    // Written after the commit inside lot_input(), so these two fields are a change of their own.
    // With commit_supplier false they wait for the document's next commit.
    set_document_field(from, QStringLiteral("NAP_CODE"), nap_code);
    set_document_field(from, QStringLiteral("NAP"), nap);
    if (commit_supplier) commit_document_now(from);
    refresh_screen(from);
    return true;
}

namespace {

QFrame* frame(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QGridLayout* grid(QFrame* f)
{
    auto* g = new QGridLayout(f);
    g->setContentsMargins(6, 3, 6, 3);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    return g;
}

// A code and a name box of the lookup kind, in a row of the grid from column `col`.
CodeBox* pair(QGridLayout* g, QWidget* parent, int row, int col, const QString& caption, LookupKind kind,
              NameBox** name)
{
    g->addWidget(header_caption(caption, parent), row, col);
    auto* code = new CodeBox(kind, parent);
    // Room for five digits in the font the box is drawn with, plus a fixed 34 pixels.
    code->setFixedWidth(drawn_metrics(code).horizontalAdvance(QStringLiteral("00000")) + 34);
    *name = new NameBox(code, parent);
    (*name)->setMinimumWidth(110);
    g->addWidget(code, row, col + 1);
    // The caption, code and name fill three columns from `col`. Callers start at 0 and stretch
    // column 2, so the name box takes the spare width.
    g->addWidget(*name, row, col + 2);
    return code;
}

DateBox* date_box(const QString& name, const QString& field, QWidget* parent)
{
    auto* d = new DateBox(parent);
    d->setObjectName(name);
    d->setFixedWidth(110);
    d->bind_field(field);
    return d;
}

}  // namespace

LotHeader::LotHeader(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Title1"));
    setFrameShape(QFrame::NoFrame);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);

    // Frame 1: the document and its dates.
    QFrame* f1 = frame(this);
    QGridLayout* g1 = grid(f1);
    number_ = new NumberBox(f1);
    // The number box brings its own caption and margins; both are dropped because the grid
    // supplies a caption in line with the other rows.
    number_->Label4->hide();
    number_->layout()->setContentsMargins(0, 0, 0, 0);
    // Points at the box inside number_, which stays its owner; it is no second box.
    서류번호 = number_->서류번호;
    서류번호->setToolTip(QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!."));
    서류번호->setInputMethodHints(Qt::ImhPreferLatin);
    g1->addWidget(header_caption(QStringLiteral("서류  번호"), f1), 0, 0);
    g1->addWidget(number_, 0, 1, 1, 3);
    Dpk1 = date_box(QStringLiteral("Dpk1"), QStringLiteral("TDATE"), f1);
    g1->addWidget(header_caption(QStringLiteral("시험  일자"), f1), 1, 0);
    g1->addWidget(Dpk1, 1, 1);
    Dpk4 = date_box(QStringLiteral("Dpk4"), QStringLiteral("CDATE"), f1);
    g1->addWidget(header_caption(QStringLiteral("채취 일자"), f1), 1, 2);
    g1->addWidget(Dpk4, 1, 3);
    Dpk2 = date_box(QStringLiteral("Dpk2"), QStringLiteral("NDATE"), f1);
    Dpk3 = date_box(QStringLiteral("Dpk3"), QStringLiteral("NDATE1"), f1);
    g1->addWidget(header_caption(QStringLiteral("입고  일자"), f1), 2, 0);
    g1->addWidget(Dpk2, 2, 1);
    g1->addWidget(header_caption(QStringLiteral("부터"), f1), 2, 2);
    auto* until = new QHBoxLayout;
    until->setSpacing(4);
    until->addWidget(Dpk3);
    until->addWidget(header_caption(QStringLiteral("까지"), f1));
    g1->addLayout(until, 2, 3);
    g1->setRowStretch(3, 1);

    // Frame 2: lot, supplier and material kind.
    QFrame* f2 = frame(this);
    QGridLayout* g2 = grid(f2);
    g2->addWidget(header_caption(QStringLiteral("로트 번호"), f2), 0, 0);
    로트번호 = new ValueBox(QStringLiteral("TNO"), f2);
    로트번호->setObjectName(QStringLiteral("로트번호"));
    로트번호->setToolTip(kLotTooltip);
    로트번호->setInputMethodHints(Qt::ImhPreferLatin);
    로트번호->installEventFilter(this);
    g2->addWidget(로트번호, 0, 1, 1, 2);
    g2->addWidget(header_caption(QStringLiteral("로트  크기"), f2), 1, 0);
    로트크기 = new ValueBox(QStringLiteral("LOT"), f2);
    로트크기->setObjectName(QStringLiteral("로트크기"));
    로트크기->setInputMethodHints(Qt::ImhPreferLatin);
    g2->addWidget(로트크기, 1, 1, 1, 2);
    납품처번호 = pair(g2, f2, 2, 0, QStringLiteral("납  품  처"), LookupKind::Supplier, &납품처);
    규격번호 = pair(g2, f2, 3, 0, QStringLiteral("규      격"), LookupKind::Kind, &규격);
    g2->setColumnStretch(2, 1);

    // Frame 3: the people and the sampling place.
    QFrame* f3 = frame(this);
    QGridLayout* g3 = grid(f3);
    시험자번호 = pair(g3, f3, 0, 0, QStringLiteral("시  험  자"), LookupKind::Tester, &시험자);
    채취자번호 = pair(g3, f3, 1, 0, QStringLiteral("채  취  자"), LookupKind::Sampler, &채취자);
    확인자번호 = pair(g3, f3, 2, 0, QStringLiteral("확  인  자"), LookupKind::Checker, &확인자);
    채취장소번호 = pair(g3, f3, 3, 0, QStringLiteral("채취  장소"), LookupKind::Place, &채취장소);
    g3->setColumnStretch(2, 1);

    outer->addWidget(f1);
    outer->addWidget(f2, 1);
    outer->addWidget(f3, 1);

    // The test date sets the receiving period and the sampling date to the same day; each
    // of those may be set apart afterwards. The date boxes commit without recomputing.
    Dpk1->set_on_leave([this] {
        select_document(this);
        const Value d = Dpk1->value();
        // All three dates are overwritten whenever this runs, including a period that was set
        // apart earlier. They are saved together, and the redraw is needed because the other boxes
        // still show the old dates.
        set_document_field(this, QStringLiteral("NDATE"), d);
        set_document_field(this, QStringLiteral("NDATE1"), d);
        set_document_field(this, QStringLiteral("CDATE"), d);
        s_save_document(this);
        refresh_screen(this);
    });
    auto one = [this](DateBox* box, const QString& field) {
        // The box and the field name are captured by copy, since the handler runs long after this
        // constructor's locals are gone. No redraw follows, as the only value changed is the one
        // its own box shows.
        box->set_on_leave([this, box, field] {
            select_document(this);
            set_document_field(this, field, box->value());
            s_save_document(this);
        });
    };
    one(Dpk2, QStringLiteral("NDATE"));
    one(Dpk3, QStringLiteral("NDATE1"));
    one(Dpk4, QStringLiteral("CDATE"));

    // Started last, when every code box has its name box and all are in their layouts.
    for (CodeBox* c : {납품처번호, 규격번호, 시험자번호, 채취자번호, 확인자번호, 채취장소번호}) c->start();
    // Each call links one pair, so the chain has to be built from front to back. It follows the
    // rows on screen: test date, sampling date, the receiving period, then the lot.
    setTabOrder(서류번호, Dpk1);
    setTabOrder(Dpk1, Dpk4);
    setTabOrder(Dpk4, Dpk2);
    setTabOrder(Dpk2, Dpk3);
    setTabOrder(Dpk3, 로트번호);
}

void LotHeader::take_lot()
{
    // The kv:: is needed: inside the class the plain name finds this member, which takes no
    // arguments.
    guarded(QStringLiteral("로트번호.DblClick"), [this] { kv::take_lot(this, kIncomingLotList, true); });
}

bool LotHeader::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == 로트번호 && e->type() == QEvent::MouseButtonDblClick) {
        take_lot();
        // The double-click is consumed, so the box does not also select a word as a line edit
        // would.
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

LotNumberField::LotNumberField(QWidget* parent)
    : QWidget(parent),
      label(new QLabel(QStringLiteral("로트 번호"), this)),
      로트번호(new ValueBox(QStringLiteral("TNO"), this))
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    로트번호->setObjectName(QStringLiteral("로트번호"));
    로트번호->setToolTip(kLotTooltip);
    로트번호->setInputMethodHints(Qt::ImhPreferLatin);
    로트번호->setMinimumWidth(110);
    로트번호->installEventFilter(this);
    // Leaving this box recomputes the screen, whereas taking a lot through the list only redraws
    // it.
    로트번호->set_on_leave([this] { recompute_screen(this); });
    lay->addWidget(label);
    lay->addWidget(로트번호, 1);
}

void LotNumberField::take_lot()
{
    guarded(QStringLiteral("로트번호.DblClick"), [this] {
        // The type is tested before to_number(), so a 검사종류 that holds no number falls to the
        // product list, as does any number other than 1.
        const bool incoming = has_shell() && globals().검사종류.type() == ValueType::Number &&
                              globals().검사종류.to_number() == 1;
        kv::take_lot(this, incoming ? kIncomingLotList : kProductLotList, false);
    });
}

bool LotNumberField::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == 로트번호 && e->type() == QEvent::MouseButtonDblClick) {
        take_lot();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

}  // namespace kv
