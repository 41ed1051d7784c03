#include "legacy/older_fields.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include "framework/action_bar.h"
#include "framework/lot_header.h"
#include "framework/panels.h"
#include "framework/services.h"
#include "legacy/code_lookups.h"
#include "legacy/older_forms.h"
#include "legacy/older_host.h"
#include "shell/error_handler.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::older {

namespace {

// The row of that name in a copy's table of containers, or null.
template <typename Spec>
const Spec* spec_named(const QList<Spec>& specs, const QString& name)
{
    for (const Spec& s : specs)
        if (s.name == name) return &s;
    return nullptr;
}

BoxDef b(const char* member, const char* field, const char* mask = "", const char* caption = "")
{
    return {QString::fromUtf8(member), QString::fromUtf8(field), QString::fromUtf8(mask),
            QString::fromUtf8(caption)};
}

FieldSpec f(const char* name, const char* caption, const char* unit, QList<BoxDef> boxes,
            Leave leave = Leave::Nothing, FieldKind kind = FieldKind::Plain)
{
    return {QString::fromUtf8(name),
            QString::fromUtf8(caption),
            QString::fromUtf8(unit),
            std::move(boxes),
            leave,
            kind};
}

// The containers both copies hold with the same captions, boxes and masks.
QList<FieldSpec> common_fields()
{
    return {
        f("염화물량", "염화물량", "㎏/㎥", {b("염화물량", "YUM", "9.9999")}),
        f("공기량", "공기량", "%", {b("공기량", "AIR", "99.9")}),
        f("공시체규격", "공시체규격", "", {}, Leave::Nothing, FieldKind::SpecimenSize),
        f("관리빈도", "관리빈도", "", {b("관리빈도", "BINDO", "XXXXXXXX")}),
        f("로트크기", "로트크기", "", {b("로트크기", "LOT")}),
        f("배합비", "배  합  비", "", {b("배합비", "TYPE", "99-999-99")}),
        f("온도", "온 도", "℃", {b("온도", "ONDO", "99.9")}),
        f("용량", "용량", "", {b("용량", "M3", "9.99")}, Leave::Recompute),
        f("유기불순물", "", "", {}, Leave::Nothing, FieldKind::Impurity),
        f("종류", "종   류", "", {b("종류", "JONG")}),
        f("차량번호", "차 량 번 호", "", {b("차량번호", "CNO", "9999")}),
        f("채취시간", "채 취 시 간", "", {b("채취시간", "")}),
        f("표면수", "표면수보정방법", "", {}, Leave::Nothing, FieldKind::SurfaceWater),
        f("혼합량", "혼 합 량", "", {b("혼합량", "H")}),
        f("후로우값", "후로우 값", "", {b("후로우값", "HU", "999")}),
        f("희석율", "", "",
          {b("표준제", "HMULT", "9", "혼화제1"), b("혼화제1", "HMULT1", "9", "혼화제2"),
           b("환화제2", "HMULT2", "9", "혼화제3"), b("환화제3", "HMULT3", "9", "혼화제4")},
          Leave::RecomputeOnly),
        f("bp", "B/P", "호기", {b("BP", "BP", "9")}, Leave::Recompute),
        f("강도28", "28일강도", "N/㎟",
          {b("s281", "S21", "999.9"), b("s282", "S22", "999.9"), b("s283", "S23", "999.9")}),
        f("강도7", "7일강도", "N/㎟",
          {b("s71", "S71", "999.9"), b("s72", "S72", "999.9"), b("s73", "S73", "999.9")}),
        f("결과중량", "결과질량", "", {b("결과중량", "", "XXXXXXXXXX")}),
        f("기준중량", "기준질량", "", {b("기준중량", "", "XXXXXXXXXX")}),
        f("비중", "밀   도", "", {b("비중", "S")}),
        f("슬럼프", "슬 럼 프", "mm", {b("슬럼프", "SL", "999")}),
        f("측정슬럼프", "측정슬럼프", "", {b("측정슬럼프", "SL", "999")}),
    };
}

// A click on the lot number takes a lot.
class LotClick : public QObject {
public:
    explicit LotClick(OlderValueField* owner) : QObject(owner), owner_(owner) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            guarded(QStringLiteral("로트번호.Click"), [this] { owner_->take_lot(); });
        return QObject::eventFilter(o, e);
    }

private:
    OlderValueField* owner_;
};

}  // namespace

const QList<FieldSpec>& field_specs(Copy copy)
{
    static const QList<FieldSpec> middle = [] {
        QList<FieldSpec> t = common_fields();
        // The middle copy keeps the lot, sample and test numbers among its value boxes.
        t << f("로트번호", "로트번호", "", {b("로트번호", "TNO")}, Leave::Nothing, FieldKind::LotNumber)
          << f("시료번호", "", "",
               {b("시료번호", "", "XXXXXXXXXX", "시 료 번 호"),
                b("시료번호2", "", "XXXXXXXXXX", "시 료 번 호"),
                b("시료번호3", "", "XXXXXXXXXX", "시 료 번 호"),
                b("시료번호4", "", "XXXXXXXXXX", "시 료 번 호"), b("번호", "CNO", "", "시료 번호")})
          << f("시험번호", "시험번호", "", {}, Leave::Nothing, FieldKind::TestNumber);
        return t;
    }();
    static const QList<FieldSpec> oldest = [] {
        QList<FieldSpec> t = common_fields();
        t << f("검사원", "검  사  원", "", {b("검사원", "MAN", "XXXXXXXXXXXX")})
          << f("공정관리자", "공정관리자", "", {b("공정관리자", "GOMAN")});
        return t;
    }();
    return copy == Copy::Middle ? middle : oldest;
}

const FieldSpec* field_spec(Copy copy, const QString& name) { return spec_named(field_specs(copy), name); }

OlderValueField::OlderValueField(const FieldSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec)
{
    setObjectName(spec.name);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 1, 2, 1);
    lay->setSpacing(4);
    auto add_caption = [&](const QString& text) {
        auto* l = new QLabel(text, this);
        captions.append(l);
        lay->addWidget(l);
    };
    if (!spec.caption.isEmpty()) add_caption(spec.caption);
    switch (spec.kind) {
        case FieldKind::SpecimenSize: {
            auto* t = new QLabel(QStringLiteral("50mm X 50mm X 50mm"), this);
            captions.append(t);
            lay->addWidget(t);
            break;
        }
        case FieldKind::TestNumber: {
            auto* n = new OlderNumberBox(test_number_spec(), this);
            // The container's own caption stands before the number box's.
            captions.first()->hide();
            boxes_.append(n->box());
            lay->addWidget(n);
            break;
        }
        case FieldKind::Impurity: {
            list = new ListBox(QStringLiteral("YUPAN"), ayugi(), this);
            list->setObjectName(QStringLiteral("유기불순물"));
            list->setToolTip(
                QStringLiteral("여기에서 더블클릭을 할때마다 코드순 또는 가나다순 으로 표시 됩니다.!!!"));
            list->set_validate_on_leave(false);
            list->set_on_choose([this] { choose(list->currentIndex() + 1); });
            boxes_.append(list);
            lay->addWidget(list);
            break;
        }
        case FieldKind::SurfaceWater: {
            const QStringList methods =
                has_shell() ? globals().보정방법 : QStringList{QStringLiteral("1"), QStringLiteral("2")};
            // Bound to nothing: HON changes only when a method is chosen.
            list = new ListBox(QString(), methods, this);
            list->setObjectName(QStringLiteral("표면수보정"));
            list->set_validate_on_leave(false);
            list->set_on_refresh([this] { show_method(); });
            list->set_on_choose([this] { choose(list->currentIndex() + 1); });
            word = new QLineEdit(this);
            word->setObjectName(QStringLiteral("표면수"));
            boxes_ << list << word;
            lay->addWidget(list);
            lay->addWidget(word);
            show_method();
            break;
        }
        case FieldKind::Plain:
        case FieldKind::LotNumber:
            for (const BoxDef& d : spec.boxes) {
                if (!d.caption.isEmpty()) add_caption(d.caption);
                auto* box = new ValueBox(d.field, this, d.mask);
                box->setObjectName(d.member);
                box->setFixedWidth(d.mask.isEmpty() ? 90 : std::max(40, 9 * int(d.mask.size()) + 12));
                if (spec.leave == Leave::Recompute)
                    box->set_on_leave([this] {
                        select_document(this);
                        call_screen(this, QStringLiteral("화면계산표시"));
                    });
                else if (spec.leave == Leave::RecomputeOnly)
                    box->set_on_leave([this] { call_screen(this, QStringLiteral("화면계산표시")); });
                if (spec.kind == FieldKind::LotNumber) {
                    box->setToolTip(
                        QStringLiteral("여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!"));
                    box->installEventFilter(new LotClick(this));
                }
                boxes_.append(box);
                lay->addWidget(box);
            }
            break;
    }
    if (!spec.unit.isEmpty()) {
        unit = new QLabel(spec.unit, this);
        lay->addWidget(unit);
    }
    lay->addStretch();
}

void OlderValueField::take_lot()
{
    // Every click opens the list, the one of incoming lots on an acceptance test; its lot
    // is taken once the user confirms it, so closing the list takes none.
    const bool incoming = globals().검사종류.to_number() == 1;
    take_confirmed_lot(this, incoming ? kIncomingLotList : kProductLotList);
}

QWidget* OlderValueField::box(const QString& member) const
{
    for (QWidget* w : boxes_)
        if (w->objectName() == member) return w;
    return nullptr;
}

ValueBox* OlderValueField::value_box(const QString& member) const
{
    return dynamic_cast<ValueBox*>(box(member));
}

void OlderValueField::show_method()
{
    if (!word || !list) return;
    const double hon = document_field(this, QStringLiteral("HON")).to_number();
    const QString digit = QString::number(int(hon));
    list->setCurrentIndex(list->findText(digit));
    if (list->currentIndex() < 0) list->setEditText(digit);
    word->setText(surface_water_word(hon));
}

void OlderValueField::choose(int row)
{
    guarded(spec_.name + QStringLiteral(".Click"), [&] {
        if (spec_.kind == FieldKind::Impurity) {
            if (row < 1 || row > int(ayugi().size())) return;
            list->setCurrentIndex(row - 1);
            set_document_field(this, QStringLiteral("YUPAN"), Value(ayugi().at(row - 1)));
            if (CallLog* log = call_log_of(this)) {
                Value* verdict = log->screen_variable(QStringLiteral("pan_yugi"));
                Value* failed = log->screen_variable(QStringLiteral("ptot_pan"));
                if (row < 3) {
                    if (verdict) *verdict = Value(QStringLiteral("불합격"));
                    if (failed) *failed = Value(1);
                } else if (verdict) {
                    *verdict = Value(QStringLiteral("합  격"));
                }
            }
            set_document_field(this, QStringLiteral("YU_CODE"), Value(row));
            call_screen(this, QStringLiteral("화면계산표시"));
            refresh_screen(this);
        } else if (spec_.kind == FieldKind::SurfaceWater) {
            if (row < 1 || row > list->count()) return;
            list->setCurrentIndex(row - 1);
            const double v = list->itemText(row - 1).toDouble();
            word->setText(surface_water_word(v));
            select_document(this);
            set_document_field(this, QStringLiteral("HON"), Value(v));
            call_screen(this, QStringLiteral("화면계산표시"));
            refresh_screen(this);
        }
    });
}

namespace {

DateBoxDef d(const char* member, const char* field, const char* calendar = "d1",
             const char* button = "Command1")
{
    return {QString::fromUtf8(member), QString::fromUtf8(field), QString::fromUtf8(calendar),
            QString::fromUtf8(button)};
}

DateSpec dates_row(const char* name, const char* caption, QList<DateBoxDef> boxes, bool calendar = false,
                   bool sets_test_dates = false)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), std::move(boxes), calendar, QString(), false,
            sets_test_dates};
}

// The plain date containers of the oldest copy.
QList<DateSpec> plain_dates()
{
    return {
        dates_row("공시체제조일", "공시체제조일", {d("공시체제조일", "KDATE")}),
        dates_row("시험일자", "시험일자", {d("시험일자", "TDATE")}),
        dates_row("입고일자", "입고일자",
                  {d("입고일자1", "NDATE"), d("입고일자2", "NDATE1", "D2", "Command2")}),
        dates_row("작성일자", "작성일자", {d("작성일자", "JDATE")}),
        dates_row("채취일자", "채취일자", {d("채취일자", "CDATE")}),
    };
}

}  // namespace

const QList<DateSpec>& date_specs(Copy copy)
{
    static const QList<DateSpec> oldest = plain_dates();
    static const QList<DateSpec> middle = [] {
        QList<DateSpec> t;
        DateSpec made = dates_row("제작일", "", {d("제작일", "CDATE")}, true, true);
        made.entry_selects_to_end = true;
        t.append(made);
        for (DateSpec s : plain_dates()) {
            s.calendar = true;
            if (s.name == QStringLiteral("시험일자")) {
                s.button_caption = QStringLiteral("...");
                s.stays_in_front = true;
            }
            t.append(s);
            if (s.name == QStringLiteral("공시체제조일"))
                t.append(dates_row("발급일자", "발급일자", {d("발급일자", "BDATE")}, true));
        }
        t.append(dates_row("시험일자1", "시험일자", {d("시험일자", "TDATE")}, true));
        return t;
    }();
    return copy == Copy::Middle ? middle : oldest;
}

const DateSpec* date_spec(Copy copy, const QString& name) { return spec_named(date_specs(copy), name); }

OlderDateField::OlderDateField(const DateSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec)
{
    setObjectName(spec.name);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 1, 2, 1);
    lay->setSpacing(4);
    if (!spec.caption.isEmpty()) {
        caption = new QLabel(spec.caption, this);
        lay->addWidget(caption);
    }
    for (int i = 0; i < spec.boxes.size(); ++i) {
        const DateBoxDef& def = spec.boxes[i];
        auto* box = new DateBox(this);
        box->setObjectName(def.member);
        box->bind_field(def.field);
        box->setFixedWidth(110);
        // The older boxes are plain date boxes: the calendar, where there is one, is the
        // container's.
        if (box->button()) box->button()->hide();
        box->set_entry_selects_to_end(spec.entry_selects_to_end);
        dates.append(box);
        lay->addWidget(box);
        if (!spec.calendar) continue;
        auto* button = new QToolButton(this);
        button->setObjectName(def.button);
        if (spec.button_caption.isEmpty()) {
            button->setIcon(bar_icon(QStringLiteral("image1.gif")));
            button->setToolTip(QStringLiteral("여기를 클릭하면 달력이 표시 됩니다!!"));
        } else {
            button->setText(spec.button_caption);
        }
        auto* cal = new QCalendarWidget(window());
        cal->setObjectName(def.calendar);
        cal->setWindowFlags(Qt::Popup);
        cal->hide();
        connect(button, &QToolButton::clicked, this, [this, i] { press(i); });
        connect(cal, &QCalendarWidget::clicked, this, [this, i](const QDate& day) { click_day(i, day); });
        connect(cal, &QCalendarWidget::activated, this,
                [this, i](const QDate& day) { double_click(i, day); });
        buttons.append(button);
        calendars.append(cal);
        lay->addWidget(button);
    }
    lay->addStretch();
    if (!spec.stays_in_front) lower();
}

void OlderDateField::press(int i)
{
    if (i < 0 || i >= calendars.size()) return;
    if (!b_code) {
        QCalendarWidget* cal = calendars[i];
        // Opened on today, whatever date the box holds.
        cal->setSelectedDate(fw_today());
        cal->move(dates[i]->mapToGlobal(QPoint(0, dates[i]->height())));
        cal->show();
        b_code = true;
        return;
    }
    close_calendar(i);
}

void OlderDateField::click_day(int i, const QDate& day)
{
    guarded(spec_.name + QStringLiteral(".Click"), [&] {
        if (i < 0 || i >= dates.size() || !day.isValid()) return;
        // A day written into the box goes into its field at once.
        dates[i]->set_value(Value(day));
        set_document_field(this, spec_.boxes[i].field, Value(day));
        if (spec_.sets_test_dates)
            for (const auto& [name, days] : {std::pair{"TEXT1", 7}, std::pair{"TEXT2", 28}})
                if (auto* box = window()->findChild<QLineEdit*>(QString::fromLatin1(name)))
                    box->setText(day.addDays(days).toString(QStringLiteral("yyyy.MM.dd")));
    });
}

void OlderDateField::double_click(int i, const QDate& day)
{
    click_day(i, day);
    close_calendar(i);
}

void OlderDateField::close_calendar(int i)
{
    calendars[i]->hide();
    b_code = false;
    dates[i]->setFocus();
    if (!spec_.stays_in_front) lower();
}

}  // namespace kv::older
