#include "shell/schemas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <system_error>
#include <utility>

#include "base/parallel.h"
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

namespace {

// Appends `rows` (by field position) to `table` of `db` through a cursor of its own, inside
// the caller's transaction.
void append_rows(const std::shared_ptr<Database>& db, const QString& table, const QString& alias,
                 const QList<QList<Value>>& rows, OpenMode mode = OpenMode::Shared)
{
    Cursor c(db, table, alias, mode);
    c.set_buffering(Buffering::None);
    for (const QList<Value>& row : rows) {
        c.append_blank();
        c.gather(row);
    }
}

QString setup_alias(const QString& table) { return table.toLower() + QStringLiteral("_setup"); }

// The first rows of the tables of `st` that have some, by table.
QList<QPair<QString, QList<QList<Value>>>> first_rows_of(const Schemas& s, Store st)
{
    QList<QPair<QString, QList<QList<Value>>>> first;
    for (const TableDef& t : s.tables(st))
        if (QList<QList<Value>> rows = s.rows(st, t.name); !rows.isEmpty()) first.append({t.name, rows});
    return first;
}

QString store_key(Store st) { return QStringLiteral("store:") + store_name(st); }
QString database_key(const QString& name) { return QStringLiteral("database:") + name.toUpper(); }
QString free_key(const FreeTableDef& f) { return QStringLiteral("free:") + f.path.toUpper(); }
QList<QPair<QString, QList<QList<Value>>>> free_rows(const FreeTableDef& f)
{
    if (f.first_rows.isEmpty()) return {};
    return {{f.def.name, f.first_rows}};
}

const QString kTemplateList = QStringLiteral("tables.list");

// Database::make_copy(), false where the template could not be copied (the build putting
// new ones in place meanwhile): the file is then made as if there were none.
bool copy_or_not(const QString& path, const QString& from)
{
    try {
        return Database::make_copy(path, from);
    } catch (const Error&) {
        return false;
    }
}

// Whether the file `path`, not there before, is now the copy of the template of `key` made
// from `from` (false where there is none, or where another set-up made the file meanwhile).
bool copy_template(const TableTemplates* templates, const QString& key, const QString& path,
                   const QByteArray& from)
{
    const QString file = templates->file(key, from);
    return !file.isEmpty() && copy_or_not(path, file);
}

}  // namespace

QByteArray made_from(const QList<TableDef>& defs, const QList<QPair<QString, QList<QList<Value>>>>& rows)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArray::number(Database::stamp_of(defs)));
    for (const auto& [table, list] : rows) {
        h.addData(QByteArrayView("\ntable "));
        h.addData(table.toUpper().toUtf8());
        for (const QList<Value>& row : list) {
            h.addData(QByteArrayView("\nrow"));
            for (const Value& v : row) {
                h.addData(QByteArrayView("\x1f"));
                h.addData(QByteArray::number(int(v.type())));
                h.addData(QByteArrayView(":"));
                switch (v.type()) {
                    case ValueType::Number:
                        h.addData(QByteArray::number(v.to_number(), 'g', 17));
                        break;
                    case ValueType::DateTime:
                        h.addData(v.to_datetime().toString(Qt::ISODateWithMs).toUtf8());
                        break;
                    default:
                        h.addData(v.to_text().toUtf8());
                }
            }
        }
    }
    return h.result().toHex();
}

TableTemplates TableTemplates::load(const QString& folder)
{
    TableTemplates t;
    QFile f(QDir(folder).filePath(kTemplateList));
    if (folder.isEmpty() || !f.open(QIODevice::ReadOnly)) return t;
    t.folder_ = folder;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 3)
            t.files_.insert(QString::fromUtf8(parts[0]), {QString::fromUtf8(parts[1]), parts[2]});
    }
    return t;
}

QString TableTemplates::file(const QString& key, const QByteArray& from) const
{
    const auto it = files_.constFind(key);
    if (it == files_.constEnd() || it->second != from) return {};
    const QString path = QDir(folder_).filePath(it->first);
    // A journal beside it: the file may not hold what its list says.
    if (!QFileInfo(path).isFile() || QFileInfo::exists(path + QStringLiteral("-journal"))) return {};
    return path;
}

void make_table_templates(const QString& folder, const Schemas& s)
{
    const QString program = QDir(folder).filePath(QStringLiteral("program"));
    const QString data = QDir(folder).filePath(QStringLiteral("sever_data"));
    if (!make_shared_folder(program)) throw Error(QStringLiteral("폴더를 만들 수 없습니다: ") + program);
    QFile::remove(QDir(folder).filePath(kTemplateList));
    PathFinder finder;
    SetupJobs jobs(finder);
    jobs.add_databases(data, s);
    jobs.add_free_tables(program, s);
    jobs.run();

    QByteArray list;
    const auto add = [&](const QString& key, const QString& path, const QByteArray& from) {
        list += key.toUtf8() + '\t' + QDir(folder).relativeFilePath(path).toUtf8() + '\t' + from + '\n';
    };
    for (Store st : {Store::SDBF, Store::KDBF, Store::MDBF})
        add(store_key(st), QDir(data).filePath(store_name(st) + kTableFileExt),
            made_from(s.tables(st), first_rows_of(s, st)));
    for (const QString& name : s.databases())
        add(database_key(name), QDir(data).filePath(name + kTableFileExt),
            made_from(s.database_tables(name), {}));
    PathMap paths;
    paths.set_program_folder(program);
    for (const FreeTableDef& f : s.free_tables())
        add(free_key(f), paths.resolve(f.path + kTableFileExt), made_from({f.def}, free_rows(f)));
    QSaveFile out(QDir(folder).filePath(kTemplateList));
    if (!out.open(QIODevice::WriteOnly) || out.write(list) != list.size() || !out.commit())
        throw Error(QStringLiteral("목록을 쓸 수 없습니다: ") + out.fileName());
}

QString templates_folder()
{
    const QByteArray env = qgetenv("KVQC_TEMPLATES");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
#ifdef KV_TEMPLATES_DIR
    return QStringLiteral(KV_TEMPLATES_DIR);
#else
    return {};
#endif
}

DatabaseSetup setup_databases(const QString& data_folder, const Schemas& s)
{
    PathFinder finder;
    SetupJobs jobs(finder);
    jobs.add_databases(data_folder, s);
    return jobs.run();
}

void setup_free_tables(const QString& program_folder, const Schemas& s)
{
    PathFinder finder;
    SetupJobs jobs(finder);
    jobs.add_free_tables(program_folder, s);
    jobs.run();
}

void SetupJobs::add_databases(const QString& data_folder, const Schemas& s)
{
    make_shared_folder(data_folder);
    finder_.made(data_folder);
    for (Store st : {Store::SDBF, Store::KDBF, Store::MDBF}) {
        const QString path = finder_.find(QDir(data_folder).filePath(store_name(st) + kTableFileExt));
        auto part = std::make_shared<DatabaseSetup>();
        parts_.push_back(part);
        jobs_.push_back([path, tables = s.tables(st), first = first_rows_of(s, st), part, key = store_key(st),
                         templates = templates_] {
            // Opening a store parses its schema and reads its catalog: thousands of small blocks.
            reserve_thread_heap();
            // A copy holds its first rows: only its completion is left, which tells this
            // connection the indexes that wait for rows.
            const bool copied = templates && !QFileInfo::exists(path) &&
                                copy_template(templates, key, path, made_from(tables, first));
            const bool fresh = !copied && !QFileInfo::exists(path);
            std::shared_ptr<Database> db = Database::open(path, true);
            part->stores.insert(path, db);
            if (copied) {
                db->ensure(tables);
                return;
            }
            if (fresh) {
                // Every table and the first rows in one transaction: a stop on the way leaves
                // the catalog alone, which the next set-up completes as any file it finds. The
                // rows are counted under the write lock, so that a set-up of the same folder at
                // the same time never gives them twice.
                DatabaseTransaction tx(*db);
                db->ensure(tables);
                for (const auto& [table, rows] : first)
                    if (Cursor(db, table, setup_alias(table)).reccount() == 0)
                        append_rows(db, table, setup_alias(table), rows);
                tx.commit();
                return;
            }
            db->ensure(tables);
            for (const auto& [table, rows] : first) {
                if (Cursor(db, table, setup_alias(table)).reccount() > 0) continue;
                // One transaction per table: a file-per-row sync would make every set-up slow.
                DatabaseTransaction tx(*db);
                append_rows(db, table, setup_alias(table), rows);
                tx.commit();
            }
        });
    }
    for (const QString& name : s.databases()) {
        const QString path = finder_.find(QDir(data_folder).filePath(name + kTableFileExt));
        auto part = std::make_shared<DatabaseSetup>();
        parts_.push_back(part);
        jobs_.push_back(
            [path, tables = s.database_tables(name), part, key = database_key(name), templates = templates_] {
                try {
                    if (templates && !QFileInfo::exists(path) &&
                        copy_template(templates, key, path, made_from(tables, {})))
                        return;
                    Database::open(path, true)->ensure(tables);
                } catch (const Error& e) {
                    part->refused << e.message();
                }
            });
    }
}

void SetupJobs::add_free_tables(const QString& program_folder, const Schemas& s)
{
    PathMap paths;
    paths.set_program_folder(program_folder);
    QSet<QString> folders;
    for (const FreeTableDef& f : s.free_tables()) {
        const QString path = paths.resolve(f.path + kTableFileExt, finder_);
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder)) {
            folders.insert(folder);
            make_shared_folder(folder);
            finder_.made(folder);
        }
        jobs_.push_back([path, f, templates = templates_] {
            if (QFileInfo::exists(path)) {
                if (!Database::completed_for(path, {f.def})) Database::open(path, true)->ensure(f.def);
                return;
            }
            const bool made =
                (templates &&
                 copy_template(templates, free_key(f), path, made_from({f.def}, free_rows(f)))) ||
                Database::make(path, {f.def}, [&](const std::shared_ptr<Database>& db) {
                    if (!f.first_rows.isEmpty())
                        append_rows(db, f.def.name, f.def.name.toLower(), f.first_rows, OpenMode::Exclusive);
                });
            // Another set-up made it meanwhile: completed like any file found there.
            if (!made) Database::open(path, true)->ensure(f.def);
        });
    }
}

SetupJobs::~SetupJobs()
{
    if (started_.joinable()) started_.join();
}

void SetupJobs::start()
{
    std::vector<std::function<void()>> first = std::move(jobs_);
    jobs_.clear();
    try {
        started_ = std::thread([this, first] {
            try {
                run_all(first);
            } catch (...) {
                started_error_ = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        jobs_ = std::move(first);  // no thread to be had: they run with the rest
    }
}

DatabaseSetup SetupJobs::run()
{
    std::exception_ptr error;
    try {
        run_added();
    } catch (...) {
        error = std::current_exception();
    }
    // The error of the first job added, as run_all() gives it.
    DatabaseSetup out = finish();
    if (error) std::rethrow_exception(error);
    return out;
}

void SetupJobs::run_added()
{
    const std::vector<std::function<void()>> jobs = std::move(jobs_);
    jobs_.clear();
    run_all(jobs);
}

DatabaseSetup SetupJobs::finish()
{
    if (started_.joinable()) started_.join();
    if (started_error_) std::rethrow_exception(std::exchange(started_error_, nullptr));
    DatabaseSetup out;
    for (const std::shared_ptr<DatabaseSetup>& part : parts_) {
        for (auto it = part->stores.constBegin(); it != part->stores.constEnd(); ++it)
            out.stores.insert(it.key(), it.value());
        out.refused << part->refused;
    }
    parts_.clear();
    return out;
}

}  // namespace kv
