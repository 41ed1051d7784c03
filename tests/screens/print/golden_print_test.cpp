// Every form printed from its own screen on a fresh installation, with documents typed
// through the screen: the print must pass without a warning from the report writer and its
// page text must equal the golden text in tests/screens/golden/<row>.txt.
//
// A screen added later joins by adding its row to kRows: the layout, the registered screen,
// how its documents are typed and which dialog prints them. Run with KV_UPDATE_GOLDEN=1 to
// write the golden files; look at the printed pages (with KV_LOOK_DIR set, the PDFs and their
// pages as PNG in its folder golden/) before committing a changed golden file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <algorithm>

#include "framework/code_lookup.h"
#include "pdf_text.h"
#include "report/fixture.h"
#include "report/layout.h"
#include "report/render.h"
#include "screens/mix/print_sibang.h"
#include "screens/print/lab_fixture.h"
#include "screens/reports/sengsan.h"
#include "screens/specimen/shipping_register_fixture.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_output.h"

namespace kv::test {
namespace {

struct GoldenRow {
    const char* name;    // golden file and, printed from a fixture, the layout
    const char* screen;  // the registered screen the form prints from
    Dialog dialog;
    // Types the documents the print shows (the screen is open and current).
    std::function<void(LabTest&, QWidget*)> type;
    // Mix 1 is designed through the design screens first.
    bool needs_mix = true;
    // What the installation holds before the screen opens (a peer system's database).
    std::function<void(LabTest&)> before = {};
};

// An aggregate document of today: the typed boxes, then the masses retained on each sieve.
void aggregate(LabTest& t, QWidget* s, const QList<std::pair<const char*, const char*>>& boxes,
               const QStringList& masses = {})
{
    LabTest::new_document(s);
    t.type(s, "TDATE", "2024.03.15");
    t.type(s, "NAP", "한빛골재(주)");
    for (auto [f, v] : boxes) t.type(s, QString::fromLatin1(f), QString::fromUtf8(v));
    for (int i = 0; i < masses.size(); ++i) t.type(s, QStringLiteral("JR%1").arg(i + 1), masses[i]);
}

void coarse(LabTest& t, QWidget* s)
{
    aggregate(t, s, {{"AGG", "25mm 부순 굵은골재"}, {"TNO", "L-0315"}},
              {"0", "0", "300", "2000", "3200", "2100", "1900", "300", "100", "100"});
}

void sand(LabTest& t, QWidget* s)
{
    aggregate(t, s, {{"AGG", "세척사"}}, {"0", "20", "60", "90", "110", "120", "70", "30"});
}

// A kind with its limits in the code table, chosen in the lot header.
void pick_kind(QWidget* s, const char* code, const char* name, const std::vector<double>& upper,
               const std::vector<double>& lower)
{
    Cursor* jong = shell().areas.area(4);
    jong->append_blank();
    jong->set(QStringLiteral("CODE"), QString::fromLatin1(code));
    jong->set(QStringLiteral("NAME"), QString::fromUtf8(name));
    for (size_t i = 0; i < upper.size(); ++i) {
        jong->set(QStringLiteral("SA%1").arg(i + 1), upper[i]);
        jong->set(QStringLiteral("HA%1").arg(i + 1), lower[i]);
    }
    ASSERT_TRUE(jong->commit_all());
    auto* box = s->findChild<CodeBox*>(QStringLiteral("규격번호"));
    ASSERT_NE(box, nullptr);
    box->load_list(false);
    box->pick_row(int(box->list_codes().indexOf(QString::fromLatin1(code))));
}

// Two materials weighed on their panels and blended in the typed proportions.
void blend(LabTest& t, QWidget* s, const QStringList& first, const QStringList& second, const char* bi,
           const char* bi1)
{
    for (int i = 0; i < first.size(); ++i) t.type(s, QStringLiteral("JR%1").arg(i + 1), first[i]);
    for (int i = 0; i < second.size(); ++i) t.type(s, QStringLiteral("JAN%1").arg(i + 1), second[i]);
    t.type(s, QStringLiteral("BI"), QString::fromLatin1(bi));
    t.type(s, QStringLiteral("BI1"), QString::fromLatin1(bi1));
}

void blend_sand(LabTest& t, QWidget* s)
{
    aggregate(t, s, {{"TNO", "L-0315"}});
    pick_kind(s, "0101", "잔골재", {100, 100, 100, 85, 60, 30, 10}, {100, 90, 80, 50, 25, 10, 2});
    blend(t, s, {"0", "20", "80", "100", "150", "100", "40", "10"},
          {"0", "0", "50", "100", "150", "150", "40", "10"}, "70", "30");
}

void blend_gravel(LabTest& t, QWidget* s)
{
    aggregate(t, s, {{"TNO", "L-0315"}});
    pick_kind(s, "0003", "20mm", {0, 0, 100, 100, 0, 55, 10, 5, 0}, {0, 0, 100, 90, 0, 20, 0, 0, 0});
    blend(t, s, {"0", "0", "0", "500", "2000", "2500", "4000", "800", "100", "100"},
          {"0", "0", "0", "1000", "2000", "3000", "3500", "300", "100", "100"}, "60", "40");
}

void summary(LabTest& t, QWidget* s)
{
    aggregate(t, s, {{"AGG", "25mm 부순 굵은골재"}, {"TEST1", "2.60"}, {"TEST2", "1.20"}});
}

// Mix 1 designed through the design screens, then a document of the screen made to it.
void product(LabTest& t, QWidget* s, const QList<std::pair<const char*, const char*>>& more)
{
    LabTest::new_document(s);
    t.type(s, "MSX", "1");
    t.type(s, "SNO", "1");
    for (auto [f, v] : more) t.type(s, QString::fromLatin1(f), QString::fromUtf8(v));
}

void production(LabTest& t, QWidget* s) { product(t, s, {{"TDATE", "2024.03.15"}, {"M3", "56.25"}}); }

void field_mix(LabTest& t, QWidget* s)
{
    product(t, s,
            {{"TDATE", "2024.03.15"}, {"NAP", "한빛건설(주)"}, {"M3", "6"}, {"PS1", "4.0"}, {"PG1", "1.0"}});
}

void field_mix_sheet(LabTest& t, QWidget* s)
{
    product(t, s,
            {{"JDATE", "2024.03.15"},
             {"NAP", "한빛건설(주)"},
             {"PS1", "4.0"},
             {"PG1", "1.0"},
             {"BIGO", "오전 배치"}});
}

// The month's summary of the day's production, made as the 생산월보 button makes it.
void monthly(LabTest& t, QWidget* s)
{
    production(t, s);
    t.type(s, "MM1", "202403");
    auto* sengsan = dynamic_cast<SengsanScreen*>(s);
    ASSERT_NE(sengsan, nullptr);
    sengsan->생산월보();
}

void mix_report(LabTest& t, QWidget* s)
{
    product(t, s,
            {{"NAP", "한빛건설(주)"}, {"GMC", "한빛 물류센터 신축공사"}, {"JUSO", "경기도 평택시 포승읍"}});
}

// A batch weighed through the screen, then a second batch of the document by 연속입력.
void weighing(LabTest& t, QWidget* s, const QList<std::pair<const char*, const char*>>& first,
              const QList<std::pair<const char*, const char*>>& second)
{
    product(t, s, first);
    for (QPushButton* b : s->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("연속입력")) b->click();
    for (auto [f, v] : second) t.type(s, QString::fromLatin1(f), QString::fromUtf8(v));
}

void dynamic_load(LabTest& t, QWidget* s)
{
    weighing(t, s,
             {{"TDATE", "2024.03.15"},
              {"NAP", "한빛건설(주)"},
              {"TNO", "L-0315"},
              {"M3", "2.5"},
              {"TI", "0930"},
              {"PS1", "4.0"},
              {"PG1", "1.0"},
              {"GO1", "1420"},
              {"SA1", "1560"},
              {"CE1", "800"},
              {"WA1", "390"}},
             {{"TI", "1410"}, {"GO1", "1480"}});
}

void material_weighing(LabTest& t, QWidget* s)
{
    weighing(t, s,
             {{"TDATE", "2024.03.15"},
              {"NAP", "한빛건설(주)"},
              {"GOMAN", "박공정"},
              {"M3", "2.5"},
              {"TIME", "09:30"},
              {"T", "75"},
              {"UT", "60"},
              {"JT", "90"},
              {"PS1", "4.0"},
              {"PG1", "1.0"},
              {"GI1", "3"},
              {"G1", "1420"},
              {"S", "1560"},
              {"C", "800"},
              {"W1", "390"}},
             {{"TIME", "14:10"}, {"G1", "1480"}});
}

// Two specimen rows of one register number, typed into the register's boxes.
void specimen_rows(LabTest& t, QWidget* s)
{
    t.type(s, "GONGNO", "0315-A");
    t.type(s, "CDATE", "2024.03.15");
    t.type(s, "NUMBER", "3");
    t.type(s, "LOT", "150.00");
    t.type(s, "TNO", "L-0315");
    QPushButton* more = s->findChild<QPushButton*>(QStringLiteral("연속입력"));
    ASSERT_NE(more, nullptr);
    more->click();
    t.type(s, "GONGNO", "0315-B");
}

// The shipping register's rows of today: two of one number, one of another.
void shipping_register(LabTest&)
{
    ASSERT_NO_FATAL_FAILURE(make_shipping_register(shell()));
    shipping_sql(shell(),
                 QStringLiteral("INSERT INTO 공시체 (DOCUNO, CDATE, CDAT7, CDATE28, STR71, STR72, STR73, "
                                "SINUM, TYPE, SAHO) VALUES "
                                "('2024031501', '2024-03-15T08:10:00', '2024-03-22', '2024-04-12', 18.5, "
                                "19.0, 18.8, 3, '25-24-150', '한빛건설(주)'), "
                                "('2024031501', '2024-03-15T08:40:00', '2024-03-22', '2024-04-12', 19.2, "
                                "18.9, 19.4, 3, '25-24-150', '한빛건설(주)'), "
                                "('2024031502', '2024-03-15T10:00:00', '2024-03-22', '2024-04-12', 21.0, "
                                "21.5, 20.9, 3, '25-27-150', '대한건설')"));
}

void PrintTo(const GoldenRow& r, std::ostream* os) { *os << r.name; }

const QList<GoldenRow>& rows()
{
    static const QList<GoldenRow> r = {
        {"GRADE25", "GRADE25", Dialog::Common, coarse, false},
        {"NEWGR25", "NEWGR25", Dialog::Common, coarse, false},
        {"GTP2", "GTP2", Dialog::Common, summary, false},
        {"GRADE5", "GRADE5", Dialog::Common, sand, false},
        {"NEWGR5", "NEWGR5", Dialog::Common, sand, false},
        {"GTP", "GTP", Dialog::Common, summary, false},
        {"HAPSUNG", "HAPSUNG", Dialog::Common, blend_sand, false},
        {"HAPSUN25", "HAPSUN25", Dialog::Common, blend_gravel, false},
        {"MDESIGN", "MDESIGN", Dialog::Sibang, nullptr},
        {"NHJBHAP", "NHJBHAP", Dialog::Common, field_mix},
        {"HJBHAP", "HJBHAP", Dialog::Common, field_mix_sheet},
        {"HJBHAP1", "HJBHAP", Dialog::Common,
         [](LabTest& t, QWidget* s) {
             field_mix_sheet(t, s);
             for (QCheckBox* b : s->findChildren<QCheckBox*>())
                 if (b->text() == QStringLiteral("특별양식 인쇄")) b->click();
         }},
        {"BAEHAP", "BAEHAP", Dialog::Common, mix_report},
        {"BAEHAPSU", "BAEHAPSU", Dialog::Common, mix_report},
        {"SENGSAN", "SENGSAN", Dialog::Common, production},
        {"MSENGSAN", "SENGSAN", Dialog::Production, monthly},
        {"DONG", "DONG", Dialog::Common, dynamic_load},
        {"WCON", "WCON", Dialog::Common, material_weighing},
        {"SAMPLE", "", Dialog::Fixture, nullptr, false},
        {"GCRE2", "GCRE2", Dialog::Common,
         [](LabTest& t, QWidget* s) {
             LabTest::new_document(s);
             specimen_rows(t, s);
         },
         false},
        {"GCRE", "GCRE", Dialog::Common, nullptr, false, shipping_register},
    };
    return r;
}

QString golden_path(const QString& name)
{
    return QStringLiteral(KV_SOURCE_DIR "/tests/screens/golden/%1.txt").arg(name);
}

// The page texts as compared: trailing blanks and blank page ends dropped, one header line
// per page.
QString normalised(const QStringList& pages)
{
    QString out;
    for (int i = 0; i < pages.size(); ++i) {
        QStringList lines = pages[i].split(QLatin1Char('\n'));
        for (QString& l : lines)
            while (l.endsWith(QLatin1Char(' '))) l.chop(1);
        while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
        out += QStringLiteral("=== page %1\n").arg(i + 1) + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return out;
}

class GoldenPrint : public LabTest, public ::testing::WithParamInterface<GoldenRow> {
protected:
    // Prints the row's form into `pdf` as the test types it; the report writer's warnings.
    QStringList print_form(const GoldenRow& row, const QString& pdf);
};

QStringList GoldenPrint::print_form(const GoldenRow& row, const QString& pdf)
{
    QFile::remove(pdf);
    QStringList warnings;
    if (row.dialog == Dialog::Fixture) {
        const Layout lay = Layout::load(Layout::find(
            QDir(shell->program_folder()).filePath(QStringLiteral("PRINT")), QString::fromLatin1(row.name)));
        const ReportFixture fx =
            ReportFixture::load(QStringLiteral(KV_FIXTURES "/report/%1.json").arg(row.name));
        ReportSource src = fx.source();
        const ReportDocument doc = compose(lay, src);
        for (const ReportWarning& w : doc.warnings) warnings << w.text();
        write_pdf(doc, pdf);
    } else {
        if (row.needs_mix) design_mix(QStringLiteral("1"));
        if (row.before) row.before(*this);
        QWidget* scr = open(QString::fromUtf8(row.screen));
        EXPECT_NE(scr, nullptr);
        if (!scr) return warnings;
        if (row.type) row.type(*this, scr);
        warnings = print(row.dialog, scr, pdf);
    }
    return warnings;
}

TEST_P(GoldenPrint, PrintsFromItsScreenAsTheGoldenText)
{
    const GoldenRow& row = GetParam();
    const QString pdf = QStringLiteral("%1/%2.pdf").arg(tmp.path(), QString::fromLatin1(row.name));
    const QStringList warnings = print_form(row, pdf);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList pages = pdf_pages(pdf);
    ASSERT_FALSE(pages.isEmpty()) << "no text in " << pdf.toStdString();
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_FALSE(pages[i].trimmed().isEmpty()) << "page " << i + 1 << " has no text";
    keep_pdf(pdf, QStringLiteral("golden"), QString::fromLatin1(row.name));

    const QString got = normalised(pages);
    const QString path = golden_path(QString::fromLatin1(row.name));
    if (qEnvironmentVariableIsSet("KV_UPDATE_GOLDEN")) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(got.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no golden file " << path.toStdString();
    const QString want = QString::fromUtf8(f.readAll());
    EXPECT_EQ(got.toStdString(), want.toStdString()) << "printed " << pdf.toStdString();
}

// The same forms with a fresh installation's own report lines, not the fixture's: each
// prints the firm line and, where its layout names them, the plant's lines.
TEST_P(GoldenPrint, PrintsTheFreshInstallationsFirmAndPlantLines)
{
    const GoldenRow& row = GetParam();
    if (row.dialog == Dialog::Fixture) GTEST_SKIP() << "printed from a fixture, not the installation";
    const InstallSettings& set = shell->settings;
    shell->g.tform7 = set.firm_spaced;
    const QString pdf = QStringLiteral("%1/%2.pdf").arg(tmp.path(), QString::fromLatin1(row.name));
    (void)print_form(row, pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList pages = pdf_pages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    QFile layout(Layout::find(QDir(shell->program_folder()).filePath(QStringLiteral("PRINT")),
                              QString::fromLatin1(row.name)));
    ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
    const QString named = QString::fromUtf8(layout.readAll()).toUpper();
    const struct {
        const char* name;
        QString text;
    } lines[] = {{"TFORM7", set.firm_spaced},
                 {"TFORM9", set.firm_plant},
                 {"TFORM10", set.plant_address},
                 {"TFORM11", set.plant_telephone}};
    // Compared without blanks: the text tool spaces the letters as it sees fit.
    auto bare = [](QString t) { return t.remove(QLatin1Char(' ')); };
    for (const auto& l : lines) {
        if (l.text.trimmed().isEmpty() || !named.contains(QStringLiteral("EXPR=\"%1\"").arg(l.name)))
            continue;
        for (int i = 0; i < pages.size(); ++i)
            EXPECT_TRUE(bare(pages[i]).contains(bare(l.text))) << l.name << " on page " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, GoldenPrint, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<GoldenRow>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The approval block of a printed form: the titles from the left, empty when none drawn.
QStringList approval_titles(const ReportDocument& d, bool* drawn)
{
    QList<const ReportItem*> titles;
    *drawn = false;
    int block = -1;
    for (const ReportItem& it : d.pages[0].items)
        if (it.kind == ReportItem::Kind::Text && it.text == QStringLiteral("결\n\n재")) block = it.record;
    for (const ReportItem& it : d.pages[0].items)
        if (it.record == block && it.kind == ReportItem::Kind::Text && it.text != QStringLiteral("결\n\n재"))
            titles << &it;
    *drawn = block >= 0;
    std::sort(titles.begin(), titles.end(),
              [](const ReportItem* a, const ReportItem* b) { return a->rect.left() < b->rect.left(); });
    QStringList out;
    for (const ReportItem* t : titles) out << t->text;
    return out;
}

// A kind printed before its approval titles were set has no boxes; otherwise exactly its
// count, each with its title.
TEST_F(LabTest, ApprovalBoxesFollowTheKindsCount)
{
    QWidget* s = open(QStringLiteral("GTP2"));
    ASSERT_NE(s, nullptr);
    new_document(s);
    type(s, "AGG", "25mm 부순 굵은골재");
    const QStringList titles = {"담  당", "대  리", "과  장", "부  장", "실  장"};
    struct Case {
        int count;
        QStringList printed;
    };
    for (const Case& c : {Case{0, {}}, Case{3, titles.mid(0, 3)}, Case{5, titles}}) {
        Cursor& seo = *shell->areas.area(40);
        bool found = false;
        for (seo.go_top(); !seo.eof(); seo.skip(1))
            if (seo.get(QStringLiteral("SEO")).to_text().trimmed() == QLatin1String("GTP2")) {
                found = true;
                break;
            }
        ASSERT_TRUE(found);  // the screen's load made the kind's row
        seo.set(QStringLiteral("NO1"), c.count);
        for (int i = 0; i < 5; ++i) seo.set(QStringLiteral("MAN%1").arg(i + 1), titles[i]);
        QList<ReportDocument> copies;
        set_print_observer([&](const ReportDocument& d) { copies << d; });
        PrintDialog::set_pdf_chooser(
            [this](QWidget*, const QString&) { return QDir(tmp.path()).filePath(QStringLiteral("a.pdf")); });
        PrintDialog dlg(PrintDialog::Variant::Common, s);
        dlg.choose_printer(pdf_printer_name());
        dlg.print(1);
        set_print_observer({});
        PrintDialog::set_pdf_chooser({});
        ASSERT_EQ(copies.size(), 1) << c.count;
        bool drawn = false;
        EXPECT_EQ(approval_titles(copies[0], &drawn), c.printed) << c.count;
        EXPECT_EQ(drawn, c.count > 0) << c.count;
    }
}

}  // namespace
}  // namespace kv::test
