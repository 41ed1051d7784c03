#include "shell/schemas.h"

#include <QDir>
#include <QFileInfo>

#include "base/paths.h"
#include "shell/code_tables.h"
#include "shell/db_open.h"
#include "shell/design/design_tables.h"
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
    QString docuno;
    bool nap = false;
    for (const FieldDef& f : def.fields) {
        if (f.name.compare(QLatin1String("DOCUNO"), Qt::CaseInsensitive) == 0 && f.type == 'C')
            docuno = f.name;
        nap = nap || f.name.compare(QLatin1String("NAP"), Qt::CaseInsensitive) == 0;
    }
    if (docuno.isEmpty()) return def;
    // A number is searched for by any part of it (the search box's "contains").
    if (!def.searched.contains(docuno, Qt::CaseInsensitive)) def.searched.append(docuno);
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

void Schemas::add_rows(Store store, const QString& table, const QList<QList<Value>>& rows)
{
    rows_[int(store)].insert(table.toUpper(), rows);
}

QList<QList<Value>> Schemas::rows(Store store, const QString& table) const
{
    return rows_[int(store)].value(table.toUpper());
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

void Schemas::add_database(const QString& name, const QList<TableDef>& defs)
{
    for (auto& [n, tables] : databases_) {
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            tables = defs;
            return;
        }
    }
    databases_.append({name, defs});
}

QStringList Schemas::databases() const
{
    QStringList names;
    for (const auto& d : databases_) names << d.first;
    return names;
}

QList<TableDef> Schemas::database_tables(const QString& name) const
{
    for (const auto& [n, tables] : databases_)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return tables;
    return {};
}

void declare_shell_tables(Schemas& s)
{
    s.add(Store::SDBF, code_tables());
    s.add(Store::SDBF, pp_table());
    s.add(Store::MDBF, mix_design_tables());
    // The design conditions and the range table of every mix number ship with the
    // installation, so the design screens of a new lab have rows to store into: one bare row
    // of each number, the range row covering every strength of a 25 mm mix. A figure nobody
    // has typed yet is empty, shown blank, not a 0 the lab never measured.
    for (const TableDef& t : mix_design_tables()) {
        const bool range = t.name.compare(QLatin1String("MIXDATA"), Qt::CaseInsensitive) == 0;
        if (!range && t.name.compare(QLatin1String("MDATA"), Qt::CaseInsensitive) != 0) continue;
        QList<QList<Value>> rows;
        for (int n = 1; n <= 20; ++n) {
            QList<Value> row;
            for (const FieldDef& f : t.fields) {
                const QString name = f.name.toUpper();
                if (name == QLatin1String("MSX"))
                    row << Value(QString::number(n));
                else if (range && name == QLatin1String("SIZE"))
                    row << Value(25);
                else if (range && name == QLatin1String("IHGD"))
                    row << Value(0);
                else if (range && name == QLatin1String("MHGD"))
                    row << Value(50);
                else if (f.type == 'C' || f.type == 'M')
                    row << Value(QString());
                else
                    row << Value();
            }
            rows << row;
        }
        s.add_rows(Store::MDBF, t.name, rows);
    }
    for (const FreeTableDef& f : settings_tables()) s.add_free(f);
    declare_design_tables(s);
}

DatabaseSetup setup_databases(const QString& data_folder, const Schemas& s)
{
    DatabaseSetup out;
    make_shared_folder(data_folder);
    for (Store st : {Store::SDBF, Store::KDBF, Store::MDBF}) {
        const QString path = find_path_ci(QDir(data_folder).filePath(store_name(st) + kTableFileExt));
        std::shared_ptr<Database> db = Database::open(path, true);
        db->ensure(s.tables(st));
        out.stores.insert(path, db);
        for (const TableDef& t : s.tables(st)) {
            const QList<QList<Value>> rows = s.rows(st, t.name);
            if (rows.isEmpty()) continue;
            Cursor c(db, t.name, t.name.toLower() + QStringLiteral("_setup"));
            if (c.reccount() > 0) continue;
            c.set_buffering(Buffering::None);
            // One transaction per table: a file-per-row sync would make every set-up slow.
            DatabaseTransaction tx(*db);
            for (const QList<Value>& row : rows) {
                c.append_blank();
                c.gather(row);
            }
            tx.commit();
        }
    }
    for (const QString& name : s.databases()) {
        const QString path = find_path_ci(QDir(data_folder).filePath(name + kTableFileExt));
        try {
            Database::open(path, true)->ensure(s.database_tables(name));
        } catch (const Error& e) {
            out.refused << e.message();
        }
    }
    return out;
}

void setup_free_tables(const QString& program_folder, const Schemas& s)
{
    PathMap paths;
    paths.set_program_folder(program_folder);
    for (const FreeTableDef& f : s.free_tables()) {
        const QString path = paths.resolve(f.path + kTableFileExt);
        const bool fresh = !QFileInfo::exists(path);
        if (!fresh && Database::completed_for(path, {f.def})) continue;
        make_shared_folder(QFileInfo(path).absolutePath());
        std::shared_ptr<Database> db = Database::open(path, true);
        db->ensure(f.def);
        if (!fresh || f.first_rows.isEmpty()) continue;
        Cursor c(db, f.def.name, f.def.name.toLower(), OpenMode::Exclusive);
        c.set_buffering(Buffering::None);
        DatabaseTransaction tx(*db);
        for (const QList<Value>& row : f.first_rows) {
            c.append_blank();
            c.gather(row);
        }
        tx.commit();
    }
}

}  // namespace kv
