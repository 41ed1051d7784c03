// The quality system's own specimen register: the test dates follow the making date at
// every recompute (a typed test date does not stay), the making date alone waits for the
// next recompute, and "연속입력" adds a row to the same document.
#include "screens/specimen/gcre2.h"

#include "framework/date_picker.h"
#include "framework/field_edit.h"
#include "pdf_text.h"
#include "screens/print/lab_fixture.h"

namespace kv::test {
namespace {

class Gcre2Test : public LabTest {
protected:
    Gcre2Screen* open_register()
    {
        auto* g = dynamic_cast<Gcre2Screen*>(open(QStringLiteral("GCRE2")));
        EXPECT_NE(g, nullptr);
        return g;
    }
    QDate field_date(const char* f) { return shell->areas.area(1)->get(QString::fromLatin1(f)).to_date(); }
};

TEST_F(Gcre2Test, TestDatesFollowTheMakingDateAndATypedOneIsReplaced)
{
    Gcre2Screen* g = open_register();
    ASSERT_NE(g, nullptr);
    new_document(g);
    // 1 Feb 2024 (leap year): +7 = 8 Feb, +28 = 29 Feb.
    type(g, "CDATE", "2024.02.01");
    EXPECT_FALSE(field_date("DAY7").isValid());  // the picker alone does not recompute
    type(g, "GONGNO", "G-01");
    EXPECT_EQ(field_date("DAY7"), QDate(2024, 2, 8));
    EXPECT_EQ(field_date("DAY28"), QDate(2024, 2, 29));
    EXPECT_EQ(g->day28->text().trimmed(), QStringLiteral("2024.02.29"));

    type(g, "DAY28", "2024.03.30");
    EXPECT_EQ(field_date("DAY28"), QDate(2024, 2, 29));

    // A common year: 1 Feb 2023 + 28 = 1 Mar.
    type(g, "CDATE", "2023.02.01");
    EXPECT_EQ(field_date("DAY28"), QDate(2024, 2, 29));  // the old dates until the next recompute
    type(g, "NUMBER", "3");
    EXPECT_EQ(field_date("DAY7"), QDate(2023, 2, 8));
    EXPECT_EQ(field_date("DAY28"), QDate(2023, 3, 1));
    EXPECT_EQ(shell->areas.area(1)->get(QStringLiteral("USE_CHK")).to_number(), 1);
}

TEST_F(Gcre2Test, FurtherRowsJoinTheCurrentDocument)
{
    Gcre2Screen* g = open_register();
    ASSERT_NE(g, nullptr);
    new_document(g);
    type(g, "GONGNO", "G-01");
    const QString no = shell->areas.area(1)->get(QStringLiteral("DOCUNO")).to_text().trimmed();
    g->연속입력단추->click();
    Cursor& c = *shell->areas.area(1);
    EXPECT_EQ(c.reccount(), 2);
    c.go_bottom();
    EXPECT_EQ(c.get(QStringLiteral("DOCUNO")).to_text().trimmed(), no);
}

TEST_F(Gcre2Test, ADocumentOf21RowsPrintsOnFortyRows)
{
    Gcre2Screen* g = open_register();
    ASSERT_NE(g, nullptr);
    new_document(g);
    type(g, "GONGNO", "S-01");
    for (int i = 2; i <= 21; ++i) {
        g->연속입력단추->click();
        type(g, "GONGNO", QStringLiteral("S-%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("gcre2.pdf"));
    const QStringList warnings = print(Dialog::Common, g, pdf);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const QStringList pages = pdf_pages(pdf);
    keep_pdf(pdf, QStringLiteral("gcre2"), QStringLiteral("gcre2-21"));
    const QString all = pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("S-01")));
    EXPECT_TRUE(all.contains(QStringLiteral("S-21")));
    EXPECT_EQ(pages.size(), 2);  // 40 rows, 20 a page: 21 typed and 19 blank
}

}  // namespace
}  // namespace kv::test
