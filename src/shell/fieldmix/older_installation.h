#pragma once
// Reading the program-folder tables of an older installation: for each table folder (KDBF,
// TDBF, MDBF, SDBF, MDBF1) every table of this installation that the older one has as a DBF
// file of the same name is emptied and refilled with the older rows, fields matched by name.
// The tables of the shared data folder are not read.
#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

struct OlderReadResult {
    QStringList read;      // "TDBF\SEO" ... in the order read
    QStringList skipped;   // older files not read (unreadable, or not taken as read in part)
    QStringList backups;   // one backup file per table emptied
    QStringList progress;  // the progress lines, as the screen shows them
};

// The table folders, in the order they are read.
QStringList older_installation_folders();

// Reads from `source` (the older installation's folder; blanks around it are ignored) into
// the program folder `program`. Refuses (kv::Error) a source that is missing or is the program
// folder itself. `confirm` is asked once, with the source folder, before anything is
// emptied; false reads nothing. Every table is copied to `program/BACKUP/<time>/` before it
// is emptied. `progress` receives each progress line as it is made.
// The older installation's folder that `source` names, as read_older_installation reads it;
// throws kv::Error when there is no such folder or it is the program folder itself.
QString older_installation_source(const QString& program, const QString& source);

OlderReadResult read_older_installation(const QString& program, const QString& source,
                                        const std::function<bool(const QString&)>& confirm,
                                        const std::function<void(const QString&)>& progress = {});

}  // namespace kv
