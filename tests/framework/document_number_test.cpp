// New document numbers: the day's next serial, never a number in use.
#include "framework/document_number.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "sample_screen.h"

namespace kv::test {
namespace {

struct NumberCase {
    const char* what;
    QStringList numbers;   // the table's rows in record order
    QList<int> deleted;    // record numbers marked deleted
    const char* expected;  // empty: refused
};

TEST(DocumentNumber, NextSerialOfTheDay)
{
    const QDate today(2024, 3, 15);
    const NumberCase cases[] = {
        {"empty table", {}, {}, "2024031501"},
        {"last of today 07", {"2024031201", "2024031507"}, {}, "2024031508"},
        {"last of yesterday 09", {"2024031409"}, {}, "2024031501"},
        {"same day a year earlier", {"2023031503"}, {}, "2024031501"},
        {"hyphen and a digit", {"2024031-5", "20240315-5"}, {}, "2024031506"},
        {"last one of three deleted", {"2024031501", "2024031502", "2024031503"}, {3}, "2024031503"},
        // A row added later to an older document, or a renumbered one: the last record is
        // not the newest of the day, and its serial plus one would repeat a number.
        {"last record not the newest", {"2024031501", "2024031505", "2024031502"}, {}, "2024031506"},
        {"serials out of order", {"2024031509", "2024031510", "2024031504"}, {}, "2024031511"},
        {"another month's day", {"2024021599"}, {}, "2024031501"},
        {"garbage numbers", {"", "abc", "2024031500"}, {}, "2024031501"},
        {"99 documents", {"2024031599"}, {}, ""},
    };
    for (const NumberCase& c : cases) {
        QTemporaryDir tmp;
        auto db = Database::open(tmp.filePath(QStringLiteral("k.db")), true);
        db->ensure(sample::sample_table());
        Cursor cur(db, QStringLiteral("FWTEST"), QStringLiteral("fwtest"));
        for (const QString& n : c.numbers) {
            cur.append_blank();
            cur.set(QStringLiteral("DOCUNO"), n);
        }
        for (int r : c.deleted) {
            cur.go_to(r);
            cur.delete_row();
        }
        cur.set_buffering(Buffering::Table);
        cur.go_top();
        const int at = cur.recno();
        const std::optional<QString> got = next_document_number(cur, today);
        EXPECT_EQ(got.value_or(QString()), QString::fromLatin1(c.expected)) << c.what;
        EXPECT_EQ(cur.recno(), at) << c.what;
    }
}

TEST(DocumentNumber, BufferedAndFilteredRowsCount)
{
    QTemporaryDir tmp;
    auto db = Database::open(tmp.filePath(QStringLiteral("k.db")), true);
    db->ensure(sample::sample_table());
    Cursor cur(db, QStringLiteral("FWTEST"), QStringLiteral("fwtest"));
    cur.append_blank();
    cur.set(QStringLiteral("DOCUNO"), QStringLiteral("2024031504"));
    cur.set_buffering(Buffering::Table);
    // A new row this PC has not committed yet (the lock was refused).
    cur.append_blank();
    cur.set(QStringLiteral("DOCUNO"), QStringLiteral("2024031505"));
    EXPECT_EQ(next_document_number(cur, QDate(2024, 3, 15)), QStringLiteral("2024031506"));
    cur.revert_all();
    // A filter hides a committed row from the view but not from the numbering.
    cur.set_filter(
        [](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed().isEmpty(); });
    EXPECT_EQ(next_document_number(cur, QDate(2024, 3, 15)), QStringLiteral("2024031505"));
}

TEST(DocumentNumber, SerialsAndForms)
{
    EXPECT_EQ(docuno_serial(QStringLiteral("2024031507")), 7);
    EXPECT_EQ(docuno_serial(QStringLiteral("20240315-5")), 5);
    EXPECT_EQ(docuno_serial(QString()), 0);
    EXPECT_TRUE(valid_document_number(QStringLiteral("2024022901")));
    EXPECT_FALSE(valid_document_number(QStringLiteral("2023022901")));  // no such day
    EXPECT_FALSE(valid_document_number(QStringLiteral("2024031500")));
    EXPECT_FALSE(valid_document_number(QStringLiteral("202403151")));
    EXPECT_FALSE(valid_document_number(QStringLiteral("20240315AB")));
}

}  // namespace
}  // namespace kv::test
