// The fresh-concrete tests of the binder-test family: mixing performance, the truck mixer,
// bleeding, the washing test and the sand surface-water calibration. Each is a BinderSpec
// over calc/fresh; the washing test takes its specified mix from the mix design, and the
// calibration feeds its chart table.
#include "screens/fresh/fresh_specs.h"

#include <QLabel>

#include "base/numtext.h"
#include "calc/fresh/fresh.h"
#include "screens/binder/binder_screen.h"
#include "screens/fresh/fresh_chart.h"
#include "screens/fresh/fresh_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

const BinderCell none = caption("");

BinderCell wide(BinderCell c, int span)
{
    c.span = span;
    return c;
}

const QList<QStringList> tester_header = {{"서류번호", "시험일자", "시험자"}};

BinderSpec misung()
{
    BinderSpec s;
    s.name = QStringLiteral("MISUNG");
    s.caption = QStringLiteral("혼합성능");
    s.heading = QStringLiteral("혼합 성능 검사 보고서");
    s.검사종류 = 2;
    s.compute = fresh::mixing_performance;
    s.header = tester_header;
    s.mix_lookup = true;
    s.rows = {
        {caption("혼 합 량"), quiet_box("H", "혼합량"), caption("밀    도"), quiet_box("S", "비중")},
        {wide(caption("항          목"), 2), caption("처음 측정치"), caption("마지막 측정치"),
         wide(caption("기준치"), 3)},
        {wide(caption("공기량 시험용기 용적(ℓ)"), 2), box("V1", "용기용적"), box("V2", "용기용적1")},
        {wide(caption("공   기   량       (％)"), 2), box("A1", "공기중량"), box("A2", "공기중량1")},
        {wide(caption("공  기  용  적     (ℓ)"), 2), shown("A3", "공기용적"), shown("A4", "공기용적1")},
        {wide(caption("CONC와공기량제외용적(ℓ)"), 2), box("C1", "CA제외용적"), box("C2", "CA제외용적1")},
        {caption("5MM체에 남는골재량  (㎏)"), caption("질 량"), box("B1", "남은골재량"),
         box("B2", "남은골재량1")},
        {none, caption("용 적"), shown("J1", "남은골재용적"), shown("J2", "남은골재용적1")},
        {caption("모르터의질량및 용적 (㎏)"), caption("질 량"), shown("E11", "몰탈중량"),
         shown("E12", "몰탈중량1")},
        {none, caption("용 적"), shown("K1", "몰탈용적"), shown("K2", "몰탈용적1")},
        {wide(caption("모르터의단위용적질량(ℓ)"), 2), shown("L1", "단위용적중량"),
         shown("L2", "단위용적중량1")},
        {wide(caption("단위굵은 골재량     (㎏)"), 2), shown("O1", "굵은골재량"), shown("O2", "굵은골재량1")},
        {wide(caption("혼  합  시  간     (초)"), 2), box("T", "혼합시간"), none, box("STT", "기준1"),
         caption("±"), box("ST1", "기준2", "99.9")},
        {wide(caption("단위용적 질량차     (㎏)"), 2), shown("P1", "중량차"), none,
         wide(caption("0.8 이하"), 3)},
        {wide(caption("단위굵은 골재량차   (㎏)"), 2), shown("P2", "골재량차"), none,
         wide(caption("5.0 이하"), 3)},
        {wide(caption("종합판정"), 2), shown("P", "판정")}};
    return s;
}

BinderSpec mtruck()
{
    BinderSpec s;
    s.name = QStringLiteral("MTRUCK");
    s.caption = QStringLiteral("믹서성능");
    s.heading = QStringLiteral("레미콘 트럭 성능검사");
    s.prt_jong = 2;
    s.검사종류 = 2;
    s.compute = fresh::truck_mixer;
    s.header = tester_header;
    s.mix_lookup = true;
    s.rows_button = true;
    s.rows = {{caption("항             목"), caption("측      정      치")},
              {caption("차   량   번   호"), box("T", "차량번호")},
              {caption("슬  럼  프(1/4부분)    (mm)"), box("S1", "슬럼프", "999")},
              {caption("슬  럼  프(3/4부분)    (mm)"), box("S2", "슬럼프2", "999")},
              {caption("허   용   한   도    (mm)"), caption("30 이하")},
              {caption("측   정   오   차    (mm)"), box("OCH", "오차")},
              {caption("판           정"), box("PAN", "판정")}};
    return s;
}

BinderSpec bltest()
{
    BinderSpec s;
    s.name = QStringLiteral("BLTEST");
    s.caption = QStringLiteral("블라이딩");
    s.heading = QStringLiteral("콘크리트 블리딩 시험");
    s.검사종류 = 2;
    s.compute = fresh::bleeding;
    s.header = tester_header;
    s.mix_lookup = true;
    s.rows = {
        {caption("시험일상태"), caption("기 온"), box("T1", "기온"), caption("실 온"), box("T2", "실온"),
         caption("습 도(%)"), box("T3", "습도"), caption("수 온"), box("T4", "수온")},
        {caption("시료의 온도  ℃"), box("T5", "시료온도"), caption("시   료"),
         wide(quiet_box("SI", "시료"), 6)},
        {caption("굵은골재 치수"), box("G1", "골재치수"), caption("슬럼프 범위"), box("G2", "슬럼프"),
         caption("공기량 범위(%)"), box("G3", "공기량"), caption("W/C (%)"), box("G4", "wc"), caption("S/A"),
         box("G5", "sa")},
        {caption("단  위  량  (㎏/㎥)"), caption("W"), box("G6", "w"), caption("C"), box("G7", "c"),
         caption("S"), box("G8", "s"), caption("G"), box("G9", "g1"), box("G10", "g2")},
        {caption("혼화제,AD"), box("G11", "ad1"), box("G12", "ad2"),
         wide(caption("흙손으로 고르게 한 시간"), 2), box("G13", "시간")}};
    // The readings: every 10 minutes for the first hour, then every 30 up to six hours.
    const char* minutes[] = {"10",  "20",  "30",  "40",  "50",  "60",  "90",  "120",
                             "150", "180", "210", "240", "270", "300", "330", "360"};
    static const QList<QByteArray> names = [] {
        QList<QByteArray> n;
        for (int i = 1; i <= 16; ++i) n << QStringLiteral("누가량%1").arg(i).toUtf8();
        return n;
    }();
    static const QList<QByteArray> fields = [] {
        QList<QByteArray> n;
        for (int i = 1; i <= 16; ++i) n << QByteArray("O") + QByteArray::number(i);
        return n;
    }();
    for (int half = 0; half < 2; ++half) {
        BinderRow times{caption("시간(분)")}, readings{caption("누가량:V1")};
        for (int i = half * 8; i < half * 8 + 8; ++i) {
            times << caption(minutes[i]);
            readings << box(fields[i].constData(), names[i].constData());
        }
        s.rows << times << readings;
    }
    s.rows << BinderRow{wide(caption("시료와 용기의 질량(㎏)"), 2), box("L1", "시료용기중량"),
                        wide(caption("용기상면면적 A    (㎠)"), 2), box("L4", "용기상면면적")}
           << BinderRow{wide(caption("용기의 질량       (㎏)"), 2), box("L2", "용기중량"),
                        wide(caption("재료의 총질량 W   (㎏)"), 2), box("L5", "재료총중량")}
           << BinderRow{wide(caption("시료의 질량  S    (㎏)"), 2), shown("LL3", "시료중량"),
                        wide(caption("물의   총질량 W   (㎏)"), 2), box("L6", "물총중량")}
           << BinderRow{wide(caption("블리이딩 량    (㏄/㎠)"), 2), shown("LL7", "블리딩양"),
                        wide(caption("블리이딩 율    ( ％  )"), 2), box("L8", "블리딩율")};
    return s;
}

// --- washing test ---

// The specification row of the document's mix number whose code is the document's S.NO;
// none when there is no such row (the mix lookup's code box offers the mix list).
std::optional<fresh::WashMix> specified_mix(const binder::Record& doc)
{
    if (!has_shell() || !shell().mdbf) return std::nullopt;
    // A document without a mix number names no specified mix (not that of mix 1).
    const QString msx = doc.value(QStringLiteral("MSX")).to_text().trimmed();
    if (msx.isEmpty()) return std::nullopt;
    const double sno = binder::reading(doc, QStringLiteral("SNO"));
    Cursor md(shell().mdbf, QStringLiteral("MDESIGN"), QStringLiteral("WASH_MDESIGN"));
    for (md.go_top(); !md.eof(); md.skip()) {
        const QString m = md.get(QStringLiteral("MSX")).to_text().trimmed();
        if (m.isEmpty() || text_value(m) != text_value(msx)) continue;
        if (md.get(QStringLiteral("CODE")).to_number() == sno) return fresh::wash_mix(record_of(md));
    }
    return std::nullopt;
}

fresh::Outcome washing(const binder::Record& r)
{
    fresh::Outcome o = fresh::washing(r, specified_mix(r));
    // The derived quantities as the screen shows them (the record stores the numbers).
    for (auto it = o.store.constBegin(); it != o.store.constEnd(); ++it)
        if (!o.values.contains(it.key()))
            o.values.insert(QStringLiteral("V") + it.key(),
                            it.value().is_null() ? QString() : num_plain(it.value().to_number()));
    for (const char* f : {"MWC", "MSA"}) {
        const Value v = o.store.value(QString::fromLatin1(f));
        o.values.insert(QStringLiteral("V") + QString::fromLatin1(f),
                        v.is_null() ? QString() : num_to_text(v.to_number(), 6, 1).trimmed());
    }
    o.values.insert(QStringLiteral("VMA"), num_plain(binder::reading(r, QStringLiteral("MA"))));
    // The errors as the typed boxes show them, under names of their own for the layout (a
    // numeric field holds an empty error as 0).
    for (const char* e : {"OC", "OS", "OG", "OW", "OD"})
        o.values.insert(QStringLiteral("V") + QString::fromLatin1(e), o.values.value(QString::fromLatin1(e)));
    return o;
}

// A typed weighing error turns into the raw masses that give it; a box left as it was
// rewrites nothing. Leaving the unit-mass difference works back from the four others.
binder::Record washing_typed(const binder::Record& r, const QString& value, double typed)
{
    const std::optional<fresh::WashMix> mix = specified_mix(r);
    if (!mix) return {};
    const QStringList errors = {"OC", "OS", "OG", "OW"};
    const QString key = value.toUpper();
    if (binder::reading(r, key) == typed && !r.value(key).is_null()) return {};
    std::array<double, 4> e{};
    for (int i = 0; i < 4; ++i) e[size_t(i)] = errors[i] == key ? typed : binder::reading(r, errors[i]);
    return fresh::washing_back(r, *mix, e);
}

BinderSpec wash()
{
    BinderSpec s;
    s.name = QStringLiteral("WASH");
    s.caption = QStringLiteral("물씻기");
    s.heading = QStringLiteral("콘크리트 물씻기시험성적서");
    s.검사종류 = 2;
    s.compute = washing;
    s.backfill = washing_typed;
    s.header = {{"서류번호", "시험일자", "현장명", "로트번호"}, {"시험자", "확인자"}};
    s.mix_lookup = true;
    const struct {
        const char *caption, *field, *name, *result, *result_field, *result_name;
    } lines[] = {
        {"시멘트밀도", "M1", "시멘트비중", "CONC의 단위용적질량", "VM5", "단위용적"},
        {"모래밀도", "M2", "잔골재비중", "단위굵은골재질량", "VM7", "골재중량"},
        {"공기량%", "MA", "공기량", "단위 몰탈 질량", "VM8", "몰탈중량"},
        {"CONC단위용적질량시험용기내용적", "M3", "용적", "몰탈 시료의 공기중 질량", "VM11", "공기중중량"},
        {"단위용적 측정시료의 질량", "M4", "중량", "몰탈 시료중의 시멘트 질량", "VM14", "시멘트중량"},
        {"굵은골재의 표면건조상태질량", "M6", "표건중량", "몰탈 시료중의 잔골재 질량", "VM15", "잔골재중량"},
        {"씻기분석용 콘크리트 시료질량", "M9", "씻기시료중량", "몰탈 시료중의 물 질량", "VM16", "물중량"},
        {"5mm체 잔류굵은골재표건질량", "M10", "잔골표건중량", "단위 시멘트량 (㎏/㎥)", "VMC", "단위시멘"},
        {"몰탈 시료의 수중질량", "M12", "몰탈수중", "단위 잔골재량 (㎏/㎥)", "VMS", "단위잔골"},
        {"몰탈 시료중 잔골재수중질량", "M13", "몰탈잔골수중", "단위 굵은골재량(㎏/㎥)", "VMG", "단위굵은"},
        {nullptr, nullptr, nullptr, "단 위 수 량 (㎏/㎥)", "VMW", "단위수량"},
        {nullptr, nullptr, nullptr, "W/C (%)", "VMWC", "물시멘"},
    };
    s.rows = {{caption("수신"), wide(quiet_box("SUSIN", "수신"), 3)},
              {caption("항     목"), caption("측정치"), caption("시  험"), caption("결  과")}};
    for (const auto& l : lines) {
        BinderRow row;
        if (l.caption)
            row << caption(l.caption) << box(l.field, l.name);
        else
            row << none << none;
        row << caption(l.result) << shown(l.result_field, l.result_name);
        s.rows << row;
    }
    s.rows << BinderRow{none, caption("기준배합"), caption("시험결과"), caption("계량오차"),
                        caption("허용오차")}
           << BinderRow{caption("Ｃ"), shown("C1", "기시멘"), shown("VMC", "결과1"),
                        typed_result("OC", "오차1"), caption("± 1")}
           << BinderRow{caption("Ｓ"), shown("S1", "기준잔골"), shown("VMS", "결과2"),
                        typed_result("OS", "오차2"), caption("± 3")}
           << BinderRow{caption("Ｇ"), shown("G1", "기준굵은"), shown("VMG", "결과3"),
                        typed_result("OG", "오차3"), caption("± 3")}
           << BinderRow{caption("Ｗ"), shown("W1", "기준물"), shown("VMW", "결과4"),
                        typed_result("OW", "오차4"), caption("± 1")}
           << BinderRow{caption("S / A"), shown("SSA", "기준SA"), shown("VMSA", "결과5")}
           << BinderRow{caption("공기량"), none, shown("VMA", "결과6")}
           << BinderRow{caption("단위질량"), shown("UUTW", "기준단위"), shown("VM5", "결과7"),
                        typed_result("OD", "오차5")}
           << BinderRow{caption("혼화제"), shown("AAD", "기준혼화")};
    return s;
}

// --- surface-water calibration ---

BinderSpec pyochk()
{
    BinderSpec s;
    s.name = QStringLiteral("PYOCHK");
    s.caption = QStringLiteral("표면수 검사");
    s.heading = QStringLiteral("모 래  표 면 수 측 정");
    s.검사종류 = 2;
    s.compute = [](const binder::Record&) { return binder::Outcome{}; };
    s.rows = {{caption("[시료 + 물] 질 량   (g)"), caption("표 면 수 3%"), box("SS1", "표면수3", "9999.99")},
              {none, caption("표 면 수 6%"), box("SS2", "표면수6", "9999.99")},
              {none, caption("표 면 수 9%"), box("SS3", "표면수9", "9999.99")},
              {none, caption("표 면 수 12%"), box("SS4", "표면수12", "9999.99")}};
    s.side = [](BinderScreen& screen) -> QWidget* { return new ChartView(QStringLiteral("차트"), &screen); };
    s.after = [](BinderScreen& screen, const binder::Outcome&) {
        Cursor& doc = screen.doc();
        if (doc.eof()) return;
        // The chart row holds the data of the document recomputed last, under its number.
        Cursor& chart = open_chart_table(kPyochkChartArea, pyochk_chart_table());
        feed_chart(chart, {QStringLiteral("GEN1"), QStringLiteral("GEN2")},
                   fresh::surface_water_chart(record_of(doc)), doc.get(QStringLiteral("DOCUNO")));
        if (auto* v = screen.findChild<ChartView*>(QStringLiteral("차트")))
            v->show_chart(chart, QStringLiteral("GEN1"));
        shell().areas.select(1);
    };
    return s;
}

}  // namespace

QStringList fresh_screen_names() { return {"MISUNG", "MTRUCK", "BLTEST", "WASH", "PYOCHK"}; }

BinderSpec fresh_spec(const QString& name)
{
    const QString n = name.toUpper();
    if (n == QLatin1String("MISUNG")) return misung();
    if (n == QLatin1String("MTRUCK")) return mtruck();
    if (n == QLatin1String("BLTEST")) return bltest();
    if (n == QLatin1String("WASH")) return wash();
    if (n == QLatin1String("PYOCHK")) return pyochk();
    return {};
}

}  // namespace kv
