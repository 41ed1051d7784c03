#pragma once
// The coarse-aggregate installation with two sand kinds: natural sand (0101) and crushed
// sand (0102), both with the same grading limits.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "coarse_fixture.h"
#include "pdf_text.h"

namespace kv::test {

class SandTest : public CoarseTest {
protected:
    void SetUp() override
    {
        CoarseTest::SetUp();
        add_kind("0101", "잔골재", {100, 100, 100, 85, 60, 30, 10, 0, 0}, {100, 90, 80, 50, 25, 10, 2, 0, 0});
        add_kind("0102", "부순 잔골재", {100, 100, 100, 85, 60, 30, 10, 0, 0},
                 {100, 90, 80, 50, 25, 10, 2, 0, 0});
    }

    // A row of a test table committed by another connection.
    void add_row(const char* table, const QString& docuno, const QList<std::pair<const char*, Value>>& values)
    {
        auto db = Database::open(shell->kdbf->path());
        Cursor c(db, QString::fromLatin1(table), QStringLiteral("seed"));
        c.append_blank();
        c.set(QStringLiteral("DOCUNO"), docuno);
        for (const auto& [field, v] : values) c.set(QString::fromUtf8(field), v);
    }
};

// Natural sand: passing 100, 95, 80, 60, 35, 15, 5 of 500 g, fineness modulus 3.10.
inline const std::vector<double> kSand = {0, 25, 75, 100, 125, 100, 50, 25};
// Passing 100, 100, 90, 80, 55, 27, 8: fineness modulus 2.40, inside the natural range
// (2.3-3.1), below the crushed one (2.45-3.25).
inline const std::vector<double> kSandFine = {0, 0, 50, 50, 125, 140, 95, 40};

// Keeps a printed page and a screenshot to look at, when a look folder is asked for.
inline void keep_look(const QString& pdf, const QString& name, QWidget* screen)
{
    keep_pdf(pdf, QStringLiteral("sand-look"), name);
    keep_screen(screen, QStringLiteral("sand-look"), name + QStringLiteral("-screen"));
}

}  // namespace kv::test
