/*
 * Composes printed forms from layout files and JSON fixtures and checks the resulting texts,
 * counts and warnings. The compose tests follow one path: Layout::find and load give the form,
 * ReportFixture gives a source and options, and compose() joins them into a ReportDocument. The
 * other tests stop earlier, loading layouts alone or parsing fixture text held in memory.
 * KV_SOURCE_DIR and KV_FIXTURES must be string literals, since they are joined to the path beside
 * them at compile time.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "base/error.h"
#include "report/fixture.h"
#include "report/layout.h"
#include "report/render.h"

using namespace kv;

namespace {

QString print_dir() { return QStringLiteral(KV_SOURCE_DIR "/resources/print"); }
QString sample_fixture() { return QStringLiteral(KV_FIXTURES "/report/SAMPLE.json"); }

// What the print engine keeps on a blank form.
QStringList kept()
{
    QStringList k = {QStringLiteral("YANG1"), QStringLiteral("TFORM7"), QStringLiteral("TFORM8")};
    // Adds 결재11, 결재21, 결재22 and so on to 결재55: 1 + 2 + 3 + 4 + 5 = 15 names, 18 with the three
    // above.
    for (int n = 1; n <= 5; ++n)
        for (int i = 1; i <= n; ++i) k << QStringLiteral("결재%1%2").arg(n).arg(i);
    return k;
}

}  // namespace

TEST(ReportSample, EveryLayoutOfThePrintFolderParses)
{
    const QDir dir(print_dir());
    const QStringList files = dir.entryList({QStringLiteral("*.layout")}, QDir::Files);
    // With an empty listing the loop below would pass without loading anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files) EXPECT_NO_THROW(Layout::load(dir.filePath(f))) << f.toStdString();
}

TEST(ReportSample, TheSampleFormPrintsItsFixtureWithoutWarnings)
{
    const Layout l = Layout::load(Layout::find(print_dir(), QStringLiteral("sample")));
    const ReportFixture fx = ReportFixture::load(sample_fixture());
    ReportSource src = fx.source();
    const ReportDocument doc = compose(l, src, fx.options);
    EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.rows, 13);
    const QStringList t = doc.texts();
    // Approval titles across the top right, first title on the right.
    const qsizetype a = t.indexOf(QStringLiteral("담  당")), b = t.indexOf(QStringLiteral("대  리")),
                    c = t.indexOf(QStringLiteral("실  장"));
    // indexOf gives -1 for an absent title; a = -1 with b = 0 and c = 1 would satisfy both
    // comparisons below.
    ASSERT_GE(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, a + 2);
    // QStringList::contains compares whole entries, so the leading blank of " 12.5" counts too.
    for (const char* s : {"굳지 않은 콘크리트 시험 성적서", "2024031501", "2024.03.15", " 12.5", "63",
                          "경기 12가 3456", "0.021", "156", "4.8", "20.0", "0.022", "KVQC-QP-0712 (개정 3)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // As many rows as the page holds between header and footer: the form was drawn for 13.
    const ReportDocument fit = compose(l, src);
    // The fixture's options are not passed to this compose(), unlike the first one.
    EXPECT_EQ(fit.pages.first().rows, 13);
}

TEST(ReportSample, ABlankShiftedSampleKeepsTheFormNumberAndApprovalTitles)
{
    // shift() and blank() change the layout in place, so they work on a copy of the loaded one.
    Layout l = Layout::load(Layout::find(print_dir(), QStringLiteral("SAMPLE"))).copy();
    l.shift(2000, 500);
    l.blank(kept());
    ReportFixture fx = ReportFixture::load(sample_fixture());
    // Emptied before source() is called, so that the source is made from the changed values.
    fx.values.set(QStringLiteral("GONG_PRT"), QString());
    ReportSource src = fx.source();
    const ReportDocument doc = compose(l, src, fx.options);
    EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();
    const QStringList t = doc.texts();
    for (const char* s : {"담  당", "실  장", "KVQC-QP-0712 (개정 3)", "한빛레미콘(주) 품질관리실",
                          "굳지 않은 콘크리트 시험 성적서", "서류번호"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The document number, the vehicle number and 156 are expected in the unblanked form above, so
    // their absence here comes from blanking and not from a fixture that lacks them.
    for (const char* s :
         {"2024031501", "경기 12가 3456", "150", "156", "합격", "대성건설(주) 평택 물류센터 신축공사"})
        EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s;
}

TEST(ReportSample, FixturesGiveValuesArraysAndRowsOrAClearError)
{
    const QByteArray json = R"L({
      "values": {"a": "x", "n": 2.5, "d": {"date": "2024.03.05"}, "ok": true, "STT": [[1, 2], [3, 4]], "V": [7, 8]},
      "rows": {"alias": "R", "fields": ["f1"], "data": [["p"], {"f1": "q", "f2": 3}]},
      "rows_per_page": 4
    })L";
    ReportFixture fx = ReportFixture::parse(json, QStringLiteral("t.json"));
    EXPECT_EQ(fx.values.get(QStringLiteral("A"))->to_text(), QStringLiteral("x"));
    EXPECT_EQ(fx.values.get(QStringLiteral("d"))->to_date(), QDate(2024, 3, 5));
    EXPECT_EQ(fx.values.get(QStringLiteral("ok"))->type(), ValueType::Logical);
    // Subscripts count from 1, row first: STT is [[1, 2], [3, 4]], so {2, 1} is 3, and {3, 1}
    // below lies outside and gives no value.
    EXPECT_EQ(fx.values.get(QStringLiteral("STT"), {2, 1})->to_number(), 3);
    EXPECT_EQ(fx.values.get(QStringLiteral("V"), {2})->to_number(), 8);
    EXPECT_FALSE(fx.values.get(QStringLiteral("STT"), {3, 1}).has_value());
    EXPECT_EQ(fx.options.rows_per_page, 4);
    ASSERT_TRUE(fx.rows);
    EXPECT_EQ(fx.rows->size(), 2);
    // Moves from the row given as a list to the one given as an object, whose f2 is readable
    // although "fields" names only f1.
    fx.rows->skip();
    EXPECT_EQ(fx.rows->field(QStringLiteral("F2"))->to_number(), 3);
    EXPECT_EQ(fx.rows->field(QStringLiteral("f1"))->to_text(), QStringLiteral("q"));

    for (const char* bad : {"{\n\"values\": {\"a\": }\n}", "{\"rows\": {\"data\": []}}",
                            "{\"values\": {\"p\": {\"file\": \"/nonexistent.png\"}}}"}) {
        try {
            ReportFixture::parse(bad, QStringLiteral("bad.json"));
            // Reached only when parse() accepts the bad text without throwing.
            ADD_FAILURE() << bad;
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("bad.json"))) << e.message().toStdString();
        }
    }
}
