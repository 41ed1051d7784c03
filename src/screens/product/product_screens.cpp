/*
 * Describes the five product-test sheets as data and registers a factory for each, leaving the
 * running of the sheet to BinderScreen. A spec holds the layout, the actions behind clicks and
 * check boxes, the lot fields and a compute function. Compute copies the row's fields into a calc
 * structure, lets the product rules judge it and packs the result into an Outcome: typed values
 * for the row in store, texts by name in values, and messages in notes. The names in values must
 * match those of the shown cells in the layout. RCHK also shares one global, the flow-value
 * switch, between its check box and its recompute.
 */
#include "screens/product/product_screens.h"

#include "base/numtext.h"
#include "calc/product/product.h"
#include "framework/services.h"
#include "screens/binder/binder_screen.h"
#include "screens/product/product_imports.h"
#include "screens/product/product_tables.h"
#include "screens/product/strength_upload.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

using binder::Outcome;
using binder::reading;
using binder::Record;

QString text(const Record& r, const char* field) { return r.value(QString::fromLatin1(field)).to_text(); }
// Suits fields where an empty box and a 0 may count the same. Where they must differ, as for the
// fresh-concrete readings in sample_outcome, the value is taken as an optional instead.
double num(const Record& r, const char* field) { return reading(r, QString::fromLatin1(field)); }
std::array<double, 3> three(const Record& r, const char* a, const char* b, const char* c)
{
    return {num(r, a), num(r, b), num(r, c)};
}

// Keeps three states apart: passed, failed and not judged. An item without a verdict gives an
// empty text, so it is not shown as a failure.
QString word(const std::optional<bool>& pass)
{
    const binder::Words w = binder::good_words();
    if (!pass) return QString();
    return *pass ? w.pass : w.fail;
}

// The readings a printed row shows, as texts by name: a text as typed, a number with its
// decimals, blank where nothing was read (0).
struct Column {
    const char* field;
    int decimals;  // -1: a text
};
// Each name serves twice, as the field read from the row and as the key written to values. A later
// insert under the same key replaces the text.
void put_columns(Outcome& o, const Record& r, std::initializer_list<Column> columns)
{
    for (const Column& c : columns) {
        const QString name = QString::fromLatin1(c.field);
        if (c.decimals < 0) {
            o.values.insert(name, r.value(name).to_text().trimmed());
        } else {
            // The test for 0 is made on the number itself, before it is formatted. A field where 0
            // is a real measurement must not go through here; sample_outcome writes SL on its own
            // for that reason.
            const double v = reading(r, name);
            o.values.insert(name, v == 0 ? QString() : num_to_text(v, 12, c.decimals).trimmed());
        }
    }
}

QString date_text(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

// What every product screen sets: a document screen with the mix lookup; the many-row ones
// add rows with "연속입력".
BinderSpec product_screen(const char* name, const char* caption, const char* heading, int prt_jong, int 검사)
{
    BinderSpec s;
    s.name = QString::fromLatin1(name);
    s.caption = QString::fromUtf8(caption);
    s.heading = QString::fromUtf8(heading);
    s.prt_jong = prt_jong;
    s.검사종류 = 검사;
    s.mix_lookup = true;
    // Only kind 2 gets the button for adding rows: RECONJU passes 1 and goes without it, the other
    // four sheets pass 2.
    s.rows_button = prt_jong == 2;
    return s;
}

// --- RECONJU ---

Outcome delivery_outcome(const Record& r)
{
    // The four numbers are passed by position, in the order total mass, empty truck, loaded
    // volume, unit mass. Swapping two of them would still compile and give a wrong balance.
    const product::DeliveryResult d =
        product::check_delivery({num(r, "JUKTOT"), num(r, "GONG"), num(r, "GUK"), num(r, "YONG")});
    Outcome o;
    // The results go to values and not to store, so the row itself keeps just the typed weighings
    // and the texts are worked out again at each recompute.
    o.values.insert(QStringLiteral("sil"), d.sil_text);
    o.values.insert(QStringLiteral("gijun"), d.gijun_text);
    o.values.insert(QStringLiteral("bu"), d.bu_text);
    o.values.insert(QStringLiteral("buul"), d.buul_text);
    o.values.insert(QStringLiteral("yn1"), word(d.pass));
    // The sampling date is handed over in three pieces, cal1 to cal3, beside the results; the
    // layout in reconju_spec has no cell for them.
    const std::array<QString, 3> cal = product::date_parts(r.value(QStringLiteral("CDATE")).to_date());
    o.values.insert(QStringLiteral("cal1"), cal[0]);
    o.values.insert(QStringLiteral("cal2"), cal[1]);
    o.values.insert(QStringLiteral("cal3"), cal[2]);
    o.notes = d.notes;
    return o;
}

BinderSpec reconju_spec()
{
    BinderSpec s = product_screen("RECONJU", "CONC중량", "레미콘 출하 용적 검사일지", 1, 2);
    s.header = {{QStringLiteral("서류번호"), QStringLiteral("차량번호"), QStringLiteral("채취일자")},
                {QStringLiteral("시험자"), QStringLiteral("현장명"), QStringLiteral("로트번호")}};
    // The shown cells name the keys that delivery_outcome inserts (sil, gijun, bu, buul, yn1). A
    // key renamed on one side alone would leave its cell without a value.
    s.rows = {
        {caption("적재 총질량"), box("JUKTOT", "적재총질량", "99999.9"), caption("kg"),
         caption("실   질  량"), shown("sil", "실질량"), caption("kg")},
        {caption("공 차 질 량"), box("GONG", "공차질량", "99999.9"), caption("kg"),
         caption("기준콘크리트질량"), shown("gijun", "기준질량"), caption("kg")},
        {caption("단위용적질량"), box("YONG", "단위용적질량", "9999.9"), caption("kg/㎥"),
         caption("과    부    족"), shown("bu", "과부족"), caption("kg")},
        {caption("적   재   량"), box("GUK", "적재량", "99.99"), caption("㎥"), caption("과  부  족  율"),
         shown("buul", "과부족율"), caption("%")},
        {caption("비   고"), quiet_box("BIGO", "비고"), caption(""), caption("판          정"),
         shown("yn1", "판정")},
    };
    s.compute = delivery_outcome;
    s.lot_fields = {"CDATE", "TDATE", "MSX", "SNO", "TYPE", "CNO", "MAN", "M_CODE", "NAP", "NAP_CODE", "TNO"};
    return s;
}

// --- AIR ---

product::AirRow air_row(const Record& r)
{
    // The limits do not all have the same form, as the captions in air_spec tell: SLMI and AIRMI
    // are tolerances around SLISA and AIRISA, YUMISA is an upper limit, and CONISA and CONMI are
    // the two ends of a range, the lower one included and the upper one not. A slump of 120 ± 25
    // thus means 95 to 145, while a temperature of 5 and 35 means from 5 to below 35.
    product::AirRow a;
    a.TYPE = text(r, "TYPE");
    a.SLISA = num(r, "SLISA");
    a.SLMI = num(r, "SLMI");
    a.AIRISA = num(r, "AIRISA");
    a.AIRMI = num(r, "AIRMI");
    a.YUMISA = num(r, "YUMISA");
    a.CONISA = num(r, "CONISA");
    a.CONMI = num(r, "CONMI");
    a.SLUMP = num(r, "SLUMP");
    a.AIR = num(r, "AIR");
    a.YUM = num(r, "YUM");
    a.ONDO = num(r, "ONDO");
    return a;
}

Outcome air_outcome(const Record& r)
{
    const product::AirResult a = product::judge_air(air_row(r));
    Outcome o;
    // The position in these two lists is the link to a.item and a.flag: slump, air content,
    // chloride, temperature. The lists must keep the order in which judge_air returns its items,
    // or a verdict would land beside another reading.
    const char* verdicts[] = {"SL_HAP", "AR_HAP", "YM_HAP", "ON_HAP"};
    const char* flags[] = {"SL_PAN", "AR_PAN", "YM_PAN", "ON_PAN"};
    for (size_t i = 0; i < 4; ++i) {
        o.values.insert(QString::fromLatin1(verdicts[i]), word(a.item[i]));
        o.values.insert(QString::fromLatin1(flags[i]), QString::number(a.flag[i]));
    }
    o.values.insert(QStringLiteral("JO_HAP"), word(a.overall));
    // The limits worked out by judge_air are passed on as plain number texts under their own
    // names, apart from the limits typed on the sheet.
    const QPair<const char*, double> bounds[] = {
        {"BE_SLMP", a.BE_SLMP}, {"BE_SLMP1", a.BE_SLMP1}, {"BE_SLMP2", a.BE_SLMP2}, {"BE_AIR1", a.BE_AIR1},
        {"BE_AIR2", a.BE_AIR2}, {"BE_YUM", a.BE_YUM},     {"BE_CON1", a.BE_CON1},   {"BE_CON2", a.BE_CON2}};
    for (const auto& [name, v] : bounds) o.values.insert(QString::fromLatin1(name), num_plain(v));
    put_columns(o, r,
                {{"TIME", -1},
                 {"CNO", -1},
                 {"BP", 0},
                 {"TYPE", -1},
                 {"SLUMP", 0},
                 {"AIR", 1},
                 {"YUM", 3},
                 {"ONDO", 1}});
    o.notes = a.notes;
    return o;
}

BinderSpec air_spec()
{
    BinderSpec s = product_screen("AIR", "공기량", "슬럼프,공기량,콘크리트온도", 2, 1);
    s.header = {{QStringLiteral("서류번호"), QStringLiteral("시험일자"), QStringLiteral("납품처")},
                {QStringLiteral("로트번호"), QStringLiteral("차량번호")}};
    BinderCell bp = quiet_box("BP", "구분");
    bp.mask = QStringLiteral("9");
    s.rows = {
        {caption("측정시간"), box("TIME", "측정시간", "99:99"), caption("B/P:"), bp},
        {caption("항          목"), caption("구  분"), caption("판 정 기 준", 4), caption("결 과 치"),
         caption("결  과")},
        {caption("슬 럼 프(mm)"), caption("mm"), box("SLISA", "슬럼프이상", "999"), caption("±"),
         box("SLMI", "슬럼프미만", "99"), caption(""), box("SLUMP", "슬럼프결과", "999"),
         shown("SL_HAP", "SL_HAP")},
        {caption("공 기 량(% )"), caption("%"), box("AIRISA", "공기량이상", "9.9"), caption("±"),
         box("AIRMI", "공기량미만", "9.9"), caption(""), box("AIR", "공기량결과", "99.9"),
         shown("AR_HAP", "AR_HAP")},
        {caption("염 화 물(kg/㎥)"), caption("kg/㎥"), box("YUMISA", "염화물이상", "9.999999"),
         caption("이하"), caption(""), caption(""), box("YUM", "염화물결과", "9.999999"),
         shown("YM_HAP", "YM_HAP")},
        {caption("콘크리트온도(℃)"), caption("℃"), box("CONISA", "콘크리트온도이상", "99.9"), caption("이상"),
         box("CONMI", "콘크리트온도미만", "99.9"), caption("미만"), box("ONDO", "콘크리트온도", "99.9"),
         shown("ON_HAP", "ON_HAP")},
        {caption(""), caption(""), caption(""), caption(""), caption(""), caption(""), caption("종합 판정"),
         shown("JO_HAP", "JO_HAP")},
    };
    s.compute = air_outcome;
    // A click into the nominal slump brings the slump of the row's type into it.
    s.box_clicks.insert(QStringLiteral("SLISA"), QStringLiteral("BE_SLMP"));
    // Returns the one field to write, SLISA, looked up from the row's type. The name BE_SLMP is
    // also a key in the values of air_outcome; there it is a result, here the name of an action,
    // and the two are held in separate maps.
    s.actions.insert(QStringLiteral("BE_SLMP"), [](const Record& r) {
        return Record{{QStringLiteral("SLISA"), product::air_sheet_slump(text(r, "TYPE"))}};
    });
    // Bringing in the nominal slump does not recompute the row by itself, so the slump verdict
    // follows with the next recompute.
    s.quiet_actions = {QStringLiteral("BE_SLMP")};
    s.lot_fields = {"TNO", "NAP_CODE", "NAP", "MSX", "SNO", "TYPE", "CNO", "TDATE", "AIR", "YUM", "ONDO"};
    return s;
}

// --- RCHK, RCHK2 ---

Outcome sample_outcome(const Record& r)
{
    product::Sample x;
    x.TYPE = text(r, "TYPE");
    // A slump of 0 is a reading; an air content, chloride or temperature of 0 is one never
    // measured.
    x.SL = binder::typed(r, QStringLiteral("SL"));
    // These three come through binder::made and SL through binder::typed because 0 means different
    // things for them. With SL typed as 0 and AIR left at 0, x.SL holds 0 and x.AIR holds nothing.
    x.AIR = binder::made(r, QStringLiteral("AIR"));
    x.YUM = binder::made(r, QStringLiteral("YUM"));
    x.ONDO = binder::made(r, QStringLiteral("ONDO"));
    // Z2 with SH2 is a nominal value with its tolerance, Z3 an upper limit, and SH4 and Z4 the
    // lower and upper temperature: 4.5 and 1.5 for air content read as 3.0 to 6.0. SH1 is the
    // tolerance of the nominal slump Z1, which is not handed in: inspect_sample returns it.
    x.SH1 = num(r, "SH1");
    x.Z2 = num(r, "Z2");
    x.SH2 = num(r, "SH2");
    x.Z3 = num(r, "Z3");
    x.SH4 = num(r, "SH4");
    x.Z4 = num(r, "Z4");
    x.S7 = three(r, "S71", "S72", "S73");
    x.S28 = three(r, "S281", "S282", "S283");
    x.CDATE = r.value(QStringLiteral("CDATE")).to_date();
    const product::SampleResult s = product::inspect_sample(x);
    Outcome o;
    // What the row keeps differs in form from what is displayed: Z1 stays a number, the dates stay
    // dates, and the means are not trimmed. A date that could not be worked out is stored as an
    // empty value, and PAN is stored as the word itself, empty while there is no verdict.
    o.store = {{QStringLiteral("G"), s.G},
               {QStringLiteral("Z1"), s.Z1},
               {QStringLiteral("AV7"), s.AV7},
               {QStringLiteral("AV28"), s.AV28},
               {QStringLiteral("PAN"), word(s.pass)},
               {QStringLiteral("DATE7"), s.DATE7.isValid() ? Value(s.DATE7) : Value()},
               {QStringLiteral("DATE28"), s.DATE28.isValid() ? Value(s.DATE28) : Value()}};
    o.values = {{QStringLiteral("G"), s.G},
                {QStringLiteral("Z1"), num_plain(s.Z1)},
                {QStringLiteral("AV7"), s.AV7.trimmed()},
                {QStringLiteral("AV28"), s.AV28.trimmed()},
                {QStringLiteral("PAN"), word(s.pass)},
                {QStringLiteral("DATE7"), date_text(s.DATE7)},
                {QStringLiteral("DATE28"), date_text(s.DATE28)}};
    // The strengths may go through put_columns because a strength of 0 counts as not read. The
    // four fresh-concrete readings are left out here and written further down.
    put_columns(o, r,
                {{"CTIME", -1},
                 {"CNO", -1},
                 {"S71", 1},
                 {"S72", 1},
                 {"S73", 1},
                 {"S281", 1},
                 {"S282", 1},
                 {"S283", 1}});
    // The fresh-concrete readings as the row prints them: what was measured (a slump of 0
    // too), "미시험" for what a sample taken was not measured for, blank on a row with no
    // reading at all.
    const bool sample =
        x.SL || x.AIR || x.YUM || x.ONDO || !s.AV7.trimmed().isEmpty() || !s.AV28.trimmed().isEmpty();
    // The tests on x.SL and the others ask whether a reading is present, not whether it differs
    // from 0. A row holding nothing but a slump of 0 therefore counts as a sample: SL reads "0"
    // and AIR, YUM and ONDO read "미시험". On a row without readings or means the same call gives a
    // blank.
    auto reading_text = [&](const std::optional<double>& v, int decimals) {
        if (v) return num_to_text(*v, 12, decimals).trimmed();
        return sample ? QStringLiteral("미시험") : QString();
    };
    o.values.insert(QStringLiteral("SL"), reading_text(x.SL, 0));
    o.values.insert(QStringLiteral("AIR"), reading_text(x.AIR, 1));
    o.values.insert(QStringLiteral("YUM"), reading_text(x.YUM, 3));
    o.values.insert(QStringLiteral("ONDO"), reading_text(x.ONDO, 1));
    // The note depends on the same condition as the texts, so a blank row does not report its
    // items as untested.
    if (sample && !s.untested.isEmpty())
        o.notes << QStringLiteral("미시험: ") + s.untested.join(QStringLiteral(", "));
    // The standards of the row, for the head of the printed form.
    o.values.insert(
        QStringLiteral("기준"),
        QStringLiteral("슬럼프 %1 ± %2 mm,  공기량 %3 ± %4 %,  염화물량 %5 ㎏/㎥ 이하,  온도 %6 ~ %7 ℃")
            .arg(num_plain(s.Z1), num_plain(x.SH1), num_plain(x.Z2), num_plain(x.SH2), num_plain(x.Z3),
                 num_plain(x.SH4), num_plain(x.Z4)));
    // Puts the notes of inspect_sample first and keeps the untested note after them; a plain
    // assignment of s.notes would drop it.
    o.notes = s.notes + o.notes;
    return o;
}

BinderSpec sample_spec(const QString& name)
{
    // Any name other than RCHK builds the RCHK2 sheet. The two share layout and rules; RCHK adds
    // the flow-value check box with its toggle and caption.
    const bool first = name == QLatin1String("RCHK");
    BinderSpec s = product_screen(first ? "RCHK" : "RCHK2", "Quarnel(주)", "제 품 검 사  성 적 서", 2, 2);
    s.header = {{QStringLiteral("서류번호"), QStringLiteral("현장명"), QStringLiteral("시험자")},
                {QStringLiteral("채취일자"), QStringLiteral("로트번호"), QStringLiteral("로트크기"),
                 QStringLiteral("시료번호")},
                {QStringLiteral("차량번호"), QStringLiteral("혼화제")}};
    BinderCell time = quiet_box("CTIME", "시간");
    // The second argument is the key under which the click is looked up, so it must equal a name
    // in s.actions or s.toggles below. Label19 has no caption text of its own.
    QList<BinderCell> imports{check("관리도", "Check1"), check("관리도", "Check2"), check("관리도", "Check3"),
                              action("", "Label19"), check("중간검사데이타 불러오기", "data_load")};
    if (first) imports << check("플로우값사용", "플로우값사용");
    s.rows = {
        {caption("시  간"), time},
        {caption(""), caption("기 준", 4), caption("합 부", 2)},
        {caption("슬 럼 프"), quiet_box("Z1", "기준슬럼프"), caption("±"), quiet_box("SH1", "슬럼프오차"),
         caption("mm이내"), quiet_box("SL", "슬럼프"), caption("mm")},
        {caption("공 기 량"), quiet_box("Z2", "기준공기량"), caption("±"), quiet_box("SH2", "공기량오차"),
         caption("%이내"), quiet_box("AIR", "공기량"), caption("%")},
        {caption("염 화 물 량"), quiet_box("Z3", "염화물기준"), caption("㎏/㎥이하"), caption(""),
         caption(""), quiet_box("YUM", "염화 물량"), caption("㎏/㎥")},
        {caption("CONC온도"), quiet_box("SH4", "온도하한"), caption("-"), quiet_box("Z4", "온도상한"),
         caption("℃"), quiet_box("ONDO", "온 도"), caption("℃")},
        {caption("압축강도"), caption("X 1"), caption("X 2"), caption("X 3"), caption("(MPa)"),
         caption("평  균")},
        {caption("7  일"), box("S71", "s71", "999.9"), box("S72", "s72", "999.9"), box("S73", "s73", "999.9"),
         caption(""), shown("AV7", "AV7")},
        {caption("28 일"), box("S281", "s281", "999.9"), box("S282", "s282", "999.9"),
         box("S283", "s283", "999.9"), caption(""), shown("AV28", "평균")},
        {caption("7일강도 시험일"), shown("DATE7", "DATE7", 2), caption("28일강도 시험일"),
         shown("DATE28", "DATE28", 2)},
        {caption("종합판정"), shown("PAN", "종합판정", 2)},
        imports,
    };
    // Typed limits are stored as typed; a click into one of them recomputes.
    for (const char* f : {"Z1", "SH1", "Z2", "SH2", "Z3", "SH4", "Z4"})
        s.box_clicks.insert(QString::fromLatin1(f), QStringLiteral("recompute"));
    // An action returns the fields to write into the row. An empty record writes none, which
    // leaves the recompute as the whole effect; the imports return the same when their list is
    // closed without a pick.
    s.actions.insert(QStringLiteral("recompute"), [](const Record&) { return Record{}; });
    s.actions.insert(QStringLiteral("Check1"),
                     [](const Record& r) { return import_chart_row(ChartImport::Slump, r); });
    s.actions.insert(QStringLiteral("Check2"),
                     [](const Record& r) { return import_chart_row(ChartImport::Air, r); });
    s.actions.insert(QStringLiteral("Check3"),
                     [](const Record& r) { return import_chart_row(ChartImport::Strengths, r); });
    // Fills the same three fields as Check3, S281 to S283, but from the plotted values SS281 to
    // SS283 of the chart row. It is not among the quiet actions, so mean and verdict follow at
    // once.
    s.actions.insert(QStringLiteral("Label19"),
                     [](const Record& r) { return import_chart_row(ChartImport::PlottedValues, r); });
    // Looks for the intermediate inspection with the sheet's own DOCUNO first and offers a list
    // when there is none. It needs the CUNIT work area that open_areas sets up; without it the
    // user is warned and nothing is written.
    s.actions.insert(QStringLiteral("data_load"), [](const Record& r) { return import_intermediate(r); });
    // The strengths taken over wait for the next recompute for their mean and verdict.
    s.quiet_actions = {QStringLiteral("Check3")};
    if (first)
        s.toggles.insert(QStringLiteral("플로우값사용"),
                         [](bool on) { globals().플로우값사용 = on ? 1 : 0; });
    // The flag is captured by value because the function is kept in the spec and runs long after
    // sample_spec has returned. The global is read at each recompute, so the caption follows the
    // current state of the check box.
    s.compute = [first](const Record& r) {
        Outcome o = sample_outcome(r);
        // Ticked, the sheet prints the slump column as the flow of the concrete.
        const bool flow = first && globals().플로우값사용 == 1;
        // The switch is global, so without the test on first a tick made on RCHK would change the
        // caption on RCHK2 as well.
        o.values.insert(QStringLiteral("SLCAP"), flow ? QStringLiteral("플로우") : QStringLiteral("슬럼프"));
        return o;
    };
    // The 7-day strengths are among the lot fields, the 28-day strengths S281 to S283 are not.
    s.lot_fields = {"TNO",    "LOT", "GONGNO", "NAP",  "NAP_CODE", "MAN",   "M_CODE", "CMAN",
                    "C_CODE", "MSX", "SNO",    "TYPE", "SL",       "AIR",   "YUM",    "ONDO",
                    "S71",    "S72", "S73",    "CNO",  "CTIME",    "CDATE", "TDATE"};
    s.open_areas = [first] {
        open_product_areas();
        // The global outlives the screen. Clearing it here keeps a tick from an earlier opening
        // from changing the caption of a sheet opened anew.
        if (first) globals().플로우값사용 = 0;
    };
    return s;
}

// --- RCHK3 ---

Outcome load_outcome(const Record& r)
{
    product::Load l;
    l.TYPE = text(r, "TYPE");
    l.S7 = three(r, "S71", "S72", "S73");
    l.S28 = three(r, "S281", "S282", "S283");
    l.JUKTOT = num(r, "JUKTOT");
    l.GONG = num(r, "GONG");
    l.C_JIL = num(r, "C_JIL");
    l.S_JIL = num(r, "S_JIL");
    // The permitted error is handed over as text, as typed, while the masses beside it are
    // numbers. put_columns prints it as text as well.
    l.EE = text(r, "EE");
    const product::LoadResult x = product::inspect_load(l);
    Outcome o;
    o.store = {{QStringLiteral("G"), x.G},
               {QStringLiteral("AV7"), x.AV7},
               {QStringLiteral("AV28"), x.AV28},
               {QStringLiteral("PAN"), word(x.pass)}};
    // The loaded mass and the error rate go to values alone and are not stored in the row. The
    // mass is blanked when both weighings are 0; one weighing alone is enough to show it.
    o.values = {{QStringLiteral("G"), x.G},
                {QStringLiteral("AV7"), x.AV7.trimmed()},
                {QStringLiteral("AV28"), x.AV28.trimmed()},
                {QStringLiteral("PAN"), word(x.pass)},
                // Blank on a row whose truck was not weighed.
                {QStringLiteral("JIL"), l.JUKTOT == 0 && l.GONG == 0 ? QString() : x.loaded_mass.trimmed()},
                {QStringLiteral("ERR"), x.error_rate.trimmed()}};
    put_columns(
        o, r,
        {{"CTIME", -1}, {"CNO", -1}, {"M3", 1}, {"SL", 0}, {"AIR", 1}, {"ONDO", 1}, {"YUM", 3}, {"EE", -1}});
    o.notes = x.notes;
    return o;
}

BinderSpec load_spec()
{
    BinderSpec s = product_screen("RCHK3", "Quarnel(주)", "제품(중간) 검사  성적서", 2, 2);
    s.header = {{QStringLiteral("서류번호"), QStringLiteral("시험일자"), QStringLiteral("시험자")},
                {QStringLiteral("현장명"), QStringLiteral("납품처1")},
                {QStringLiteral("로트번호"), QStringLiteral("로트크기"), QStringLiteral("배합명1")},
                {QStringLiteral("혼화제")}};
    BinderCell bp = box("BP", "bp", "9");
    // The sheet joins two inspections that may concern different trucks, so the volume part has
    // its own lot, truck and quantity fields (TNO1, CNO1, M31) beside TNO, CNO and M3. Of the
    // volume and mass boxes, load_outcome passes JUKTOT, GONG, C_JIL, S_JIL and EE to the
    // judgement; JUK, YONG and YVOL take no part in it.
    s.rows = {
        {caption("1. 제  품  검  사", 2), caption("B/P"), bp, caption("호기")},
        {caption("차량 번호"), quiet_box("CNO", "차량번호"), caption("측정시간"),
         quiet_box("CTIME", "측정시간")},
        {caption("출하량"), quiet_box("M3", "출하량"), caption("㎥"), caption("일총출하량"),
         quiet_box("TM3", "일총출하량"), caption("㎥")},
        {caption("슬럼프"), quiet_box("SL", "슬럼프"), caption("mm"), caption("공기량"),
         quiet_box("AIR", "공기량"), caption("%"), caption("대기온도"), quiet_box("DAGION", "대기온도"),
         caption("℃")},
        {caption("온 도"), quiet_box("ONDO", "온도"), caption("℃"), caption("염화 물량"),
         quiet_box("YUM", "염화물량"), caption("㎏/㎥")},
        {caption(""), caption("X 1"), caption("X 2"), caption("X 3"), caption("평  균"), caption("(MPa)")},
        {caption("7  일"), box("S71", "s71", "999.9"), box("S72", "s72", "999.9"), box("S73", "s73", "999.9"),
         shown("AV7", "평균7")},
        {caption("28 일"), box("S281", "s281", "999.9"), box("S282", "s282", "999.9"),
         box("S283", "s283", "999.9"), shown("AV28", "평균28")},
        {caption("2. 용  적  검  사", 2)},
        {caption("로트번호"), box("TNO1", "로트번호1"), caption("차량번호"), box("CNO1", "차량번호1"),
         caption("출발시간"), box("STIME", "출발시간")},
        {caption("출하량"), box("M31", "출하량1"), caption("적재량"), box("JUK", "적재량")},
        {caption("적재 총질량"), box("JUKTOT", "적재총질량"), caption("공 차 질 량"), box("GONG", "공차질량"),
         caption("적재콘크리트질량"), shown("JIL", "적재콘크리트질량"), caption("단위용적질량"),
         box("YONG", "단위용적질량")},
        {caption("질 량 검 사", 2)},
        {caption("시료질량"), box("C_JIL", "시료질량"), caption("용기크기"), box("YVOL", "용기크기"),
         caption("L"), caption("표준콘크리트질량"), box("S_JIL", "표준콘크리트질량")},
        {caption("오차율"), shown("ERR", "오차율"), caption("기준오차율"), box("EE", "기준오차율"),
         caption("%"), caption("이하"), caption("판  정"), shown("PAN", "판정")},
        {custom(
            "발현율전송", [](BinderScreen& screen) -> QWidget* { return new StrengthUploadBar(&screen); },
            8)},
    };
    s.compute = [](const Record& r) { return load_outcome(r); };
    s.lot_fields = {"TNO", "LOT", "NAP",  "NAP_CODE", "MAN", "M_CODE", "MSX", "TYPE",  "SL",
                    "AIR", "YUM", "ONDO", "S71",      "S72", "S73",    "CNO", "CTIME", "TDATE"};
    s.open_areas = [] {
        open_product_areas();
        Shell& sh = shell();
        // Area 9 lies between the two that open_product_areas takes, 8 and 20; another number must
        // not collide with those.
        Cursor& trucks = sh.areas.use(9, sh.open_free_table(kRchk3TruckPrintTable), QStringLiteral("rchk31"),
                                      QStringLiteral("rchk31"), OpenMode::Exclusive);
        trucks.set_buffering(Buffering::None);
        // Removes every row, so the truck print table starts empty each time the sheet is opened
        // and nothing may be kept in it between openings. The table is opened exclusively and
        // unbuffered before this.
        trucks.zap();
    };
    return s;
}

}  // namespace

QStringList product_screen_names()
{
    return {QStringLiteral("RECONJU"), QStringLiteral("AIR"), QStringLiteral("RCHK"), QStringLiteral("RCHK2"),
            QStringLiteral("RCHK3")};
}

// Names are compared exactly, case included. A name that matches none of the three tests falls
// through to sample_spec and ends up as RCHK2, so a new sheet needs its own test here as well as
// an entry in product_screen_names.
BinderSpec product_spec(const QString& name)
{
    if (name == QLatin1String("RECONJU")) return reconju_spec();
    if (name == QLatin1String("AIR")) return air_spec();
    if (name == QLatin1String("RCHK3")) return load_spec();
    return sample_spec(name);
}

void register_product_screens()
{
    // The tables are declared before a screen can be registered, so no factory can run against a
    // table the schemas do not know yet.
    declare_product_tables();
    for (const QString& name : product_screen_names())
        ScreenRegistry::add(name, [name](QWidget* parent) -> QWidget* {
            // The spec is built when the screen is opened, not at registration, so each opening
            // gets fresh cells and functions. The name is captured by value because the loop
            // variable is gone by then.
            return new BinderScreen(product_spec(name), parent);
        });
}

}  // namespace kv
