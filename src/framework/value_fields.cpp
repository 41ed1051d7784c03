#include "framework/value_fields.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

#include "base/cp949.h"
#include "base/dates.h"
#include "base/numtext.h"
#include "framework/base_form.h"
#include "framework/commits.h"
#include "framework/date_picker.h"
#include "framework/document_services.h"
#include "framework/fixed_places.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

// --- The current document and the screen ---

Cursor* document_cursor(QWidget* from)
{
    if (!has_shell()) return nullptr;
    if (BaseForm* f = from ? base_form_of(from) : nullptr) return &f->doc();
    return shell().areas.area(1);
}

Cursor* select_document(QWidget* from)
{
    Cursor* c = document_cursor(from);
    if (c) shell().areas.select(1);
    return c;
}

Value document_field(QWidget* from, const QString& field)
{
    Cursor* c = document_cursor(from);
    if (!c) return {};
    const int pos = c->structure().position(field);
    if (pos == 0) return {};
    return c->get(pos);
}

void set_document_field(QWidget* from, const QString& field, const Value& v)
{
    Cursor* c = document_cursor(from);
    if (!c || c->eof()) return;
    if (c->structure().position(field) > 0) set_field(*c, field, v);
}

bool row_for_typed(const Cursor* c, const QString& typed)
{
    if (c && !c->eof() && !c->is_deleted()) return true;
    // Without a shell there is no session to tell, and no box is bound to anything.
    if (!typed.trimmed().isEmpty() && has_shell())
        messages().warn(QStringLiteral("입력한 값 '%1'을(를) 저장할 서류가 없어 저장하지 못했습니다.")
                            .arg(typed.trimmed()));
    return false;
}

void commit_document_now(QWidget* from)
{
    // Left pending, the change is stored by the next commit or at the close.
    if (Cursor* c = select_document(from)) (void)commit_document(*c);
}

void s_save_document(QWidget* from)
{
    // A table another PC holds keeps the change pending for the next commit or the close.
    if (select_document(from)) (void)s_save();
}

void recompute_screen(QWidget* from)
{
    if (BaseForm* f = from ? base_form_of(from) : nullptr)
        f->recompute();
    else if (ScreenHooks* h = screen_of(from))
        h->화면계산표시();
}

void refresh_screen(QWidget* from)
{
    if (BaseForm* f = from ? base_form_of(from) : nullptr)
        f->show_current();
    else if (auto* w = dynamic_cast<QWidget*>(screen_of(from)))
        refresh_bound(w);
    else if (from)
        refresh_bound(from->window());
}

namespace {

// Decimals a number is shown with: the mask's, or the field's.
int shown_decimals(const QString& mask, const FieldDef& f)
{
    const int dot = int(mask.indexOf(QLatin1Char('.')));
    if (dot >= 0) return int(mask.size()) - dot - 1;
    if (!mask.isEmpty() && mask.count(QLatin1Char('9')) == mask.size()) return 0;  // whole numbers
    return f.decimals;
}

}  // namespace

QString bound_text(const Value& v, const FieldDef& f, const QString& mask)
{
    if (is_numeric_type(f.type)) {
        if (v.is_null()) return {};
        QString t = num_to_text(v.to_number(), 20, shown_decimals(mask, f)).trimmed();
        if (t.startsWith(QLatin1Char('-')) && text_value(t) == 0) t.remove(0, 1);
        return t;
    }
    if (v.type() == ValueType::Date) return v.to_text().trimmed();
    QString t = v.to_text();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

// --- ValueBox ---

ValueBox::ValueBox(const QString& field, QWidget* parent, const QString& mask, const QFont* type)
    : InputBox(parent, mask, RuleLater{}), field_(field)
{
    if (type) set_drawn_font(this, *type);
    // An edit of the user's, however the rule then shows it; a text a handler puts into the
    // box afterwards is its own again.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        typed_ = true;
        edited_ = t;
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != edited_) typed_ = false;
    });
    refresh();
    apply_pending_rule();
}

void ValueBox::refresh()
{
    if (field_.isEmpty()) return;  // an unbound box keeps what was typed
    typed_ = false;
    Cursor* c = document_cursor(this);
    const int pos = c ? c->structure().position(field_) : 0;
    if (pos == 0) {
        shown_.clear();
        show_text(displayed(shown_));
        return;
    }
    const FieldDef& f = c->structure().field(pos);
    set_field_def(f);
    shown_ = bound_text(c->get(pos), f, mask());
    show_text(displayed(shown_));
    setCursorPosition(0);
}

void ValueBox::show_text(const QString& t) { show_line_text(this, t); }

void ValueBox::write_back()
{
    // Only what the user typed goes back: a text a handler put into the box is its own.
    // Typing is known by the edits themselves, not by the line's modified flag, which a
    // text the box's rule rewrote no longer carries.
    if (!writes_ || (!typed_ && !isModified()) || text() == shown_) return;
    Cursor* c = document_cursor(this);
    const int pos = c ? c->structure().position(field_) : 0;
    if (c && pos == 0) return;
    if (!row_for_typed(c, text())) {
        restore_held();
        typed_ = false;
        setModified(false);
        return;
    }
    const FieldDef& f = c->structure().field(pos);
    const std::optional<Value> v = accept_typed(text(), f, mask());
    if (!v) {
        restore_held();
        return;
    }
    c->set(pos, *v);
    shown_ = text();
    typed_ = false;
    setModified(false);
}

void ValueBox::leave()
{
    guarded(QStringLiteral("VALID ") + field_, [this] {
        if (!accept_text()) return;
        left_changed_ = (typed_ || isModified()) && text() != shown_;
        write_back();
        if (on_leave_) on_leave_();
    });
}

void ValueBox::focusOutEvent(QFocusEvent* e)
{
    InputBox::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) leave();
}

void ValueBox::keyPressEvent(QKeyEvent* e)
{
    // Enter leaves the box, as Tab does.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    InputBox::keyPressEvent(e);
}

// --- ListBox ---

ListBox::ListBox(const QString& field, const QStringList& rows, QWidget* parent)
    : QComboBox(parent), field_(field)
{
    addItems(rows);
    QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { validate(); });
    refresh();
}

int ListBox::row_of(const QString& text) const
{
    const QString want = text.trimmed();
    for (int i = 0; i < count(); ++i)
        if (itemText(i).trimmed() == want) return i;
    return -1;
}

int ListBox::field_row() const
{
    const Value v = document_field(const_cast<ListBox*>(this), field_);
    return row_of(v.type() == ValueType::Number ? num_plain(v.to_number()) : v.to_text());
}

void ListBox::refresh()
{
    setCurrentIndex(field_row());
    if (on_refresh_) on_refresh_();
}

void ListBox::choose(int row)
{
    if (row < 0 || row >= count()) return;
    setCurrentIndex(row);
    validate();
}

void ListBox::validate()
{
    guarded(QStringLiteral("VALID ") + field_, [this] {
        if (currentIndex() >= 0) {
            const Value v(currentText());
            Cursor* c = document_cursor(this);
            if (c && c->structure().position(field_) > 0) {
                // A row chosen anew with no row to keep it is said; the list shows the field again.
                if (row_for_typed(c, currentIndex() == field_row() ? QString() : currentText()))
                    set_field(*c, field_, v);
                else
                    refresh();
            }
        }
        if (on_choose_) on_choose_();
    });
}

void ListBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (validate_on_leave_ && e->reason() != Qt::PopupFocusReason &&
        e->reason() != Qt::ActiveWindowFocusReason)
        validate();
}

// --- Value containers ---

namespace {

QHBoxLayout* strip(QWidget* w)
{
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    return lay;
}

QLabel* caption_label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("caption"));
    // One caption width for all, so that containers placed one under another line up.
    const QFontMetrics fm = drawn_metrics(l);
    l->setMinimumWidth(
        std::max(fm.horizontalAdvance(text), fm.horizontalAdvance(QStringLiteral("공시체제조일"))) + 8);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return l;
}

}  // namespace

ValueField::ValueField(QWidget* parent, const QString& caption, const QList<BoxDef>& boxes,
                       const QString& mask, const QString& unit, int box_width)
    : QWidget(parent)
{
    auto* lay = strip(this);
    caption_ = caption_label(caption, this);
    lay->addWidget(caption_);
    for (const BoxDef& b : boxes) {
        auto* e = new ValueBox(b.field, this, mask);
        e->setObjectName(b.name);
        e->setFixedWidth(box_width);
        lay->addWidget(e);
        boxes_.append(e);
    }
    if (!unit.isEmpty()) {
        unit_ = new QLabel(unit, this);
        unit_->setObjectName(QStringLiteral("unit"));
        lay->addWidget(unit_);
    }
    lay->addStretch(1);
}

ValueBox* ValueField::box(const QString& name) const
{
    for (ValueBox* e : boxes_)
        if (e->objectName() == name) return e;
    return nullptr;
}

Strength7Field::Strength7Field(QWidget* parent)
    : ValueField(parent, QStringLiteral("7일강도"), {{"s71", "S71"}, {"s72", "S72"}, {"s73", "S73"}},
                 QStringLiteral("999.9"), QStringLiteral("MPa")),
      s71(box("s71")),
      s72(box("s72")),
      s73(box("s73"))
{
}

Strength28Field::Strength28Field(QWidget* parent)
    : ValueField(parent, QStringLiteral("28일강도"), {{"s281", "S21"}, {"s282", "S22"}, {"s283", "S23"}},
                 QStringLiteral("999.9"), QStringLiteral("MPa")),
      s281(box("s281")),
      s282(box("s282")),
      s283(box("s283"))
{
}

#define KV_ONE_BOX_FIELD_DEF(Class, Box, Name, Caption, Field, Mask, Unit, Width)                      \
    Class::Class(QWidget* parent)                                                                      \
        : ValueField(parent, QStringLiteral(Caption), {{QStringLiteral(Name), QStringLiteral(Field)}}, \
                     QStringLiteral(Mask), QStringLiteral(Unit), Width),                               \
          Box(box(QStringLiteral(Name)))                                                               \
    {                                                                                                  \
    }

KV_ONE_BOX_FIELD_DEF(AirField, 공기량, "공기량", "공기량", "AIR", "99.9", "%", 60)
KV_ONE_BOX_FIELD_DEF(SlumpField, 슬럼프, "슬럼프", "슬 럼 프", "SL", "999", "mm", 60)
KV_ONE_BOX_FIELD_DEF(MeasuredSlumpField, 측정슬럼프, "측정슬럼프", "측정슬럼프", "SL", "999", "", 60)
KV_ONE_BOX_FIELD_DEF(ChlorideField, 염화물량, "염화물량", "염화 물량", "YUM", "9.9999", "㎏/㎥", 70)
KV_ONE_BOX_FIELD_DEF(TemperatureField, 온도, "온도", "온 도", "ONDO", "99.9", "℃", 60)
KV_ONE_BOX_FIELD_DEF(SampleNumberField, 번호, "번호", "시료 번호", "GONGNO", "", "", 90)
KV_ONE_BOX_FIELD_DEF(TruckNumberField, 차량번호, "차량번호", "차량 번호", "CNO", "9999", "", 60)
KV_ONE_BOX_FIELD_DEF(LotSizeField, 로트크기, "로트크기", "로트 크기", "LOT", "", "", 90)
KV_ONE_BOX_FIELD_DEF(FrequencyField, 관리빈도, "관리빈도", "관리 빈도", "BINDO", "XXXXXXXX", "", 90)
KV_ONE_BOX_FIELD_DEF(ProcessManagerField, 공정관리자, "공정관리자", "공정관리자", "GOMAN", "", "", 110)
KV_ONE_BOX_FIELD_DEF(DensityField, 비중, "비중", "밀   도", "S", "", "", 70)
KV_ONE_BOX_FIELD_DEF(MixedQuantityField, 혼합량, "혼합량", "혼 합 량", "H", "", "", 70)
KV_ONE_BOX_FIELD_DEF(KindField, 종류, "종류", "종   류", "JONG", "", "", 110)
KV_ONE_BOX_FIELD_DEF(FlowField, 후로우값, "후로우값", "후로우값", "HU", "999", "", 60)
KV_ONE_BOX_FIELD_DEF(InspectorField, 검사원, "검사원", "검  사  원", "MAN", "XXXXXXXXXXXX", "", 110)
#undef KV_ONE_BOX_FIELD_DEF

VolumeField::VolumeField(QWidget* parent)
    : ValueField(parent, QStringLiteral("용량"), {{QStringLiteral("용량"), QStringLiteral("M3")}},
                 QStringLiteral("9.99"), QString(), 60),
      용량(box(QStringLiteral("용량")))
{
    용량->set_on_leave([this] {
        select_document(this);
        recompute_screen(this);
    });
}

SpecimenSizeField::SpecimenSizeField(QWidget* parent)
    : QWidget(parent),
      box(new QLineEdit(this)),
      size_text(new QLabel(QStringLiteral("50mm X 50mm X 50mm"), this))
{
    auto* lay = strip(this);
    auto* cap = caption_label(QStringLiteral("공시체규격"), this);
    lay->addWidget(cap);
    box->setObjectName(QStringLiteral("공시체규격"));
    box->setEnabled(false);
    box->setFixedWidth(20);
    box->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(box);
    lay->addWidget(size_text);
    lay->addStretch(1);
}

// --- Date containers ---

DateField::DateField(QWidget* parent, const QString& caption, const QString& field)
    : QWidget(parent), Dpk1(new DateBox(this))
{
    build(caption);
    Dpk1->bind_field(field);
}

DateField::DateField(QWidget* parent, const QString& caption, Value* variable)
    : QWidget(parent), Dpk1(new DateBox(this))
{
    build(caption);
    Dpk1->bind_variable(variable);
}

void DateField::build(const QString& caption)
{
    auto* lay = strip(this);
    if (!caption.isEmpty()) {
        caption_ = caption_label(caption, this);
        lay->addWidget(caption_);
    }
    Dpk1->setObjectName(QStringLiteral("Dpk1"));
    Dpk1->setFixedWidth(110);
    lay->addWidget(Dpk1);
    lay->addStretch(1);
}

TestDateField::TestDateField(QWidget* parent)
    : DateField(parent, QStringLiteral("시험 일자"), QStringLiteral("TDATE"))
{
    Dpk1->set_on_leave([this] {
        select_document(this);
        set_document_field(this, QStringLiteral("TDATE"), Dpk1->value());
        commit_document_now(this);
    });
}

IssueDateField::IssueDateField(QWidget* parent)
    : DateField(parent, QStringLiteral("발급 일자"), QStringLiteral("BDATE"))
{
    Dpk1->set_on_leave([this] {
        select_document(this);
        set_document_field(this, QStringLiteral("BDATE"), Dpk1->value());
    });
}

WritingDateField::WritingDateField(QWidget* parent)
    : DateField(parent, QStringLiteral("작성 일자"), QStringLiteral("JDATE"))
{
    Dpk1->set_on_leave([] {});
}

SamplingDateField::SamplingDateField(QWidget* parent)
    : DateField(parent, QStringLiteral("채취 일자"), QStringLiteral("CDATE"))
{
    Dpk1->set_on_leave([] {});
}

SpecimenDateField::SpecimenDateField(QWidget* parent)
    : DateField(parent, QStringLiteral("공시체제조일"), QStringLiteral("TDATE"))
{
    Dpk1->set_on_leave([] {});
}

MadeDateField::MadeDateField(QWidget* parent) : DateField(parent, QString(), QStringLiteral("CDATE"))
{
    Dpk1->set_on_leave([] {});
}

ReceivingDateField::ReceivingDateField(QWidget* parent)
    : DateField(parent, QStringLiteral("입고 일자"), QStringLiteral("NDATE")), Dpk2(new DateBox(this))
{
    Dpk2->setObjectName(QStringLiteral("Dpk2"));
    Dpk2->setFixedWidth(110);
    auto* lay = static_cast<QHBoxLayout*>(layout());
    lay->insertWidget(lay->count() - 1, Dpk2);
    Dpk2->bind_field(QStringLiteral("NDATE1"));
}

PeriodStartField::PeriodStartField(QWidget* parent, Value* gg1) : DateField(parent, QString(), gg1) {}

PeriodEndField::PeriodEndField(QWidget* parent, Value* gg2) : DateField(parent, QString(), gg2) {}

}  // namespace kv
