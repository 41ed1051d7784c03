/*
 * Fills a small table through a cursor, wraps that cursor as the row source of a report, and
 * composes a layout over it with a condition on the document number. The printed texts are
 * compared in full, which fixes row order, number formatting and the skipping of deleted rows at
 * once.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "report/layout.h"
#include "report/render.h"
#include "report/source.h"
#include "table/table.h"

using namespace kv;

// A layout run over a work area's table: the rows of one document number print, in the
// table's order, deleted rows not at all.
TEST(ReportCursorRows, RunsOverTheRowsOfAWorkAreaThatPassTheCondition)
{
    QTemporaryDir dir;
    auto db = Database::open(dir.filePath(QStringLiteral("KVQC_KDBF.kvdb")), true);
    db->ensure(
        TableDef{QStringLiteral("RCHK"), {{"DOCUNO", 'C', 10, 0}, {"CNO", 'C', 4, 0}, {"SLUMP", 'N', 5, 1}}});
    Cursor c(db, QStringLiteral("RCHK"), QStringLiteral("rchk"));
    for (int i = 1; i <= 13; ++i) {
        c.append_blank();
        c.set("DOCUNO", i <= 6 ? QStringLiteral("2024031501") : QStringLiteral("2024031502"));
        c.set("CNO", QString::number(i));
        c.set("SLUMP", 100 + i * 5.25);
    }
    // Rows 7 to 13 belong to the second document; without row 9 six remain.
    c.go_to(9);
    c.delete_row();

    // A field's vpos decides its band: 500 falls in the first, printed once, and 2000 starts the
    // second, printed for each row. SLUMP with dec=1 turns 100 + 7 × 5.25 = 136.75 into 136.8.
    const Layout l = Layout::parse(QStringLiteral(R"L(band objcode=1 height=2000
band objcode=4 height=2000
field vpos=500 hpos=1000 width=9000 height=1000 expr="TRIM(DOCUNO)"
field vpos=2000 hpos=1000 width=3000 height=1000 expr="TRIM(rchk.cno)"
field vpos=2000 hpos=5000 width=3000 height=1000 expr="SLUMP" dec=1
)L"),
                                   QStringLiteral("RCHK"));
    CursorRows rows(c);
    EXPECT_EQ(rows.alias(), QStringLiteral("rchk"));
    EXPECT_FALSE(rows.field(QStringLiteral("nosuch")).has_value());
    ReportSource src;
    src.rows = &rows;
    src.condition = [](const RowSource& r) {
        return r.field(QStringLiteral("DOCUNO"))
            ->to_text()
            .trimmed()
            .startsWith(QStringLiteral("2024031502"));
    };
    const ReportDocument doc = compose(l, src);
    EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();
    EXPECT_EQ(doc.rows, 6);
    EXPECT_EQ(doc.texts(), QStringList({"2024031502", "7", "136.8", "8", "142.0", "10", "152.5", "11",
                                        "157.8", "12", "163.0", "13", "168.3"}));
    // Composing moves the caller's own cursor and leaves it at the end.
    EXPECT_TRUE(c.eof());
}
