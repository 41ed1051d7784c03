// The forms of the mix and production reports print their fixture on one page without a
// name left unresolved, and keep the form's own texts on a blank form.
#include <gtest/gtest.h>

#include <QDir>

#include "printed_texts.h"
#include "report/fixture.h"
#include "report/layout.h"
#include "report/render.h"

namespace kv::test {
namespace {

QString print_dir() { return QStringLiteral(KV_SOURCE_DIR "/resources/print"); }
QString fixture(const QString& name) { return QStringLiteral(KV_FIXTURES "/report/%1.json").arg(name); }

TEST(ReportLayouts, EachFormPrintsItsFixtureWithoutWarnings)
{
    struct Case {
        const char* name;
        QStringList shown;
    } cases[] = {
        {"BAEHAPSU", {"레미콘 배합 보고서", "평택 물류센터 신축공사", "56.7", "119", "AD6", "공장장"}},
        {"BAEHAP", {"레미콘 배합 보고서", "AE감수제", "2330"}},
        {"SENGSAN", {"생 산 일 보", "25-24-150", "17.947", "2024.03.15", "KVQC-QP-0501 (개정 1)"}},
        {"MSENGSAN", {"생 산 월 보", "25-18-80", "19.320", "2024"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const Layout l = Layout::load(Layout::find(print_dir(), name));
        const ReportFixture fx = ReportFixture::load(fixture(name));
        ReportSource src = fx.source();
        const ReportDocument doc = compose(l, src, fx.options);
        EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();
        EXPECT_EQ(doc.pages.size(), 1);
        const QStringList texts = printed_texts(doc);
        for (const QString& s : c.shown) EXPECT_TRUE(texts.contains(s)) << s.toStdString();
    }
}

}  // namespace
}  // namespace kv::test
