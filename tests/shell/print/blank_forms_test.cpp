// The blank form of every shipped layout: the firm name, the form number, the paper text and
// the approval titles survive (on the coarse-aggregate reports the aggregate too), no field
// prints a document's value and no picture carries a document's data.
#include <gtest/gtest.h>

#include <QDir>

#include "printed_texts.h"
#include "report/fixture.h"
#include "report/layout.h"
#include "report/render.h"
#include "report/source.h"
#include "shell/print/prt_docu.h"

namespace kv::test {
namespace {

TEST(BlankForms, EveryLayoutKeepsItsFixedTextsAndNoDocumentData)
{
    const QDir dir(QStringLiteral(KV_SOURCE_DIR "/resources/print"));
    const QStringList files = dir.entryList({QStringLiteral("*.layout")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString kind = file.chopped(7);
        SCOPED_TRACE(kind.toStdString());
        const Layout master = Layout::load(dir.filePath(file));
        auto prints = [&](const QString& name) {
            for (const LayoutRecord& r : master.records())
                if (r.objtype == objtype::Field && r.expr.contains(name, Qt::CaseInsensitive)) return true;
            return false;
        };
        if (blank_drops_pictures(kind)) {
            bool has_picture = false;
            for (const LayoutRecord& r : master.records())
                if (r.objtype == objtype::Picture && r.file.isEmpty()) has_picture = true;
            EXPECT_TRUE(has_picture);  // the curve the blank form leaves out
        }

        Layout blank = master.copy();
        blank.blank(blank_kept_expressions(kind), QStringLiteral("GONG_PRT"), blank_drops_pictures(kind));
        // One document row whose values must all vanish, and the globals a real print has.
        const ReportFixture fx = ReportFixture::parse(R"J({
          "values": {"GONG_PRT": "", "tform7": "한빛레미콘(주)", "yang1": "KVQC-701",
                     "tform8": "A4 (210 X 297)", "agg": "부순굵은골재25", "결재칸수": 3,
                     "결재33": "담  당", "결재32": "대  리", "결재31": "실  장"},
          "rows": {"alias": "DOC", "fields": ["DOCUNO", "NAP"], "data": [["2024031501", "대성건설"]]}
        })J",
                                                      kind);
        ReportSource src = fx.source();
        const ReportDocument doc = compose(blank, src);
        // Every field is blanked or kept; a chart print's blank form keeps its charts, which
        // this test has no values for.
        QStringList warnings;
        for (const ReportWarning& w : doc.warnings)
            if (!w.object.startsWith(QStringLiteral("그림"))) warnings << w.text();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        ASSERT_FALSE(doc.pages.isEmpty());
        const QStringList texts = printed_texts(doc);

        EXPECT_TRUE(prints(QStringLiteral("TFORM7"))) << "no firm name";
        EXPECT_TRUE(texts.contains(QStringLiteral("한빛레미콘(주)")));
        if (prints(QStringLiteral("YANG1"))) {
            EXPECT_TRUE(texts.contains(QStringLiteral("KVQC-701")));
        }
        if (prints(QStringLiteral("TFORM8"))) {
            EXPECT_TRUE(texts.contains(QStringLiteral("A4 (210 X 297)")));
        }
        for (const char* t : {"담  당", "대  리", "실  장"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
        const bool keeps_agg = kind == QLatin1String("GRADE25") || kind == QLatin1String("NEWGR25");
        if (prints(QStringLiteral("agg"))) {
            EXPECT_EQ(texts.contains(QStringLiteral("부순굵은골재25")), keeps_agg);
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("2024031501")) == false);
        EXPECT_TRUE(texts.contains(QStringLiteral("대성건설")) == false);
        if (blank_drops_pictures(kind)) {
            for (const ReportPage& p : doc.pages)
                for (const ReportItem& it : p.items) EXPECT_NE(it.kind, ReportItem::Kind::Picture);
        }
    }
}

}  // namespace
}  // namespace kv::test
