/*
 * Turns select results into cursors over rows in memory, and writes the rows of a cursor out as a
 * new table file. Selecting and grouping both run the SQL through the database's storage and hand
 * the finished rows to Cursor::from_rows. Copying gathers the rows in memory first, and only then
 * builds the file and moves it into place.
 */
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cstdio>
#include <map>

#include "base/cp949.h"
#include "table/cursor_impl.h"

namespace kv {

namespace {

// Writes a new free table at `path`: built beside it under a temporary name and moved
// over the old file only when complete, so a failure leaves the old file as it was.
void write_free_table(const QString& path, const QList<FieldDef>& fields, const QList<QList<Value>>& rows)
{
    const QString name = QFileInfo(path).completeBaseName().toUpper();
    const QString tmp = path + QStringLiteral(".kvtmp");
    // A temporary file or journal left by a broken copy must go first: SQLite would otherwise open
    // the old file, or roll the old journal into the new one.
    QFile::remove(tmp);
    QFile::remove(tmp + QStringLiteral("-journal"));
    try {
        auto db = Database::open(tmp, true);
        db->create_table({name, fields});
        if (!rows.isEmpty()) {
            QList<RowWrite> ws;
            ws.reserve(rows.size());
            for (const QList<Value>& r : rows) {
                RowWrite w;
                w.insert = true;
                w.values = r;
                ws.append(std::move(w));
            }
            if (!db->storage().write(name, ws, true))
                throw Error(QStringLiteral("새 테이블 파일에 쓸 수 없습니다: %1").arg(tmp));
        }
    } catch (...) {
        // Unwinding has already destroyed db, so this function no longer holds the file when it is
        // removed.
        QFile::remove(tmp);
        throw;
    }
    if (QFileInfo::exists(path)) {
        // Opening the old file rolls back a journal a crash may have left, so that no stale
        // journal is ever applied to the new file; a table somebody has open stops the copy.
        std::shared_ptr<Database> old;
        // A file that cannot be opened as a database has no tables to ask about and is simply
        // replaced.
        try {
            old = Database::open(path, false);
        } catch (const Error&) {
        }
        if (old) {
            for (const QString& t : old->tables()) {
                if (!old->storage().open_table(t, true)) {
                    QFile::remove(tmp);
                    throw Error(
                        QStringLiteral("'%1' 파일을 다른 사용자가 쓰고 있어 바꿀 수 없습니다").arg(path));
                }
                old->storage().close_table(t, true);
            }
        }
    }
    // rename replaces an existing target in one step, where QFile::rename would refuse it.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp);
        throw Error(QStringLiteral("테이블 파일을 만들 수 없습니다: %1").arg(path));
    }
}

QList<FieldDef> copied_fields(const Structure& s, bool dbf_names)
{
    QList<FieldDef> fields = s.fields();
    if (!dbf_names) return fields;
    QSet<QString> seen;
    for (FieldDef& f : fields) {
        const QString full = f.name;
        f.name = cp949_cut(f.name, 10);
        // Names are compared after the cut and without case: CUSTOMER_NAME and CUSTOMER_NO both
        // become CUSTOMER_N, and the copy stops before a file is touched.
        if (seen.contains(f.name.toUpper()))
            throw Error(QStringLiteral("필드 '%1'을(를) 10자로 줄이면 다른 필드와 이름이 같아집니다 ('%2')")
                            .arg(full, f.name));
        seen.insert(f.name.toUpper());
    }
    return fields;
}

}  // namespace

std::unique_ptr<Cursor> Query::select(std::shared_ptr<Database> db, const QString& sql,
                                      const QList<Value>& params, const QString& alias)
{
    if (!db) throw Error(QStringLiteral("조회할 데이터베이스가 없습니다"));
    SelectResult r = db->storage().select(sql, params);
    return Cursor::from_rows(alias, Structure(r.fields), std::move(r.rows));
}

std::unique_ptr<Cursor> Query::group_last(std::shared_ptr<Database> db, const QString& sql,
                                          const QList<Value>& params, const QStringList& keys,
                                          const QStringList& sums, const QString& alias)
{
    if (!db) throw Error(QStringLiteral("조회할 데이터베이스가 없습니다"));
    SelectResult r = db->storage().select(sql, params);
    const Structure s(r.fields);
    auto column = [&](const QString& name) {
        const int p = s.position(name);
        // position() counts from 1 and gives 0 for a missing name.
        if (!p) throw Error(QStringLiteral("묶을 열 '%1'이(가) 조회 결과에 없습니다 [%2]").arg(name, sql));
        return p - 1;
    };
    QList<int> kc, sc;
    for (const QString& k : keys) kc.append(column(k));
    for (const QString& k : sums) sc.append(column(k));

    // Compares key columns from left to right; the first difference decides. All keys have the
    // same length, and the map's order makes the result come out ascending by key, not in the
    // order of the select.
    struct KeyLess {
        bool operator()(const QList<Value>& a, const QList<Value>& b) const
        {
            for (int i = 0; i < int(a.size()); ++i)
                if (const int c = a[i].compare(b[i])) return c < 0;
            return false;
        }
    };
    std::map<QList<Value>, QList<Value>, KeyLess> groups;
    QList<int> decimals(r.fields.size(), 0);
    for (const QList<Value>& row : std::as_const(r.rows)) {
        QList<Value> key;
        for (int c : kc) key.append(row[c]);
        auto it = groups.find(key);
        // The running totals live in the group's stored row. Rows (A, 5, x) and (A, 7, y), summed
        // on the second column, first store 5, then read it back and store 12 beside y.
        QList<double> total;
        if (it != groups.end())
            for (int c : sc) total.append(it->second[c].to_number());
        QList<Value> out = row;  // the last row so far gives every other column
        for (int i = 0; i < int(sc.size()); ++i)
            out[sc[i]] = Value(total.value(i, 0.0) + row[sc[i]].to_number());
        groups[key] = std::move(out);
    }
    for (int c : sc) {
        FieldDef& f = r.fields[c];
        // The sum columns now hold computed numbers, so a column of another type is declared
        // numeric, even when no row came back.
        if (!QByteArrayView("NFYBI").contains(f.type)) {
            f.type = 'N';
            f.width = 20;
        }
    }
    QList<QList<Value>> rows;
    rows.reserve(qsizetype(groups.size()));
    for (auto& [k, row] : groups) rows.append(std::move(row));
    return Cursor::from_rows(alias, Structure(r.fields), std::move(rows));
}

void Query::copy_to(Cursor& source, const QString& path, const RowPredicate& pred, bool dbf_names)
{
    // Shortening changes names only, so position i here is still field i + 1 of the source.
    const QList<FieldDef> fields = copied_fields(source.structure(), dbf_names);
    QList<QList<Value>> rows;
    source.d->sync();
    source.d->walk_visible([&] {
        if (pred && !pred(source)) return;
        QList<Value> row;
        row.reserve(fields.size());
        for (int i = 0; i < int(fields.size()); ++i) row.append(store_form(fields[i], source.get(i + 1)));
        rows.append(std::move(row));
    });
    write_free_table(path, fields, rows);
}

void Query::copy_structure(Cursor& source, const QString& path)
{
    // No rows are passed, so the write step is skipped; an existing file at the path is still
    // replaced.
    write_free_table(path, source.structure().fields(), {});
}

}  // namespace kv
