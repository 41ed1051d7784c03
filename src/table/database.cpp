#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <atomic>
#include <filesystem>

#include "table/sqlite_storage.h"
#include "table/table.h"

namespace kv {

namespace {
std::atomic<int> g_lock_retries{1000};
}

struct Database::Impl {
    std::unique_ptr<SqliteStorage> storage;
    // Structures made of the catalog's field lists, by table: every cursor opened on a table
    // takes the one made for the field list the catalog holds now.
    QHash<QString, std::pair<QList<FieldDef>, Structure>> structures;
};

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database() = default;

std::shared_ptr<Database> Database::open(const QString& path, bool create)
{
    std::shared_ptr<Database> db(new Database);
    db->d->storage = SqliteStorage::open(path, create);
    return db;
}

bool Database::make(const QString& path, const QList<TableDef>& defs,
                    const std::function<void(const std::shared_ptr<Database>&)>& fill)
{
    const std::unique_ptr<LockFile> making = SqliteStorage::lock_making(path);
    if (QFileInfo::exists(path)) return false;
    // Beside the file, so that the rename keeps it on its file system; what a maker stopped
    // before it was done left under this name is nobody's, and is made again.
    const QString scratch = path + QStringLiteral("-making");
    QFile::remove(scratch);
    try {
        std::shared_ptr<Database> db(new Database);
        db->d->storage = SqliteStorage::open_scratch(scratch);
        DatabaseTransaction tx(*db);
        db->d->storage->make_catalog();
        db->ensure(defs);
        if (fill) fill(db);
        tx.commit();
    } catch (...) {
        QFile::remove(scratch);
        throw;
    }
    return SqliteStorage::publish(scratch, path);
}

bool Database::make_copy(const QString& path, const QString& from)
{
    const std::unique_ptr<LockFile> making = SqliteStorage::lock_making(path);
    if (QFileInfo::exists(path)) return false;
    const QString scratch = path + QStringLiteral("-making");
    std::error_code e;
    std::filesystem::remove(QFile::encodeName(scratch).constData(), e);
    if (!std::filesystem::copy_file(QFile::encodeName(from).constData(),
                                    QFile::encodeName(scratch).constData(), e)) {
        QFile::remove(scratch);
        throw Error(QStringLiteral("테이블 파일을 만들 수 없습니다: %1 (%2)")
                        .arg(path, QString::fromLocal8Bit(e.message().c_str())));
    }
    return SqliteStorage::publish(scratch, path);
}

quint32 Database::stamp_of(const QList<TableDef>& defs) { return SqliteStorage::stamp_of(defs); }

QString Database::path() const { return d->storage->path(); }

QString Database::name() const { return QFileInfo(d->storage->path()).completeBaseName().toUpper(); }

bool Database::has_table(const QString& table) const { return !d->storage->canonical(table).isEmpty(); }

QStringList Database::tables() const { return d->storage->tables(); }

Structure Database::structure(const QString& table) const
{
    QList<FieldDef> fields = d->storage->fields(table);
    const QString key = table.trimmed().toUpper();
    auto it = d->structures.find(key);
    if (it != d->structures.end() && it->first.isSharedWith(fields)) return it->second;
    Structure s(fields);
    d->structures.insert(key, {std::move(fields), s});
    return s;
}

void Database::ensure(const TableDef& def) { d->storage->ensure({def}); }

void Database::ensure(const QList<TableDef>& defs) { d->storage->ensure(defs); }

bool Database::completed_for(const QString& path, const QList<TableDef>& defs)
{
    return SqliteStorage::completed_for(path, defs);
}

Condition Database::containing(const QString& table, const QString& field, const QString& text) const
{
    const QString f = quote_ident(field.trimmed());
    const QString pieces = d->storage->pieces_index(table, field);
    // Three characters make the smallest piece the index holds.
    if (pieces.isEmpty() || text.toUcs4().size() < 3)
        return {QStringLiteral("instr(%1, ?) > 0").arg(f), {Value(text)}};
    // The index finds the rows holding every piece in a row; instr() keeps the rows as it
    // alone would have them. The phrase is quoted, so that nothing in it is taken for the
    // index's query syntax.
    QString phrase = text;
    phrase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString index = quote_ident(pieces);
    return {
        QStringLiteral("%1 IN (SELECT %1 FROM main.%2 WHERE %2 MATCH ?) AND instr(%1, ?) > 0").arg(f, index),
        {Value(QLatin1Char('"') + phrase + QLatin1Char('"')), Value(text)}};
}

void Database::create_table(const TableDef& def) { d->storage->create_table(def); }

void Database::drop_table(const QString& table) { d->storage->drop_table(table); }

void Database::set_lock_retries(int retries) { g_lock_retries = std::max(0, retries); }

int Database::lock_retries() { return g_lock_retries; }

namespace {
Database::BusyReadHandler& busy_read()
{
    static Database::BusyReadHandler h;
    return h;
}
}  // namespace

Database::BusyReadHandler Database::set_busy_read_handler(BusyReadHandler h)
{
    std::swap(busy_read(), h);
    return h;
}

const Database::BusyReadHandler& Database::busy_read_handler() { return busy_read(); }

Storage& Database::storage() { return *d->storage; }

struct DatabaseTransaction::Impl {
    explicit Impl(SqliteStorage& s) : st(s), tx(s) {}
    SqliteStorage& st;
    Transaction tx;
};

DatabaseTransaction::DatabaseTransaction(Database& db)
    : d(std::make_unique<Impl>(dynamic_cast<SqliteStorage&>(db.storage())))
{
    d->tx.begin_or_throw();
    d->st.set_outer_write(true);
}

DatabaseTransaction::~DatabaseTransaction()
{
    d->st.set_outer_write(false);  // the transaction rolls back unless committed
}

void DatabaseTransaction::commit()
{
    d->st.set_outer_write(false);
    d->tx.commit_or_throw();
}

}  // namespace kv
