#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/numtext.h"
#include "table/table.h"

namespace kv::test {

// A document table as the screens keep them: a number, a customer, a date, numbers.
inline TableDef doc_def(const QString& name = QStringLiteral("GRADE25"))
{
    return {name,
            {{"DOCUNO", 'C', 10, 0},
             {"DOCUNO2", 'C', 4, 0},
             {"NAP", 'C', 20, 0},
             {"TDATE", 'D', 8, 0},
             {"MSX", 'C', 2, 0},
             {"HCGD", 'N', 5, 1},
             {"SLMP", 'N', 4, 0},
             {"USE_CHK", 'N', 1, 0}}};
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Database::set_lock_retries(20);
        db = Database::open(path("KVQC_KDBF.kvdb"), true);
        db->ensure(doc_def());
    }
    void TearDown() override { Database::set_lock_retries(1000); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Appends rows (DOCUNO, NAP, MSX, HCGD) through an unbuffered cursor.
    void fill(const QList<std::tuple<QString, QString, QString, double>>& rows,
              const QString& table = QStringLiteral("GRADE25"))
    {
        Cursor c(db, table, QStringLiteral("fill"));
        for (const auto& [no, nap, msx, h] : rows) {
            c.append_blank();
            c.set("DOCUNO", no);
            c.set("NAP", nap);
            c.set("MSX", msx);
            c.set("HCGD", h);
        }
    }

    static QString trimmed(const Value& v) { return v.to_text().trimmed(); }

    // The order by customer, and the number and customer of every row as a walk from the
    // top in the cursor's order reads them.
    static QString by_name(const Cursor& r) { return r.get("NAP").to_text(); }
    static QStringList walk(Cursor& c)
    {
        QStringList seen;
        for (c.go_top(); !c.eof(); c.skip()) seen << c.get("DOCUNO").to_text() + c.get("NAP").to_text();
        return seen;
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

}  // namespace kv::test
