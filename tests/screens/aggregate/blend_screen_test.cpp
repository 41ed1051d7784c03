#include "screens/aggregate/blend_screen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "framework/record_list.h"
#include "pdf_text.h"
#include "sand_fixture.h"
#include "screens/aggregate/family_curve.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/print/prt_docu.h"

namespace kv::test {

namespace {

using V = std::vector<double>;

// Sand A, 500 g: passing 100 96 80 60 30 10 2, fineness modulus (0+4+20+40+70+90+98)/100 =
// 3.22. Sand B, 500 g: passing 100 100 90 70 40 10 2, (0+0+10+30+60+90+98)/100 = 2.88.
const V kSandA = {0, 20, 80, 100, 150, 100, 40, 10};
const V kSandB = {0, 0, 50, 100, 150, 150, 40, 10};
// Gravels of the 20 mm kind (sieves in use 25, 20, 10, 5, 2.5 mm), 10000 g each: A passes
// 100 100 100 95 75 50 10 2 1, B 100 100 100 90 70 40 5 2 1.
const V kGravelA = {0, 0, 0, 500, 2000, 2500, 4000, 800, 100, 100};
const V kGravelB = {0, 0, 0, 1000, 2000, 3000, 3500, 300, 100, 100};

const QString kPass = QStringLiteral("합  격");
const QString kFail = QStringLiteral("불합격");

class BlendScreenTest : public SandTest {
protected:
    // A blend document committed by another connection.
    void add_blend(const QString& table, const QString& docuno, const char* code, const char* agg,
                   const V& first, const V& second, double bi, double bi1)
    {
        add_doc(table, docuno, code, agg, first);
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, table, QStringLiteral("seed"));
        for (c.go_top(); !c.eof(); c.skip())
            if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno) break;
        for (size_t i = 0; i < second.size(); ++i) c.set(QStringLiteral("JAN%1").arg(i + 1), second[i]);
        c.set(QStringLiteral("BI"), bi);
        c.set(QStringLiteral("BI1"), bi1);
        ASSERT_TRUE(c.commit_all());
    }

    // Opened as the menu opens it, through the registry.
    BlendScreen* open_blend(const char* name)
    {
        QWidget* w = ScreenRegistry::find(QString::fromLatin1(name))(nullptr);
        screens.append(w);
        shell->g.form_name = w;
        return dynamic_cast<BlendScreen*>(w);
    }

    // The document `docuno` chosen in the record list, as a click does.
    static void choose(BlendScreen* s, const QString& docuno)
    {
        RecordList* list = s->record_list();
        for (int r = 0; r < list->row_count(); ++r)
            if (list->text(r, 0).trimmed() == docuno) {
                list->choose(r);
                return;
            }
        ADD_FAILURE() << "no row " << docuno.toStdString();
    }

    static QStringList blend_passing(BlendScreen* s, int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i) out << s->통과율(i)->text();
        return out;
    }
};

TEST_F(BlendScreenTest, SandsBlendAndEveryMoveShowsThatDocumentsBlendAndVerdict)
{
    // 70:30: 5 mm 96 x .7 + 100 x .3 = 97.2, 2.5 mm 56 + 27 = 83, 1.25 mm 42 + 21 = 63, 0.6 mm
    // 21 + 12 = 33; retained 0 2.8 17 37 67 90 98 = 311.8: 3.12 above 3.1 fails.
    add_blend(QStringLiteral("HAPSUNG"), QStringLiteral("2024031501"), "0101", "잔골재", kSandA, kSandB, 70,
              30);
    // 50:50: 100 98 85 65 35 10 2; 0 2 15 35 65 90 98 = 305: 3.05 passes.
    add_blend(QStringLiteral("HAPSUNG"), QStringLiteral("2024031502"), "0101", "잔골재", kSandA, kSandB, 50,
              50);
    BlendScreen* s = open_blend("HAPSUNG");
    ASSERT_NE(s, nullptr);
    // The newest document, shown whole at the opening.
    EXPECT_EQ(s->first_panel()->조립율->text(), QStringLiteral("3.22"));
    EXPECT_EQ(s->second_panel()->조립율->text(), QStringLiteral("2.88"));
    EXPECT_EQ(s->first_panel()->통과량(3)->text(), QStringLiteral("400.0"));
    EXPECT_EQ(s->second_panel()->잔류율(3)->text(), QStringLiteral("10.0"));
    EXPECT_EQ(blend_passing(s, 7), (QStringList{"100.0", "98.0", "85.0", "65.0", "35.0", "10.0", "2.0"}));
    EXPECT_EQ(s->조립율->text(), QStringLiteral("3.05"));
    EXPECT_EQ(s->ptot(), kPass);

    // Another document chosen in the list: its blend and verdict, not the previous ones.
    choose(s, QStringLiteral("2024031501"));
    EXPECT_EQ(blend_passing(s, 7), (QStringList{"100.0", "97.2", "83.0", "63.0", "33.0", "10.0", "2.0"}));
    EXPECT_EQ(s->잔류율(2)->text(), QStringLiteral("2.8"));
    EXPECT_EQ(s->조립율->text(), QStringLiteral("3.12"));
    EXPECT_EQ(s->ptot(), kFail);
    EXPECT_EQ(s->report_value(QStringLiteral("FM2")).to_text(), QStringLiteral("3.12"));
    EXPECT_EQ(s->report_value(QStringLiteral("JT2")).to_number(), 97.2);
    EXPECT_EQ(s->report_value(QStringLiteral("JJ3")).to_number(), 90);
    EXPECT_EQ(s->report_value(QStringLiteral("tt3")).to_text(), QStringLiteral("  450.0"));
    EXPECT_EQ(stored("HAPSUNG", "2024031501", "USE_CHK").to_number(), 1);
    // Its curve: 220 px over log 10 - log 0.15, the range 100 - 2 = 98 over 170 px.
    const grading::CurveGeometry& g = s->curve()->geometry_shown();
    ASSERT_TRUE(g.drawable);
    EXPECT_NEAR(g.grid_x[0] - 652, 36.3, 0.05);
    EXPECT_DOUBLE_EQ(g.span, 98);

    // A changed proportion is stored and shows at the next recompute that reaches the blend.
    type(s->합성비1, QStringLiteral("50"));
    type(s->합성비2, QStringLiteral("50"));
    EXPECT_EQ(stored("HAPSUNG", "2024031501", "BI1").to_number(), 50);
    EXPECT_EQ(s->조립율->text(), QStringLiteral("3.12"));
    s->recompute();
    EXPECT_EQ(s->조립율->text(), QStringLiteral("3.05"));
}

TEST_F(BlendScreenTest, NoSampleMassShowsBlanksAndNoVerdict)
{
    add_blend(QStringLiteral("HAPSUNG"), QStringLiteral("2024031501"), "0101", "잔골재", kSandA, {}, 70, 30);
    BlendScreen* s = open_blend("HAPSUNG");
    GradingSheet* second = s->second_panel();
    EXPECT_EQ(second->시료량->text(), QString());
    EXPECT_EQ(second->통과율(1)->text(), QString());
    EXPECT_EQ(second->조립율->text(), QString());
    EXPECT_EQ(s->통과율(1)->text(), QString());
    EXPECT_EQ(s->조립율->text(), QString());
    EXPECT_EQ(s->ptot(), QString());
    EXPECT_FALSE(s->curve()->geometry_shown().drawable);
    EXPECT_FALSE(s->curve()->click(QPoint(700, 400)).has_value());
    // The first material is whole.
    EXPECT_EQ(s->first_panel()->조립율->text(), QStringLiteral("3.22"));

    // A document without a kind shows no limits, and typing into a limit box changes no kind.
    add_blend(QStringLiteral("HAPSUNG"), QStringLiteral("2024031502"), "", "", kSandA, kSandB, 70, 30);
    s->record_list()->initialise();
    choose(s, QStringLiteral("2024031502"));
    EXPECT_EQ(s->상한(2)->text(), QString());
    type(s->상한(2), QStringLiteral("50"));
    EXPECT_EQ(s->ptot(), kFail);  // judged against limits of 0
    auto db = Database::open(shell->sdbf->path());
    Cursor jong(db, QStringLiteral("JONG"), QStringLiteral("check"));
    for (jong.go_top(); !jong.eof(); jong.skip()) EXPECT_NE(jong.get(QStringLiteral("SA2")).to_number(), 50);
}

TEST_F(BlendScreenTest, TypedPassingsWorkTheMassesBackAndLeaveTheKindsLimits)
{
    // A kind whose coarsest upper limit (90) lies below the next one's (95): the back-
    // computation's clean-up drops it for its own derivation only.
    add_kind("0103", "잔골재 2", {90, 95, 100, 85, 60, 30, 10, 0, 0}, {0, 90, 80, 50, 25, 10, 2, 0, 0});
    add_blend(QStringLiteral("HAPSUNG"), QStringLiteral("2024031501"), "0103", "잔골재",
              {0, 20.4, 79.6, 100, 150, 100, 40, 10}, {}, 70, 30);
    BlendScreen* s = open_blend("HAPSUNG");
    GradingSheet* first = s->first_panel();
    GradingSheet* second = s->second_panel();

    // Passing through the boxes of the first panel keeps its weighed masses.
    for (int i = 1; i <= 7; ++i) emit first->통과율(i)->editingFinished();
    EXPECT_EQ(stored("HAPSUNG", "2024031501", "JR2").to_number(), 20.4);

    // A sample mass typed first works nothing back by itself: it waits as the total of the
    // typed passings (10 mm is out of use once its upper limit is dropped and it has no lower
    // one). Each typed passing then reworks the masses: C = 100 - passing, R = 500 x C / 100
    // less the masses above: 0, 0, 50, 100, 150, 150, 40 and the pan 500 - 490 = 10.
    type(second->시료량, QStringLiteral("500"));
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(stored("HAPSUNG", "2024031501", QStringLiteral("JAN%1").arg(i)).to_number(), 0) << i;
    EXPECT_EQ(second->시료량->text(), QStringLiteral("500"));
    const QStringList typed = {"100", "100", "90", "70", "40", "10", "2"};
    for (int i = 0; i < typed.size(); ++i) type(second->통과율(i + 1), typed[i]);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(stored("HAPSUNG", "2024031501", QStringLiteral("JAN%1").arg(i + 1)).to_number(),
                  kSandB[size_t(i)])
            << "sieve " << i + 1;
    EXPECT_EQ(second->조립율->text(), QStringLiteral("2.88"));
    EXPECT_EQ(s->조립율->text(), QStringLiteral("3.12"));
    // The kind's limits in JONG are as the lab typed them, here and for every other screen.
    auto db = Database::open(shell->sdbf->path());
    Cursor jong(db, QStringLiteral("JONG"), QStringLiteral("check"));
    jong.locate([](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_text().trimmed() == "0103"; });
    ASSERT_FALSE(jong.eof());
    EXPECT_EQ(jong.get(QStringLiteral("SA1")).to_number(), 90);
    EXPECT_EQ(jong.get(QStringLiteral("SA2")).to_number(), 95);
    EXPECT_EQ(s->상한(1)->text(), QStringLiteral("90.0"));
}

TEST_F(BlendScreenTest, CoarseBlendsTheSievesInUseAndKeepsTheDocumentOfItsSecondRecompute)
{
    // 60:40 of the 20 mm kind: 20 mm 57 + 36 = 93, 10 mm 30 + 16 = 46, 5 mm 6 + 2 = 8, 2.5 mm
    // 1.2 + .8 = 2; retained 7 + 54 + 92 + 98 with the addend 400 (1.25 mm out of use,
    // 2.5 mm in use): 6.51, inside 6 to 8.
    add_blend(QStringLiteral("HAPSUN25"), QStringLiteral("2024031501"), "0003", "20mm 부순 굵은골재",
              kGravelA, kGravelB, 60, 40);
    add_blend(QStringLiteral("HAPSUN25"), QStringLiteral("2024031502"), "0003", "20mm 굵은골재", kGravelA,
              kGravelB, 60, 40);
    BlendScreen* s = open_blend("HAPSUN25");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->first_panel()->row_caption(5)->text(), QStringLiteral("13mm"));
    choose(s, QStringLiteral("2024031501"));
    EXPECT_EQ(s->first_panel()->row_caption(5)->text(), QStringLiteral("15mm"));
    EXPECT_EQ(s->first_panel()->조립율->text(), QStringLiteral("6.43"));
    EXPECT_EQ(s->second_panel()->조립율->text(), QStringLiteral("6.63"));
    // 13 mm is out of use: the panel shows 0 in all its cells, the printed value is 75.
    EXPECT_EQ(s->first_panel()->통과율(5)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(s->first_panel()->통과량(5)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(s->report_value(QStringLiteral("J5")).to_number(), 75);
    EXPECT_EQ(blend_passing(s, 9),
              (QStringList{"0.0", "0.0", "100.0", "93.0", "0.0", "46.0", "8.0", "2.0", "0.0"}));
    EXPECT_EQ(s->report_value(QStringLiteral("JJ4")).to_number(), 93);
    EXPECT_EQ(s->report_value(QStringLiteral("PT4")).to_number(), 10);
    EXPECT_EQ(s->조립율->text(), QStringLiteral("6.51"));
    EXPECT_EQ(s->ptot(), kPass);
    keep_screen(s, QStringLiteral("sand-look"), QStringLiteral("HAPSUN25-screen"));
    const int here = s->doc().recno();
    s->화면계산표시1();
    EXPECT_EQ(shell->g.현레코드위치.to_number(), here);
}

TEST_F(BlendScreenTest, PrintsEachDocumentWithItsOwnBlendAndTheThreeCurves)
{
    add_blend(QStringLiteral("HAPSUNG"), QStringLiteral("2024031501"), "0101", "잔골재", kSandA, kSandB, 70,
              30);
    add_blend(QStringLiteral("HAPSUNG"), QStringLiteral("2024031502"), "0101", "잔골재", kSandA, kSandB, 50,
              50);
    BlendScreen* s = open_blend("HAPSUNG");
    shell->g.빈양식인쇄매수 = 0;
    shell->g.top_margin = 0;
    shell->g.hor_margin = 0;
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("HAPSUNG.pdf"));
    PrintRequest req;
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031502");
    req.pdf_path = pdf;
    prt_docu(1, req);
    ASSERT_TRUE(QFile::exists(pdf));
    keep_look(pdf, QStringLiteral("HAPSUNG"), s);
    QStringList pages = pdf_pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (QString& p : pages) p.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("합성입도시험")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("3.12")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("97.2")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("불합격")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("3.05")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("합격")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("불합격")));
    // The chart objects hold the last printed document's three curves, byte for byte.
    const QString sizes = QStringLiteral("\t 1.0\t 0.7\t 0.4\t 0.1\t-0.2\t-0.5\t-0.8\r\n");
    const QString limits = QStringLiteral(
        "\t100.0\t100.0\t100.0\t 85.0\t 60.0\t 30.0\t 10.0\r\n"
        "\t100.0\t 90.0\t 80.0\t 50.0\t 25.0\t 10.0\t  2.0\r\n");
    const QList<aggregate_family::CurveSpec>& curves = s->variant().curves;
    EXPECT_EQ(aggregate_family::curve_chart_data(curves[0]),
              sizes + limits + QStringLiteral("\t100.0\t 96.0\t 80.0\t 60.0\t 30.0\t 10.0\t  2.0\r\n"));
    EXPECT_EQ(aggregate_family::curve_chart_data(curves[1]),
              sizes + limits + QStringLiteral("\t100.0\t100.0\t 90.0\t 70.0\t 40.0\t 10.0\t  2.0\r\n"));
    EXPECT_EQ(aggregate_family::curve_chart_data(curves[2]),
              sizes + limits + QStringLiteral("\t100.0\t 98.0\t 85.0\t 65.0\t 35.0\t 10.0\t  2.0\r\n"));
}

}  // namespace

}  // namespace kv::test
