#pragma once
// Whole-file reads and writes for tests that prepare or inspect files byte for byte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kv::test {

// The file's bytes; empty when it cannot be opened.
inline QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes bytes as the whole file; a file that cannot be opened fails the test.
inline void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace kv::test
