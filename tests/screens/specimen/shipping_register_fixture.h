#pragma once
// The shipping system's database as the specimen register meets it: a table of register
// rows with a key, the updatable view 공시체대장 over it (INSTEAD OF triggers carry the
// register's appends, changes and deletes into the table), where the settings look for it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>

#include "screens/specimen/specimen_tables.h"
#include "shell/shell.h"

namespace kv::test {

inline QString shipping_register_path(Shell& s)
{
    return s.resolve(QStringLiteral("C:\\KVCHUL\\PDATA\\vask출하.db"));
}

// Runs SQL on the fixture database with its own connection.
inline void shipping_sql(Shell& s, const QString& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(shipping_register_path(s).toUtf8().constData(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "") << " in " << sql.toStdString();
    sqlite3_free(err);
    sqlite3_close(db);
}

// The database with its view; opened as the shell's shipping database.
inline void make_shipping_register(Shell& s)
{
    const QString path = shipping_register_path(s);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringList cols, names, news, sets;
    for (const FieldDef& f : gcre_table().fields) {
        const char* type = f.type == 'N'   ? "REAL"
                           : f.type == 'D' ? "DATE"
                           : f.type == 'T' ? "DATETIME"
                                           : "TEXT";
        cols << QStringLiteral("\"%1\" %2").arg(f.name, QString::fromLatin1(type));
        names << QStringLiteral("\"%1\"").arg(f.name);
        news << QStringLiteral("NEW.\"%1\"").arg(f.name);
        sets << QStringLiteral("\"%1\" = NEW.\"%1\"").arg(f.name);
    }
    shipping_sql(s, QStringLiteral("CREATE TABLE 공시체 (ID INTEGER PRIMARY KEY, %1)").arg(cols.join(", ")));
    shipping_sql(s, QStringLiteral("CREATE VIEW 공시체대장 AS SELECT * FROM 공시체"));
    shipping_sql(s, QStringLiteral("CREATE TRIGGER 공시체대장_추가 INSTEAD OF INSERT ON 공시체대장 BEGIN "
                                   "INSERT INTO 공시체 (%1) VALUES (%2); END")
                        .arg(names.join(", "), news.join(", ")));
    shipping_sql(s, QStringLiteral("CREATE TRIGGER 공시체대장_수정 INSTEAD OF UPDATE ON 공시체대장 BEGIN "
                                   "UPDATE 공시체 SET %1 WHERE ID = OLD.ID; END")
                        .arg(sets.join(", ")));
    shipping_sql(s, QStringLiteral("CREATE TRIGGER 공시체대장_삭제 INSTEAD OF DELETE ON 공시체대장 BEGIN "
                                   "DELETE FROM 공시체 WHERE ID = OLD.ID; END"));
    s.vask = s.open_shipping_database();
    ASSERT_TRUE(s.vask);
}

}  // namespace kv::test
