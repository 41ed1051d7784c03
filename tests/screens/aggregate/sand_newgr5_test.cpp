#include "framework/action_bar.h"
#include "framework/record_list.h"
#include "pdf_text.h"
#include "sand_fixture.h"
#include "screens/aggregate/grading_sheet.h"
#include "screens/aggregate/newgr5.h"
#include "shell/print/prt_docu.h"

namespace kv::test {

namespace {

class Newgr5Test : public SandTest {};

const QString kPass = QStringLiteral("합  격");
const QString kFail = QStringLiteral("불합격");

TEST_F(Newgr5Test, VerdictOnTheFinenessModulusRangeOfItsKindAndTheLimits)
{
    struct Case {
        const char* name;
        const char* code;
        const char* agg;
        std::vector<double> masses;
        QString fm, ptot;
    } cases[] = {
        {"natural at its upper bound", "0101", "잔골재", kSand, "3.10", kPass},
        {"natural 2.40", "0101", "잔골재", kSandFine, "2.40", kPass},
        // The same masses as crushed sand fail on the crushed range (2.45-3.25) alone.
        {"crushed 2.40", "0102", "부순 잔골재", kSandFine, "2.40", kFail},
        {"crushed 3.10", "0102", "부순 잔골재", kSand, "3.10", kPass},
        // 0.15 mm: 10.1 % through against at most 10 %; the modulus alone would pass.
        {"0.1 over a limit", "0101", "잔골재", {0, 25, 75, 100, 125, 100, 24.5, 50.5}, "3.05", kFail},
        // On its lower limits at 5, 2.5 and 0.15 mm (and both at 10 mm): within them.
        {"on the limits", "0102", "부순 잔골재", {0, 50, 50, 125, 100, 100, 65, 10}, "3.23", kPass},
        {"natural 2.29", "0101", "잔골재", {0, 0, 40, 50, 125, 135, 100, 50}, "2.29", kFail},
    };
    int n = 0;
    for (const Case& c : cases)
        add_doc(QStringLiteral("NEWGR5"), QStringLiteral("20240315%1").arg(++n, 2, 10, QLatin1Char('0')),
                c.code, c.agg, c.masses);
    auto* s = open<Newgr5Screen>();
    GradingSheet* sh = s->sheet();
    n = 0;
    for (const Case& c : cases) {
        // The list shows one kind: a document of the other is reached through its button.
        s->choose_kind(QByteArray(c.code) == "0102");
        shell->g.ddocuno = QStringLiteral("20240315%1").arg(++n, 2, 10, QLatin1Char('0'));
        s->recompute();
        EXPECT_EQ(sh->조립율->text(), c.fm) << c.name;
        EXPECT_EQ(s->ptot(), c.ptot) << c.name;
    }
    s->choose_kind(false);
    shell->g.ddocuno = QStringLiteral("2024031505");
    s->recompute();
    EXPECT_EQ(sh->통과율(7)->text(), QStringLiteral("10.1"));
    // The derived cells of the grading-test sheet.
    shell->g.ddocuno = QStringLiteral("2024031501");
    s->recompute();
    EXPECT_EQ(sh->통과량(2)->text(), QStringLiteral("475.0"));
    EXPECT_EQ(sh->잔류율(2)->text(), QStringLiteral("5.0"));
    EXPECT_EQ(sh->잔류율(7)->text(), QStringLiteral("95.0"));
    EXPECT_EQ(stored("NEWGR5", "2024031501", "USE_CHK").to_number(), 1);
}

TEST_F(Newgr5Test, EmptySheetAndAllOnThePan)
{
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031501"), "0101", "잔골재",
            {0, 0, 0, 0, 0, 0, 0, 500});
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031502"), "0101", "잔골재");
    auto* s = open<Newgr5Screen>();
    GradingSheet* sh = s->sheet();
    // The newest: nothing weighed, nothing derived shown (it read 100.0 retained on every
    // sieve and 7.00), no verdict.
    EXPECT_EQ(sh->통과율(1)->text(), QString());
    EXPECT_EQ(sh->잔류율(1)->text(), QString());
    EXPECT_EQ(sh->조립율->text(), QString());
    EXPECT_EQ(s->ptot(), QString());
    shell->g.ddocuno = QStringLiteral("2024031501");
    s->recompute();
    EXPECT_EQ(sh->통과율(7)->text(), QStringLiteral("100.0"));
    EXPECT_EQ(sh->조립율->text(), QStringLiteral("0.00"));
}

TEST_F(Newgr5Test, KindButtonsListOneKindAndNewNumbersStayUniqueOverTheTable)
{
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031501"), "0101", "잔골재", kSand);
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031502"), "0102", "부순 잔골재", kSandFine);
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031503"), "0102", "부순 잔골재", kSand);
    auto* s = open<Newgr5Screen>();
    RecordList* list = s->record_list();
    ASSERT_EQ(list->row_count(), 1);  // natural sand when the screen opens
    EXPECT_EQ(list->text(0, 0), QStringLiteral("2024031501"));
    EXPECT_EQ(shell->g.ddocuno.to_text().trimmed(), QStringLiteral("2024031501"));

    s->choose_kind(true);
    ASSERT_EQ(list->row_count(), 2);
    EXPECT_EQ(shell->g.ddocuno.to_text().trimmed(), QStringLiteral("2024031503"));  // the highest number
    // The verdict follows the document's own kind, not the list's.
    shell->g.ddocuno = QStringLiteral("2024031502");
    s->recompute();
    EXPECT_EQ(s->ptot(), kFail);

    // A new document while natural sand is listed: the next serial of the day over the
    // whole table, never 02, which a crushed sand already carries.
    s->choose_kind(false);
    s->action_bar()->new_document();
    EXPECT_EQ(stored("NEWGR5", "2024031504", "AGG").to_text(), QStringLiteral("잔골재"));
    EXPECT_EQ(stored("NEWGR5", "2024031504", "JR3").to_number(), 75);  // a copy of the current one
    EXPECT_EQ(list->row_count(), 2);
    int twos = 0;
    auto db = Database::open(shell->kdbf->path());
    Cursor all(db, QStringLiteral("NEWGR5"), QStringLiteral("check"));
    for (all.go_top(); !all.eof(); all.skip())
        twos += all.get(QStringLiteral("DOCUNO")).to_text() == QLatin1String("2024031502");
    EXPECT_EQ(twos, 1);
}

TEST_F(Newgr5Test, EmptyListOfTheChosenKindMakesABlankFirstDocument)
{
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031401"), "0101", "잔골재", kSand);
    auto* s = open<Newgr5Screen>();
    s->choose_kind(true);
    EXPECT_EQ(s->record_list()->row_count(), 0);
    s->action_bar()->new_document();
    // Blank, so its empty kind places it in the natural-sand list.
    EXPECT_EQ(stored("NEWGR5", "2024031501", "AGG").to_text(), QString());
    EXPECT_EQ(stored("NEWGR5", "2024031501", "JR3").to_number(), 0);
}

TEST_F(Newgr5Test, PrintsToPdfWithItsValuesAndCurve)
{
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031501"), "0101", "잔골재", kSand);
    auto* s = open<Newgr5Screen>();
    Shell& sh = *shell;
    sh.g.빈양식인쇄매수 = 0;
    sh.g.top_margin = 0;
    sh.g.hor_margin = 0;
    sh.g.form_name = s;
    s->그래프인쇄();
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("NEWGR5.pdf"));
    PrintRequest req;
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031501");
    req.pdf_path = pdf;
    prt_docu(1, req);
    ASSERT_TRUE(QFile::exists(pdf));
    keep_look(pdf, QStringLiteral("NEWGR5"), s);
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("잔골재 입도시험 성적서"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3.10")));
    EXPECT_TRUE(text.contains(QStringLiteral("475.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("2.30 ~ 3.10")));
}

}  // namespace

}  // namespace kv::test
