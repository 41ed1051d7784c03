/*
 * Checks the verdicts on nine sand test items, first through a plain function and then through the
 * screen. gtp_verdicts reads its figures through two callbacks, one for numbers and one for text,
 * so the first test feeds it from a hash and a string with no screen open. The second types into
 * the boxes and follows the values to the labels, the stored record, a PDF and a copied document,
 * each step building on the last.
 */
#include "framework/action_bar.h"
#include "framework/field_edit.h"
#include "pdf_text.h"
#include "sand_fixture.h"
#include "screens/aggregate/gtp.h"
#include "shell/print/prt_docu.h"

namespace kv::test {

namespace {

class GtpTest : public SandTest {};

// The spaces inside the words are compared too, so they must match the verdict texts exactly.
const QString kPass = QStringLiteral("합    격");
const QString kFail = QStringLiteral("불 합 격");

TEST(GtpVerdicts, EachItemAgainstItsStandard)
{
    // Item 1 takes two bounds, so from item 2 to item 7 the standard's number runs one ahead of
    // the test's: TEST5 at 1.2 goes against GI6 at 1.0 and is the one failure. Items 3, 4 and 9
    // sit exactly on their standards and pass.
    QHash<QString, double> n = {
        {"DISP", 1},    {"TEST1", 2.8}, {"GI1", 2.3},   {"GI2", 3.1}, {"TEST2", 2.55}, {"GI3", 2.5},
        {"TEST3", 3.0}, {"GI4", 3.0},   {"TEST4", 1.5}, {"GI5", 1.5}, {"TEST5", 1.2},  {"GI6", 1.0},
        {"TEST6", 2},   {"GI7", 3},     {"TEST7", 5},   {"GI8", 10},  {"TEST9", 0.02}, {"GI9", 0.02}};
    QString organic = QStringLiteral("연하다");
    // Captures by reference, so each call judges the current contents of n and organic.
    auto run = [&] {
        return gtp_verdicts([&](const QString& f) { return n.value(f); },
                            [&](const QString&) { return organic; });
    };
    QStringList v = run();
    const QStringList want = {kPass, kPass, kPass, kPass, kFail, kPass, kPass, kPass, kPass};
    EXPECT_EQ(v, want);
    // The modulus on either end of its range passes, a hair outside fails.
    for (const auto& [fm, pass] : {std::pair{2.3, true}, {3.1, true}, {2.29, false}, {3.11, false}}) {
        n["TEST1"] = fm;
        EXPECT_EQ(run()[0], pass ? kPass : kFail) << fm;
    }
    for (const auto& [word, pass] :
         {std::pair{"매우연하다", true}, {"동일색이다", false}, {"진하다", false}, {"", false}}) {
        organic = QString::fromUtf8(word);
        // Item 8 is at index 7; an empty word gives a failure, not a blank verdict.
        EXPECT_EQ(run()[7], pass ? kPass : kFail) << word;
    }
    n["DISP"] = 0;
    for (const QString& s : run()) EXPECT_EQ(s, QStringLiteral("        "));
}

TEST_F(GtpTest, TypedValuesAreJudgedStoredAndPrinted)
{
    add_doc(QStringLiteral("GTP"), QStringLiteral("2024031501"), "0101", "잔골재");
    auto* s = open<GtpScreen>();
    type(s->box(QStringLiteral("합부표시")), "1");
    type(s->box(QStringLiteral("기준치1")), "2.3");
    type(s->box(QStringLiteral("기준치1_2")), "3.1");
    type(s->box(QStringLiteral("측정치1")), "2.85");
    type(s->box(QStringLiteral("측정치8")), QStringLiteral("연하다"));
    type(s->box(QStringLiteral("기준치9")), "0.02");
    type(s->box(QStringLiteral("측정치9")), "0.025");
    type(s->box(QStringLiteral("검사일자1")), "2024.03.14");
    // Labels count from 1, while the list from gtp_verdicts counts from 0.
    EXPECT_EQ(s->verdict_label(1)->text(), kPass);
    EXPECT_EQ(s->verdict_label(8)->text(), kPass);
    EXPECT_EQ(s->verdict_label(9)->text(), kFail);
    EXPECT_EQ(stored("GTP", "2024031501", "TEST1").to_number(), 2.85);
    EXPECT_EQ(stored("GTP", "2024031501", "TEST8").to_text(), QStringLiteral("연하다"));
    EXPECT_EQ(stored("GTP", "2024031501", "USE_CHK").to_number(), 1);

    Shell& sh = *shell;
    sh.g.빈양식인쇄매수 = 0;
    sh.g.top_margin = 0;
    sh.g.hor_margin = 0;
    sh.g.form_name = s;
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("GTP.pdf"));
    PrintRequest req;
    // The same number at both ends prints a single document.
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031501");
    req.pdf_path = pdf;
    prt_docu(1, req);
    ASSERT_TRUE(QFile::exists(pdf));
    keep_look(pdf, QStringLiteral("GTP"), s);
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("잔골재 시험 성과표"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2.85")));
    EXPECT_TRUE(text.contains(QStringLiteral("연하다")));

    // A new document copies the current one, standards and DISP included.
    s->findChild<ActionBar*>()->new_document();
    EXPECT_EQ(stored("GTP", "2024031502", "GI9").to_number(), 0.02);
    EXPECT_EQ(stored("GTP", "2024031502", "DISP").to_number(), 1);

    // Verdicts switched off: every label blank.
    type(s->box(QStringLiteral("합부표시")), "0");
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(s->verdict_label(i)->text(), QStringLiteral("        ")) << i;
}

}  // namespace

}  // namespace kv::test
