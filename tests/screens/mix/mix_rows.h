#pragma once
// Rows of the shared mix-design work areas as the tests seed and read them.
#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QString>
#include <initializer_list>
#include <utility>

#include "base/value.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv::test {

// Appends a row to the table of work area `a`, as the copy of a number or an older
// installation's conversion leaves it, and commits it; returns its record number.
inline int seed_row(Shell& s, int a, std::initializer_list<std::pair<const char*, Value>> fields)
{
    Cursor& c = *s.areas.area(a);
    c.clear_filter();
    c.append_blank();
    for (const auto& [f, v] : fields) c.set(QString::fromUtf8(f), v);
    const int r = c.recno();
    EXPECT_TRUE(c.commit_all());
    return r;
}

// The committed rows of a mix-design table of number `n` (a fresh cursor reads what is stored).
inline QList<QMap<QString, Value>> stored_rows(Shell& s, const QString& table, const QString& n)
{
    Cursor c(s.mdbf, table, QStringLiteral("peek"));
    QList<QMap<QString, Value>> rows;
    for (c.go_top(); !c.eof(); c.skip(1)) {
        if (c.get(QStringLiteral("MSX")).to_text().trimmed().toInt() != n.toInt()) continue;
        QMap<QString, Value> r;
        for (const QString& f : c.structure().names()) r.insert(f.toUpper(), c.get(f));
        rows << r;
    }
    return rows;
}

}  // namespace kv::test
