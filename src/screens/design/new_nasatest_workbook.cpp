// The workbook report of new_nasatest: the current document's design conditions, materials,
// required strength, corrections, trial batches, series and strengths written into fixed
// cells of the first sheet of a fresh copy of the template, then shown in the desktop's
// spreadsheet program. The template (captions around those cells) ships in the program
// folder's excel folder; its generator is below.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "base/numtext.h"
#include "calc/common/generated.h"
#include "framework/generated_mark.h"
#include "screens/design/new_nasatest.h"
#include "screens/design/new_nasatest_tables.h"
#include "sheet/workbook.h"
#include "shell/shell.h"

namespace kv {

using design::Num;

namespace {

const QString kSheet = QStringLiteral("sheet1");

// The sheet as the lab files it: A4 portrait, the form's columns (A to AF) across one page,
// the design through the trial batches on the first page and the series, the line and the
// final mix on the next; each run of blank rows prints as one, and a figure in a narrow
// column takes the empty column beside it so that its digits show.
void lay_out_pages(Workbook& w)
{
    constexpr int kLastRow = 372;
    w.hide_blank_runs(kSheet, 1, kLastRow);
    w.give_numbers_room(kSheet, 1);
    Workbook::PrintPages pages;
    pages.area = QStringLiteral("$A$1:$AF$%1").arg(kLastRow);
    pages.pages_tall = 0;
    pages.page_rows = {290};
    w.set_print_pages(kSheet, pages);
}

Num num(const Cursor& c, const char* f)
{
    if (c.eof()) return {};
    const Value v = c.get(QString::fromUtf8(f));
    return v.is_null() ? Num() : Num(v.to_number());
}

Num text_num(const Cursor& c, const char* f)
{
    if (c.eof()) return {};
    const QString t = c.get(QString::fromUtf8(f)).to_text().trimmed();
    return t.isEmpty() ? Num() : Num(text_value(t));
}

}  // namespace

QString NewNasatestScreen::template_path()
{
    return QDir(shell().program_folder()).filePath(QStringLiteral("excel/new_nasatest.xlsx"));
}

QString NewNasatestScreen::workbook_path()
{
    return QDir(shell().program_folder()).filePath(QStringLiteral("MDBF/new_nasatest.xlsx"));
}

std::function<void(const QString&)>& NewNasatestScreen::open_workbook()
{
    static std::function<void(const QString&)> f = [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return f;
}

QList<QPair<QString, Value>> NewNasatestScreen::report_cells()
{
    QList<QPair<QString, Value>> cells;
    auto put = [&](const char* cell, Num v) {
        if (v.ok()) cells.append({QString::fromLatin1(cell), Value(v.value())});
    };
    auto text = [&](const char* cell, const QString& t) {
        if (!t.isEmpty()) cells.append({QString::fromLatin1(cell), Value(t)});
    };
    auto box = [&](const char* name) { return box_num(p4(QString::fromLatin1(name))); };
    const QString simulated = generated::kSimulated;
    bool any_marked = false;

    Cursor& sr = table(nasa::시방배합산출결과);
    Cursor& st = table(nasa::강도시험결과);
    Cursor& bt = table(nasa::배치시험결과);
    const char* series_cells[3][2] = {{"K294", "N294"}, {"K295", "N295"}, {"K296", "N296"}};
    std::array<bool, 3> row_marked{};
    for (int x = 0; x < 3; ++x) {
        if (!go_row(sr, 2 * x)) continue;
        put(series_cells[x][0], text_num(sr, "slump"));
        put(series_cells[x][1], num(sr, "air"));
        row_marked[size_t(x)] = is_generated(sr, nasa::kMark);
    }
    const Cursor& b = design_basis();
    text("B34", design::strength_sentence(design::required_strength(num(b, "설계기준강도"))));
    put("E6", num(b, "골재최대치"));
    put("J6", num(b, "설계기준강도"));
    put("O6", num(b, "슬럼프"));
    const char* basis[] = {"잔골재율",   "물시멘트비", "단위수량",  "조립율",
                           "기준공기량", "용적공기량", "설계공기량"};
    for (int i = 0; i < 7; ++i)
        put(QStringLiteral("I%1").arg(10 + i).toLatin1().constData(), num(b, basis[i]));
    put("I17", num(b, "혼화제사용") / 100);

    // The materials, each from its lookup; a missing one leaves its row empty.
    const struct {
        const char* name;
        int row;
        int kind;  // 0 binders, 1 aggregates, 2 admixtures and water
    } materials[] = {{"혼합재1", 22, 0}, {"혼합재2", 23, 0}, {"시멘트", 21, 0},  {"굵은골재1", 24, 1},
                     {"잔골재1", 25, 1}, {"혼화제1", 26, 2}, {"혼화제2", 27, 2}, {"물1", 28, 2}};
    for (const auto& m : materials) {
        const MaterialRow r = 재료량정보찾기(QString::fromUtf8(m.name));
        if (!r.found) continue;
        auto at = [&](const char* col) {
            return (QString::fromLatin1(col) + QString::number(m.row)).toLatin1();
        };
        if (m.kind < 2) text(at("B").constData(), r.재료명);
        text(at("E").constData(), r.종류);
        put(at("K").constData(), r.밀도);
        put(at("N").constData(), m.kind == 0 ? Num(0) : r.조립율);
        put(at("Q").constData(), m.kind == 0 ? Num(0) : r.흡수율);
        put(at("T").constData(), m.kind == 0 ? r.사용비율 : r.사용비율 / 100);
        text(at("W").constData(), r.제조사산지);
    }

    Cursor& d = table(nasa::배합강도결정);
    if (go_first(d)) {
        const Num fcr = num(d, "배합강도");
        const double a = text_value(d.get(QStringLiteral("토목a")).to_text());
        put("W34", fcr);
        put("M39", Num(a));
        put("Q39", num(d, "토목b"));
        put("M41", design::formula_wb(fcr, a, num(d, "토목b")).wb / 100);
        for (const char* c : {"AD325", "AD326", "AD327", "AD328"}) put(c, num(d, "최종물비"));
        put("AF325", num(d, "목표강도"));
        put("AF329", num(d, "목표강도"));
    }

    put("G62", num(b, "조립율"));
    put("G64", num(b, "물시멘트비"));
    put("G66", num(b, "기준슬럼프"));
    put("G68", num(b, "기준공기량"));
    put("G70", num(b, "잔골재율"));
    Cursor& m = table(nasa::배합기준자료);
    if (go_first(m)) {
        put("J62", num(m, "잔골재조립"));
        put("J64", num(m, "물결합재비"));
        put("J66", num(m, "슬럼프"));
        put("J68", num(m, "공기량"));
        put("J70", num(m, "잔골재울"));
    }
    auto result = [&](const char* name) { return box_num(p3(QString::fromLatin1(name))); };
    Cursor& k = table(nasa::보정조건);
    if (go_first(k)) {
        put("M63", num(k, "조립율변동"));
        put("Q62", num(k, "조립율sa"));
        put("M65", num(k, "wb변동"));
        // The S/A change per W/B step the page shows and the correction uses.
        put("Q64", num(k, "sa_변동"));
        put("M67", num(k, "slump_보정"));
        put("M69", num(k, "공기량변동"));
        put("Q68", -text_num(k, "공기량sa"));
        put("X68", -text_num(k, "공기량wa"));
        put("U69", num(k, "공기량변동"));
        put("U71", num(k, "spa_sa"));
        put("Y71", num(k, "잔골재율wa"));
        put("AA72", num(k, "굵은골재wa"));
        put("S73", num(k, "부순골재sa"));
        put("S72", num(k, "굵은골재sa"));
        put("AA73", num(k, "부순골재wa"));
    }
    put("S62", result("c_FM"));
    put("S64", result("c_WB"));
    put("AA66", result("w_SL"));
    put("S68", result("c_AIR"));
    put("AA68", result("w_AIR"));
    put("AA70", result("w_SA"));

    bool batch2_marked = false;
    if (go_first(bt)) put("AC82", num(bt, "배치용량"));
    if (go_row(bt, 1)) batch2_marked = is_generated(bt, nasa::kMark);
    put("F104", box("Text5"));
    put("N104", box("Text25"));
    put("S112", box("Text29"));
    put("AA112", box("Text28"));
    put("S114", box("Text18"));
    put("AA110", box("Text17"));
    put("AA114", box("Text19"));
    put("Z117", design::r(box("Text14"), 0));
    put("F147", box("Text3"));
    put("N147", box("Text26"));
    if (batch2_marked) text("R147", simulated);
    put("S154", box("Text31"));
    put("S156", box("Text6"));
    put("AA152", box("Text4"));
    put("AA154", box("Text30"));
    put("AA156", box("Text8"));
    put("Z159", design::r(box("Text15"), 0));
    put("F190", box("Text7"));
    put("N190", box("Text27"));

    const char* strengths[3][3] = {
        {"Q294", "T294", "W294"}, {"Q295", "T295", "W295"}, {"Q296", "T296", "W296"}};
    const char* marks[] = {"Z294", "Z295", "Z296"};
    for (int x = 0; x < 3; ++x) {
        if (!go_row(st, x)) continue;
        put(strengths[x][0], num(st, "강도1"));
        put(strengths[x][1], num(st, "강도2"));
        put(strengths[x][2], num(st, "강도3"));
        const bool marked =
            row_marked[size_t(x)] || is_generated(st, nasa::kMark) || is_generated(st, nasa::kMixMark);
        if (marked) text(marks[x], simulated);
        any_marked = any_marked || marked;
        if (x == 2) put("AD305", num(st, "최종bw"));
    }
    if (go_first(st)) {
        put("M305", num(st, "기울기a"));
        put("M308", num(st, "기울기b"));
        put("L317", num(st, "최종bw"));
        // The final W/B prints beside its caption; the sheet holds no cell right of the form,
        // which a spreadsheet program would take into the printed width.
        put("L369", num(st, "최종wb"));
        put("Z369", design::r(num(st, "최종sa") / 100, 3));
        put("O372", num(st, "w"));
    }
    any_marked = any_marked || batch2_marked;
    if (any_marked) text("AB2", simulated);
    return cells;
}

void NewNasatestScreen::엑셀인쇄()
{
    QList<QPair<QString, Value>> cells;
    act(QStringLiteral("엑셀인쇄"), [&] {
        const QString tpl = template_path();
        if (!QFileInfo::exists(tpl)) throw Error(QStringLiteral("엑셀 양식 파일이 없습니다: ") + tpl);
        // The report shows the corrections, the trial batches and the line as they are now.
        s2계산();
        회기분석(true);
        cells = report_cells();
        // A fresh copy of the template every time: no cell of an earlier document stays.
        const QString out = workbook_path();
        QDir().mkpath(QFileInfo(out).absolutePath());
        const QString part = out + QStringLiteral(".new");
        QFile::remove(part);
        if (!QFile::copy(tpl, part)) throw Error(QStringLiteral("엑셀 파일을 만들 수 없습니다: ") + part);
        QFile::setPermissions(part, QFile::permissions(part) | QFileDevice::WriteOwner);
        {
            Workbook book = Workbook::open(part);
            for (const auto& [cell, v] : cells) book.set(kSheet, cell, v);
            lay_out_pages(book);
            book.save();
        }
        QFile::remove(out);
        if (!QFile::rename(part, out)) throw Error(QStringLiteral("엑셀 파일을 쓸 수 없습니다: ") + out);
        if (open_workbook()) open_workbook()(out);
    });
}

void make_new_nasatest_template(const QString& path)
{
    Workbook w = Workbook::create(path, {kSheet});
    for (int col = 1; col <= 36; ++col) w.set_column_width(kSheet, col, 4.2);
    auto cap = [&](const char* cell, const char* t, int style = 0) {
        w.set(kSheet, QString::fromLatin1(cell), QString::fromUtf8(t));
        if (style) w.set_style(kSheet, QString::fromLatin1(cell), style);
    };
    auto frame = [&](const QStringList& cells) {
        for (const QString& c : cells) w.set_style(kSheet, c, 2);
    };
    cap("K1", "콘 크 리 트  배 합 설 계", 4);
    cap("B4", "1. 설계규격", 1);
    // Each caption over its figure: beside it, the narrow columns of the form would cut it.
    cap("E5", "골재최대치수(mm)");
    cap("J5", "설계기준강도(MPa)");
    cap("O5", "슬럼프(mm)");
    frame({"E6", "J6", "O6"});
    cap("B8", "2. 설계적용기준", 1);
    const char* basis[] = {"잔골재율(S/A) %", "물결합재비 %",  "단위수량 kg/m3", "잔골재 조립율",
                           "기준 공기량 %",   "용적 공기량 %", "설계 공기량 %",  "혼화제 사용량"};
    for (int i = 0; i < 8; ++i) {
        cap(QStringLiteral("B%1").arg(10 + i).toLatin1().constData(), basis[i]);
        w.set_style(kSheet, QStringLiteral("I%1").arg(10 + i), 2);
    }
    cap("B19", "3. 재료 시험 결과", 1);
    const char* heads[][2] = {{"B20", "재료명"},      {"E20", "종류"},   {"K20", "밀도"},
                              {"N20", "조립율"},      {"Q20", "흡수율"}, {"T20", "사용비율"},
                              {"W20", "제조사(산지)"}};
    for (const auto& h : heads) cap(h[0], h[1], 3);
    cap("B26", "혼화제1");
    cap("B27", "혼화제2");
    cap("B28", "물");
    cap("B32", "4. 배합강도의 결정", 1);
    cap("Z34", "MPa 로 결정한다.");
    frame({"W34"});
    cap("B37", "5. 물-결합재비(W/B)의 결정", 1);
    cap("B39", "Fcr = a + b x B/W 에서   a =");
    cap("O39", "b =");
    cap("B41", "W/B = b / (Fcr - a) =");
    frame({"M39", "Q39", "M41"});
    cap("B60", "6. 잔골재율 및 단위수량의 결정", 1);
    cap("B61", "항 목", 3);
    cap("G61", "기준배합", 3);
    cap("J61", "배합조건", 3);
    cap("S61", "S/A 보정", 3);
    cap("AA61", "W 보정", 3);
    const char* items[][2] = {
        {"B62", "잔골재조립율"},  {"B64", "물-결합재비"},           {"B66", "슬럼프"},    {"B68", "공기량"},
        {"B70", "잔골재율(S/A)"}, {"B72", "굵은골재(자갈 사용시)"}, {"B73", "부순잔골재"}};
    for (const auto& i : items) cap(i[0], i[1]);
    cap("B80", "7. 시험배합의 산출 및 시험", 1);
    cap("W82", "배치용량(L)");
    cap("B104", "제1 시험배치   슬럼프");
    cap("J104", "공기량");
    cap("B110", "제1 → 제2 배치 보정   슬럼프 보정 W");
    cap("B112", "공기량 보정 S/A, W");
    cap("B114", "작업성 보정 S/A,  S/A 보정 W");
    cap("V117", "단위수량");
    cap("B147", "제2 시험배치   슬럼프");
    cap("J147", "공기량");
    cap("B152", "제2 → 제3 배치 보정   슬럼프 보정 W");
    cap("B154", "공기량 보정 S/A, W");
    cap("B156", "작업성 보정 S/A,  S/A 보정 W");
    cap("V159", "단위수량");
    cap("B190", "제3 시험배치   슬럼프");
    cap("J190", "목표 공기량");
    cap("B290", "8. 시방배합의 산출 및 시험", 1);
    const char* sheads[][2] = {{"B293", "배치"}, {"K293", "슬럼프"}, {"N293", "공기량"},
                               {"Q293", "1 회"}, {"T293", "2 회"},   {"W293", "3 회"}};
    for (const auto& h : sheads) cap(h[0], h[1], 3);
    cap("B294", "W/B 1");
    cap("B295", "W/B 2");
    cap("B296", "W/B 3");
    cap("B303", "9. 강도식 (Fcr = A + B x B/W)", 1);
    cap("B305", "A =");
    cap("B308", "B =");
    cap("W305", "B/W");
    cap("B317", "최종 B/W =");
    cap("W325", "목표 W/B");
    cap("W329", "목표강도");
    cap("B367", "10. 최종 시방배합", 1);
    cap("B369", "W/B (%)");
    cap("R369", "S/A");
    cap("B372", "단위수량 W");
    lay_out_pages(w);
    w.save();
}

}  // namespace kv
