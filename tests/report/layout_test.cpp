#include "report/layout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "base/error.h"

using namespace kv;

namespace {

// The shape the print engine works on: environment record, page header 12000 x 80000,
// detail, page footer, a field in the header and a few objects.
const char* kLayout = R"L(# a test form
env expr="DRIVER=winspool\ndevice=Old Printer\nORIENTATION=0"
band objcode=1 vpos=0 hpos=0 width=80000 height=12000
band objcode=4 vpos=12000 hpos=0 width=80000 height=3000
band objcode=7 vpos=15000 hpos=0 width=80000 height=9000  # footer
field vpos=3000 hpos=60000 width=9000 height=2000 expr="YANG1"
field vpos=3000 hpos=10000 width=9000 height=2000 expr="yang1"
field vpos=5000 hpos=10000 width=9000 height=2000 expr="결재31"
field vpos=5000 hpos=20000 width=9000 height=2000 expr="TFORM7X"
text vpos=6000 hpos=1000 width=9000 height=2000 expr="DOCUNO" size=12 style=bu align=right
field vpos=12500 hpos=1000 width=9000 height=2000 expr="TRIM(cno)" dec=2
box vpos=16000 hpos=1000 width=9000 height=2000 radius=300 fill="#eeeeee" pen=1.5 penstyle=dash
picture vpos=17000 hpos=1000 width=9000 height=5000 file="logo.png" stretch=1

# end
)L";

Layout sample() { return Layout::parse(QString::fromUtf8(kLayout), QStringLiteral("TESTFORM")); }

const LayoutRecord& rec(const Layout& l, int i) { return l.records().at(i); }

}  // namespace

TEST(ReportLayout, ParsesRecordsWithTheirFields)
{
    const Layout l = sample();
    ASSERT_EQ(l.count(), 12);
    EXPECT_EQ(rec(l, 0).objtype, objtype::Env);
    EXPECT_EQ(rec(l, 1).objtype, objtype::Band);
    EXPECT_EQ(rec(l, 1).objcode, bandcode::PageHeader);
    EXPECT_EQ(rec(l, 3).objcode, bandcode::PageFooter);
    EXPECT_EQ(rec(l, 4).objtype, objtype::Field);
    EXPECT_EQ(rec(l, 4).expr, QStringLiteral("YANG1"));
    EXPECT_EQ(rec(l, 6).expr, QStringLiteral("결재31"));
    const LayoutRecord& t = rec(l, 8);
    EXPECT_EQ(t.objtype, objtype::Text);
    EXPECT_EQ(t.style, fontstyle::Bold | fontstyle::Underline);
    EXPECT_EQ(t.align, Align::Right);
    EXPECT_EQ(t.size, 12);
    EXPECT_EQ(rec(l, 9).dec, 2);
    const LayoutRecord& b = rec(l, 10);
    EXPECT_EQ(b.radius, 300);
    EXPECT_EQ(b.fill, QStringLiteral("#eeeeee"));
    EXPECT_EQ(b.pen, 1.5);
    EXPECT_EQ(b.penstyle, PenStyle::Dash);
    EXPECT_TRUE(rec(l, 11).stretch);
    EXPECT_EQ(rec(l, 11).file, QStringLiteral("logo.png"));
    EXPECT_EQ(rec(l, 3).line, 5);
    // The table view of a record.
    EXPECT_EQ(rec(l, 4).get(QStringLiteral("HPOS")).to_number(), 60000);
    EXPECT_EQ(rec(l, 4).get(QStringLiteral("expr")).to_text(), QStringLiteral("YANG1"));
    EXPECT_THROW(rec(l, 4).get(QStringLiteral("nosuch")), Error);
    EXPECT_TRUE(LayoutRecord::field_names().contains(QStringLiteral("objcode")));
}

TEST(ReportLayout, SavesAndReloadsUnchangedWithItsComments)
{
    const Layout l = sample();
    const QString text = l.to_text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("# a test form\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("# footer")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("# end\n")));
    const Layout again = Layout::parse(text, QStringLiteral("TESTFORM"));
    ASSERT_EQ(again.count(), l.count());
    for (int i = 0; i < l.count(); ++i)
        for (const QString& f : LayoutRecord::field_names())
            EXPECT_EQ(rec(again, i).get(f), rec(l, i).get(f)) << i << " " << f.toStdString();
    EXPECT_EQ(again.to_text(), text);  // canonical form is stable
    EXPECT_EQ(again.env_text(), QStringLiteral("DRIVER=winspool\ndevice=Old Printer\nORIENTATION=0"));
}

TEST(ReportLayout, ShiftMovesEveryObjectAndShrinksThePageHeader)
{
    const Layout master = sample();
    Layout l = master.copy();
    l.shift(2000, 500);
    // The page-header band loses height and width; it keeps its place.
    EXPECT_EQ(rec(l, 1).height, 10000);
    EXPECT_EQ(rec(l, 1).width, 79500);
    EXPECT_EQ(rec(l, 1).vpos, 0);
    EXPECT_EQ(rec(l, 1).hpos, 0);
    // Every other record moves up and left, other bands included; sizes stay.
    EXPECT_EQ(rec(l, 4).vpos, 1000);
    EXPECT_EQ(rec(l, 4).hpos, 59500);
    EXPECT_EQ(rec(l, 4).width, 9000);
    EXPECT_EQ(rec(l, 2).vpos, 10000);
    EXPECT_EQ(rec(l, 2).height, 3000);
    EXPECT_EQ(rec(l, 3).hpos, -500);
    EXPECT_EQ(rec(l, 3).height, 9000);
    EXPECT_EQ(rec(l, 10).vpos, 14000);
    EXPECT_EQ(rec(l, 10).hpos, 500);
    // The master is untouched by work on its copy.
    EXPECT_EQ(rec(master, 1).height, 12000);
    EXPECT_EQ(rec(master, 4).vpos, 3000);

    // Top margin only: positions up, header shorter, horizontal values unchanged.
    Layout t = master.copy();
    t.shift(2000, 0);
    for (int i = 0; i < t.count(); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(rec(t, i).vpos, rec(master, i).vpos - 2000) << i;
        EXPECT_EQ(rec(t, i).hpos, rec(master, i).hpos) << i;
        EXPECT_EQ(rec(t, i).width, rec(master, i).width) << i;
    }
    EXPECT_EQ(rec(t, 1).height, 10000);
    EXPECT_EQ(rec(t, 1).width, 80000);
}

TEST(ReportLayout, BlankKeepsOnlyTheKeptExpressionsCaseSensitively)
{
    Layout l = sample();
    l.blank({QStringLiteral("YANG1"), QStringLiteral("TFORM7"), QStringLiteral("결재31")});
    EXPECT_EQ(rec(l, 4).expr, QStringLiteral("YANG1"));
    EXPECT_EQ(rec(l, 5).expr, QStringLiteral("GONG_PRT"));  // "yang1" is not "YANG1"
    EXPECT_EQ(rec(l, 6).expr, QStringLiteral("결재31"));
    EXPECT_EQ(rec(l, 7).expr, QStringLiteral("TFORM7X"));  // begins with a kept text
    EXPECT_EQ(rec(l, 9).expr, QStringLiteral("GONG_PRT"));
    EXPECT_EQ(rec(l, 9).objcode, 0);
    // Only field objects are blanked: texts, bands and the environment stay.
    EXPECT_EQ(rec(l, 8).expr, QStringLiteral("DOCUNO"));
    EXPECT_EQ(rec(l, 0).expr, sample().env_text());
    EXPECT_EQ(rec(l, 1).objcode, bandcode::PageHeader);
}

TEST(ReportLayout, PrinterLineAndFooterHeightAreRewrittenInPlace)
{
    Layout l = sample();
    EXPECT_EQ(l.device(), QStringLiteral("Old Printer"));
    l.set_device(QStringLiteral("Lab LaserJet"));
    EXPECT_EQ(l.env_text(), QStringLiteral("DRIVER=winspool\nDEVICE=Lab LaserJet\nORIENTATION=0"));
    EXPECT_EQ(l.device(), QStringLiteral("Lab LaserJet"));

    // A layout whose environment has no printer line gets one.
    Layout n = Layout::parse(QStringLiteral("band objcode=7 height=100"), QStringLiteral("N"));
    EXPECT_EQ(n.device(), QString());
    n.set_device(QStringLiteral("P1"));
    EXPECT_EQ(n.env_text(), QStringLiteral("DEVICE=P1"));

    ASSERT_TRUE(l.footer_height().has_value());
    EXPECT_EQ(*l.footer_height(), 9000);
    l.set_footer_height(14000);
    EXPECT_EQ(*l.footer_height(), 14000);
    EXPECT_EQ(rec(l, 3).height, 14000);

    Layout nofooter = Layout::parse(QStringLiteral("band objcode=1 height=100"), QStringLiteral("NOFOOT"));
    EXPECT_FALSE(nofooter.footer_height().has_value());
    try {
        nofooter.set_footer_height(10);
        FAIL();
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NOFOOT")));
    }
}

TEST(ReportLayout, FileCopyAndSaveLeaveTheMasterAlone)
{
    QTemporaryDir dir;
    const QString master = dir.filePath(QStringLiteral("TESTFORM.layout"));
    const QString work = dir.filePath(QStringLiteral("PRT_DOCU.layout"));
    sample().save(master);
    const Layout m = Layout::load(master);
    EXPECT_EQ(m.name(), QStringLiteral("TESTFORM"));
    EXPECT_EQ(Layout::find(dir.path(), QStringLiteral("testform")), master);
    EXPECT_EQ(Layout::find(dir.path(), QStringLiteral("OTHER")), QString());

    Layout::copy_file(master, work);
    Layout w = Layout::load(work);
    w.shift(2000, 500);
    w.blank({});
    w.save(work);
    EXPECT_EQ(rec(Layout::load(master), 4).vpos, 3000);
    EXPECT_EQ(rec(Layout::load(work), 4).vpos, 1000);
    EXPECT_EQ(rec(Layout::load(work), 4).expr, QStringLiteral("GONG_PRT"));
    // Copying again starts the working copy afresh from the master.
    Layout::copy_file(master, work);
    EXPECT_EQ(rec(Layout::load(work), 4).vpos, 3000);
    EXPECT_THROW(Layout::copy_file(dir.filePath(QStringLiteral("NONE.layout")), work), Error);
}

TEST(ReportLayout, PaperComesFromTheEnvironment)
{
    const Layout a4 = sample();
    EXPECT_EQ(a4.page_size().id(), QPageSize::A4);
    EXPECT_EQ(a4.orientation(), QPageLayout::Portrait);
    EXPECT_NEAR(a4.paper_units().width(), 210 / 25.4 * 10000, 1);
    const Layout a3 =
        Layout::parse(QStringLiteral("env expr=\"PAPERSIZE=8\\nORIENTATION=1\""), QStringLiteral("A3"));
    EXPECT_EQ(a3.page_size().id(), QPageSize::A3);
    EXPECT_EQ(a3.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(a3.paper_units().width(), 420 / 25.4 * 10000, 1);
    // A layout without an environment record gets an empty one first.
    const Layout bare = Layout::parse(QStringLiteral("text expr=\"x\""), QStringLiteral("BARE"));
    EXPECT_EQ(rec(bare, 0).objtype, objtype::Env);
    EXPECT_EQ(bare.count(), 2);
}

TEST(ReportLayout, BadFilesNameTheLayoutTheLineAndTheObject)
{
    struct Case {
        const char* text;
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"text vpos=1\nwidget vpos=3", "2행", "widget"},
        {"env\ntext vpos=1 expr=\"open", "2행", "따옴표"},
        {"field vpos=abc", "1행", "abc"},
        {"\n\nbox vpos=1 colour=red", "3행", "colour"},
        {"band objcode=3 height=10", "1행", "objcode"},
        {"text objcode=1", "1행", "objcode"},
        {"vpos=1", "1행", "개체 종류"},
        {"text align=middle", "1행", "middle"},
        {"text style=bold", "1행", "bold"},
        {"text vpos=1\nenv expr=\"\"", "2행", "env"},
        {"field expr=\"a\"x", "1행", "따옴표"},
    };
    for (const Case& c : cases) {
        try {
            Layout::parse(QString::fromUtf8(c.text), QStringLiteral("BADFORM"));
            ADD_FAILURE() << c.text;
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("BADFORM"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.line))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.says))) << e.message().toStdString();
        }
    }
    try {
        Layout::load(QStringLiteral("/nonexistent/GONE.layout"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("GONE")));
    }
}
