// The physical tests of aggregates as screens of the test-screen family: each is a spec
// (table, captions, grid, computation, back-fill of typed results, import of densities).
#include "screens/aggregate/physical_screens.h"

#include "base/numtext.h"
#include "calc/aggregate/physical.h"
#include "framework/services.h"
#include "screens/aggregate/durability_screens.h"
#include "screens/aggregate/family_docs.h"
#include "screens/aggregate/physical_tables.h"
#include "screens/binder/binder_screen.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

using aggregate::DensityMethod;
using aggregate::SoundnessKind;

// The water-density rows in stored order.
aggregate::WaterTable water_rows()
{
    aggregate::WaterTable rows;
    if (!has_shell() || !shell().kdbf) return rows;
    Cursor c(shell().kdbf, QStringLiteral("GUNI_MIL"), QStringLiteral("guni_mil_read"));
    for (c.go_top(); !c.eof(); c.skip())
        rows.append(
            {c.get(QStringLiteral("ONDO")).to_number(), c.get(QStringLiteral("UNIT_WT")).to_number()});
    return rows;
}

const BinderCell none = caption("");

BinderRow readings(const char* label, const char* f1, const char* f2, const char* n1, const char* n2,
                   const char* mask = nullptr)
{
    return {caption(label), box(f1, n1, mask), box(f2, n2, mask)};
}

BinderRow limit_row(const char* label, const char* field, const char* name, const char* mask = "9.999")
{
    return {caption(label), box(field, name, mask)};
}

// --- densities ---

BinderRow density_result(const char* label, BinderCell c1, BinderCell c2, const char* mean,
                         const char* mean_name, const char* diff, const char* diff_name, const char* verdict,
                         const char* verdict_name)
{
    return {
        caption(label), c1, c2, shown(mean, mean_name), shown(diff, diff_name), shown(verdict, verdict_name)};
}

BinderSpec density_spec(bool coarse)
{
    BinderSpec s;
    const DensityMethod m = coarse ? DensityMethod::Basket : DensityMethod::Flask;
    s.name = QString::fromLatin1(coarse ? "AGG40" : "SAND");
    s.caption = QString::fromUtf8(coarse ? "굵은골재밀도시험" : "Quarnel(주)");
    s.heading = QString::fromUtf8(coarse ? "굵은골재 밀도 및 흡수율 시험" : "잔골재 밀도 및 흡수율 시험");
    s.검사종류 = 1;
    s.compute = [m](const binder::Record& r) { return aggregate::density(r, water_rows(), m); };
    s.backfill = [m](const binder::Record& r, const QString& value, double typed) {
        static const QHash<QString, QString> field = {
            {"G11", "BIJUNG1"}, {"G22", "BIJUNG2"}, {"G3", "HUBSU1"}, {"G4", "HUBSU2"}};
        return aggregate::density_backfill(r, m, field.value(value), typed);
    };
    BinderCell w1 = shown("WMIL1_TEXT", "Text9"), w2 = shown("WMIL2_TEXT", "Text10");
    // The four results, each with its mean, difference and verdict, under the captions of
    // the SSD, oven-dry and apparent densities and the absorption; then the four limits.
    auto results = [](const char* ssd, const char* dry, const char* apparent, const char* absorption) {
        return QList<BinderRow>{
            density_result(ssd, typed_result("G11", "Text3"), typed_result("G22", "Text4"), "P1", "표건평균",
                           "G51", "표건오차", "PAN11", "표건판정"),
            density_result(dry, shown("G1", "Text1"), shown("G2", "Text2"), "P2", "절건평균", "G5",
                           "절건오차", "PAN", "절건판정"),
            density_result(apparent, shown("G31", "Text5"), shown("G32", "Text6"), "P3", "겉보기평균", "G61",
                           "겉보기오차", "PAN2", "겉보기판정"),
            density_result(absorption, typed_result("G3", "Text7"), typed_result("G4", "Text8"), "P4",
                           "흡수평균", "G6", "흡수오차", "PAN1", "흡수판정")};
    };
    auto limits = [](const char* density, const char* density_error, const char* absorption,
                     const char* absorption_error) {
        return QList<BinderRow>{
            limit_row(density, "GIBIJU", "기준1"), limit_row(density_error, "HUBIJU", "기준2"),
            limit_row(absorption, "GIHUB", "기준3"), limit_row(absorption_error, "HUHUB", "기준4")};
    };
    if (coarse) {
        s.rows = {{caption("항        목"), caption("측정치1"), caption("측정치2"), caption("평 균"),
                   caption("오 차"), caption("판 정")}};
        s.rows << readings("표면건조포화상태 시료의 질량(g)", "GCSW1", "GCSW2", "공기시료중량1",
                           "공기시료중량2", "9999.9")
               << readings("절대건조상태 시료의 질량(g)", "GSWT1", "GSWT2", "건조시료중량1", "건조시료중량2",
                           "9999.9")
               << readings("  수중철망태+시료질량 (g)", "DSWT1", "DSWT2", "수중철망태1", "수중철망태2",
                           "9999.9")
               << readings("  물속철망태 질량     (g)", "CWT1", "CWT2", "물속철망태1", "물속철망태2",
                           "9999.9")
               << readings("  물  의   온  도   (℃)", "WON1", "WON2", "물온도1", "물온도2", "99.9")
               << BinderRow{caption("  물  의   밀  도 (g/㎤)"), w1, w2};
        s.rows << results(" 시료의 표건상태밀도(g/㎤)", " 시료의 절건상태밀도(g/㎤)",
                          " 시 료 의 진  밀  도(g/㎤)", "  시료의 흡 수 율     (%)   ")
               << limits("표건밀도 기준", "비중시험 오차 허용기준", "흡수율   기준", "흡수율시험오차");
    } else {
        // The water first, then the masses, the results with their mean, difference and
        // verdict under "비고", and the limits.
        s.rows = {{caption("항        목"), caption("측정치1"), caption("측정치2"), caption("평 균"),
                   caption("비         고", 2)}};
        s.rows << readings("  물  의  온  도     (℃)", "WON1", "WON2", "물온도1", "물온도2", "99.9")
               << BinderRow{caption("  물  의   밀  도   (g/㎤)"), w1, w2}
               << readings("  절대건조상태 시료의 질량(g)", "GSWT1", "GSWT2", "건조시료중량1",
                           "건조시료중량2", "9999.9")
               << readings("  표면건조포화상태 시료의질량 (g)", "DSWT1", "DSWT2", "표건시료중량1",
                           "표건시료중량2", "9999.9")
               << readings("  프라스크+물질량     (g)", "GCSW1", "GCSW2", "플라스크1", "플라스크2", "9999.9")
               << readings("  프라스크+물+시료질량(g)", "CWT1", "CWT2", "시료플라스크1", "시료플라스크2",
                           "9999.9");
        s.rows << results("  시료의 표건상태밀도(g/㎤)", "  시료의 절건상태밀도(g/㎤)",
                          "  시 료 의  진 밀 도 (g/㎤)", "  흡   수   율       (%)")
               << limits("표건밀도 기준", "시험허용 오차", "흡수율 기준", "시험허용 오차");
    }
    // The water densities shown with their four decimals.
    const auto compute = s.compute;
    s.compute = [compute](const binder::Record& r) {
        binder::Outcome o = compute(r);
        for (const char* k : {"1", "2"}) {
            const QString f = QStringLiteral("WMIL") + QString::fromLatin1(k);
            const Value v = o.store.contains(f) ? o.store.value(f) : r.value(f);
            o.values.insert(f + QStringLiteral("_TEXT"), num_fixed(v.to_number(), 4));
        }
        return o;
    };
    return s;
}

// --- soundness ---

BinderSpec soundness_spec(bool coarse)
{
    BinderSpec s;
    const SoundnessKind k = coarse ? SoundnessKind::Coarse : SoundnessKind::Sand;
    s.name = QString::fromLatin1(coarse ? "ANJUNG" : "ANJUNG2");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QString::fromUtf8(coarse ? "골재의 안정성 시험" : "잔 골재의 안정성 시험");
    s.검사종류 = 1;
    s.compute = [k](const binder::Record& r) { return aggregate::soundness(r, k); };
    s.backfill = [k](const binder::Record& r, const QString& value, double typed) {
        return aggregate::soundness_backfill(r, k, value, typed);
    };
    s.rows = {{caption("통과체"), caption("잔류체"), caption(" 각 무 더 기 질 량"),
               caption(" (1) 각무더기 질량 백분율%"), caption(" (2) 시험전 각무더기 질량"),
               caption(" (3) 시험후 무더기 질량"), caption(" (4) 각무더기 손실 백분율%"),
               caption(" (5) 골재 손실 백분율%")}};
    const QList<std::pair<const char*, const char*>> coarse_sieves = {
        {"40mm", "25mm"}, {"25mm", "20mm"}, {"20mm", "15mm"}, {"15mm", "10mm"}, {"10mm", "5mm"}};
    const QList<std::pair<const char*, const char*>> sand_sieves = {
        {"0.15m", "-"},     {"0.3mm", "0.15m"}, {"0.6mm", "0.3mm"}, {"1.2mm", "0.6mm"},
        {"2.5mm", "1.2mm"}, {"5mm", "2.5mm"},   {"10mm", "5.0mm"}};
    const auto& sieves = coarse ? coarse_sieves : sand_sieves;
    for (int i = 0; i < sieves.size(); ++i) {
        const int n = i + 1;
        const QByteArray f = QByteArray::number(i + 7), no = QByteArray::number(n);
        auto name = [&](const char* stem) { return QByteArray(stem) + no; };
        const QByteArray a = "A" + f, c = "C" + f, d = "D" + f, b = "B" + f, e = "E" + f, wf = "F" + f;
        const QByteArray n1 = name("중량"), n2 = name("시험전중량"), n3 = name("시험후중량");
        const QByteArray n4 = name("TEXT2"), n5 = name("text3"), n6 = name("TEXT4");
        s.rows << BinderRow{caption(sieves[i].first),
                            caption(sieves[i].second),
                            box(a.constData(), n1.constData(), "99999"),
                            typed_result(b.constData(), n4.constData()),
                            box(c.constData(), n2.constData(), "9999.9"),
                            box(d.constData(), n3.constData(), "9999.9"),
                            typed_result(e.constData(), n5.constData()),
                            shown(wf.constData(), n6.constData())};
    }
    s.rows << BinderRow{caption("합  계", 2), typed_result("A14", "합계1"), shown("B14", "합계2"), none, none,
                        caption("결  과"),    typed_result("F14", "TEXT1")}
           << BinderRow{caption("시약종류"), box("SIYAK", "시약"),
                        caption("기준"),     box("HAPBU", "시약1", "99.9"),
                        caption(" %"),       caption("종합판정"),
                        shown("PF", "판정")}
           << BinderRow{caption(coarse ? "관찰(20mm 이상의낱알)" : "관찰(0.3mm)", 2), caption("시험전개수"),
                        box("SI", "시험전개수", "99"), caption("이상개수"), shown("ISANG", "이상개수")}
           << BinderRow{caption("파  괴"), caption("상  황"), caption("붕 괴"), caption("할 열"),
                        caption("박 리"),  caption("균 열"),  caption("기 타")}
           << BinderRow{none,
                        none,
                        box("BU1", "붕괴", "99"),
                        box("HA1", "할열", "99"),
                        box("BA1", "박리", "99"),
                        box("GU1", "균열", "99"),
                        box("KI1", "기타", "99")}
           << BinderRow{none,
                        none,
                        box("BU2", "붕괴1", "99"),
                        box("HA2", "할열1", "99"),
                        box("BA2", "박리1", "99"),
                        box("GU2", "균열1", "99"),
                        box("KI2", "기타1", "99")}
           << BinderRow{caption("암석의 안정성 시험", 2),
                        caption(" (1) 시 험 전 의  시 료 질 량"),
                        box("SIRO", "시험전중량", "9999.9"),
                        caption(" (2) 시험후 3조각 이상으로 쪼개지는 낱알의 질량"),
                        box("NARO", "낱알중량", "9999.9"),
                        caption(" (3) 손실질량 백분율 (1-((1-2)/1))*100 %"),
                        typed_result("SON", "손실량백분")};
    return s;
}

// --- surface water ---

BinderSpec surface_water_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("GULPYO");
    s.caption = QStringLiteral("골재표1");
    s.heading = QStringLiteral("굵은 골재표면수 시험");
    s.검사종류 = 2;
    s.compute = aggregate::surface_water;
    s.backfill = [](const binder::Record& r, const QString& value, double typed) {
        const double absorption = text_value(aggregate::surface_water(r).value(QStringLiteral("G1")));
        return aggregate::surface_water_backfill(r, value, typed, absorption);
    };
    s.rows = {
        {caption("항        목"), caption("측   정   치"), caption("비     고")},
        {caption("(1) 표건상태의 시료 질량 (g)"), box("GSWT1", "표건시료중량")},
        {caption("(2) 건조후의   시료 질량 (g)"), box("GCSW1", "건조시료중량", "99999.9")},
        {caption("흡     수     율(%)"), typed_result("G1", "흡수율"),
         caption("(3) 흡수율:[(1)-(2)]/(2)x 100")},
        {caption("(4) 골재의  공기중  질량(g)"), box("GSWT2", "골재중량", "99999.9")},
        {caption("(5) 건조후의  시료 질량 (g)"), box("GCSW2", "건조후시료중량", "99999.9")},
        {caption("함     수     율(%)"), shown("G3", "함수율"), caption("(6) 함수율:[(4)-(5)]/(5)x 100%")},
        {caption("표  면  수  율(%)"), typed_result("G4", "표면수율"),
         caption("(7) 표면수:[(6)-(3)]x 1/ [1+(3)/100]%")}};
    return s;
}

// --- container tests: unit mass, particle shape, crushed-sand shape ---

// Densities taken over from the density test of the same document number (the sand test's
// for sand and crushed sand, the coarse-aggregate test's otherwise); without one, the user
// picks a document of that test from a list (`listed` the two densities the list shows).
std::optional<binder::Record> densities_of(const binder::Record& r, const QStringList& from,
                                           const QStringList& to, const QStringList& listed)
{
    const QString agg = r.value(QStringLiteral("AGG")).to_text().trimmed();
    const QString table =
        agg.startsWith(u'잔') || agg.startsWith(u'부') ? QStringLiteral("SAND") : QStringLiteral("AGG40");
    Cursor* c =
        aggregate_family::test_document(table, 20, text_value(r.value(QStringLiteral("DOCUNO")).to_text()));
    if (!c) {
        c = shell().areas.area(20);
        if (!c || !framework_services().browse) return std::nullopt;
        BrowseRequest req;
        req.title = QStringLiteral(" >   골 재 밀 도 시 험    < ");
        req.headers = {QStringLiteral(" 서류번호 "),   QStringLiteral(" LOT번호 "),
                       QStringLiteral(" 검사일자 "),   QStringLiteral(" 밀 도(1회) "),
                       QStringLiteral(" 밀 도(2회) "), QStringLiteral("납 품 처 ")};
        req.widths = {10, 10, 10, 8, 8, 18};
        QList<int> recnos;
        for (c->go_top(); !c->eof(); c->skip()) {
            const QDate d = c->get(QStringLiteral("TDATE")).to_date();
            req.rows.append({c->get(QStringLiteral("DOCUNO")).to_text().trimmed(),
                             c->get(QStringLiteral("TNO")).to_text().trimmed(),
                             d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString(),
                             num_fixed(c->get(listed[0]).to_number(), 2),
                             num_fixed(c->get(listed[1]).to_number(), 2),
                             c->get(QStringLiteral("NAP")).to_text().trimmed()});
            recnos << c->recno();
        }
        if (req.rows.isEmpty()) return std::nullopt;
        req.current = int(req.rows.size()) - 1;
        const int chosen = framework_services().browse(req);
        if (chosen < 0 || chosen >= recnos.size()) return binder::Record{};
        c->go_to(recnos[chosen]);
    }
    binder::Record out;
    for (int i = 0; i < from.size(); ++i) out.insert(to[i], c->get(from[i]));
    return out;
}

const char* kNoDensity = "불러올 밀도 시험 서류가 없습니다.";

// The container calibrated with water, the rows every container test starts with. Its rows
// are [group][caption][unit][1 회][2 회][평 균][기 준][합부]; `groups` gives the captions of
// the groups that follow the calibration.
QList<BinderRow> calibration_rows(const char* temperature)
{
    const QByteArray t1 = QByteArray(temperature) + '1', t2 = QByteArray(temperature) + '2';
    BinderCell first = box("CWWT1", "용기물무게1", "99.999");
    BinderCell second =
        tipped(box("CWWT2", "용기물무게2", "99.999"), "0을 입력 하면 1회 시험값만 계산 됩니다!!!");
    return {{none, caption("항        목"), none, caption("1  회"), caption("2  회"), caption("평  균"),
             caption("기 준"), caption("합부")},
            {vertical("용기의 검정", 6), caption(" 1.용기를 채운 물의 질량(A) "), caption("(Kg)"), first,
             second, shown("P1")},
            {skip(), caption(" 2.용기의 질량(T)"), caption("(Kg)"), box("CWT1", "용기무게1", "99.999"),
             box("CWT2", "용기무게2", "99.999"), shown("P2")},
            {skip(), caption(" 3.물의 질량(B)"), caption("(Kg)"), shown("G1", "물무게1"),
             shown("G2", "물무게2"), shown("P3")},
            {skip(), caption(" 4.물의 온도"), caption("(℃)"), box(t1.constData(), "물온도1", "99.9"),
             box(t2.constData(), "물온도2", "99.9"), shown("P4")},
            {skip(), caption(" 5.물의 단위용적질량(C) "), caption("(㎏/ℓ)"), box("WUNIT1", "물단위1"),
             box("WUNIT2", "물단위2"), shown("P5")},
            {skip(), caption(" 6.용기의 계수(F)"), none, shown("F1", "용기계수1"), shown("F2", "용기계수2"),
             shown("P6")}};
}

// The container filled with the aggregate, under the group caption of the test: its mass
// and the unit mass M.
QList<BinderRow> filled_rows(const char* group, const char* unit_mass)
{
    return {{vertical(group, 2), caption(" 1.용기를 포함한 시료질량"), caption("(Kg)"),
             box("GCSW1", "시료무게1"), box("GCSW2", "시료무게2"), shown("P7")},
            {skip(), caption(unit_mass), caption("(㎏/ℓ)"), shown("G3", "단위질량1"),
             shown("G4", "단위질량2"), shown("P8")}};
}

BinderSpec unit_mass_spec(bool voids)
{
    BinderSpec s;
    s.name = QString::fromLatin1(voids ? "GUNIT" : "IPTEST");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QString::fromUtf8(voids ? "골재 단위용적 질량시험" : "입형판정실적율");
    s.검사종류 = 1;
    s.rows = calibration_rows("WAT_ON");
    if (voids) {
        s.compute = [](const binder::Record& r) { return aggregate::unit_mass(r, water_rows()); };
        s.backfill = [](const binder::Record& r, const QString& value, double typed) {
            return aggregate::unit_mass_backfill(r, water_rows(),
                                                 value == QLatin1String("G5") ? "GUNIT1" : "GUNIT2", typed);
        };
        s.rows << filled_rows("단위용적 질량", " 2.습윤상태 단위용적질량(M)");
        s.rows += QList<BinderRow>{
            {vertical("표건상태 단위용적질량", 2), caption(" 1.골재의 흡수율(A)"), caption("(%)"),
             box("HUBSU1", "흡수율1"), box("HUBSU2", "흡수율2"), shown("P9")},
            {skip(), caption(" 2.표건상태 단위용적질량(Ms)"), caption("(㎏/ℓ)"),
             typed_result("G5", "표건단위1"), typed_result("G6", "표건단위2"), shown("P10"),
             box("GIBIJU", "단위기준"), shown("PAN", "단위판정")},
            {vertical("실적율", 3), caption(" 1.골재의 표면건조 밀도(S)"), none,
             box("BIJU1", "밀도1", "9.99"), box("BIJU2", "밀도2", "9.99"), shown("P11")},
            {skip(), caption(" 2.물의 밀도(W)"), none, box("WMIL1", "물밀도1"), box("WMIL2", "물밀도2"),
             shown("P12")},
            {skip(), caption(" 3.실  적  율"), caption("(%)"), shown("G7", "실적율1"), shown("G8", "실적율2"),
             shown("P13"), box("GIHUB", "실적기준"), shown("PAN1", "실적판정")},
            {none, caption(" 1. 공 극 율  계 산")},
            {none, caption("공 극 율"), caption("(%)"), shown("G9", "공극율1"), shown("G10", "공극율2"),
             shown("P14")}};
        s.import_caption = QStringLiteral("밀도 및 흡수율 불러오기");
        s.import = [](const binder::Record& r) {
            return densities_of(r, {"BIJUNG1", "BIJUNG2", "HUBSU1", "HUBSU2"},
                                {"BIJU1", "BIJU2", "HUBSU1", "HUBSU2"}, {"BIJUNG1", "BIJUNG2"});
        };
    } else {
        s.compute = [](const binder::Record& r) { return aggregate::shape_solid_volume(r, water_rows()); };
        s.rows << filled_rows("입형판정 단위질량", " 2.단위용적질량(M)");
        s.rows += QList<BinderRow>{
            {vertical("입형판정 실적율", 2), caption(" 1.시료의 절건밀도(S)"), none,
             box("BIJU1", "밀도1", "9.99"), box("BIJU2", "밀도2", "9.99"), shown("P11")},
            {skip(), caption(" 2.입형판정실적율"), caption("(%)"), shown("G7", "실적율1"),
             shown("G8", "실적율2"), shown("P13"), box("GIHUB", "실적기준"), shown("PAN1", "실적판정")}};
        s.import_caption = QStringLiteral("밀도 불러오기");
        s.import = [](const binder::Record& r) {
            return densities_of(r, {"BIJUNG11", "BIJUNG12"}, {"BIJU1", "BIJU2"}, {"BIJUNG11", "BIJUNG12"});
        };
    }
    s.import_missing = QString::fromUtf8(kNoDensity);
    return s;
}

BinderSpec crushed_sand_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("BUSUNIP");
    s.caption = QStringLiteral("입형판정");
    s.heading = QStringLiteral("부순모래 입형판정 실적율");
    s.검사종류 = 2;
    s.compute = [](const binder::Record& r) { return aggregate::crushed_sand_shape(r, water_rows()); };
    s.rows = {
        {caption("항        목"), caption("1   회"), caption("2   회"), caption("평  균"),
         caption("비   고")},
        {caption(" 1.용기를 채운 물의질량"), box("CWWT1", "용기물무게1"), box("CWWT2", "용기물무게2"),
         shown("p1")},
        {caption(" 2.용기의 질량"), box("CWT1", "용기무게1"), box("CWT2", "용기무게2"), shown("p2")},
        {caption(" 3.물의 질량"), shown("G1", "물무게1"), shown("G2", "물무게2"), shown("p3")},
        {caption(" 4.물의 온도"), box("W_ON1", "물온도1", "99.9"), box("W_ON2", "물온도2", "99.9"),
         shown("p4")},
        {caption(" 5.물의 단위용적질량"), box("WUNIT1", "물단위1"), box("WUNIT2", "물단위2"), shown("p5")},
        {caption(" 6.용기의 계수"), shown("G3", "용기계수1"), shown("G4", "용기계수2"), shown("p6"),
         box("BIGO1", "용기계수비고")},
        {caption(" 1.용기를 포함한 시료의 질량"), box("GCSW1", "시료무게1"), box("GCSW2", "시료무게2"),
         shown("p7")},
        {caption(" 2.단위용적질량"), shown("G5", "단위중량1"), shown("G6", "단위중량2"),
         shown("p8", "단위중량평균"), box("BIGO2", "단위중량비고")},
        {caption(" 1.절대건조 밀도"), box("AA2", "절건비중1"), box("BB2", "절건비중2"), shown("p9")},
        {caption(" 2.입형판정 실적율"), shown("G7", "실적율1"), shown("G8", "실적율2"),
         shown("p10", "실적평균"), box("BIGO3", "실적비고")}};
    s.import_caption = QStringLiteral("밀도 불러오기");
    s.import = [](const binder::Record& r) {
        return densities_of(r, {"BIJUNG11", "BIJUNG12"}, {"AA2", "BB2"}, {"BIJUNG11", "BIJUNG12"});
    };
    s.import_missing = QString::fromUtf8(kNoDensity);
    return s;
}

}  // namespace

QStringList physical_screen_names()
{
    return QStringList{"AGG40", "SAND", "ANJUNG", "ANJUNG2", "GULPYO", "GUNIT", "IPTEST", "BUSUNIP"} +
           durability_screen_names();
}

BinderSpec physical_spec(const QString& name)
{
    const QString n = name.toUpper();
    if (n == QLatin1String("AGG40")) return density_spec(true);
    if (n == QLatin1String("SAND")) return density_spec(false);
    if (n == QLatin1String("ANJUNG")) return soundness_spec(true);
    if (n == QLatin1String("ANJUNG2")) return soundness_spec(false);
    if (n == QLatin1String("GULPYO")) return surface_water_spec();
    if (n == QLatin1String("GUNIT")) return unit_mass_spec(true);
    if (n == QLatin1String("IPTEST")) return unit_mass_spec(false);
    if (n == QLatin1String("BUSUNIP")) return crushed_sand_spec();
    if (auto more = durability_spec(n)) return *more;
    return {};
}

void register_physical_screens()
{
    declare_physical_tables();
    for (const QString& name : physical_screen_names())
        ScreenRegistry::add(name, [name](QWidget* parent) -> QWidget* {
            return new BinderScreen(physical_spec(name), parent);
        });
}

}  // namespace kv
