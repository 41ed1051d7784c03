#include "screens/older/sieve_families.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>

#include "base/numtext.h"
#include "calc/grading/back_calc.h"
#include "calc/grading/grading.h"
#include "calc/grading/passing_entry.h"
#include "framework/base_form.h"
#include "framework/field_edit.h"
#include "framework/library_blocks.h"
#include "framework/panels.h"
#include "legacy/older_host.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv::older {

namespace {

const QString kTipA = QStringLiteral("여기를 마우스로 선택하면 계산결과와 그래프를 표시 합니다.!!.");
const QString kTipProperty = QStringLiteral("여기를 클릭하면 계산및 합부 판정이 됩니다.!!!");
const QString kRecompute = QStringLiteral("화면계산표시");

SheetProperty prop(const char* caption, const char* first, const char* second, const char* standard,
                   const char* first_field, const char* second_field, const char* standard_field,
                   const char* mean, const char* verdict)
{
    return {QString::fromUtf8(caption),          QString::fromUtf8(first),
            QString::fromUtf8(second),           QString::fromUtf8(standard),
            QString::fromLatin1(first_field),    QString::fromLatin1(second_field),
            QString::fromLatin1(standard_field), QString::fromUtf8(mean),
            QString::fromUtf8(verdict)};
}

const QStringList kCoarseRows = {"50mm", "40mm", "25mm",  "20mm",   "13mm",
                                 "10mm", "5mm",  "2.5mm", "1.25mm", "PAN"};
const QStringList kSandTestRows = {"10mm", "5 mm", "2.5mm", "1.25mm", "0.60mm", "0.30mm", "0.15mm", "PAN"};
const QStringList kSandAcceptanceRows = {"10.0mm", "5.0mm",  "2.5mm",  "1.20mm",
                                         "0.60mm", "0.30mm", "0.15mm", "PAN"};
const QStringList kAcceptanceHeads = {"체크기", "잔류량\n (g)", "통과율\n(%)", "상한\n(%)", "하한\n(%)"};

// Property rows shared by the two acceptance sheets, in the order of the middle copy.
QList<SheetProperty> coarse_properties(Copy copy)
{
    const SheetProperty jul =
        prop("절대건조밀도", "절건1", "절건2", "기절건", "JULGUN1", "JULGUN2", "G_JGUN", "절건평", "절판");
    const SheetProperty pyo =
        prop("표면건조밀도", "표건1", "표건2", "기표건", "PYOGUN1", "PYOGUN2", "G_PGUN", "표건평", "표판");
    const SheetProperty gud =
        prop("진  밀  도", "겉보기1", "겉보기2", "기겉보", "GUDBOGI1", "GUDBOGI2", "G_GGUN", "겉평", "겉판");
    const SheetProperty hub =
        prop("흡 수 율(%)", "흡수1", "흡수2", "기흡수", "HUBSU1", "HUBSU2", "G_HUB", "흡평", "흡판");
    const SheetProperty dan =
        prop("단 위 질 량", "단위1", "단위2", "기단위", "DANWI1", "DANWI2", "G_DAN", "단위평", "단위판");
    const SheetProperty ton =
        prop("0.08mm통과(%)", "체통과1", "체통과2", "기통과", "TONG1", "TONG2", "G_TONG", "통과평", "체판");
    const SheetProperty anj = prop("안 정 성(%)   ", "안정성1", "안정성2", "기안정", "ANJUNG1", "ANJUNG2",
                                   "G_AN", "안정평", "안정판");
    const SheetProperty jum =
        prop("점토덩어리(%)", "점토1", "점토2", "기점토", "JUMTO1", "JUMTO2", "G_JUM", "점평", "점토판");
    const SheetProperty sil =
        prop("입형판정(%)", "실적율1", "실적율2", "기입형", "SILJUK1", "SILJUK2", "G_IP", "실평", "실적판");
    const SheetProperty mam =
        prop("마 모 율(%)", "마모1", "마모2", "기마모", "MAMO1", "MAMO2", "G_MA", "마모평", "마모판");
    SheetProperty yun =
        prop("연한석편(%)", "석편1", "석편2", "기연석", "YUNSUK1", "YUNSUK2", "G_YUN", "석편평", "석편판");
    yun.mean_click_recomputes = false;
    if (copy == Copy::Middle) return {jul, pyo, gud, hub, dan, ton, anj, jum, sil, mam, yun};
    return {jul, pyo, gud, hub, dan, ton, sil, mam, jum, anj, yun};
}

QList<SheetProperty> sand_properties()
{
    return {
        prop("절대건조밀도", "절건1", "절건2", "기절건", "JULGUN1", "JULGUN2", "G_JGUN", "절건평", "절판"),
        prop("표면건조밀도", "표건1", "표건2", "기표건", "PYOGUN1", "PYOGUN2", "G_PGUN", "표건평", "표판"),
        prop("진  밀  도", "겉보기1", "겉보기2", "기겉보", "GUDBOGI1", "GUDBOGI2", "G_GGUN", "겉평", "겉판"),
        prop("흡 수 율(%)", "흡수1", "흡수2", "기흡수", "HUBSU1", "HUBSU2", "G_HUB", "흡평", "흡판"),
        prop("단위질량kg/m3", "단위1", "단위2", "기단위", "DANWI1", "DANWI2", "G_DAN", "단위평", "단위판"),
        prop("0.08mm통과(%)", "체통과1", "체통과2", "기통과", "TONG1", "TONG2", "G_TONG", "통과평", "체판"),
        prop("안정성(%)", "안정1", "안정2", "기안정", "ANJUNG1", "ANJUNG2", "G_AN", "안정평", "안정판"),
        prop("점토함유량(%)", "점토1", "점토2", "기점토", "JUMTO1", "JUMTO2", "G_JUM", "점토평", "점토판"),
        prop("염분함유량", "염분1", "염분2", "기염분", "YUM1", "YUM2", "G_YUM", "염분평", "염분판"),
    };
}

// The property table's heads: the middle copy puts the standard first, the oldest after
// the mean.
void property_layout(SheetVariant& v, Copy copy)
{
    if (copy == Copy::Middle) {
        v.property_heads = {"항   목", "기준치", "1 회", "2 회", "평 균", "판 정"};
        v.property_columns = {2, 3, 1, 4, 5};
    } else {
        v.property_heads = {"항   목", "1 회", "2 회", "평 균", "기준치", "판 정"};
        v.property_columns = {1, 2, 4, 3, 5};
    }
}

// What every sheet of the older copies shares: it asks the back-calculation on every pass
// through a passing box (which decides itself whether anything changed) and shows its
// limits to their mask; a coarse sheet relabels its 13 mm row and takes a smaller pan.
SheetSpec sheet_base(const char* cls, const char* member, Copy copy, bool coarse, const QStringList& rows)
{
    SheetSpec s;
    s.cls = QString::fromLatin1(cls);
    s.host_member = QString::fromLatin1(member);
    s.copy = copy;
    s.coarse = coarse;
    s.series = coarse ? &grading::coarse_series() : &grading::sand_series();
    SheetVariant& v = s.variant;
    v.name = s.host_member;
    v.row_captions = rows;
    v.passing_asks_screen = true;
    v.limits_shown_to_mask = true;
    if (coarse) {
        v.fifth_caption_label = 4;
        v.fifth_caption_name = QStringLiteral("Label22");
        v.pan_mass_mask = QStringLiteral("9999.9");
    }
    return s;
}

SheetSpec acceptance(const char* cls, Copy copy, bool coarse)
{
    SheetSpec s = sheet_base(cls, cls, copy, coarse, coarse ? kCoarseRows : kSandAcceptanceRows);
    SheetVariant& v = s.variant;
    v.title = QStringLiteral("입도시험");
    v.limit_mask = QStringLiteral("999");
    v.heads = kAcceptanceHeads;
    v.properties = coarse ? coarse_properties(copy) : sand_properties();
    property_layout(v, copy);
    return s;
}

SheetSpec ipdo1(Copy copy)
{
    SheetSpec s = acceptance("ipdo1", copy, true);
    s.events.passing_method = QStringLiteral("ga_grade25");
    s.events.no_click = {"석편평", "석편판"};
    return s;
}

SheetSpec ipdo2(Copy copy)
{
    SheetSpec s = acceptance("ipdo2", copy, false);
    s.organic = true;
    s.variant.mass_alias = QStringLiteral("GRADE5");
    s.events.passing_method = QStringLiteral("ga_grade5");
    s.events.no_click = {"기안정", "기염분"};
    return s;
}

SheetSpec grading_test(const char* cls, const char* member, Copy copy, bool coarse)
{
    SheetSpec s = sheet_base(cls, member, copy, coarse, coarse ? kCoarseRows : kSandTestRows);
    s.tip_head = coarse ? QStringLiteral("잔류량g") : QStringLiteral("잔류율%");
    s.variant.title = QStringLiteral("체 가 름 통 과 율 표 ");
    s.variant.limit_mask = QStringLiteral("999.9");
    s.variant.test_columns = true;
    return s;
}

SheetSpec newgr25(Copy copy)
{
    SheetSpec s = grading_test("newgr25", "nipdo251", copy, true);
    s.events.mass_click_all = false;
    s.events.mass_click_rows = {1, 5};
    s.events.mass_change_all = false;
    s.events.mass_change_rows = {5};
    s.events.passing_method = QStringLiteral("ga_newgr25");
    s.events.pan_passing_refreshes = true;
    return s;
}

SheetSpec newgr5(Copy copy)
{
    SheetSpec s = grading_test("newgr5", "nipdo51", copy, false);
    s.variant.pan_passing_refreshes = false;
    s.variant.mass_alias = QStringLiteral("NEWGR5");
    s.events.passing_method = QStringLiteral("ga_newgr5");
    return s;
}

SheetSpec hap(Copy copy, bool second)
{
    SheetSpec s = sheet_base(second ? "hap1" : "hap", second ? "Hap11" : "Hap1", copy, false, kSandTestRows);
    s.tip_head = QStringLiteral("잔류율%");
    SheetVariant& v = s.variant;
    v.limits_shown_to_mask = false;
    v.test_columns = true;
    v.limit_columns = false;
    v.sieve_column = !second;
    v.mass_field = second ? QStringLiteral("JAN") : QStringLiteral("JR");
    v.mass_alias = QStringLiteral("HAPSUNG");
    v.fm_caption = QStringLiteral("조립율");
    s.events.mass_method = second ? QStringLiteral("골재그래프표시1") : QStringLiteral("골재그래프표시");
    if (!second) s.events.mass_change_method.insert(2, kRecompute);
    s.events.passing_method = second ? QStringLiteral("GA_HAP1") : QStringLiteral("GA_HAP");
    return s;
}

struct Specs {
    QList<SheetSpec> all;
    Specs()
    {
        for (Copy c : {Copy::Middle, Copy::Oldest})
            all << ipdo1(c) << ipdo2(c) << newgr25(c) << newgr5(c) << hap(c, false) << hap(c, true);
    }
};

const Specs& specs()
{
    static const Specs s;
    return s;
}

double number_in(const QLineEdit* e) { return e ? text_value(e->text()) : 0.0; }

void set_blank(QLineEdit* e)
{
    if (!e) return;
    e->clear();
    e->setModified(false);
}

}  // namespace

const SheetSpec& sheet_spec(const QString& cls, Copy copy)
{
    for (const SheetSpec& s : specs().all)
        if (s.copy == copy && s.cls.compare(cls, Qt::CaseInsensitive) == 0) return s;
    throw Error(QStringLiteral("no sheet class %1").arg(cls));
}

QStringList sheet_classes() { return {"ipdo1", "ipdo2", "newgr25", "newgr5", "hap", "hap1"}; }

OlderSheet::OlderSheet(const SheetSpec& spec, QWidget* parent)
    : GradingSheet(spec.variant, parent), spec_(spec)
{
    wire();
}

void OlderSheet::wire()
{
    const SheetEvents& ev = spec_.events;
    on_mass = [this, m = ev.mass_method] { call(m); };
    on_passing = [this, m = ev.passing_method] { call(m); };
    on_property = [this] { call(kRecompute); };
    for (int n = 1; n <= rows(); ++n) {
        FieldEdit* mass = 남은량(n);
        mass->installEventFilter(this);
        const bool changes = ev.mass_change_all || ev.mass_change_rows.contains(n);
        if (changes) {
            const QString method = ev.mass_change_method.value(n, ev.mass_method);
            connect(mass, &QLineEdit::textEdited, this, [this, method] {
                guarded(QStringLiteral("남은량.InteractiveChange"), [&] { call(method); });
            });
        }
        통과율(n)->installEventFilter(this);
        // Every limit edit is stored when it is made: the kinds table is shared by every
        // document and PC, and a refused store is kept and asked about again.
        for (FieldEdit* limit : {상한(n), 하한(n)}) {
            if (!limit) continue;
            limit->set_on_valid([] {
                Cursor* jong = shell().areas.area(4);
                if (jong && jong->has_changes()) commit_or_keep(*jong);
                shell().areas.select(1);
            });
        }
    }
    for (const SheetProperty& p : spec_.variant.properties) {
        for (const QString& name : {p.first, p.second, p.standard, p.mean, p.verdict})
            if (QWidget* w = member(name)) w->installEventFilter(this);
    }
    if (!spec_.tip_head.isEmpty())
        for (QLabel* l : findChildren<QLabel*>())
            if (l->text() == spec_.tip_head) l->setToolTip(kTipA);

    if (spec_.organic) {
        auto* row = new QWidget(this);
        auto* lay = new QHBoxLayout(row);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(2);
        auto* cap = new QLabel(QStringLiteral("유기불순물"), row);
        lay->addWidget(cap);
        for (const char* t : {"표준색", "보다 연 ", "해야한다"})
            lay->addWidget(new QLabel(QString::fromUtf8(t), row));
        lay->addWidget(new QLabel(QStringLiteral("표준보다"), row));
        유기불순물1 = new ImpurityPanel(row);
        유기불순물1->setObjectName(QStringLiteral("유기불순물1"));
        lay->addWidget(유기불순물1);
        유기판 = new QLabel(row);
        유기판->setObjectName(QStringLiteral("유기판"));
        유기판->setToolTip(kTipProperty);
        유기판->setMinimumWidth(58);
        유기판->installEventFilter(this);
        lay->addWidget(유기판);
        layout()->addWidget(row);
    }
}

bool OlderSheet::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonPress) return GradingSheet::eventFilter(watched, e);
    const QString name = watched->objectName();
    const SheetEvents& ev = spec_.events;
    guarded(name + QStringLiteral(".Click"), [&] {
        for (int n = 1; n <= rows(); ++n) {
            if (watched == 남은량(n)) {
                if (ev.mass_click_all || ev.mass_click_rows.contains(n)) call(ev.mass_method);
                return;
            }
            if (watched == 통과율(n)) {
                call(ev.passing_method);
                if (n == rows() && ev.pan_passing_refreshes) call(ev.mass_method);
                return;
            }
        }
        if (ev.no_click.contains(name)) return;
        call(kRecompute);
    });
    return GradingSheet::eventFilter(watched, e);
}

void refresh_sheet(OlderSheet& sheet, Cursor& doc, Cursor* jong)
{
    const SheetSpec& spec = sheet.spec();
    const grading::Series& series = *spec.series;
    grading::GradingInput in;
    for (int i = 1; i <= series.mass_count(); ++i)
        in.retained.push_back(doc.get(spec.variant.mass_field + QString::number(i)).to_number());
    for (int i = 1; i <= series.sieve_count(); ++i) {
        in.upper.push_back(jong && !jong->eof() ? jong->get(QStringLiteral("SA%1").arg(i)).to_number() : 0);
        in.lower.push_back(jong && !jong->eof() ? jong->get(QStringLiteral("HA%1").arg(i)).to_number() : 0);
    }
    if (jong && !jong->eof()) in.kind_name = jong->get(QStringLiteral("NAME")).to_text();
    if (doc.structure().position(QStringLiteral("AGG"))) in.agg = doc.get(QStringLiteral("AGG")).to_text();
    const grading::Grading g = grading::compute(series, in);

    GradingSheet::set_number(sheet.시료량, g.total);
    sheet.shown_total = g.total;
    sheet.shown_passing.assign(size_t(series.sieve_count()), 0.0);
    for (int i = 0; i < series.sieve_count(); ++i) {
        const int n = i + 1;
        const grading::SieveResult& r = g.rows[size_t(i)];
        if (!g.measured) {
            // No sample weighed: a passing share of nothing is no figure.
            for (QLineEdit* e : {sheet.통과율(n), sheet.통과량(n), sheet.잔류율(n)}) set_blank(e);
            continue;
        }
        const bool zero_row = spec.coarse && !r.in_use;
        const double passing = zero_row ? 0.0 : r.passing;
        GradingSheet::set_number(sheet.통과율(n), passing);
        GradingSheet::set_number(sheet.통과량(n), zero_row ? 0.0 : r.passing_mass);
        GradingSheet::set_number(sheet.잔류율(n), zero_row ? 0.0 : decimal_value(100.0 - passing));
        sheet.shown_passing[size_t(i)] = passing;
    }
    sheet.조립율->setText(g.measured ? g.fm_text.trimmed() : QString());
    if (QLabel* l = sheet.row_caption(5); l && spec.coarse)
        l->setText(grading::is_crushed(in.agg) ? QStringLiteral("15mm") : QStringLiteral("13mm"));
    for (int n = 1; n <= sheet.rows(); ++n) {
        sheet.남은량(n)->refresh();
        if (sheet.상한(n)) sheet.상한(n)->refresh();
        if (sheet.하한(n)) sheet.하한(n)->refresh();
    }
    commit_or_keep(doc);
    shell().areas.select(1);
}

bool back_calculate(OlderSheet& sheet, Cursor& doc, Cursor* jong)
{
    const SheetSpec& spec = sheet.spec();
    const grading::Series& series = *spec.series;
    grading::BackCalcInput in;
    in.total = number_in(sheet.시료량);
    for (int n = 1; n <= series.sieve_count(); ++n) in.typed_passing.push_back(number_in(sheet.통과율(n)));
    if (!grading::passing_entry_changed(sheet.shown_passing, sheet.shown_total, in.typed_passing, in.total))
        return false;
    const bool kind = jong && !jong->eof();
    for (int i = 1; i <= series.sieve_count(); ++i) {
        in.upper.push_back(kind ? jong->get(QStringLiteral("SA%1").arg(i)).to_number() : 0);
        in.lower.push_back(kind ? jong->get(QStringLiteral("HA%1").arg(i)).to_number() : 0);
    }
    // The tidied limits only decide which sieves take a mass: the kinds table stays as typed.
    const grading::BackCalcResult r = grading::retained_from_passing(series, in);
    const grading::PassingRefusal refused = grading::refuse_typed_passing(r, in, spec.variant.row_captions);
    if (refused.refused()) {
        messages().warn(refused.message);
        return false;
    }
    for (int i = 0; i < int(r.retained.size()); ++i)
        set_field(doc, spec.variant.mass_field + QString::number(i + 1), r.retained[size_t(i)]);
    for (int n = 1; n <= sheet.rows(); ++n) sheet.남은량(n)->refresh();
    shell().areas.select(1);
    return true;
}

const QList<RateBox>& GradingRatePanel::boxes()
{
    static const QList<RateBox> b = [] {
        QList<RateBox> out = {{"S1표면수", "PS1"}, {"S2표면수", "PS2"}, {"G1표면수", "PG1"},
                              {"G2표면수", "PG2"}, {"G3표면수", "PG3"}, {"g4표면수", "PG4"}};
        // Passing shares: the member names the gravel first, the field the sand.
        for (int s = 1; s <= 2; ++s)
            for (int g = 1; g <= 4; ++g)
                out.append({QStringLiteral("G%1S%2").arg(g).arg(s), QStringLiteral("S%1G%2").arg(s).arg(g)});
        // Retained shares: the member names the sand first, the field the gravel.
        for (int s = 1; s <= 2; ++s)
            for (int g = 1; g <= 4; ++g)
                out.append({QStringLiteral("s%1g%2").arg(s).arg(g), QStringLiteral("G%1S%2").arg(g).arg(s)});
        return out;
    }();
    return b;
}

GradingRatePanel::GradingRatePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("입도율"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(2, 2, 2, 2);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    const auto cap = [&](const QString& t, int r, int c, int span = 1) {
        auto* l = new QLabel(t, this);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, r, c, 1, span);
    };
    const auto add = [&](const RateBox& b, int r, int c) {
        // The mask takes one decimal, and a table may keep the share with two.
        auto* e = new MaskShownEdit(b.field, this, 1, QStringLiteral("99.9"));
        e->setObjectName(b.member);
        e->setFixedWidth(44);
        e->set_on_valid([this] {
            shell().areas.select(1);
            call_by_name(this, kRecompute);
        });
        boxes_ << e;
        g->addWidget(e, r, c);
    };
    const QList<RateBox>& all = boxes();
    // Surface water: S1 S2 over two boxes, G1 ... G4 over four.
    cap(QStringLiteral("표면수"), 0, 0, 2);
    cap(QStringLiteral("표면수"), 0, 2, 4);
    for (int i = 0; i < 6; ++i) {
        cap(i < 2 ? QStringLiteral("S%1").arg(i + 1) : QStringLiteral("G%1").arg(i - 1), 1, i);
        add(all[i], 2, i);
    }
    // 통과율: rows G1속 ... G4속, columns S1 S2 (member GjSi, field SiGj).
    cap(QStringLiteral("통과율"), 3, 0, 3);
    cap(QStringLiteral("S1"), 4, 1);
    cap(QStringLiteral("S2"), 4, 2);
    for (int gr = 1; gr <= 4; ++gr) {
        cap(QStringLiteral("G%1속").arg(gr), 4 + gr, 0);
        for (int s = 1; s <= 2; ++s) add(all[6 + (s - 1) * 4 + (gr - 1)], 4 + gr, s);
    }
    // 잔류율: rows S1속 S2속, columns G1 ... G4 (member siGj, field GjSi).
    cap(QStringLiteral("잔류율"), 3, 3, 5);
    for (int gr = 1; gr <= 4; ++gr) cap(QStringLiteral("G%1").arg(gr), 4, 3 + gr);
    for (int s = 1; s <= 2; ++s) {
        cap(QStringLiteral("S%1속").arg(s), 4 + s, 3);
        for (int gr = 1; gr <= 4; ++gr) add(all[14 + (s - 1) * 4 + (gr - 1)], 4 + s, 3 + gr);
    }
}

FieldEdit* GradingRatePanel::box(const QString& member) const
{
    for (FieldEdit* e : boxes_)
        if (e->objectName().compare(member, Qt::CaseInsensitive) == 0) return e;
    return nullptr;
}

}  // namespace kv::older

namespace kv::older {

Cursor* kind_of(Cursor& doc)
{
    Cursor* jong = shell().areas.area(4);
    if (!jong || !doc.structure().position(QStringLiteral("J_CODE"))) return nullptr;
    const QString code = doc.get(QStringLiteral("J_CODE")).to_text().trimmed();
    if (code.isEmpty()) return nullptr;
    if (jong->eof() || jong->get(QStringLiteral("CODE")).to_text().trimmed() != code) {
        jong->go_top();
        jong->locate(
            [&](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_text().trimmed() == code; });
    }
    return jong->eof() ? nullptr : jong;
}

void call_by_name(QWidget* from, const QString& name)
{
    // The back-calculations are shared procedures that reach the sheet placed on the screen
    // and end with the screen's grading method; everything else is the screen's own.
    if (!name.startsWith(QLatin1String("ga_"))) {
        call_screen(from, name);
        return;
    }
    run_procedure(from, name, [from] {
        OlderSheet* sheet = nullptr;
        for (QWidget* p = from; p && !sheet; p = p->parentWidget()) sheet = dynamic_cast<OlderSheet*>(p);
        BaseForm* form = base_form_of(from);
        if (!sheet || !form) return;
        Cursor& doc = form->doc();
        if (back_calculate(*sheet, doc, kind_of(doc))) call_screen(from, sheet->spec().events.mass_method);
    });
}

void register_sieve_families()
{
    for (const SheetSpec& s : specs().all) {
        const SheetSpec* spec = &s;
        set_factory(s.copy, s.cls, QStringLiteral("GradingSheet (%1)").arg(s.host_member),
                    [spec](QWidget* parent) -> QWidget* { return new OlderSheet(*spec, parent); });
    }
    for (Copy c : {Copy::Middle, Copy::Oldest}) {
        set_factory(c, QStringLiteral("입도율"), QStringLiteral("GradingRatePanel"),
                    [](QWidget* parent) -> QWidget* { return new GradingRatePanel(parent); });
        set_factory(c, QStringLiteral("골재입도그래프"), QStringLiteral("EmptyGradingChart"),
                    [](QWidget* parent) -> QWidget* { return new EmptyGradingChart(parent); });
    }
    // The middle copy's grids are the current library's.
    set_factory(Copy::Middle, QStringLiteral("mixbrow"), QStringLiteral("LibraryGrid (mixbrow_grid)"),
                [](QWidget* parent) -> QWidget* { return mixbrow_grid(parent); });
    set_factory(Copy::Middle, QStringLiteral("sengsan"), QStringLiteral("LibraryGrid (sengsan_grid)"),
                [](QWidget* parent) -> QWidget* { return sengsan_grid(parent); });
    set_factory(Copy::Middle, QStringLiteral("수입검사로트번호"),
                QStringLiteral("LibraryGrid (incoming_lot_grid)"),
                [](QWidget* parent) -> QWidget* { return incoming_lot_grid(parent); });
}

}  // namespace kv::older
