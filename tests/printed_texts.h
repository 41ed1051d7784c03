#pragma once
// The texts of a printed copy, as a test compares them.
#include <QString>
#include <QStringList>

#include "report/render.h"

namespace kv::test {

// Texts of a printed copy without the blanks that pad fields to their width.
inline QStringList printed_texts(const ReportDocument& d)
{
    QStringList r;
    for (const QString& t : d.texts()) r << t.trimmed();
    return r;
}

}  // namespace kv::test
