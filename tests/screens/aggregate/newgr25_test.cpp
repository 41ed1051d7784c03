#include "screens/aggregate/newgr25.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "coarse_fixture.h"
#include "pdf_text.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/print/prt_docu.h"

namespace kv::test {

namespace {

class Newgr25Test : public CoarseTest {};

TEST_F(Newgr25Test, GradingVerdictOnFinenessModulusAndLimits)
{
    struct Case {
        const char* name;
        std::vector<double> masses;
        QString fm, ptot, passing5;
    } cases[] = {
        {"worked example", kExample, "6.51", QStringLiteral("합  격"), "5.0"},
        // 11 % through 5 mm (limit 0-10) fails although the modulus lies between 6 and 8.
        {"one sieve out",
         {0, 0, 300, 2000, 3200, 2100, 1300, 300, 100, 700},
         "6.39",
         QStringLiteral("불합격"),
         "11.0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        add_doc(QStringLiteral("NEWGR25"), QStringLiteral("202403150%1").arg(++n), "0001",
                "25mm 부순 굵은골재", c.masses);
    }
    auto* s = open<Newgr25Screen>();
    GradingSheet* sh = s->sheet();
    // The newest document first (the second case), then the first.
    for (int k = 1; k >= 0; --k) {
        const Case& c = cases[k];
        if (k == 0) {
            shell->g.ddocuno = QStringLiteral("2024031501");
            s->recompute();
        }
        EXPECT_EQ(sh->조립율->text(), c.fm) << c.name;
        EXPECT_EQ(s->ptot(), c.ptot) << c.name;
        EXPECT_EQ(sh->통과율(7)->text(), c.passing5) << c.name;
    }
    // The derived cells of a sieve in use and of one out of use.
    EXPECT_EQ(sh->잔류율(3)->text(), QStringLiteral("3.0"));
    EXPECT_EQ(sh->통과량(3)->text(), QStringLiteral("9700.0"));
    EXPECT_EQ(sh->잔류율(4)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(sh->통과량(4)->text(), QStringLiteral("0"));
}

TEST_F(Newgr25Test, EmptyDocumentAndFortyMillimetreKind)
{
    add_doc(QStringLiteral("NEWGR25"), QStringLiteral("2024031501"), "0002", "40mm 굵은골재");
    auto* s = open<Newgr25Screen>();
    GradingSheet* sh = s->sheet();
    // No masses: nothing derived is shown (passing 0 and retained 100 before), no fineness
    // modulus, no verdict, no curve.
    EXPECT_EQ(sh->통과율(2)->text(), QString());
    EXPECT_EQ(sh->잔류율(2)->text(), QString());
    EXPECT_EQ(sh->잔류율(3)->text(), QString());
    EXPECT_EQ(sh->조립율->text(), QString());
    EXPECT_EQ(s->ptot(), QString());
    // A 40 mm kind: 50, 40, 20, 10, 5 mm. The 2.5 and 1.25 mm sieves, not measured, retain
    // the whole sample like the finer standard sieves.
    type(sh->남은량(1), "0");
    type(sh->남은량(2), "300");
    type(sh->남은량(4), "4000");
    type(sh->남은량(6), "3500");
    type(sh->남은량(7), "2200");
    // P: 40 3.0, 20 43.0, 10 78.0, 5 100.0, 2.5 and 1.25 100 -> (224 + 200 + 300) / 100
    EXPECT_EQ(sh->조립율->text(), QStringLiteral("7.24"));
    EXPECT_EQ(s->ptot(), QStringLiteral("합  격"));
}

TEST_F(Newgr25Test, PrintsEachDocumentWithItsOwnCurve)
{
    add_doc(QStringLiteral("NEWGR25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    add_doc(QStringLiteral("NEWGR25"), QStringLiteral("2024031502"), "0003", "20mm 굵은골재",
            {0, 0, 0, 800, 3000, 2000, 3100, 600, 0, 500});
    auto* s = open<Newgr25Screen>();
    keep_screen(s, QStringLiteral("coarse-look"), QStringLiteral("NEWGR25-screen"));
    Shell& sh = *shell;
    sh.g.빈양식인쇄매수 = 0;
    sh.g.top_margin = 0;
    sh.g.hor_margin = 0;
    sh.g.form_name = s;
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("NEWGR25.pdf"));
    PrintRequest req;
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031502");
    req.pdf_path = pdf;
    prt_docu(1, req);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("굵은 골재 입도시험성적서")));
    EXPECT_TRUE(text.contains(QStringLiteral("6.51")));
    EXPECT_TRUE(text.contains(QStringLiteral("11.0")));  // the second document's 5 mm sieve
    EXPECT_TRUE(text.contains(QStringLiteral("불합격")));
    keep_pdf(pdf, QStringLiteral("coarse-look"), QStringLiteral("NEWGR25"));
}

}  // namespace

}  // namespace kv::test
