/*
 * Brings the local print settings table SEO in line with the copy in the shared folder, and adds a
 * missing kind's row to that copy first. A refresh reads all shared rows, writes them to a scratch
 * table, reads them back and only then replaces the local rows. A failure before the swap
 * therefore leaves the local rows as they were. Rows travel as plain value lists without field
 * names, so the shared, scratch and local tables need the same fields in the same order.
 */
#include "shell/print/seo_refresh.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include "base/error.h"
#include "shell/print/gul.h"
#include "shell/schemas.h"
#include "shell/settings_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kLocal = QStringLiteral("TDBF\\SEO");

TableDef seo_def()
{
    for (const FreeTableDef& f : settings_tables())
        if (f.path.compare(kLocal, Qt::CaseInsensitive) == 0) return f.def;
    throw Error(QStringLiteral("인쇄 설정 테이블의 정의가 없습니다"));
}

QString shared_folder()
{
    const Value& p = globals().path2;
    if (p.type() != ValueType::Text) return {};
    // A path2 of "D:\data\" becomes "D:\data", so that kLocal can be joined with one separator. A
    // path of separators alone ends up empty and counts as not configured.
    QString f = p.to_text().trimmed();
    while (f.endsWith(QLatin1Char('\\')) || f.endsWith(QLatin1Char('/'))) f.chop(1);
    return f;
}

std::shared_ptr<Database> open_shared_copy()
{
    return shell().open_free_table(shared_folder() + QLatin1Char('\\') + kLocal);
}

// The shared rows, read whole before anything is written.
QList<QList<Value>> read_shared_rows()
{
    std::shared_ptr<Database> db = open_shared_copy();
    Cursor c(db, QStringLiteral("SEO"), QStringLiteral("shared_seo"));
    QList<QList<Value>> rows;
    for (c.go_top(); !c.eof(); c.skip()) rows << c.scatter();
    return rows;
}

// IM_TDB\IM_SEO of the program folder, written anew.
std::shared_ptr<Database> write_scratch(const QList<QList<Value>>& rows, const TableDef& def)
{
    Shell& s = shell();
    const QString path = s.resolve(s.g.path1 + QStringLiteral("IM_TDB\\IM_SEO") + kTableFileExt);
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::shared_ptr<Database> db = Database::open(path, true);
    // Dropped and made again, so neither rows nor fields of an earlier refresh remain.
    if (db->has_table(def.name)) db->drop_table(def.name);
    db->create_table(def);
    Cursor c(db, def.name, QStringLiteral("im_seo"));
    c.set_buffering(Buffering::Table);
    for (const QList<Value>& r : rows) {
        c.append_blank();
        c.gather(r);
    }
    if (!c.commit_all()) throw Error(QStringLiteral("인쇄 설정 사본(IM_SEO)을 저장하지 못했습니다"));
    return db;
}

}  // namespace

bool shared_print_settings_configured()
{
    // A sha_d on drive C:, in either case, switches sharing off whatever path2 holds.
    if (globals().sha_d.startsWith(QLatin1String("C:"), Qt::CaseInsensitive)) return false;
    return !shared_folder().isEmpty();
}

bool refresh_print_settings()
{
    if (!shared_print_settings_configured()) return false;
    const TableDef def = seo_def();
    const QList<QList<Value>> rows = read_shared_rows();
    std::shared_ptr<Database> scratch = write_scratch(rows, def);

    // Read back from the scratch copy, then swap the local rows in one transaction.
    QList<QList<Value>> copy;
    {
        Cursor im(scratch, def.name, QStringLiteral("im_seo_read"));
        for (im.go_top(); !im.eof(); im.skip()) copy << im.scatter();
    }
    // Only the number of rows is compared, not their contents.
    if (copy.size() != rows.size()) throw Error(QStringLiteral("인쇄 설정 사본(IM_SEO)을 읽지 못했습니다"));
    Cursor& seo = seo_area();
    // Deleting and refilling share one transaction, so the table is not committed while empty.
    DatabaseTransaction t(*seo.database());
    seo.go_top();
    seo.delete_where([](const Cursor&) { return true; });
    for (const QList<Value>& r : copy) {
        seo.append_blank();
        seo.gather(r);
    }
    t.commit();
    seo.go_top();
    return true;
}

// With sharing on, the row goes into the shared copy first: a refresh replaces every local row, so
// one added only locally would be lost at the next.
void ensure_shared_print_row(const QString& kind)
{
    if (find_print_row(kind)) return;
    if (!shared_print_settings_configured()) {
        print_row(kind);
        return;
    }
    // The new row takes the printer type and top margins of the last row with a key.
    Cursor& seo = seo_area();
    // Each keyed row overwrites these, so the last one wins. Without such a row they stay null and
    // the new row keeps its blank fields.
    Value type, t1, t2;
    for (seo.go_top(); !seo.eof(); seo.skip()) {
        if (seo.recno() == 1 || seo.get(QStringLiteral("SEO")).to_text().trimmed().isEmpty()) continue;
        type = seo.get(QStringLiteral("PRT_TYPE"));
        t1 = seo.get(QStringLiteral("T1_MARGIN"));
        t2 = seo.get(QStringLiteral("T2_MARGIN"));
    }
    {
        // This block lets go of its cursor and database handle before the refresh opens the shared
        // copy again.
        std::shared_ptr<Database> db = open_shared_copy();
        Cursor shared(db, QStringLiteral("SEO"), QStringLiteral("shared_seo"));
        shared.set_buffering(Buffering::Table);
        shared.go_top();
        if (shared.eof()) shared.append_blank();  // the printer row comes first
        shared.append_blank();
        shared.set(QStringLiteral("SEO"), kind);
        if (!type.is_null()) shared.set(QStringLiteral("PRT_TYPE"), type);
        if (!t1.is_null()) shared.set(QStringLiteral("T1_MARGIN"), t1);
        if (!t2.is_null()) shared.set(QStringLiteral("T2_MARGIN"), t2);
        if (!shared.commit_all())
            throw Error(QStringLiteral("공유 인쇄 설정에 ") + kind +
                        QStringLiteral(" 행을 저장하지 못했습니다"));
    }
    refresh_print_settings();
    if (!find_print_row(kind)) print_row(kind);
}

}  // namespace kv
