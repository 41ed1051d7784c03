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
        } else if (w[0] == QLatin1String("clashes")) {
            // The fields of this PC's pending rows that another PC also changed.
            QStringList f;
            for (const RowConflict& r : c.conflicts()) f << r.clashes;
            say(f.isEmpty() ? QStringLiteral("none") : f.join(QLatin1Char(',')));
        } else if (w[0] == QLatin1String("quit")) {
            say(QStringLiteral("bye"));
            break;
        }
    }
}

class TwoPcs : public FrameworkTest {
protected:
    void start_peer(QProcess& p)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_FW_PEER"), kdbf_path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FrameworkPeer.Serve")});
        ASSERT_TRUE(p.waitForStarted(10000));
    }
    void start_peer() { start_peer(peer); }
    QString tell(QProcess& p, const QString& command)
    {
        p.write(command.toUtf8() + '\n');
        p.waitForBytesWritten();
        for (int i = 0; i < 200; ++i) {
            while (p.canReadLine()) {
                const QString l = QString::fromUtf8(p.readLine()).trimmed();
                if (l.startsWith(QLatin1String("peer: "))) return l.mid(6);
            }
            p.waitForReadyRead(100);
        }
        return QStringLiteral("no answer");
    }
    QString tell(const QString& command) { return tell(peer, command); }
    void TearDown() override
    {
        msgs->while_open = nullptr;
        for (QProcess* p : {&peer, &third})
            if (p->state() != QProcess::NotRunning) {
                tell(*p, QStringLiteral("quit"));
                p->waitForFinished(10000);
            }
        FrameworkTest::TearDown();
    }
    void same_reading(Answer answer, double kept);
    QProcess peer;
    QProcess third;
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

// Three PCs: while this PC's question about the second PC's change is open, a third PC
// commits a reading this PC changed too. Its value is never lost without someone being
// asked: stored, asked about here, or still held by the third PC with the clash to ask about.
TEST_F(TwoPcs, AThirdPcsCommitDuringTheQuestionIsNeverOverwrittenUnasked)
{
    add_docs({{"2024031501", "가나건설"}});
    auto* s = open();
    start_peer(peer);
    start_peer(third);
    ASSERT_EQ(tell(QStringLiteral("lock")), QStringLiteral("locked"));
    type(s->r1, QStringLiteral("30"));  // kept: the second PC holds the table
    type(s->r2, QStringLiteral("20"));
    ASSERT_EQ(tell(QStringLiteral("set 1 R1 10")), QStringLiteral("set"));
    ASSERT_EQ(tell(QStringLiteral("commit")), QStringLiteral("committed"));
    ASSERT_EQ(tell(QStringLiteral("unlock")), QStringLiteral("unlocked"));

    QString third_during;
    msgs->while_open = [&](const MessageRequest& req) {
        if (!req.yes_no || !third_during.isEmpty()) return;
        EXPECT_EQ(tell(third, QStringLiteral("set 1 R2 77")), QStringLiteral("set"));
        third_during = tell(third, QStringLiteral("commit"));
    };
    msgs->push(Answer::Yes);
    type(s->r3, QStringLiteral("25"));
    msgs->while_open = nullptr;
    ASSERT_FALSE(third_during.isEmpty()) << "no question was asked";
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(30.0));
    EXPECT_EQ(stored(1, QStringLiteral("R3")), Value(25.0));

    bool asked_here = false;
    for (const MessageRequest& m : msgs->shown)
        asked_here |= m.yes_no && m.text.contains(QStringLiteral("함께 고친 항목")) &&
                      m.text.section(QStringLiteral("함께 고친 항목:"), 1).contains(QStringLiteral("R2"));
    const bool stored_there = stored(1, QStringLiteral("R2")) == Value(77.0);
    const QString held = tell(third, QStringLiteral("clashes"));
    EXPECT_TRUE(stored_there || asked_here || held.contains(QStringLiteral("R2")))
        << "third PC: " << third_during.toStdString() << ", then " << held.toStdString();
}

// At the exit a table another PC holds keeps this PC's rows out: they are offered again,
// naming table and document, and stored once the other PC lets go.
TEST_F(TwoPcs, TheExitWithATableAnotherPcHoldsAsksAndKeepsTheRows)
{
    add_docs({{"2024031501", "가나건설"}});
    auto other = Database::open(kdbf_path());
    Cursor holder(other, QStringLiteral("FWTEST"), QStringLiteral("holder"));
    Cursor& mine = shell->areas.use(7, shell->kdbf, QStringLiteral("FWTEST"), QStringLiteral("mine"));
    mine.set_buffering(Buffering::Table);
    mine.go_top();
    mine.set(QStringLiteral("R1"), Value(42.0));
    Database::set_lock_retries(5);
    ASSERT_TRUE(holder.lock_table(0));
    int asked = 0;
    msgs->while_open = [&](const MessageRequest& req) {
        if (!req.yes_no) return;
        EXPECT_TRUE(req.text.contains(QStringLiteral("FWTEST"))) << req.text.toStdString();
        EXPECT_TRUE(req.text.contains(QStringLiteral("2024031501"))) << req.text.toStdString();
        if (++asked == 2) holder.unlock();  // the other PC lets go while the second question is open
    };
    shell->close_all();
    msgs->while_open = nullptr;
    Database::set_lock_retries(shell->settings.lock_retries);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(42.0));
}

// Answered no, the rows go by the user's choice, and only then.
TEST_F(TwoPcs, TheExitDropsHeldRowsOnlyWhenTheUserSaysSo)
{
    add_docs({{"2024031501", "가나건설"}});
    auto other = Database::open(kdbf_path());
    Cursor holder(other, QStringLiteral("FWTEST"), QStringLiteral("holder"));
    Cursor& mine = shell->areas.use(7, shell->kdbf, QStringLiteral("FWTEST"), QStringLiteral("mine"));
    mine.set_buffering(Buffering::Table);
    mine.go_top();
    mine.set(QStringLiteral("R1"), Value(42.0));
    Database::set_lock_retries(5);
    ASSERT_TRUE(holder.lock_table(0));
    msgs->push(Answer::No);
    shell->close_all();
    Database::set_lock_retries(shell->settings.lock_retries);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("다시 저장하시겠습니까?")));
    holder.unlock();
    EXPECT_EQ(stored(1, QStringLiteral("R1")), Value(0.0));
}

}  // namespace
}  // namespace kv::test
