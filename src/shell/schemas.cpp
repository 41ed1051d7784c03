#include "shell/schemas.h"

#include <QDir>
#include <QFileInfo>

#include "base/paths.h"
#include "shell/code_tables.h"
#include "shell/db_open.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/settings_tables.h"

namespace kv {

QString store_name(Store s)
{
    switch (s) {
        case Store::SDBF:
            return QStringLiteral("KVQC_SDBF");
        case Store::KDBF:
            return QStringLiteral("KVQC_KDBF");
        case Store::MDBF:
            return QStringLiteral("KVQC_MDBF");
    }
    return {};
}

Schemas& Schemas::instance()
{
    static Schemas s;
    return s;
}

TableDef with_document_indexes(TableDef def)
{
    bool docuno = false, nap = false;
    for (const FieldDef& f : def.fields) {
        docuno = docuno || f.name.compare(QLatin1String("DOCUNO"), Qt::CaseInsensitive) == 0;
        nap = nap || f.name.compare(QLatin1String("NAP"), Qt::CaseInsensitive) == 0;
    }
    if (!docuno) return def;
    // Numbers are looked up as typed and by their numeric value; the search over numbers
    // and customers reads the first index alone.
    const QList<QStringList> wanted = {nap ? QStringList{QStringLiteral("DOCUNO"), QStringLiteral("NAP")}
                                           : QStringList{QStringLiteral("DOCUNO")},
                                       {QStringLiteral("CAST(DOCUNO AS REAL)")}};
    for (const QStringList& ix : wanted)
        if (!def.indexes.contains(ix)) def.indexes.append(ix);
    return def;
}

void Schemas::add(Store store, const TableDef& declared)
{
    const TableDef def = with_document_indexes(declared);
    QList<TableDef>& list = stores_[int(store)];
    for (TableDef& t : list) {
        if (t.name.compare(def.name, Qt::CaseInsensitive) == 0) {
            t = def;
            return;
        }
    }
    list.append(def);
}

void Schemas::add(Store store, const QList<TableDef>& defs)
{
    for (const TableDef& d : defs) add(store, d);
}

void Schemas::add_free(const FreeTableDef& def)
{
    for (FreeTableDef& f : free_) {
        if (f.path.compare(def.path, Qt::CaseInsensitive) == 0) {
            f = def;
            return;
        }
    }
    free_.append(def);
}

QList<TableDef> Schemas::tables(Store store) const { return stores_[int(store)]; }

QList<FreeTableDef> Schemas::free_tables() const { return free_; }

void declare_shell_tables(Schemas& s)
{
    s.add(Store::SDBF, code_tables());
    s.add(Store::SDBF, pp_table());
    s.add(Store::MDBF, mix_design_tables());
    for (const FreeTableDef& f : settings_tables()) s.add_free(f);
}

void setup_databases(const QString& data_folder, const Schemas& s)
{
    QDir().mkpath(data_folder);
    for (Store st : {Store::SDBF, Store::KDBF, Store::MDBF}) {
        const QString path = find_path_ci(QDir(data_folder).filePath(store_name(st) + kTableFileExt));
        std::shared_ptr<Database> db = Database::open(path, true);
        QStringList fresh;
        for (const TableDef& t : s.tables(st))
            if (!db->has_table(t.name)) fresh << t.name;
        db->ensure(s.tables(st));
        if (st != Store::MDBF) continue;
        // The design conditions and the range table of every mix number ship with the
        // installation, so the design screens of a new lab have rows to store into: one
        // bare row of each number, the range row covering every strength of a 25 mm mix.
        // A table that already existed keeps what it holds.
        for (const char* table : {"MDATA", "MIXDATA"}) {
            if (!fresh.contains(QString::fromLatin1(table), Qt::CaseInsensitive)) continue;
            Cursor c(db, QString::fromLatin1(table), QStringLiteral("setup"), OpenMode::Exclusive);
            c.set_buffering(Buffering::None);
            const bool range = QLatin1String(table) == QLatin1String("MIXDATA");
            for (int n = 1; n <= 20; ++n) {
                c.append_blank();
                c.set(QStringLiteral("MSX"), QString::number(n));
                if (!range) continue;
                c.set(QStringLiteral("SIZE"), 25);
                c.set(QStringLiteral("IHGD"), 0);
                c.set(QStringLiteral("MHGD"), 50);
            }
        }
    }
}

void setup_free_tables(const QString& program_folder, const Schemas& s)
{
    PathMap paths;
    paths.set_program_folder(program_folder);
    for (const FreeTableDef& f : s.free_tables()) {
        const QString path = paths.resolve(f.path + kTableFileExt);
        const bool fresh = !QFileInfo::exists(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        std::shared_ptr<Database> db = Database::open(path, true);
        db->ensure(f.def);
        if (!fresh || f.first_rows.isEmpty()) continue;
        Cursor c(db, f.def.name, f.def.name.toLower(), OpenMode::Exclusive);
        c.set_buffering(Buffering::None);
        for (const QList<Value>& row : f.first_rows) {
            c.append_blank();
            c.gather(row);
        }
    }
}

}  // namespace kv
