// The replacement of a peer's table killed at random moments: this test program runs itself
// again as the transferring program (the disabled test below) and kills it, over and over.
// After every kill the peer has a whole pair, table and memo, of one transfer, old or new, and
// its structural index describes that table's rows, or (between the moves of the table and
// the index) the set made ready holds the index that does; the next transfer's first step
// finishes or undoes what was cut short and leaves nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>

#include "dbf/cdx_index.h"
#include "dbf/dbf_file.h"
#include "dbf/pydbf.h"
#include "dbf/xbase_index.h"
#include "shell/mixdesign/mix_transfer.h"

namespace kv::test {
namespace {

constexpr int kRows = 6;

// The rows of transfer k: every row and its memo carry k.
QList<QList<Value>> rows_of(int k)
{
    QList<QList<Value>> rows;
    for (int i = 0; i < kRows; ++i)
        rows << QList<Value>{
            Value(double(k * 100 + i)), Value(QStringLiteral("전송 %1").arg(k)),
            Value(QStringLiteral(" 메모 %1-%2").arg(k).arg(i).repeated(i % 3 == 0 ? 9 : 1).mid(1))};
    return rows;
}

// The transferring program: replaces the table again and again, waiting a random moment at
// every step, until it is killed.
TEST(PeerTransferChild, DISABLED_Loop)
{
    const QString path = qEnvironmentVariable("KV_PEER_FILE");
    if (path.isEmpty()) GTEST_SKIP();
    QRandomGenerator random(quint32(qEnvironmentVariableIntValue("KV_PEER_SEED")));
    const auto pause = [&](const QString&) { QThread::usleep(random.bounded(1500)); };
    for (int k = qEnvironmentVariableIntValue("KV_PEER_FIRST");; ++k) {
        std::cout << "KV:writing " << k << std::endl;
        replace_dbf_file(path, rows_of(k), pause);
    }
}

// The transfer a pair of files holds: every row and its memo of one transfer k, or -1.
int whole_transfer(const QString& path, QString* why)
{
    DbfFile t;
    try {
        t = DbfFile::read(path);
    } catch (const Error& e) {
        *why = e.message();
        return -1;
    }
    if (!t.doubts.isEmpty() || t.count() != kRows) {
        *why = QStringLiteral("%1 rows; %2").arg(t.count()).arg(t.doubts.join(QStringLiteral("; ")));
        return -1;
    }
    const int k = int(t.rows[0][0].to_number()) / 100;
    const QList<QList<Value>> want = rows_of(k);
    for (int i = 0; i < kRows; ++i)
        if (t.rows[i][0].to_number() != want[i][0].to_number() ||
            t.rows[i][1].to_text() != want[i][1].to_text() ||
            t.rows[i][2].to_text() != want[i][2].to_text()) {
            *why = QStringLiteral("row %1 is not of transfer %2").arg(i + 1).arg(k);
            return -1;
        }
    return k;
}

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the structural index beside a table describes exactly the table's rows: it is what
// its own tags give for the table.
bool index_describes_table(const QString& dir)
{
    try {
        const QString cdx = QDir(dir).filePath(QStringLiteral("mdesign1.cdx"));
        return CdxIndex::read(cdx).rebuilt(bytes_of(QDir(dir).filePath(QStringLiteral("mdesign1.dbf")))) ==
               bytes_of(cdx);
    } catch (const Error&) {
        return false;
    }
}

// The peer's table with its memo and its structural index (three tags), of one old row.
QString make_peer_table(const QString& dir)
{
    kvtest::run_pydbf(QStringLiteral("t = dbf.Table('mdesign1.dbf', 'CODE N(8,0); TYPE C(20); NOTE M', "
                                     "codepage='cp949', dbf_type='vfp')\n"
                                     "t.open(dbf.READ_WRITE)\n"
                                     "t.append((0, 'old', 'the peer''s note'))\n"
                                     "t.close()\n"),
                      dir);
    const QString path = QDir(dir).filePath(QStringLiteral("mdesign1.dbf"));
    QFile t(path);
    if (!t.open(QIODevice::ReadWrite)) return path;
    QByteArray b = t.readAll();
    b[28] = char(quint8(b[28]) | 0x01);  // the table claims its structural index
    t.seek(0);
    t.write(b);
    CdxIndex index;
    index.tags = {CdxIndex::make_tag("CODE", "CODE", 8), CdxIndex::make_tag("TYPE", "UPPER(TYPE)", 20),
                  CdxIndex::make_tag("CODETYPE", "STR(CODE,8)+TYPE", 28)};
    QFile cdx(QDir(dir).filePath(QStringLiteral("mdesign1.cdx")));
    if (cdx.open(QIODevice::WriteOnly)) cdx.write(index.rebuilt(b));
    return path;
}

// Cut short between the moves of the table and its index, the peer's new table stands beside
// its old index; the set made ready holds the new index, and the next transfer's first step
// puts it in place.
TEST(PeerTransfer, AStopBetweenTheTableAndItsIndexIsFinishedByTheNextTransfer)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const QString path = make_peer_table(dir);
    ASSERT_TRUE(index_describes_table(dir));
    EXPECT_THROW(replace_dbf_file(path, rows_of(2),
                                  [](const QString& step) {
                                      if (step == QLatin1String("moved mdesign1.dbf")) throw Error("killed");
                                  }),
                 Error);
    QString why;
    EXPECT_EQ(whole_transfer(path, &why), 2) << why.toStdString();
    EXPECT_FALSE(index_describes_table(dir));
    EXPECT_TRUE(settle_dbf_replacement(path));
    EXPECT_TRUE(index_describes_table(dir));
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"mdesign1.cdx", "mdesign1.dbf", "mdesign1.fpt"}));
}

TEST(PeerTransfer, KilledAnywhereThePeerKeepsAWholePairAndTheNextTransferSettlesIt)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    const QString path = make_peer_table(dir);
    ASSERT_TRUE(index_describes_table(dir));
    replace_dbf_file(path, rows_of(1));
    QString why;
    ASSERT_EQ(whole_transfer(path, &why), 1) << why.toStdString();
    ASSERT_TRUE(index_describes_table(dir));
    const QString staging = QDir(dir).filePath(QStringLiteral(".mdesign1.dbf.kvqc-new"));

    int kills = 0, cut = 0, last = 1, between = 0;
    for (int attempt = 0; attempt < 220; ++attempt) {
        QProcess child;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KV_PEER_FILE", path);
        e.insert("KV_PEER_SEED", QString::number(attempt + 1));
        e.insert("KV_PEER_FIRST", QString::number(last + 1));
        child.setProcessEnvironment(e);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=PeerTransferChild.DISABLED_Loop"});
        ASSERT_TRUE(child.waitForStarted(10000));
        QElapsedTimer t;
        t.start();
        bool writing = false;
        while (!writing && t.elapsed() < 20000 && child.state() == QProcess::Running) {
            child.waitForReadyRead(20);
            while (child.canReadLine()) writing = writing || child.readLine().startsWith("KV:writing");
        }
        ASSERT_TRUE(writing) << "the transferring program did not start";
        QThread::usleep(QRandomGenerator::global()->bounded(15000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        ++kills;

        // At the moment of the kill: a whole pair, of one transfer.
        const int k = whole_transfer(path, &why);
        ASSERT_GE(k, last) << "after kill " << kills << ": " << why.toStdString();
        // Its index describes it, or waits ready beside it for the next transfer's first step.
        if (!index_describes_table(dir)) {
            ASSERT_TRUE(QFileInfo::exists(staging + "/ready") && QFileInfo::exists(staging + "/mdesign1.cdx"))
                << "after kill " << kills << ": the index describes other rows and none is ready";
            ++between;
        }
        // The next transfer's first step: finished or undone, nothing left beside.
        if (settle_dbf_replacement(path)) ++cut;
        const int settled = whole_transfer(path, &why);
        ASSERT_GE(settled, k) << "after settling kill " << kills << ": " << why.toStdString();
        ASSERT_TRUE(index_describes_table(dir)) << "after settling kill " << kills;
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"mdesign1.cdx", "mdesign1.dbf", "mdesign1.fpt"}))
            << "after kill " << kills;
        last = settled;
    }
    std::cout << kills << " kills, " << cut << " inside a transfer, " << between
              << " between the moves of the table and its index, last transfer " << last << std::endl;
    EXPECT_GE(kills, 200);
    EXPECT_GE(cut, 1) << "no kill landed inside a transfer";
    // The independent reader agrees with the last state.
    const QList<QJsonArray> rows =
        kvtest::json_rows(kvtest::run_pydbf(kvtest::pydbf_dump(QStringLiteral("mdesign1.dbf")), dir));
    ASSERT_EQ(rows.size(), kRows);
    EXPECT_EQ(rows[1][1].toString(), QStringLiteral("전송 %1").arg(last));
    EXPECT_EQ(rows[1][2].toString(), QStringLiteral("메모 %1-1").arg(last));
    const QList<kvtest::XbaseKey> codes = kvtest::xbase_keys(QDir(dir).filePath("mdesign1.cdx"), "CODE", "N");
    ASSERT_EQ(codes.size(), kRows);
    for (int i = 0; i < kRows; ++i) {
        EXPECT_EQ(codes[i].key.toDouble(), last * 100 + i);
        EXPECT_EQ(codes[i].recno, quint32(i + 1));
    }
}

}  // namespace
}  // namespace kv::test
