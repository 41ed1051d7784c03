// The saved working arrays of the trial-batch design as a damaged disk or another program may
// have left one: the first byte of the input says which of the eleven arrays the file is, the
// rest is the file. A file the reader refuses is named and leaves its array exactly as it
// was; a file it takes gives the array its declared dimensions with every element of the
// kind its place holds, and the array written again reads back the same.
#include <QDir>
#include <QFile>

#include "base/error.h"
#include "fuzz_support.h"
#include "shell/mixdesign/saved_arrays.h"

using namespace kv;

namespace {

// Every element set, so that an array left as it was is told from one read as blanks.
QList<SavedArray> marked_arrays()
{
    QList<SavedArray> arrays = blank_saved_arrays();
    for (SavedArray& a : arrays)
        for (int r = 1; r <= a.rows; ++r)
            for (int c = 1; c <= a.columns; ++c)
                a.put(r, c,
                      saved_element_is_number(a.name, r, c)
                          ? Value(double(r * 100 + c))
                          : Value(QStringLiteral("표시%1-%2").arg(r).arg(c)));
    return arrays;
}

bool same(const Value& a, const Value& b)
{
    if (a.type() != b.type()) return false;
    if (a.is_null()) return true;
    if (a.type() == ValueType::Number) return a.to_number() == b.to_number();
    return a.to_text() == b.to_text();
}

bool same(const SavedArray& a, const SavedArray& b)
{
    if (a.rows != b.rows || a.columns != b.columns) return false;
    for (int r = 1; r <= a.rows; ++r)
        for (int c = 1; c <= a.columns; ++c)
            if (!same(a.at(r, c), b.at(r, c))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const QList<SavedArray> before = marked_arrays();
    const int which = data[0] % int(before.size());
    const QString name = before[which].name;
    const QString folder = fuzz::scratch_dir();
    // Only the file of this input lies in the folder: the other arrays have none.
    for (const QString& f : QDir(folder).entryList({QStringLiteral("MEM_*")}, QDir::Files))
        QFile::remove(QDir(folder).filePath(f));
    const QString path = fuzz::scratch_file(QStringLiteral("MEM_%1%2.json").arg(name, QStringLiteral("7")),
                                            fuzz::bytes_of(data + 1, size - 1));
    if (saved_array_name(path) != name) fuzz::broken("a saved array's file is named by its array");

    QList<SavedArray> arrays = before;
    const QStringList bad = read_saved_arrays(folder, QStringLiteral("7"), arrays);
    if (bad.size() > 1 || (bad.size() == 1 && bad.first() != path))
        fuzz::broken("only the file that is there is named");
    for (int i = 0; i < arrays.size(); ++i)
        if (i != which && !same(arrays[i], before[i]))
            fuzz::broken("an array without a file stays as it was");
    const SavedArray& got = arrays[which];
    if (!bad.isEmpty()) {
        if (!same(got, before[which])) fuzz::broken("a refused file leaves its array as it was");
        return 0;
    }
    if (got.rows != before[which].rows || got.columns != before[which].columns ||
        got.elements.size() != got.rows)
        fuzz::broken("a file taken gives the array its declared dimensions");
    for (int r = 1; r <= got.rows; ++r) {
        if (got.elements[r - 1].size() != got.columns) fuzz::broken("every row has its columns");
        for (int c = 1; c <= got.columns; ++c) {
            const Value v = got.at(r, c);
            if (v.is_null()) continue;
            if ((v.type() == ValueType::Number) != saved_element_is_number(name, r, c))
                fuzz::broken("every element is of the kind its place holds");
        }
    }

    // What was taken is written and read again unchanged.
    try {
        write_saved_arrays(folder, QStringLiteral("7"), {got});
    } catch (const Error&) {
        fuzz::broken("an array taken is written again");
    }
    QList<SavedArray> again = blank_saved_arrays();
    if (!read_saved_arrays(folder, QStringLiteral("7"), again).isEmpty())
        fuzz::broken("an array written reads again");
    if (!same(again[which], got)) fuzz::broken("an array written reads back the same");
    return 0;
}
