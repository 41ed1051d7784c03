#pragma once
// Remote views of the code and mix-design databases over a named connection. A connection
// is a database file of the installation: [connections] NAME = path in kvqc.ini (the data
// folder's database of that name when unset). Opening it attaches the file to the current
// database under the connection's name and defines, for every name of its list whose table
// the attached file holds, a view of that name reading every field of every row. SQLite keeps
// no lasting view over an attached database, so the views are TEMP views, made again each
// time the connection is opened; no catalogue keeps them, nor anything of the connection.
#include <QString>
#include <QStringList>
#include <memory>

namespace kv {

class Database;

// The 44 code and settings tables (connection KVQC_SDBF) and the 93 mix-design tables
// (KVQC_MDBF), in the order they are defined.
const QStringList& code_view_names();
const QStringList& mix_view_names();

// The database file of connection `name` (a plain name) for the installation at
// `program_folder` whose data folder is `data_folder`; empty when none is set or found.
QString connection_database(const QString& program_folder, const QString& data_folder, const QString& name);

struct RemoteViews {
    QStringList defined;
    QStringList failed;  // no table of that name on the connection
};

// Attaches `path` to `current` as `connection` and defines the views of `names`. A name
// whose table is missing is said in the error box and left out; the others are defined.
RemoteViews open_connection(Database& current, const QString& connection, const QString& path,
                            const QStringList& names);

// sql_연결1 / sql_연결2 of the installation's shell: the code or mix-design views over the
// connection KVQC_SDBF / KVQC_MDBF in the current database.
RemoteViews sql_연결1(Database& current);
RemoteViews sql_연결2(Database& current);

}  // namespace kv
