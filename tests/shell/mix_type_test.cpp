/*
 * Runs con_type on a one-row mix table in area 50 and checks the type text it leaves in the
 * document row of area 1.
 */
#include "shell/mix_type.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kv {
namespace {

TEST(MixTypeText, WrittenIntoTheDocumentAndCommitted)
{
    QTemporaryDir tmp;
    std::shared_ptr<Database> db = Database::open(tmp.filePath(QStringLiteral("t.db")), true);
    db->ensure(
        TableDef{QStringLiteral("MDESIGN"), {{"GMAX", 'C', 4, 0}, {"HCGD", 'N', 6, 1}, {"SLMP", 'N', 5, 1}}});
    db->ensure(TableDef{QStringLiteral("GRADE25"), {{"DOCUNO", 'C', 10, 0}, {"TYPE", 'C', 20, 0}}});
    WorkAreas areas;
    Cursor& doc = areas.use(1, db, QStringLiteral("GRADE25"));
    doc.set_buffering(Buffering::Table);
    doc.append_blank();
    // Stores the blank row first, so a change still pending at the end could only come from
    // con_type.
    ASSERT_TRUE(doc.commit_all());
    Cursor& mix = areas.use(50, db, QStringLiteral("MDESIGN"));
    mix.set_buffering(Buffering::None);
    mix.append_blank();
    mix.set(QStringLiteral("GMAX"), Value("25"));
    mix.set(QStringLiteral("HCGD"), Value(240));
    mix.set(QStringLiteral("SLMP"), Value(150));

    con_type(areas, 50);
    EXPECT_EQ(areas.selected(), 50);
    // The gravel size as the table gives it back, blanks included.
    const QString gmax = areas.area(50)->get(QStringLiteral("GMAX")).to_text();
    // HCGD 240 appears as a tenth, 24, after two blanks, while SLMP 150 appears whole.
    EXPECT_EQ(areas.area(1)->get(QStringLiteral("TYPE")).to_text().trimmed(),
              gmax + QStringLiteral("-  24-150"));
    // Area 1 buffers the table, so a write without a commit would still show here.
    EXPECT_FALSE(areas.area(1)->has_changes());
}

}  // namespace
}  // namespace kv
