// Two PCs on one document table: this process works the sample screen; another process,
// started from this test program, edits and saves the same document through the engine,
// step by step as the test tells it.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <iostream>
#include <string>

#include "framework_fixture.h"

namespace kv::test {
namespace {

// The other PC: reads commands from its input, answers each with one line "peer: ...".
TEST(FrameworkPeer, Serve)
{
    const QString db_path = qEnvironmentVariable("KV_FW_PEER");
    if (db_path.isEmpty()) GTEST_SKIP() << "runs only as the other PC of the two-PC test";
    auto db = Database::open(db_path);
    Cursor c(db, QStringLiteral("FWTEST"), QStringLiteral("fwtest"));
    c.set_buffering(Buffering::Table);
    auto say = [](const QString& s) { std::cout << "peer: " << s.toStdString() << std::endl; };
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList w = QString::fromStdString(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w.isEmpty()) continue;
        if (w[0] == QLatin1String("lock")) {
            say(c.lock_table(0) ? QStringLiteral("locked") : QStringLiteral("refused"));
        } else if (w[0] == QLatin1String("unlock")) {
            c.unlock();
            say(QStringLiteral("unlocked"));
        } else if (w[0] == QLatin1String("set") && w.size() == 4) {
            c.refresh();
            c.go_to(w[1].toInt());
            c.set(w[2], Value(w[3].toDouble()));
            say(QStringLiteral("set"));
        } else if (w[0] == QLatin1String("commit")) {
            say(c.commit_all() ? QStringLiteral("committed") : QStringLiteral("not committed"));
        } else if (w[0] == QLatin1String("quit")) {
            say(QStringLiteral("bye"));
            break;
        }
    }
}

class TwoPcs : public FrameworkTest {
protected:
    void start_peer()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_FW_PEER"), kdbf_path());
        peer.setProcessEnvironment(env);
        peer.setProcessChannelMode(QProcess::SeparateChannels);
        peer.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=FrameworkPeer.Serve")});
        ASSERT_TRUE(peer.waitForStarted(10000));
    }
    QString tell(const QString& command)
    {
        peer.write(command.toUtf8() + '\n');
        peer.waitForBytesWritten();
        for (int i = 0; i < 200; ++i) {
            while (peer.canReadLine()) {
                const QString l = QString::fromUtf8(peer.readLine()).trimmed();
                if (l.startsWith(QLatin1String("peer: "))) return l.mid(6);
            }
            peer.waitForReadyRead(100);
        }
        return QStringLiteral("no answer");
    }
    void TearDown() override
    {
        if (peer.state() != QProcess::NotRunning) {
            tell(QStringLiteral("quit"));
            peer.waitForFinished(10000);
        }
        FrameworkTest::TearDown();
    }
    void same_reading(Answer answer, double kept);
    QProcess peer;
};

// While this PC's lock is refused its reading waits in the buffer; the other PC saves the
// same document meanwhile; this PC's next save brings the two together.
TEST_F(TwoPcs, BothEditDifferentReadingsBothAreKeptAndTheConflictIsShown)
{
    add_docs({{"2024031501", "가나건설"}});
    auto* s = open();
    start_peer();
    ASSERT_EQ(tell(QStringLiteral("lock")), QStringLiteral("locked"));
    type(s->r1, QStringLiteral("30"));  // s_save: lock refused, kept
    ASSERT_EQ(tell(QStringLiteral("set 1 R2 20")), QStringLiteral("set"));
    ASSERT_EQ(tell(QStringLiteral("commit")), QStringLiteral("committed"));
    ASSERT_EQ(tell(QStringLiteral("unlock")), QStringLiteral("unlocked"));
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(0.0));
    EXPECT_EQ(stored(1, QStringLiteral("R2")), Value(20.0));

    type(s->r3, QStringLiteral("25"));
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(30.0));
    EXPECT_EQ(stored(1, QStringLiteral("R2")), Value(20.0));
    EXPECT_EQ(stored(1, QStringLiteral("R3")), Value(25.0));
    EXPECT_EQ(stored(1, QStringLiteral("AVG")), Value(25.0));  // recomputed from both PCs' readings
    EXPECT_EQ(s->r2->text(), QStringLiteral("20.0"));          // the other PC's reading is shown
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("2024031501")));
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("R2")));
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("모두 저장했습니다")));
    EXPECT_FALSE(shell->areas.area(1)->has_changes());
}

// Both PCs typed the same reading: the user of the PC that saves second decides which
// value stays; the other readings of both are kept either way.
void TwoPcs::same_reading(Answer answer, double kept)
{
    add_docs({{"2024031501", "가나건설"}});
    auto* s = open();
    start_peer();
    ASSERT_EQ(tell(QStringLiteral("lock")), QStringLiteral("locked"));
    type(s->r1, QStringLiteral("30"));
    ASSERT_EQ(tell(QStringLiteral("set 1 R1 10")), QStringLiteral("set"));
    ASSERT_EQ(tell(QStringLiteral("commit")), QStringLiteral("committed"));
    ASSERT_EQ(tell(QStringLiteral("unlock")), QStringLiteral("unlocked"));
    msgs->push(answer);
    type(s->r2, QStringLiteral("20"));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].yes_no);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("두 컴퓨터에서 함께 고친 항목: R1")));
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(kept));
    EXPECT_EQ(stored(1, QStringLiteral("R2")), Value(20.0));
    EXPECT_EQ(stored(1, QStringLiteral("AVG")), Value((kept + 20.0) / 2));
    EXPECT_EQ(s->r1->text(), QString::number(kept, 'f', 1));
}

TEST_F(TwoPcs, BothEditTheSameReadingThisPcsValueKept) { same_reading(Answer::Yes, 30.0); }
TEST_F(TwoPcs, BothEditTheSameReadingTheOtherPcsValueKept) { same_reading(Answer::No, 10.0); }

// The other PC deleted the document this PC is still editing.
TEST_F(TwoPcs, DocumentDeletedElsewhereIsNotBroughtBackUnasked)
{
    add_docs({{"2024031501", "가"}, {"2024031502", "나"}});
    auto* s = open();
    auto other = Database::open(kdbf_path());
    Cursor holder(other, QStringLiteral("FWTEST"), QStringLiteral("holder"));
    ASSERT_TRUE(holder.lock_table(0));
    type(s->r1, QStringLiteral("30"));
    holder.go_to(2);
    holder.delete_row();
    holder.unlock();
    msgs->push(Answer::No);
    type(s->r2, QStringLiteral("20"));
    ASSERT_GE(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("삭제했습니다")));
    EXPECT_EQ(stored_numbers(), QStringList{"2024031501"});
}

}  // namespace
}  // namespace kv::test
