#include "shell/print/gul.h"

#include <QLineEdit>

#include "shell/print/approval_dialog.h"
#include "shell/print/print_fixture.h"

namespace kv::test {
namespace {

using Gul = PrintFixture;

QString seo_key(Cursor& seo) { return seo.get(QStringLiteral("SEO")).to_text().trimmed(); }

// An approval row of `key` with the given titles.
void approval_row(const QString& key, const QStringList& titles, const QString& form_no = {})
{
    Cursor& seo = seo_area();
    seo.append_blank();
    seo.set(QStringLiteral("SEO"), key);
    seo.set(QStringLiteral("NO1"), int(titles.size()));
    for (int i = 0; i < titles.size(); ++i) seo.set(QStringLiteral("MAN%1").arg(i + 1), titles[i]);
    seo.set(QStringLiteral("SEONO"), form_no);
}

TEST_F(Gul, KeyRule)
{
    struct Case {
        const char* kind;
        const char* agg;
        const char* key;
    };
    const Case cases[] = {
        {"GRADE25", "19mm 부순 굵은골재", "GRADE19"},
        {"NEWGR25", "40mm", "NEWGR40"},
        {"AGG40", "25mm", "AGG25"},
        {"GRADE5", "잔골재", "GRADE505"},
        {"GRADE5", "  부순모래", "GRADE5051"},  // leading blanks do not hide the letter
        {"SAND", "부순 잔골재", "SAND051"},
        {"GRADE5", " 19", "GRADE5 1"},   // the first two bytes as stored
        {"GRADE5", "모래", "GRADE5모"},  // one Korean letter is two bytes
        {"GRADE25", "", "GRADE  "},
        {"AGG40", "", "AGG  "},
        {"GRADE5", "", "GRADE5  "},
        {"RCHK", "19mm", "RCHK"},
        {"RCHK2", "", "RCHK2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(approval_key(QString::fromUtf8(c.kind), QString::fromUtf8(c.agg)), QString::fromUtf8(c.key))
            << c.kind << " / " << c.agg;
}

TEST_F(Gul, FirstOpeningOfAKindGetsThreeDefaultBoxes)
{
    open_screen(QStringLiteral("TESTDOC"), 1);
    Shell& s = *shell;
    const int before = seo_area().reccount();
    gul();
    Cursor& seo = seo_area();
    EXPECT_EQ(seo.reccount(), before + 1);
    EXPECT_EQ(s.areas.selected(), area::SEO);
    EXPECT_EQ(seo_key(seo), QStringLiteral("TESTDOC"));  // left on the approval row
    EXPECT_EQ(seo.get(QStringLiteral("NO1")), Value(3));
    EXPECT_EQ(s.g.결재33, Value(QStringLiteral("담  당")));
    EXPECT_EQ(s.g.결재32, Value(QStringLiteral("대  리")));
    EXPECT_EQ(s.g.결재31, Value(QStringLiteral("실  장")));
    EXPECT_EQ(s.g.결재칸수, Value(3));
    EXPECT_EQ(s.g.yang1, Value(QString()));
    // The printer row stays first and keeps its blank key.
    seo.go_top();
    EXPECT_EQ(seo_key(seo), QString());

    gul();  // found again, not appended twice
    EXPECT_EQ(seo_area().reccount(), before + 1);
}

TEST_F(Gul, TitlesGoToTheGlobalsOfTheirCountFromTheRight)
{
    open_screen(QStringLiteral("TESTDOC"), 1);
    PubVar& g = shell->g;
    const QStringList five = {QStringLiteral("담  당"), QStringLiteral("대  리"), QStringLiteral("과  장"),
                              QStringLiteral("부  장"), QStringLiteral("실  장")};
    for (int n = 2; n <= 5; ++n) {
        const QStringList titles = five.mid(0, n - 1) + QStringList{five.last()};
        const QString kind = QStringLiteral("KIND%1").arg(n);
        approval_row(kind, titles, QStringLiteral("KS-%1").arg(n));
        g.finame = kind;
        gul();
        EXPECT_EQ(g.결재칸수, Value(n));
        EXPECT_EQ(g.yang1, Value(QStringLiteral("KS-%1").arg(n)));
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(*approval_global(g, n, n - i + 1), Value(titles[i - 1])) << n << " boxes, title " << i;
    }
    // Four boxes 담당/대리/과장/실장: the first title is 결재44, the last 결재41.
    EXPECT_EQ(g.결재44, Value(QStringLiteral("담  당")));
    EXPECT_EQ(g.결재43, Value(QStringLiteral("대  리")));
    EXPECT_EQ(g.결재42, Value(QStringLiteral("과  장")));
    EXPECT_EQ(g.결재41, Value(QStringLiteral("실  장")));
    EXPECT_EQ(g.결재22, Value(QStringLiteral("담  당")));
    EXPECT_EQ(g.결재21, Value(QStringLiteral("실  장")));

    // Three boxes after five: the fives keep their titles.
    approval_row(QStringLiteral("THREE"), {QStringLiteral("가"), QStringLiteral("나"), QStringLiteral("다")});
    g.finame = QStringLiteral("THREE");
    gul();
    EXPECT_EQ(g.결재칸수, Value(3));
    EXPECT_EQ(g.결재33, Value(QStringLiteral("가")));
    EXPECT_EQ(g.결재31, Value(QStringLiteral("다")));
    EXPECT_EQ(g.결재55, Value(QStringLiteral("담  당")));
    EXPECT_EQ(g.결재51, Value(QStringLiteral("실  장")));

    // No boxes: the count is 0 and no title changes.
    approval_row(QStringLiteral("NONE"), {});
    g.finame = QStringLiteral("NONE");
    gul();
    EXPECT_EQ(g.결재칸수, Value(0));
    EXPECT_EQ(g.결재33, Value(QStringLiteral("가")));
}

TEST_F(Gul, AggregateKindsKeyByTheCurrentDocumentsAggregate)
{
    add_rows(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), 1,
             [](Cursor& c, int) { c.set(QStringLiteral("AGG"), QStringLiteral("19mm 부순 굵은골재")); });
    add_rows(QStringLiteral("GRADE25"), QStringLiteral("2024031502"), 1,
             [](Cursor& c, int) { c.set(QStringLiteral("AGG"), QStringLiteral("25mm")); });
    Cursor& doc = open_screen(QStringLiteral("GRADE25"), 1);
    approval_row(QStringLiteral("GRADE19"), {QStringLiteral("시험자"), QStringLiteral("검토자")},
                 QStringLiteral("F-19"));
    // A row keyed like the kind but longer never answers.
    approval_row(QStringLiteral("GRADE25"), {QStringLiteral("X")}, QStringLiteral("F-25"));
    doc.go_top();
    gul();
    EXPECT_EQ(shell->g.yang1, Value(QStringLiteral("F-19")));
    EXPECT_EQ(shell->g.결재22, Value(QStringLiteral("시험자")));
    EXPECT_EQ(shell->g.finame1, Value(QStringLiteral("GRADE19")));
    doc.go_bottom();
    gul();
    EXPECT_EQ(seo_key(seo_area()), QStringLiteral("GRADE25"));
    EXPECT_EQ(shell->g.yang1, Value(QStringLiteral("F-25")));
    EXPECT_EQ(shell->g.finame1, Value(QStringLiteral("GRADE25")));
}

// The print settings of GRADE25 and the approval row of a 25 mm aggregate share the key
// GRADE25: the row the print dialog makes first gives that form its three boxes, as a
// missing approval row does, and not none.
TEST_F(Gul, APrintRowMadeFirstServesAsApprovalRowWithThreeBoxes)
{
    add_rows(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), 1,
             [](Cursor& c, int) { c.set(QStringLiteral("AGG"), QStringLiteral("25mm 부순 굵은골재")); });
    open_screen(QStringLiteral("GRADE25"), 1);
    print_row(QStringLiteral("GRADE25"));
    const int rows = seo_area().reccount();
    shell->areas.select(1);
    shell->areas.area(1)->go_top();
    gul();
    EXPECT_EQ(seo_area().reccount(), rows);  // the print row answered
    EXPECT_EQ(shell->g.결재칸수, Value(3));
    EXPECT_EQ(shell->g.결재33, Value(QStringLiteral("담  당")));
    EXPECT_EQ(shell->g.결재31, Value(QStringLiteral("실  장")));
}

TEST_F(Gul, ApprovalDialogWritesTheRowWhenABoxIsLeft)
{
    open_screen(QStringLiteral("TESTDOC"), 1);
    ApprovalDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("결재난및서류번호"));
    EXPECT_EQ(dlg.box(0)->text().trimmed(), QStringLiteral("담  당"));  // the row gul made
    EXPECT_EQ(dlg.box(6)->text(), QStringLiteral("3"));

    dlg.box(0)->setText(QStringLiteral("시험자"));
    dlg.leave(0);
    dlg.box(5)->setText(QStringLiteral("QC-701"));
    dlg.leave(5);
    dlg.box(6)->setText(QStringLiteral("9"));  // more boxes than there are titles
    dlg.leave(6);
    dlg.cancel();  // the edits are stored already
    EXPECT_EQ(shell->areas.selected(), area::DOCUMENT);

    Cursor again(seo_area().database(), QStringLiteral("SEO"), QStringLiteral("again"));
    ASSERT_TRUE(again.locate(
        [](const Cursor& c) { return c.get(QStringLiteral("SEO")).to_text().trimmed() == "TESTDOC"; }));
    EXPECT_EQ(text(again, "MAN1"), QStringLiteral("시험자"));
    EXPECT_EQ(text(again, "SEONO"), QStringLiteral("QC-701"));
    EXPECT_EQ(again.get(QStringLiteral("NO1")), Value(5));

    // The globals take them at the next gul.
    EXPECT_EQ(shell->g.결재33, Value(QStringLiteral("담  당")));
    gul();
    EXPECT_EQ(shell->g.결재55, Value(QStringLiteral("시험자")));
    EXPECT_EQ(shell->g.yang1, Value(QStringLiteral("QC-701")));
}

}  // namespace
}  // namespace kv::test
