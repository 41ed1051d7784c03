#pragma once
// The working arrays of the specified-mix screen of the trial-batch design, kept per mix
// number in eleven files of the folder MDBF1 of the shared data folder: MEM_XX<n>.json,
// MEM_YY<n>.json … MEM_WWB<n>.json. They are the only store of the series and strength
// batches typed on that screen.
//
// Each file is a JSON object {"array": name, "rows": r, "columns": c, "elements": [[...]]}:
// numbers as JSON numbers (written in their shortest form that reads back to the same
// double), typed texts as strings, untyped elements as null. A file is replaced whole
// (written beside and renamed), so a reader never sees half of one.
#include <QList>
#include <QString>
#include <QStringList>

#include "base/value.h"

namespace kv {

// One array: rows × columns values (a one-dimensional array has one column).
struct SavedArray {
    QString name;
    int rows = 0, columns = 0;
    QList<QList<Value>> elements;  // [row][column]
    // An array of `rows` × `columns` nulls.
    static SavedArray blank(const QString& name, int rows, int columns);
    Value at(int row, int column) const;  // 1-based; null outside
    void put(int row, int column, const Value& v);
};

// The eleven arrays in the order of their files, with the dimensions the screen declares:
// XX, YY, ARP, SLP, WKP 3 × 8; WCB, SAB 3 × 4; BSL 4 × 9; BAI 6 × 6; BWR 3 × 8; WWB 3 × 1.
QList<SavedArray> blank_saved_arrays();

// The file of array `name` of mix number `n` in `folder` (the MDBF1 folder).
QString saved_array_path(const QString& folder, const QString& name, const QString& n);

// Whether element (row, column) of array `name` holds a number (computed values and the
// numbers typed in the strength table) or a text (the slump, air and workability typed in
// the series, the workability of the strength table). Null is allowed in both.
bool saved_element_is_number(const QString& name, int row, int column);

// Writes every array to its file of mix number `n`, but for the arrays named in `keep`,
// whose files stay as they are; throws kv::Error naming the file when one cannot be written
// (those written before it stay written).
void write_saved_arrays(const QString& folder, const QString& n, const QList<SavedArray>& arrays,
                        const QStringList& keep = {});
// Reads the files of mix number `n` into `arrays` (by name). A missing file leaves its array
// as it was; a file that cannot be read, holds another array or other dimensions, or an
// element of another kind than its place holds (a text or `true` where a number belongs), is
// damaged: it leaves its array as it was and is named in the result.
QStringList read_saved_arrays(const QString& folder, const QString& n, QList<SavedArray>& arrays);

// The array a saved-array file belongs to ("YY" of MEM_YY3.json; empty for another name).
QString saved_array_name(const QString& path);
// Moves a damaged file aside, beside it under a name of its own (MEM_YY3.json.damaged-
// yyyyMMddhhmmss), so that its content is kept when the array is written anew; returns the
// new path. Throws kv::Error naming the file when it cannot be moved.
QString set_aside_saved_array(const QString& path);

}  // namespace kv
