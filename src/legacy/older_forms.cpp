#include "legacy/older_forms.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>

#include "framework/banner.h"
#include "framework/document_number.h"
#include "framework/lot_header.h"
#include "legacy/code_lookups.h"
#include "legacy/older_host.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::older {

namespace {

const QString kNewOnlyTip = QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!.");
const QString kNewAndSaveTip =
    QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!. 입력후 저장 버튼을 눌러야 저장 됩니다!!.");
const QString kLotTip = QStringLiteral("여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!");

QHBoxLayout* strip(QWidget* w)
{
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(4);
    return lay;
}

QLabel* label(const QString& member, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(member);
    return l;
}

QString trimmed(const Value& v) { return v.to_text().trimmed(); }

// The lot fields a lot pick copies, in this order, each from the field of the same name.
const QStringList kLotFields = {"TNO",      "AGG",     "TDATE",  "CDATE",  "NAP",    "NDATE",
                                "NDATE1",   "LOT",     "MAN",    "CMAN",   "HMAN",   "SANJI",
                                "NAP_CODE", "SA_CODE", "J_CODE", "M_CODE", "C_CODE", "H_CODE"};

}  // namespace

OlderBaseForm::OlderBaseForm(const QString& name, QWidget* parent) : BaseForm(name, parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("Container1"));
    box->setFrameShape(QFrame::NoFrame);
    Container1 = box;
}

QWidget* make_banner(QWidget* parent)
{
    auto* b = new HeaderBanner(parent);
    // The older banners name the maker in a label where the current one shows its logo.
    b->Image1->hide();
    b->Label2->setText(QStringLiteral("DATE"));
    auto* maker = label(QStringLiteral("Label54"), QStringLiteral("Quarnel"), b->Image1->parentWidget());
    if (QLayout* lay = b->Image1->parentWidget()->layout()) lay->addWidget(maker);
    return b;
}

QString number_taken_message(const QString& number)
{
    return QStringLiteral("서류번호 %1 은(는) 이미 다른 서류가 쓰고 있습니다.").arg(number);
}

bool number_taken(Cursor& c, const QString& number)
{
    const bool at_end = c.eof();
    const int here = c.recno();
    const QString own = at_end ? QString() : trimmed(c.get(QStringLiteral("DOCUNO")));
    if (number.trimmed() == own) return false;
    const bool found = locate_number(c, number);
    if (!at_end && here <= c.reccount()) c.go_to(here);
    return found;
}

OlderNumberBox::Spec number_box_spec()
{
    return {QStringLiteral("Label4"), QStringLiteral("서류번호"), QStringLiteral("서류번호"), QString(),
            kNewOnlyTip};
}

OlderNumberBox::Spec test_number_spec()
{
    return {QStringLiteral("Label1"), QStringLiteral("시험번호"), QStringLiteral("시험번호"),
            QStringLiteral("XXXXXXXXXX"), kNewAndSaveTip};
}

OlderNumberBox::OlderNumberBox(const Spec& spec, QWidget* parent) : QWidget(parent)
{
    auto* lay = strip(this);
    lay->addWidget(label(spec.label_member, spec.caption, this));
    box_ = new FieldEdit(QStringLiteral("DOCUNO"), this, 1, spec.mask);
    box_->setObjectName(spec.box_member);
    box_->setToolTip(spec.tooltip);
    box_->setFixedWidth(100);
    box_->set_writes(false);
    box_->set_on_valid([this] { leave(); });
    box_->installEventFilter(this);
    lay->addWidget(box_);
    lay->addStretch();
    // Made on the screen's last document, which it shows.
    if (Cursor* c = select_document(this)) {
        c->go_bottom();
        globals().ddocuno = c->get(QStringLiteral("DOCUNO"));
    }
    box_->refresh();
}

bool OlderNumberBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == box_ && e->type() == QEvent::MouseButtonPress)
        guarded(QStringLiteral("서류번호.Click"), [&] { click(); });
    return QWidget::eventFilter(o, e);
}

void OlderNumberBox::click()
{
    box_->refresh();
    refresh_screen(this);
}

void OlderNumberBox::leave()
{
    guarded(QStringLiteral("서류번호.Valid"), [&] {
        Cursor* c = select_document(this);
        if (!c || c->eof()) return;
        const QString typed = box_->text().trimmed();
        if (typed == trimmed(c->get(QStringLiteral("DOCUNO")))) return;
        if (refuse_malformed_number(typed)) {
            box_->refresh();
            return;
        }
        if (number_taken(*c, typed)) {
            messages().warn(number_taken_message(typed));
            box_->refresh();
            return;
        }
        set_document_field(this, QStringLiteral("DOCUNO"), Value(typed));
    });
}

OlderSearchStrip::OlderSearchStrip(Copy copy, QWidget* parent) : QWidget(parent), copy_(copy)
{
    auto* lay = strip(this);
    lay->addWidget(label(QStringLiteral("Label68"), QStringLiteral("서류번호"), this));
    서류번호 = new QLineEdit(this);
    서류번호->setObjectName(QStringLiteral("서류번호"));
    서류번호->setInputMask(QStringLiteral("XXXXXXXXXX"));
    서류번호->setToolTip(kNewAndSaveTip);
    서류번호->setFixedWidth(100);
    서류번호->installEventFilter(this);
    connect(서류번호, &QLineEdit::editingFinished, this,
            [this] { guarded(QStringLiteral("서류번호.LostFocus"), [&] { find_number(); }); });
    lay->addWidget(서류번호);
    lay->addWidget(label(QStringLiteral("Label1"), QStringLiteral("배합명"), this));
    배합종류 = new ValueBox(QString(), this);
    배합종류->setObjectName(QStringLiteral("배합종류"));
    lay->addWidget(배합종류);
    lay->addWidget(label(QStringLiteral("Label3"), QStringLiteral("로트번호"), this));
    로트번호 = new ValueBox(QStringLiteral("TNO"), this);
    로트번호->setObjectName(QStringLiteral("로트번호"));
    로트번호->setToolTip(kLotTip);
    로트번호->installEventFilter(this);
    lay->addWidget(로트번호);
    lay->addWidget(label(QStringLiteral("Label46"), QString(), this));
    lay->addStretch();
    if (Cursor* c = select_document(this)) {
        c->go_bottom();
        globals().ddocuno = c->get(QStringLiteral("DOCUNO"));
        서류번호->setText(trimmed(c->get(QStringLiteral("DOCUNO"))));
    }
}

bool OlderSearchStrip::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == 서류번호) guarded(QStringLiteral("서류번호.Click"), [&] { click_number(); });
        if (o == 로트번호) guarded(QStringLiteral("로트번호.Click"), [&] { take_lot(); });
    }
    return QWidget::eventFilter(o, e);
}

void OlderSearchStrip::click_number()
{
    서류번호->setText(trimmed(document_field(this, QStringLiteral("DOCUNO"))));
    서류번호->setFocus();
    refresh_screen(this);
}

bool OlderSearchStrip::find_number()
{
    const QString wanted = 서류번호->text().trimmed();
    globals().ddocuno = Value(wanted);
    Cursor* c = select_document(this);
    if (!c) return false;
    c->go_top();
    const bool found = c->locate(
        [&](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == wanted; });
    if (!found) {
        // No document is current until the user picks one.
        messages().info(QStringLiteral("해당 DATA가 없습니다!"));
        if (copy_ == Copy::Oldest) {
            서류번호->setFocus();
            refresh_screen(this);
            return false;
        }
    }
    focus_list(this);
    refresh_screen(this);
    return found;
}

bool OlderSearchStrip::take_lot()
{
    // The list says whether the user chose a lot: the register stands on a lot either way.
    bool chosen = false;
    open_dialog(this, kProductLotList, [&chosen] { chosen = open_lot_list(kProductLotList); });
    Cursor* lots = shell().areas.area(6);
    if (!chosen || !lots || lots->eof()) return false;
    QList<Value> values;
    for (const QString& f : kLotFields) values.append(lots->structure().position(f) ? lots->get(f) : Value());
    로트번호->setText(trimmed(values.first()));
    select_document(this);
    for (int i = 0; i < kLotFields.size(); ++i)
        if (lots->structure().position(kLotFields[i])) set_document_field(this, kLotFields[i], values[i]);
    refresh_screen(this);
    return true;
}

}  // namespace kv::older
