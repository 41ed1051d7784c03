/*
 * Makes the tables of another SQLite database readable through the current connection, as
 * temporary views of the same names. The connection name leads to a file path, the file is
 * attached under that name, and one view per listed table is created from the field catalogue of
 * the attached file. The attachment and the views belong to the SQLite handle of the database
 * passed in, so they last until that handle closes and can be redefined by a later call. A table
 * that cannot be turned into a view is noted in the result and the others still go on, while a
 * missing database file stops the whole call with an error.
 */
#include "shell/conversion/remote_views.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "base/error.h"
#include "base/paths.h"
#include "calc/conversion/conversion.h"
#include "shell/error_handler.h"
#include "shell/schemas.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "table/sqlite_storage.h"
#include "table/table.h"

namespace kv {

namespace {

// Identifiers cannot be bound as statement parameters, so names are put into the SQL text in this
// form. An inner quote is doubled to keep it from ending the identifier: a"b becomes "a""b".
QString quoted(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// The handle stays the property of the storage and is not closed here. Another kind of storage, or
// one without an open handle, throws, since ATTACH and the views need SQLite itself.
sqlite3* handle_of(Database& db)
{
    auto* st = dynamic_cast<SqliteStorage*>(&db.storage());
    if (!st || !st->handle())
        throw Error(QStringLiteral("원격 보기를 만들 데이터베이스가 아닙니다: ") + db.path());
    return st->handle();
}

void exec(sqlite3* h, const QString& sql)
{
    char* err = nullptr;
    if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        // The text is copied before sqlite3_free releases SQLite's buffer; err may be null even on
        // failure, which gives an empty message.
        const QString msg = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        throw Error(msg);
    }
}

// The fields of `table` in the attached database's catalogue, in structure order.
QStringList attached_fields(sqlite3* h, const QString& schema, const QString& table)
{
    // The schema is part of the SQL text and has to be quoted, while the table name is a value and
    // is bound. An unknown table gives an empty list, not an error; open_connection takes that as
    // the sign that the table does not exist.
    Stmt st(h, QStringLiteral("SELECT f.name FROM %1._kv_fields f JOIN %1._kv_tables t ON t.id = f.tbl "
                              "WHERE t.name = ?1 COLLATE NOCASE ORDER BY f.pos")
                   .arg(quoted(schema)));
    st.bind_value(1, Value(table));
    QStringList out;
    while (st.step() == SQLITE_ROW)
        out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return out;
}

bool attached(sqlite3* h, const QString& schema)
{
    Stmt st(h, QStringLiteral("PRAGMA database_list"));
    while (st.step() == SQLITE_ROW)
        if (QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)))
                .compare(schema, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

RemoteViews connect_store(Database& current, Store st, const QStringList& names)
{
    Shell& s = shell();
    const QString name = store_name(st);
    const QString path = connection_database(s.program_folder(), s.data_folder(), name);
    // Thrown outside guarded, so it reaches the caller of sql_연결1 or sql_연결2 before any view is
    // touched.
    if (path.isEmpty()) throw Error(QStringLiteral("연결 '%1'의 데이터베이스가 없습니다").arg(name));
    return open_connection(current, name, path, names);
}

}  // namespace

// Each entry serves as the name of the view and of the table it reads. The order here is the order
// of creation.
const QStringList& code_view_names()
{
    static const QStringList n = {
        "B_FNAME",  "B_NAME", "D_CONTROL", "DSAENG",    "DSAENG1", "DSAENG11", "DSAENG12", "FNAME",
        "GONGJANG", "GORAE",  "GORAE1",    "HJBHAP",    "HONHWA",  "IMPAN",    "JEPUM",    "JEPUM_A",
        "JEPUM_V",  "JONG",   "KANGDO",    "L_CONTROL", "MAN",     "MODISUIP", "MPAN",     "MPAN1",
        "PAN",      "PAN1",   "PP",        "RAND",      "SANJI",   "STREP",    "STREP2",   "TESTMAN",
        "WONGA",    "WONGA1", "WONGA2",    "WONGA3",    "WONGA4",  "WONGA5",   "WONGA6",   "WONGA7",
        "WONGA8",   "WONGA9", "자료",      "혼화제"};
    return n;
}

// Shares no name with code_view_names. That matters when both lists are opened on one database:
// temporary views have a single namespace, and a common name would let the later call replace the
// earlier view.
const QStringList& mix_view_names()
{
    static const QStringList n = {"BDGS",
                                  "BIN",
                                  "BIWCSIK",
                                  "BPWCSIK",
                                  "BWCSIK",
                                  "CHE",
                                  "CHSA",
                                  "CHWA",
                                  "D_BDGS",
                                  "D_DEAIRON",
                                  "D_DESLW2",
                                  "D_DEWCIP",
                                  "D_FLY",
                                  "D_MDESIGN",
                                  "D_MIXDATA",
                                  "D_TEAIRON",
                                  "D_TESLW",
                                  "D_TEWCIP",
                                  "D_WCWA",
                                  "DA_PANEL",
                                  "DEAIRON",
                                  "DESLW",
                                  "DEWCIP",
                                  "FLY0",
                                  "FMDATA",
                                  "GAESAN",
                                  "GGEGUB",
                                  "GONGJUNG",
                                  "HAL",
                                  "IBDGS",
                                  "ICHSA",
                                  "ICHWA",
                                  "IDEAIRON",
                                  "IDEWCIP",
                                  "IFLY",
                                  "IPYOCHK",
                                  "ISATEST",
                                  "ISTTEST",
                                  "ITAIRON",
                                  "ITESLW",
                                  "ITEWCIP",
                                  "IWCBUN",
                                  "IWCSIK",
                                  "M1DESIGN",
                                  "M2DESIGA",
                                  "M2DESIGB",
                                  "MDA",
                                  "MDATA",
                                  "MDESI",
                                  "MDESIGN",
                                  "MDESN1",
                                  "MEMO1",
                                  "MIXD",
                                  "MIXDATA",
                                  "MMIXD",
                                  "MWONGA",
                                  "NASATES1",
                                  "NASATEST",
                                  "NBDGS",
                                  "NCHSA",
                                  "NCHWA",
                                  "NDATA",
                                  "NDESIGN",
                                  "NDESN",
                                  "NFLY",
                                  "PMDATA",
                                  "PWCSIK",
                                  "PYOCHK",
                                  "SATEST",
                                  "SNO",
                                  "STIP",
                                  "STTEST",
                                  "TEAIRON",
                                  "TESLW",
                                  "TIMEDBF",
                                  "TOMOK",
                                  "WCBUN",
                                  "WCSA",
                                  "WCSIK",
                                  "WCSIK1",
                                  "WCWA",
                                  "WSACHK",
                                  "WWCBUN",
                                  "강도시험결과",
                                  "물시멘트비",
                                  "배치시험결과",
                                  "배합강도결정",
                                  "배합기준자료",
                                  "보정조건",
                                  "설계기준자료",
                                  "시방배합산출결과",
                                  "재료시험결과",
                                  "확인배합산출결과"};
    return n;
}

QString connection_database(const QString& program_folder, const QString& data_folder, const QString& name)
{
    // Checked first because the name becomes both a settings key and a file name.
    if (!conversion::is_plain_table_name(name)) return {};
    QSettings ini(settings_file(program_folder), QSettings::IniFormat);
    QString path = ini.value(QStringLiteral("connections/") + name).toString().trimmed();
    // A missing or blank setting falls back to the data folder: for a connection X without a value
    // under connections/X, the file is X plus kTableFileExt there.
    if (path.isEmpty()) {
        path = QDir(data_folder).filePath(name + kTableFileExt);
    } else {
        PathMap paths;
        paths.set_program_folder(program_folder);
        path = paths.resolve(path);
    }
    path = find_path_ci(path);
    // An empty result stands for "no such file". The test comes before ATTACH, which can create an
    // empty database where the file is missing.
    return QFileInfo(path).isFile() ? path : QString();
}

RemoteViews open_connection(Database& current, const QString& connection, const QString& path,
                            const QStringList& names)
{
    if (!conversion::is_plain_table_name(connection))
        throw Error(QStringLiteral("연결 이름이 올바르지 않습니다: '%1'").arg(connection));
    sqlite3* h = handle_of(current);
    // Attaching a name twice is an error in SQLite, so a repeated call goes straight on to renew
    // the views.
    if (!attached(h, connection)) {
        Stmt st(h, QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(quoted(connection)));
        st.bind_value(1, Value(path));
        st.step();
    }
    RemoteViews r;
    for (const QString& name : names) {
        const bool ok = guarded(QStringLiteral("CREATE SQL VIEW ") + name, [&] {
            const QStringList fields = attached_fields(h, connection, name);
            // Tested before the DROP, so a table missing from the catalogue leaves an earlier view
            // of that name in place.
            if (fields.isEmpty())
                throw Error(QStringLiteral("연결 '%1'에 '%2' 테이블이 없습니다").arg(connection, name));
            QStringList cols;
            for (const QString& f : fields) cols << quoted(f);
            exec(h, QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quoted(name)));
            // The view has to be temporary, as an ordinary one cannot read from another attached
            // database. An unqualified name finds it ahead of a main table of the same name. For
            // connection X and table T with fields A and B this gives SELECT "A", "B" FROM
            // "X"."T", without the rows whose _kv_del is not 0. The three-argument arg() fills in
            // one pass, so a percent sign inside a name is not taken for a placeholder.
            exec(h, QStringLiteral(
                        "CREATE TEMP VIEW %1 AS SELECT %2 FROM %3.%1 WHERE _kv_del = 0 ORDER BY _kv_recno")
                        .arg(quoted(name), cols.join(QStringLiteral(", ")), quoted(connection)));
        });
        (ok ? r.defined : r.failed) << name;
    }
    return r;
}

RemoteViews sql_연결1(Database& current) { return connect_store(current, Store::SDBF, code_view_names()); }

RemoteViews sql_연결2(Database& current) { return connect_store(current, Store::MDBF, mix_view_names()); }

}  // namespace kv
