#pragma once
// DBF files of peer systems and older installations: dBase III (0x03, 0x83 with a DBT
// memo file), FoxPro 2 (0xF5 with an FPT memo file) and Visual FoxPro (0x30, 0x31).
// A file is read whole into memory; a write builds the files in memory and replaces
// them only when everything converted, so bad input never leaves a half-written file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "base/error.h"
#include "base/value.h"
#include "table/table.h"

namespace kv {

class DbfFile {
public:
    // Version bytes.
    static constexpr quint8 kDbase3 = 0x03;
    static constexpr quint8 kDbase3Memo = 0x83;
    static constexpr quint8 kFoxPro2Memo = 0xF5;
    static constexpr quint8 kVisualFoxPro = 0x30;
    static constexpr quint8 kVisualFoxProAutoinc = 0x31;

    // Reads a DBF file (the name found case-insensitively) and its memo file. Throws
    // kv::Error naming the file (and field and record) for a file that cannot be read,
    // is not a DBF file, or holds a value its field type cannot hold. A missing end marker
    // or a record count that disagrees with the file size is tolerated: the complete
    // records are read and `warnings` (and `doubts`) say what was wrong.
    static DbfFile read(const QString& path);

    // The records of a table's bytes (`path` names it in messages) as read() reads them, but
    // memo and general fields null: nothing beside the table is read. For what is computed
    // from a new version of a table before its memo file is in place, such as its index keys.
    static DbfFile parse(const QByteArray& table, const QString& path);

    // Writes `rows` (values by field position; missing trailing values are empty, a null
    // value leaves the field blank) as a DBF file with its memo file where the structure
    // has memo fields. `code_page` 949 writes texts in code page 949 with the Korean mark
    // 0x79; anything else writes each character as one byte (Latin-1). `version` 0 picks
    // the oldest format that holds the field types: 0x03 without memos, 0xF5 with memo or
    // general fields, 0x30 for T, I, B or Y fields. Field names of at most 10 bytes are
    // stored in upper case. Throws kv::Error naming the field and row for a value that does
    // not fit its field (text in a numeric field, a number too wide for its width) and
    // writes nothing then.
    static void write(const QString& path, const QList<FieldDef>& fields, const QList<QList<Value>>& rows,
                      int code_page = 949, quint8 version = 0, const QList<bool>& deleted = {});
    static void write(const QString& path, const Structure& structure, const QList<QList<Value>>& rows,
                      int code_page = 949, quint8 version = 0, const QList<bool>& deleted = {});

    // A new version of an existing file in that file's own format: its header kept byte for
    // byte (version, table flags, code-page mark, field descriptors, Visual FoxPro's back link)
    // but for the record count and the date of the last update, and `rows` (values by field
    // position, as write() takes them) in its records, texts in the file's code page. The memo
    // blocks of `rows` follow those of the existing memo file, which stay as they are, so the
    // existing table still reads whole beside the new memo file. Nothing is written: the
    // caller places the bytes. Throws kv::Error naming the file, field and row for a value
    // its field cannot hold, a text the file's code page cannot hold or its width cannot
    // take included.
    struct Image {
        QByteArray table, memo;  // memo: empty when the table has no memo fields
        QString memo_path;       // where the memo file is (or goes), found case-insensitively
    };
    static Image image_like(const QString& existing, const QList<QList<Value>>& rows);

    QString path;        // as found on disk
    quint8 version = 0;  // the version byte
    int code_page = 0;   // 949 for the Korean marks 0x79 and 0x4E, else 0 (bytes as Latin-1)
    quint8 code_page_mark = 0;
    QDate last_update;       // blank when the header holds no valid date
    QList<FieldDef> fields;  // in structure order; the hidden _NullFlags field is left out
    // One value per field: texts without their trailing blanks, blank numbers empty (null), blank
    // dates as blank dates, memos as memo values, general fields as binary values, and
    // null where a Visual FoxPro nullable field is marked null.
    QList<QList<Value>> rows;
    QList<bool> deleted;   // one per row
    QStringList warnings;  // what was tolerated, one sentence each
    // Of those, the ones that leave the records read in doubt (a file cut short, a record
    // count that disagrees with the file, a damaged mark or number); a missing end marker
    // after the counted records, which many writers leave out, is none.
    QStringList doubts;

    int count() const { return int(rows.size()); }
    // 0-based index of a field (case-insensitive); throws kv::Error naming the field and file.
    int field_index(const QString& name) const;
    Value value(int row, const QString& field) const;
    Structure structure() const;
};

// Opens a DBF file as a read-only cursor (alias: the file name without extension in lower
// case when `alias` is empty) that a work area can hold. Deleted rows are hidden as the
// engine hides them.
std::unique_ptr<Cursor> open_dbf(const QString& path, const QString& alias = {});
// The same over a file already read (its warnings looked at).
std::unique_ptr<Cursor> dbf_cursor(DbfFile file, const QString& alias = {});

// Appends every row of a DBF file to `target`, fields matched by name, values converted
// to the target's types, missing fields left empty.
void append_dbf(Cursor& target, const QString& path, bool same_type_only = false);

}  // namespace kv
