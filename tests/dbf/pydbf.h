#pragma once
// Runs Debian's python3-dbf, the independent DBF writer and reader the tests check against.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <ostream>

#include "base/value.h"

namespace kv {
// Readable values in test failures.
inline void PrintTo(const Value& v, std::ostream* os)
{
    *os << "Value(type " << int(v.type()) << ", \"" << v.to_text().toStdString() << "\")";
}
}  // namespace kv

namespace kvtest {

// Runs `script` with python3 in `dir`; returns its standard output (UTF-8), and records a
// test failure with python's error output when it does not end well.
inline QString run_pydbf(const QString& script, const QString& dir)
{
    // Debian's interpreter: python3-dbf is a Debian package, and a python3 earlier on the
    // PATH (a version manager's) does not see it.
    const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    QProcess p;
    p.setWorkingDirectory(dir);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONIOENCODING", "utf-8");
    p.setProcessEnvironment(env);
    p.start(python, {"-c", "import dbf, datetime, json\n" + script});
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "python3 did not finish: " << p.errorString().toStdString();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "python3-dbf failed:\n" << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Python that prints every record of table `name` as one JSON array per line: the values
// (texts without trailing blanks, dates in ISO form, bytes in hex, numbers as repr) and
// the deleted flag last.
inline QString pydbf_dump(const QString& name)
{
    return QString(R"(
def conv(v):
    if v is None: return None
    if isinstance(v, str): return v.rstrip()
    if isinstance(v, bytes): return v.hex()
    if isinstance(v, bool): return v
    if isinstance(v, (datetime.datetime, datetime.date)): return v.isoformat()
    if hasattr(v, 'isoformat') and v: return v.isoformat()
    if isinstance(v, (int, float)): return repr(v)
    try:
        return repr(float(v))
    except Exception:
        return str(v)
t = dbf.Table('%1')
t.open(dbf.READ_ONLY)
print(json.dumps({'version': t._meta.header.version, 'codepage': t.codepage.name}))
for r in t:
    print(json.dumps([conv(v) for v in r] + [dbf.is_deleted(r)], ensure_ascii=False))
t.close()
)")
        .arg(name);
}

inline QList<QJsonArray> json_rows(const QString& out, QJsonObject* head = nullptr)
{
    QList<QJsonArray> rows;
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        const auto doc = QJsonDocument::fromJson(lines[i].toUtf8());
        if (i == 0) {
            if (head) *head = doc.object();
            continue;
        }
        rows << doc.array();
    }
    return rows;
}

}  // namespace kvtest
