#pragma once
// The table-structure tools of the engine's tables. Nothing in the program calls them; an
// administrator runs them (tests drive them through a host).
//
//   cr_table   rebuilds one table with a changed structure (a field narrowed to width 3,
//              TYPE fields to 13, BAEHAPSU's four ratio fields added): the rows go into a
//              working copy in CONV first, so a row that does not fit the new structure
//              leaves the table as it was; the database is backed up before the table is
//              dropped and created anew with the new fields and its declared indexes.
//   data_conv  cr_table for every row of the work table CONV\KS_WORK, in KVQC_KDBF and
//              then among the free tables of PDBF.
//   dbf_conf   creates an empty table named like finame in KVQC_KDBF with the structure of
//              the table in the current work area; an existing table is replaced only after
//              the user agreed, and backed up first.
//   sdbf_open  opens the five code tables of an older SDBF folder into their work areas.
//
// There is no interactive structure editor: show_structure shows a table's fields read-only,
// and changes are made through these operations.
#include <QString>
#include <QStringList>
#include <memory>

namespace kv {

class Cursor;
class Database;

// Whether `path` (an existing file or folder) lies inside `folder`, links resolved.
bool path_inside(const QString& path, const QString& folder);

// The fields of the cursor's table, one line each, in a box the user only reads.
void show_structure(const Cursor& c);

// Rebuilds `table` of `db` (a plain name; anything else is refused with kv::Error) with
// `narrowed` narrowed, using `work_folder` for the working copy and `backup_folder` for the
// backup. False when the table does not exist.
bool cr_table(const std::shared_ptr<Database>& db, const QString& table, const QString& narrowed,
              const QString& work_folder, const QString& backup_folder);

struct DataConvResult {
    QStringList rebuilt;  // "KDBF.BAEHAPSU", "PDBF.RCHK"
    QStringList refused;  // table names of the work table that are not plain names
};
// data_conv over the program folder's CONV\KS_WORK, KVQC_KDBF in `data_folder` and the
// free tables of the program folder's PDBF. Each row's failure goes to the error box.
DataConvResult data_conv(const QString& program_folder, const QString& data_folder);

// dbf_conf: the structure is that of the table in the current work area; the new table is
// opened in its place in that area. False when the user kept an existing table.
bool dbf_conf(const QString& finame, const std::shared_ptr<Database>& kdbf, const QString& backup_folder);

// sdbf_open: GORAE, MAN, JONG, SANJI and L_CONTROL of `older_sdbf` (DBF files) into work
// areas 2 to 6, read only.
void sdbf_open(const QString& older_sdbf);

}  // namespace kv
