/*
 * Checks the coarse aggregate summary sheet at three levels: the verdict function alone, the
 * screen that judges and stores typed values, and the printed PDF read back as text. The first
 * test needs no screen because the function gets its fields through a callback. The other two each
 * add a document before opening the screen, then type into its boxes as a user would.
 */
#include "screens/aggregate/gtp2.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "coarse_fixture.h"
#include "pdf_text.h"
#include "shell/print/prt_docu.h"

namespace kv::test {

namespace {

class Gtp2Test : public CoarseTest {};

TEST(Gtp2Verdicts, ShownHiddenBoundsAndTheFinenessLine)
{
    QHash<QString, double> v{{"DISP", 1},  {"TEST1", 6.0}, {"GI1", 6.0},   {"GI2", 7.5}, {"TEST1_2", 0},
                             {"TEST2", 0}, {"GI5", 2.5},   {"TEST3", 1.0}, {"GI6", 3.0}};
    // Captures by reference, so the later change of DISP is seen; a field absent from the hash
    // reads as 0.
    auto read = [&v](const QString& f) { return v.value(f); };
    Gtp2Verdicts r = gtp2_verdicts(read, QStringLiteral("25mm"));
    EXPECT_EQ(r.texts[0], QStringLiteral("합    격"));  // a bound passes
    EXPECT_EQ(r.texts[1], QStringLiteral("        "));  // no 40 mm modulus measured
    EXPECT_EQ(r.texts[2], QStringLiteral("불 합 격"));  // density 0 against 2.5
    // Absorption has an upper limit, so 1.0 against 3.0 passes, while the density above has a
    // lower one.
    EXPECT_EQ(r.texts[3], QStringLiteral("합    격"));
    EXPECT_EQ(r.gg1, QStringLiteral(" 7.5 #57"));
    EXPECT_EQ(r.gg3, r.texts[0]);
    r = gtp2_verdicts(read, QStringLiteral("40mm"));
    EXPECT_TRUE(r.gg1.endsWith(QStringLiteral(" #467")));
    // With DISP at 0 each verdict becomes eight spaces, not an empty string.
    v[QStringLiteral("DISP")] = 0;
    r = gtp2_verdicts(read, QStringLiteral("25mm"));
    for (const QString& t : r.texts) EXPECT_EQ(t, QStringLiteral("        "));
}

TEST_F(Gtp2Test, TypedValuesAreJudgedAndStored)
{
    add_doc(QStringLiteral("GTP2"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재");
    auto* s = open<Gtp2Screen>();
    type(s->box(QStringLiteral("합부표시")), "1");
    type(s->box(QStringLiteral("흡수율기준치")), "3.0");
    type(s->box(QStringLiteral("흡수율측정치")), "3.5");
    // Verdict labels count from 1, so label 4 shows texts[3]: 3.5 measured against at most 3.0.
    EXPECT_EQ(s->verdict_label(4)->text(), QStringLiteral("불 합 격"));
    EXPECT_EQ(stored("GTP2", "2024031501", "TEST3").to_number(), 3.5);
    EXPECT_EQ(stored("GTP2", "2024031501", "USE_CHK").to_number(), 1);
    keep_screen(s, QStringLiteral("coarse-look"), QStringLiteral("GTP2-screen"));
}

TEST_F(Gtp2Test, PrintsTheSummary)
{
    add_doc(QStringLiteral("GTP2"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재");
    auto* s = open<Gtp2Screen>();
    type(s->box(QStringLiteral("합부표시")), "1");
    type(s->box(QStringLiteral("조립기준치1")), "6.0");
    type(s->box(QStringLiteral("조립기준치2")), "7.5");
    type(s->box(QStringLiteral("조립측정치")), "6.85");
    Shell& sh = *shell;
    sh.g.빈양식인쇄매수 = 0;
    sh.g.top_margin = 0;
    sh.g.hor_margin = 0;
    sh.g.form_name = s;
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("GTP2.pdf"));
    PrintRequest req;
    // Equal ends of the number range select this one document.
    req.ss_docu = req.ll_docu = QStringLiteral("2024031501");
    req.pdf_path = pdf;
    prt_docu(1, req);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("굵은골재 시험 성과표")));
    EXPECT_TRUE(text.contains(QStringLiteral("6.85")));
    EXPECT_TRUE(text.contains(QStringLiteral("#57")));
    keep_pdf(pdf, QStringLiteral("coarse-look"), QStringLiteral("GTP2"));
}

}  // namespace

}  // namespace kv::test
