// The water tests of the family: mixing water, the water acceptance log, the ground-water
// cube strengths and the recovered-water log. Their documents carry the lot number, the
// dates and the people as single header containers rather than the acceptance-test block.
#include "calc/water/water.h"
#include "screens/aggregate/family_tables.h"
#include "screens/binder/binder_screen.h"
#include "screens/binder/binder_tables.h"

namespace kv {

using namespace aggregate_family;

namespace {

// Empty caption that fills a grid position, so that the cells after it stay under their column
// headings.
const BinderCell none = caption("");

// A shown value whose label is named like the value (names in Korean).
BinderCell label(const char* name)
{
    // Text and name must be the same string here, so both are set after construction from one
    // UTF-8 conversion.
    BinderCell c = shown("");
    c.text = c.name = QString::fromUtf8(name);
    return c;
}

// Takes the cell by value and returns the changed copy, so widening a cell leaves the one passed
// in as it was.
BinderCell wide(BinderCell c, int span)
{
    c.span = span;
    return c;
}

// Returns a list rather than appending to one, which lets water_tables() chain groups of columns
// with <<.
QList<FieldDef> numbers(const QStringList& names, int width, int decimals)
{
    QList<FieldDef> f;
    for (const QString& n : names) f << N(n, width, decimals);
    return f;
}

// Header rows used by both sutest() and uwat(); a change here alters both screens.
const QList<QStringList> report_header = {{"서류번호", "로트번호", "시험일자", "채취일자"},
                                          {"시험자", "채취장소"}};

// The grid is six columns wide. Input rows use a caption of span 2, three columns of boxes and a
// unit; result rows use two captions, a value of span 3 and a unit.
BinderSpec sutest()
{
    BinderSpec s;
    s.name = QStringLiteral("SUTEST");
    s.caption = QStringLiteral("Quarnel(주)");
    s.heading = QStringLiteral("물 검 사 성 적 서");
    s.검사종류 = 2;
    s.compute = water::mixing_water;
    s.header = report_header;
    s.rows = {{caption("시료채취량"), quiet_box("LIT"), caption("ℓ"), caption("사용수구분"), box("SUGU")}};
    // One entry per input row. f2 and f3 are either both set, for the strength rows with three
    // values, or both null. The names are those of the SUTEST columns in water_tables(), so a
    // renamed box needs its column renamed too.
    const struct {
        const char *caption, *f1, *f2, *f3, *unit;
    } lines[] = {{" A.유리용기 + 거름종이", "A", nullptr, nullptr, "g"},
                 {" B.유리용기 + 거름종이 + 잔분", "B", nullptr, nullptr, "g"},
                 {" C.증발접시의 건조질량", "C", nullptr, nullptr, "g"},
                 {" D.증발접시 + 증발건고물", "D", nullptr, nullptr, "g"},
                 {" E.기준수의 초결시간", "E", nullptr, nullptr, "분"},
                 {" F.시험수의 초결시간", "F", nullptr, nullptr, "분"},
                 {" G.기준수의 종결시간", "G", nullptr, nullptr, "분"},
                 {" H.시험수의 종결시간", "H", nullptr, nullptr, "분"},
                 {" I.기준수의 7일 압축강도 ", "I", "I1", "I2", "MPa"},
                 {" J.시험수의 7일 압축강도", "J", "J1", "J2", "MPa"},
                 {" K.기준수의 28일 압축강도", "K", "K1", "K2", "MPa"},
                 {" L.시험수의 28일 압축강도", "L", "L1", "L2", "MPa"},
                 {" M.염소이온 (염소이온 전극법)", "CL", nullptr, nullptr, "ppm"},
                 {" N.슬러지수의 질량", "SL", nullptr, nullptr, "g"},
                 {" O.건조후의 슬러지수의 질량", "SL1", nullptr, nullptr, "g"}};
    for (const auto& l : lines) {
        BinderRow row{wide(caption(l.caption), 2)};
        // Only f2 is tested, so an entry with f2 must also give f3. Without f2 the single box
        // spans 3 and the unit still lands in the sixth column.
        if (l.f2)
            row << box(l.f1) << box(l.f2) << box(l.f3);
        else
            row << wide(box(l.f1), 3);
        row << caption(l.unit);
        s.rows << row;
    }
    // Paired results leave the first caption empty on their second row, so the final setting time
    // reads as part of the setting-time row above it. The verdict row has no unit and ends one
    // column earlier.
    s.rows << BinderRow{caption("현 탁 물 질 량"), none, wide(shown("P1", "현탁물질"), 3), caption("g/ℓ")}
           << BinderRow{caption("용해성증발잔유물량"), none, wide(shown("P2", "증발잔유"), 3), caption("g/ℓ")}
           << BinderRow{caption("응 결 시 간 차"), caption("(초결)"), wide(shown("P3", "응결초결"), 3),
                        caption("분")}
           << BinderRow{none, caption("(종결)"), wide(shown("P4", "응결종결"), 3), caption("분")}
           << BinderRow{caption("압 축 강 도 비"), caption("(7일)"), wide(shown("P5", "압축7"), 3),
                        caption("%")}
           << BinderRow{none, caption("(28일)"), wide(shown("P6", "압축28"), 3), caption("%")}
           << BinderRow{caption("슬러지수의 농도"), none, wide(shown("P7", "슬러지수농도"), 3), caption("%")}
           << BinderRow{caption("종합판정"), none, wide(shown("T", "판정"), 3)};
    return s;
}

// The limits in the second column are captions only; the function set in compute is separate from
// them, so editing the text of a limit changes nothing but the text.
BinderSpec uwat()
{
    BinderSpec s;
    s.name = QStringLiteral("UWAT");
    s.caption = QStringLiteral("사용수2");
    s.heading = QStringLiteral("물 인수 검사일지");
    s.검사종류 = 2;
    s.compute = water::water_acceptance;
    s.header = report_header;
    // The second row names the six columns: item, limit, distilled water, water in use, result,
    // verdict. C1 is thus the distilled-water reading and C2 the one for the water in use. The
    // last three items are measured on the water in use alone, so empty cells hold the
    // distilled-water and result columns.
    s.rows = {
        {caption("시료채취량"), quiet_box("LIT"), caption("사용수구분"), box("SUGU")},
        {caption("항              목"), caption("기  준  치"), caption("증 류 수"), caption("사 용 수"),
         caption("결   과"), caption("판   정")},
        {caption("  초       결      (분)"), caption("  30분이내"), box("C1"), box("C2"),
         shown("G1", "결과1"), shown("P1", "판정1")},
        {caption("  종       결      (분)"), caption("  60분이내"), box("C3"), box("C4"),
         shown("G2", "결과2"), shown("P2", "판정2")},
        {caption("  7   일        (MPa)"), caption("  90% 이상"), box("K1"), box("K2"), shown("G3", "결과3"),
         shown("P3", "판정3")},
        {caption("  28  일        (MPa)"), caption("  90% 이상"), box("K3"), box("K4"), shown("G4", "결과4"),
         shown("P4", "판정4")},
        {caption("  현탁물질의 양"), caption("  2 ｇ / ℓ"), none, box("PI"), none, shown("P5", "판정5")},
        {caption("  C  I   값"), caption("  150 이하"), none, box("CL"), none, shown("P6", "판정6")},
        {caption("용해성증발 잔유물의 양"), caption("  1 ｇ / ℓ"), none, box("YO"), none,
         shown("P7", "판정7")}};
    return s;
}

// Eight columns: water, age, then load and strength for each of three specimens. The X 1 to X 3
// headings span 2 so that each covers its own load and strength pair.
BinderSpec wpt()
{
    BinderSpec s;
    s.name = QStringLiteral("WPT");
    s.caption = QStringLiteral("지하수");
    s.heading = QStringLiteral("지하수및증류수의 압축강도시험성과표");
    s.검사종류 = 2;
    s.compute = water::ground_water_strength;
    s.header = {{"서류번호", "로트번호", "공시체제조일"}, {"후로우값", "공시체규격", "시험자"}};
    s.rows = {{caption("종      류"), wide(caption("보통 포틀랜드 1종"), 2), caption("양생수조온도"),
               wide(caption("20 ± 3 ℃"), 2)},
              {none, none, wide(caption("X 1"), 2), wide(caption("X 2"), 2), wide(caption("X 3"), 2)},
              {none, none, caption("하 중(N)"), caption("강도(MPa)"), caption("하 중(N)"),
               caption("강도(MPa)"), caption("하 중(N)"), caption("강도(MPa)")}};
    // first is the number of the row's first load. The 7-day rows start at 1 and the 28-day rows
    // at 4, so one prefix runs from H1 to H6 over both ages. An empty water caption continues the
    // group above.
    const struct {
        const char *water, *age, *load, *label;
        int first;
    } groups[] = {{"지     하     수", "7 일", "H", "지하수강도7", 1},
                  {"", "28 일", "H", "지하수강도28", 4},
                  {"증     류     수", "7 일", "HA", "증류수강도7", 1},
                  {"", "28 일", "HA", "증류수강도28", 4}};
    for (const auto& g : groups) {
        BinderRow row{caption(g.water), caption(g.age)};
        // Loads count on from first, but strength labels restart at 1 because the label already
        // contains the age. For the 28-day ground-water row with i = 2, the load is H6 and the
        // strength is 지하수강도283.
        for (int i = 0; i < 3; ++i) {
            BinderCell load = box("");
            load.text = load.name = QString::fromLatin1(g.load) + QString::number(g.first + i);
            BinderCell k = shown("");
            k.text = k.name = QString::fromUtf8(g.label) + QString::number(i + 1);
            row << load << k;
        }
        s.rows << row;
    }
    return s;
}

// One caption column and four value columns. BP1 and TIME1 span the first two value columns, BP2
// and TIME2 the last two, so SL1 and SSL1 belong to the first measurement and SL11 and SSL11 to
// the second.
BinderSpec susu()
{
    BinderSpec s;
    s.name = QStringLiteral("SUSU");
    s.caption = QStringLiteral("회수수");
    s.heading = QStringLiteral("슬러지/고형분률 측정일지");
    s.검사종류 = 2;
    s.compute = water::recovered_water;
    s.header = {{"서류번호", "로트번호", "로트크기", "관리빈도", "시험일자"},
                {"시험자", "채취자", "공정자", "채취장소"}};
    // The bracketed formulas in the captions refer to the numbered rows: with 100 g in row 1 and 5
    // g in row 2, row 4 reads 5 / 100 x 100 - 0.2 = 4.8. The label suffixes run one behind the
    // columns, as 농도 is the first column and 농도3 the fourth. CEM1, CEM2, CEM11, CEM22 follow a
    // different suffix order from the SL rows.
    s.rows = {
        {caption("B P 구 분"), wide(box("BP1"), 2), wide(box("BP2"), 2)},
        {caption("측  정  시  간"), wide(box("TIME1"), 2), wide(box("TIME2"), 2)},
        {caption("시     험     내     역"), wide(caption("측     정     치"), 4)},
        {caption("1) 슬 러 지 수 의 질 량   (g)"), box("SL1"), box("SSL1"), box("SL11"), box("SSL11")},
        {caption("2) 건조후의 슬러지수 질량 (g)"), box("SL2"), box("SSL2"), box("SL22"), box("SSL22")},
        {caption("3) 금일배합최소단위시멘트량(g)"), box("CEM1"), box("CEM2"), box("CEM11"), box("CEM22")},
        {caption("4) 회수수의 농도 [2/1X100-0.2]  "), label("농도"), label("농도1"), label("농도2"),
         label("농도3")},
        {caption("5) 슬러지 고형분율 [4/3X100]"), label("고형"), label("고형1"), label("고형2"),
         label("고형3")},
        {caption("특     기     사     항"), wide(box("BIGO1"), 4)},
        {none, wide(box("BIGO2"), 4)},
        {none, wide(box("BIGO3"), 4)}};
    return s;
}

}  // namespace

// Each name here has a branch in water_spec() and a table in water_tables(); a new screen needs
// all three.
QStringList water_screen_names() { return {"SUTEST", "UWAT", "WPT", "SUSU"}; }

// The name is matched without regard to case, so "wpt" finds WPT. An unknown name yields a
// default-constructed spec rather than an error, which the caller has to allow for.
BinderSpec water_spec(const QString& name)
{
    const QString n = name.toUpper();
    if (n == QLatin1String("SUTEST")) return sutest();
    if (n == QLatin1String("UWAT")) return uwat();
    if (n == QLatin1String("WPT")) return wpt();
    if (n == QLatin1String("SUSU")) return susu();
    return {};
}

// Columns the user fills in carry the same names as the boxes of the matching spec, apart from
// those in the header.
QList<TableDef> water_tables()
{
    QList<TableDef> t;
    // Closing column shared by the four tables; appending the list keeps it last in each.
    const QList<FieldDef> tail = {N("USE_CHK", 1)};
    {
        QList<FieldDef> f = header_fields();
        // This list adds the inputs only: the results P1 to P7 and the verdict T of the screen
        // have no column among them.
        f << N("LIT", 6, 2) << C("SUGU", 20) << numbers({"A", "B", "C", "D"}, 9, 4)
          << numbers({"E", "F", "G", "H"}, 6, 1)
          << numbers({"I", "I1", "I2", "J", "J1", "J2", "K", "K1", "K2", "L", "L1", "L2"}, 6, 2)
          << N("CL", 7, 1) << numbers({"SL", "SL1"}, 9, 3) << tail;
        t << TableDef{"SUTEST", f};
    }
    {
        QList<FieldDef> f = header_fields();
        f << N("LIT", 6, 2) << C("SUGU", 20) << numbers({"C1", "C2", "C3", "C4"}, 6, 1)
          << numbers({"K1", "K2", "K3", "K4"}, 6, 2) << N("PI", 6, 3) << N("CL", 7, 1) << N("YO", 6, 3)
          << tail;
        t << TableDef{"UWAT", f};
    }
    {
        QList<FieldDef> f = header_fields();
        // H1 to H3 and HA1 to HA3 are the 7-day loads, 4 to 6 the 28-day ones, matching the
        // numbering in wpt(). The K and KA groups have six columns each as well, with two decimals
        // where the loads have none.
        f << N("HU", 3) << numbers({"H1", "H2", "H3", "H4", "H5", "H6"}, 8, 0)
          << numbers({"HA1", "HA2", "HA3", "HA4", "HA5", "HA6"}, 8, 0)
          << numbers({"K1", "K2", "K3", "K4", "K5", "K6"}, 6, 2)
          << numbers({"KA1", "KA2", "KA3", "KA4", "KA5", "KA6"}, 6, 2) << tail;
        t << TableDef{"WPT", f};
    }
    {
        QList<FieldDef> f = header_fields();
        f << C("BINDO", 8)
          << numbers({"SL1", "SSL1", "SL11", "SSL11", "SL2", "SSL2", "SL22", "SSL22", "CEM1", "CEM2", "CEM11",
                      "CEM22"},
                     8, 2)
          << numbers({"SL3", "SSL3", "SL33", "SSL33"}, 6, 2) << C("BP1", 10) << C("BP2", 10) << C("TIME1", 8)
          << C("TIME2", 8) << C("BIGO1", 60) << C("BIGO2", 60) << C("BIGO3", 60) << tail;
        t << TableDef{"SUSU", f};
    }
    return t;
}

}  // namespace kv
