#pragma once
// The tables an installation holds, declared in code by the modules that own them. The
// set-up creates the missing tables and adds missing fields, so a fresh data folder and an
// older one both open; free tables of the program folder are created with their first rows.
#include <QHash>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "base/paths.h"
#include "base/value.h"
#include "table/table.h"

namespace kv {

// The three databases of the shared data folder.
enum class Store { SDBF, KDBF, MDBF };
QString store_name(Store s);  // "KVQC_SDBF" ...

// File name extension of database and free-table files.
inline const QString kTableFileExt = QStringLiteral(".db");

struct FreeTableDef {
    QString path;  // Windows-style, relative to the program folder: "TDBF\SEO"
    TableDef def;
    QList<QList<Value>> first_rows;  // rows (by field position) a new table starts with
};

// `def` with the indexes every document table has: on DOCUNO (with NAP where the table
// has one) and on the numeric value of DOCUNO.
TableDef with_document_indexes(TableDef def);

class Schemas {
public:
    static Schemas& instance();

    void add(Store store, const TableDef& def);  // replaces an earlier declaration of the table
    void add(Store store, const QList<TableDef>& defs);
    void add_free(const FreeTableDef& def);
    // Rows (by field position) a table of `store` is given while it holds none.
    void add_rows(Store store, const QString& table, const QList<QList<Value>>& rows);
    QList<QList<Value>> rows(Store store, const QString& table) const;
    QList<TableDef> tables(Store store) const;
    QList<FreeTableDef> free_tables() const;
    // A database of its own in the shared data folder beside the three (the six-page mix
    // design keeps its documents apart): its file name without extension, and its tables.
    void add_database(const QString& name, const QList<TableDef>& defs);
    QStringList databases() const;
    QList<TableDef> database_tables(const QString& name) const;

private:
    QList<TableDef> stores_[3];
    QList<FreeTableDef> free_;
    QList<QPair<QString, QList<TableDef>>> databases_;
    QHash<QString, QList<QList<Value>>> rows_[3];
};

// Declares the shell's own tables (code and settings tables, the column map, the print
// settings and the mix-design tables) in `s`; idempotent.
void declare_shell_tables(Schemas& s);

// What a set-up of the databases left: the connections it made to the three, by local path,
// for the run that follows to go on with; and the databases of their own it could not open
// or complete (damaged, not this system's), each named with why. Only the screens that use
// such a database refuse to open; the program starts all the same.
struct DatabaseSetup {
    QHash<QString, std::shared_ptr<Database>> stores;
    QStringList refused;
};
// Creates or completes the three databases, and the others declared, in `data_folder` (a
// local folder).
DatabaseSetup setup_databases(const QString& data_folder, const Schemas& s);
// Creates or completes the free tables under `program_folder`.
void setup_free_tables(const QString& program_folder, const Schemas& s);

// Table files made ahead by the build, which a set-up copies where it would make the same
// file anew: a folder the set-up made (make_table_templates), with a list of what each file
// was made from. A file is copied only where what the set-up would make it from now (its
// tables' definitions and first rows) is what it was made from.
class TableTemplates {
public:
    // What a folder holds; none where it holds no whole list.
    static TableTemplates load(const QString& folder);
    // The file made for `key` from what `made_from` tells; empty where there is none.
    QString file(const QString& key, const QByteArray& made_from) const;

private:
    QString folder_;
    QHash<QString, QPair<QString, QByteArray>> files_;  // by key: path under the folder, made from
};
// What a table file is made from, as TableTemplates compares it: its tables' definitions and
// the first rows of each.
QByteArray made_from(const QList<TableDef>& defs, const QList<QPair<QString, QList<QList<Value>>>>& rows);
// Makes in the empty folder `folder` every table file a fresh installation holds, as the
// set-up makes them, and the list of them TableTemplates reads, last.
void make_table_templates(const QString& folder, const Schemas& s);
// Where the build leaves its templates (KVQC_TEMPLATES names another folder).
QString templates_folder();

// The set-up in pieces that run side by side (see run_all): one job for each file to make or
// complete, none touching what another touches. Paths are found, and the folders they need
// made, as the jobs are added, through the caller's finder; the files are made by run(). A
// free table that is not there is made whole under another name (Database::make), its first
// rows in it; a new database gets its tables and first rows in one transaction.
class SetupJobs {
public:
    // Files not there yet are copied from `templates` where they hold the same.
    explicit SetupJobs(PathFinder& finder, const TableTemplates* templates = nullptr)
        : finder_(finder), templates_(templates)
    {
    }
    ~SetupJobs();  // waits for the jobs started
    SetupJobs(const SetupJobs&) = delete;
    SetupJobs& operator=(const SetupJobs&) = delete;
    // The databases first: the largest files take longest.
    void add_databases(const QString& data_folder, const Schemas& s);
    void add_free_tables(const QString& program_folder, const Schemas& s);
    void add(std::function<void()> job) { jobs_.push_back(std::move(job)); }
    // Starts the jobs added so far on threads of their own while the caller goes on adding
    // others (once): the databases' need not wait for the rest to be looked up.
    void start();
    // Runs every job, in the order added; throws the error of the first that failed once all
    // have ended. What add_databases() made, as setup_databases() tells it.
    DatabaseSetup run();
    // run() in two steps, for the caller to go on while the jobs start() took are still
    // running: the jobs added since (all of them without start()), waited for, throwing the
    // error of the first that failed...
    void run_added();
    // ...and then those start() took, waited for: what add_databases() made, or the error of
    // the first of them that failed.
    DatabaseSetup finish();

private:
    PathFinder& finder_;
    const TableTemplates* templates_;
    std::vector<std::function<void()>> jobs_;
    std::vector<std::shared_ptr<DatabaseSetup>> parts_;  // one for each database's job
    std::thread started_;                                // runs the jobs start() took
    std::exception_ptr started_error_;
};

}  // namespace kv
