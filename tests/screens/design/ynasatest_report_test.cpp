// The four-batch report printed from its screen on a fresh installation: the action bar's
// "인쇄" opens the page dialog, whose pages hold the narrative of the screen's last
// recompute; a failed recompute prints nothing.
#include <QDir>
#include <QToolButton>

#include "design_screens_fixture.h"
#include "framework/action_bar.h"
#include "pdf_text.h"
#include "report/render.h"
#include "screens/design/ynasa_print.h"
#include "screens/design/ynasatest.h"
#include "shell/commits.h"
#include "shell/design/prt_ynasa.h"

namespace kv::test {
namespace {

class FourBatchReport : public DesignScreensTest {
protected:
    // A document of mix 1, specification 1 (25-24-150), its trial batches generated, the
    // strengths of the specimen batches and two workability words typed.
    YnasatestScreen* worked()
    {
        auto* s = dynamic_cast<YnasatestScreen*>(open(QStringLiteral("YNASATEST")));
        if (!s) return nullptr;
        s->random = [this] { return next_draw(); };
        new_document(s);
        s->배합명->mda_Cbo->choose(s->배합명->mda_Cbo->row_of(QStringLiteral("1")));
        s->배합명->순번->setText(QStringLiteral("1"));
        s->배합명->순번->setModified(true);
        s->배합명->순번->leave();
        QApplication::processEvents();
        for (auto [f, v] : std::initializer_list<std::pair<const char*, const char*>>{{"PYOSA", "45"},
                                                                                      {"PYOWA", "176"},
                                                                                      {"CHWC", "50"},
                                                                                      {"PYAR", "4.5"},
                                                                                      {"MOSLMP", "150"},
                                                                                      {"BI1", "불량"},
                                                                                      {"BI4", "양호"},
                                                                                      {"TSL", "52.0"}})
            type(s, QString::fromLatin1(f), QString::fromUtf8(v));
        for (int i = 1; i <= 4; ++i) type(s, QStringLiteral("MI%1").arg(i), QStringLiteral("30"));
        draws = {0.9, 0.0002, 0.5};
        s->generate_trials();
        const double m[] = {38.0, 33.5, 29.0};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                type(s, QStringLiteral("S%1%2").arg(i).arg(j), QString::number(m[i - 1] + j - 2, 'f', 1));
        s->화면계산표시();
        return s;
    }
    // The page dialog as the action bar's "인쇄" opens it.
    YnasaPrintDialog* print_dialog(YnasatestScreen* s)
    {
        s->bar->button(QStringLiteral("인쇄"))->click();
        return s->findChild<YnasaPrintDialog*>();
    }
    QList<ReportDocument> print_all(YnasatestScreen* s)
    {
        Collect c;
        PrintRequest req;
        req.sink = &c;
        YnasaPrintDialog* d = print_dialog(s);
        EXPECT_NE(d, nullptr);
        if (d) d->print_all(req);
        return c.docs;
    }
};

TEST_F(FourBatchReport, TheTenPagesPrintedFromTheScreen)
{
    YnasatestScreen* s = worked();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->process().state().valid) << s->last_outcome().warning_line.join('\n').toStdString();
    const QList<ReportDocument> docs = print_all(s);
    ASSERT_EQ(docs.size(), kYnasaPages);
    QStringList pages;
    for (const ReportDocument& d : docs) pages << d.texts().join(QLatin1Char('\n'));
    for (int n = 1; n <= kYnasaPages; ++n)
        EXPECT_TRUE(pages[n - 1].contains(QStringLiteral("- %1 / 10 -").arg(n)));
    // The generated trial batches carry the mark; the workability words are the typed ones.
    EXPECT_TRUE(pages[3].contains(QStringLiteral("모의 데이터")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("워커빌리티  : 불량")));
    EXPECT_FALSE(pages[4].contains(QStringLiteral("워커빌리티  : 양 호")));
    EXPECT_TRUE(pages[6].contains(QStringLiteral("워커빌리티  : 양호")));
    EXPECT_EQ(shell->g.finame.to_text(), QStringLiteral("YNASATEST"));

    const QString out_dir = QStringLiteral(KV_BINARY_DIR "/golden-out");
    QDir().mkpath(out_dir);
    PrintRequest req;
    req.pdf_path = out_dir + QStringLiteral("/ynasatest_screen.pdf");
    print_ynasa(
        1, 0, [s] { return ynasa_report(s->process().state()); }, req);
    expect_golden(pages.join(QLatin1Char('\f')),
                  QStringLiteral(KV_SOURCE_DIR "/tests/screens/design/golden/YNASATEST_screen.txt"));
}

// After a failed recompute the document is not printed, with the engine's message; the
// narrative of the earlier, successful run is not printed for it either.
TEST_F(FourBatchReport, AFailedRecomputeIsNotPrinted)
{
    YnasatestScreen* s = worked();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->process().state().valid);
    set_field(doc(), QStringLiteral("MSX"), QStringLiteral("7"));
    s->화면계산표시();
    ASSERT_FALSE(s->process().state().valid);
    const int shown = int(msgs->shown.size());
    EXPECT_TRUE(print_all(s).isEmpty());
    ASSERT_GT(msgs->shown.size(), shown);
    EXPECT_TRUE(msgs->shown.last().text.contains(s->process().state().failure.trimmed()))
        << msgs->shown.last().text.toStdString();
}

}  // namespace
}  // namespace kv::test
