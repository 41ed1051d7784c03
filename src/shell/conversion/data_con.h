#pragma once
// The data conversion: brings an older installation's per-folder DBF tables into the three
// databases of the data folder beside the program folder, then ends the program.
//
//   FILE\KDBF\<table>.dbf      each fills the same-named table of KVQC_KDBF
//   FILE\SDBF\<table>.dbf      each fills the same-named table of KVQC_SDBF
//   FILE\MDBF\<table><n>.dbf   mix number n (1 to 99) of a mix-design table, merged into the
//   FILE\MDBF1\<table><n>.dbf  one table of KVQC_MDBF with MSX := n
//
// A table is emptied only when it has older rows to take: a missing older folder empties
// nothing, and a mix-design table without any older file keeps its rows (the report names
// it). Each database is copied whole into the data folder's BACKUP folder, through SQLite's
// backup, before the first of its tables is emptied. Table names come from file listings
// and are taken only as plain names whose files lie in their folders.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kv {

class Database;

struct ConversionReport {
    QStringList progress;     // every line written, in order, as "row: text"
    QMap<int, QString> rows;  // what each row of the progress window shows at the end
    QStringList filled;       // "KVQC_KDBF.GRADE25": emptied and filled from older rows
    QStringList kept;         // mix-design tables without older files: rows kept
    QStringList skipped;      // older files not taken (not a plain name, outside the folder)
    QStringList backups;      // the backup files made
};

struct ConversionPaths {
    QString program_folder;
    QString data_folder;  // ..\sever_data beside the program folder
    QString older_folder() const;
};
ConversionPaths conversion_paths(const QString& program_folder);

// Runs the conversion: the exclusive-open check, the copies and the merges. Errors go to
// the error box (Yes goes on with the next table, No ends the program). `line` is told
// every progress line (the window shows it).
ConversionReport convert_older_installation(const ConversionPaths& paths,
                                            const std::function<void(int row, const QString&)>& line = {});

// Copies a whole database file through SQLite's backup into `folder` under its name and
// a time stamp; returns the backup's path. Throws kv::Error when the copy fails.
QString backup_database(const QString& path, const QString& folder);

// The menu's data conversion after its first question: asks whether to start, and only
// then closes the screens and tables of the running program, converts and ends the
// program. No leaves the running program as it was.
void data_con();

// Registers data_con with the screen registry under the menu's name.
void register_data_conversion();

}  // namespace kv
