#pragma once
// The transfer of a mix number's specified mixes to the mix files of the batch plant's
// dynamic-load checking system: per mix number the DBF file "mdesign" + number, in the folder
// mdbf of the transfer drive (a network drive; its letter a setting, K when not set) and in
// C:\KVQC\mdbf, which the peer reads. Both are the peer's files: they must exist, and each
// keeps its own fields, format and companion files; their rows are replaced by the mix
// number's rows of MDESIGN, fields matched by name, the slump in cm and the type text in the
// peer's form ("25- 24-15").
//
// A file is replaced only by a complete copy: the copy is written beside it first, and only
// when it is whole does it take the file's place (its memo file with it); a failure on the
// way leaves the file and its companions as they were.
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

// Replaces the DBF file `path` by `rows` (values by the positions of `fields`), keeping the
// file's format byte and code page: writes the complete copy into a folder beside it, then
// moves the file and its memo file aside, the copy into place and removes what was moved
// aside; any failure puts everything back. `fault`, when set, is called before each step
// ("copy", "aside", "place") and may throw to stand for a failure there (tests).
void replace_dbf_file(const QString& path, const QList<FieldDef>& fields, const QList<QList<Value>>& rows,
                      int code_page, quint8 version, const std::function<void(const QString&)>& fault = {});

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
