#pragma once
// The transfer of a mix number's specified mixes to the mix files of the batch plant's
// dynamic-load checking system: per mix number the DBF file "mdesign" + number, in the folder
// mdbf of the transfer drive (a network drive; its letter a setting, K when not set) and in
// C:\KVQC\mdbf, which the peer reads. Both are the peer's files: they must exist, and each
// keeps its own fields, format and companion files; their rows are replaced by the mix
// number's rows of MDESIGN, fields matched by name, the slump in cm and the type text in the
// peer's form ("25- 24-15").
//
// A file keeps its header bytes (format, table flags, code-page mark, field descriptors, back
// link) and takes texts in its own code page; a text that code page cannot hold refuses the
// transfer, naming the field. A table whose header claims a structural index gets that index
// anew for the rows written (its tags as they were), or the transfer writes nothing and names
// the tag whose key cannot be computed here.
//
// A file is replaced crash-safely: the new table, memo and index are written complete into a
// folder beside it (.<name>.kvqc-new) and marked ready, then moved into place one by one, the
// memo first (it keeps the old blocks where they were, so the old table still reads whole
// beside it), then the table, then the index. A transfer killed on the way leaves the old or
// the new pair; killed between the moves of the table and the index, it leaves the new table
// beside the old index, with the new index ready. The next transfer of the file first finishes
// a ready set or removes an unfinished one, and nothing is left behind.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "base/value.h"
#include "table/table.h"

namespace kv {

class Shell;

// The drive letter of the transfer drive from the installation's settings ([transfer]
// drive of kvqc.ini), K when it is not set.
QChar transfer_drive_letter(const QString& program_folder);

// The two target files of mix number `n`, Windows-style, in the order they are written.
QStringList transfer_targets(QChar drive, const QString& n);

// Replaces the rows of the DBF file `path` by `rows` (values by the positions of its own
// fields), as above. `fault`, when set, is called before each step ("copy": before the new
// files are written; "place": once they are ready, before the first is moved; "moved NAME"
// after each move) and may throw to stand for a failure there, or wait (tests). Throws
// kv::Error, the file as it was, when the rows cannot be written into it or a step fails
// before the first move; a failure after it leaves the ready set for the next transfer.
void replace_dbf_file(const QString& path, const QList<QList<Value>>& rows,
                      const std::function<void(const QString&)>& fault = {});
// Finishes a replacement of `path` that was made ready, or removes one that was not (and the
// leftovers of earlier versions of this program: a table moved aside, a copy folder of a
// process); true when there was anything to settle.
bool settle_dbf_replacement(const QString& path);

struct TransferResult {
    QStringList written;  // Linux paths of the files replaced, in order
    QString refused;      // why nothing was written (empty when both were)
    QString failed;       // why a file could not be written after the other was
};

// What the transfer needs besides the tables: the drive mapping, which makes the transfer
// drive reachable (without moving the shared data folder), the look at a filled file before
// it is closed (chk.txt), and the failure seam of replace_dbf_file.
struct TransferHooks {
    std::function<void()> map_drives;
    std::function<void(const QString& path, const QList<FieldDef>& fields, const QList<QList<Value>>& rows)>
        show_file;
    std::function<void(const QString&)> fault;
};

// 동하중용배합전송 of mix number `n`: copies the number's MDESIGN rows into the working table
// t_mdesign of the program folder (replacing what it held; SLMP of 25 or more divided by 10,
// a smaller value being in cm already; TYPE in the peer's form), maps the drives,
// and replaces both target files. Nothing is written when the number has no rows, or when a
// target file is missing (the result names its path) or cannot be read.
TransferResult transfer_mix_files(Shell& shell, const QString& n, const TransferHooks& hooks);

}  // namespace kv
