// A database declared apart from the three: the set-up makes it in the data folder with its
// tables, and on an older file adds the missing table and field and keeps the stored rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "shell/schemas.h"
#include "table/table.h"

namespace kv::test {
namespace {

TEST(DeclaredDatabase, SetUpMakesItAndCompletesAnOlderOne)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TableDef parent{QStringLiteral("기준"), {{QStringLiteral("docuno"), 'C', 10, 0}}};
    const TableDef child{QStringLiteral("결과"), {{QStringLiteral("docuno"), 'C', 10, 0}}};
    Schemas s;
    s.add_database(QStringLiteral("extra"), {parent});
    setup_databases(tmp.path(), s);
    const QString path = QDir(tmp.path()).filePath(QStringLiteral("extra.db"));
    ASSERT_TRUE(QFileInfo::exists(path));
    {
        std::shared_ptr<Database> db = Database::open(path);
        EXPECT_EQ(db->tables(), QStringList{parent.name});
        Cursor c(db, parent.name, QStringLiteral("w"));
        c.set_buffering(Buffering::Table);
        c.append_blank();
        c.set(QStringLiteral("docuno"), Value(QStringLiteral("2024031401")));
        ASSERT_TRUE(c.commit_all());
    }

    // A later declaration (the same name in other case) with a field and a table more.
    TableDef wider = parent;
    wider.fields.append({QStringLiteral("비고"), 'C', 20, 0});
    s.add_database(QStringLiteral("EXTRA"), {wider, child});
    EXPECT_EQ(s.databases(), QStringList{QStringLiteral("extra")});
    setup_databases(tmp.path(), s);
    std::shared_ptr<Database> db = Database::open(path);
    EXPECT_TRUE(db->has_table(child.name));
    Cursor c(db, parent.name, QStringLiteral("r"));
    c.go_top();
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.get(QStringLiteral("docuno")).to_text().trimmed(), QStringLiteral("2024031401"));
    EXPECT_GT(c.structure().position(QStringLiteral("비고")), 0);
}

}  // namespace
}  // namespace kv::test
