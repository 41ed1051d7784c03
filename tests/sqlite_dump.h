#pragma once
// What an SQLite file holds, as text to compare two files by: every object of its schema
// (type, name, table and SQL, not where its pages lie), its user version and every row of
// every table, each table's rows sorted.
#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kv::test {

// A number pragma of an SQLite file (user_version, application_id), read past the program's
// own connections, after `set` (a statement run first, such as the pragma set) when given;
// -1 when it cannot be read.
inline qint64 sqlite_pragma(const QString& path, const char* pragma, const QString& set = {})
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    if (!set.isEmpty()) sqlite3_exec(db, set.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("PRAGMA ") + pragma).constData(), -1, &st, nullptr);
    const qint64 v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

inline QString sqlite_dump(const QString& path)
{
    sqlite3* db = nullptr;
    // Read-write, so that a journal a stopped writer left behind is rolled back first.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("cannot open ") + path;
    }
    const auto rows = [db](const QString& sql) {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return QStringList{QStringLiteral("cannot read: ") + sql};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                switch (sqlite3_column_type(st, i)) {
                    case SQLITE_NULL:
                        row << QStringLiteral("NULL");
                        break;
                    case SQLITE_INTEGER:
                        row << QString::number(sqlite3_column_int64(st, i));
                        break;
                    case SQLITE_FLOAT:
                        row << QString::number(sqlite3_column_double(st, i), 'g', 17) + QLatin1Char('f');
                        break;
                    case SQLITE_BLOB:
                        row << QString::fromLatin1(
                            QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                       sqlite3_column_bytes(st, i))
                                .toHex());
                        break;
                    default:
                        row << QLatin1Char('\'') +
                                   QString::fromUtf8(
                                       reinterpret_cast<const char*>(sqlite3_column_text(st, i))) +
                                   QLatin1Char('\'');
                }
            }
            out << row.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return out;
    };
    QStringList out =
        rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"));
    out << rows(QStringLiteral("PRAGMA user_version"));
    for (const QString& table :
         rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
        const QString name = table.mid(1, table.size() - 2);  // the text's quotes off
        QStringList body = rows(QStringLiteral("SELECT * FROM \"%1\"").arg(name));
        body.sort();
        out << QStringLiteral("== ") + name << body;
    }
    sqlite3_close(db);
    return out.join(QLatin1Char('\n'));
}

}  // namespace kv::test
