// A design-process document and its page-2 and coefficient rows, with the program ended by a
// kill at any moment: this test program runs itself again as the program that is killed (the
// disabled test below, chosen by environment variables), and after every kill the data folder
// holds every document with both its rows, or neither.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <iostream>

#include "base/numtext.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/print/delete_dialog.h"
#include "shell/shell_fixture.h"

namespace kv::test {
namespace {

QString env(const char* name) { return qEnvironmentVariable(name); }
void say(const std::string& line) { std::cout << "KV:" << line << std::endl; }

QString number_of(int k) { return QStringLiteral("20240315%1").arg(k, 2, 10, QLatin1Char('0')); }

// The program that is killed. Roles: delete (deletes the documents one after the other, as
// the delete dialog does, until none is left), side-rows (makes the page-2 and coefficient
// rows of new document numbers, as a new document's first recompute does, without end).
TEST(DesignChild, DISABLED_Role)
{
    const QString role = env("KV_DESIGN_ROLE");
    if (role.isEmpty()) GTEST_SKIP();
    set_messages(std::make_unique<ScriptedMessages>());
    Shell s(env("KV_DESIGN_PROGRAM"));
    auto db = Database::open(env("KV_DESIGN_DB"));
    if (role == "delete") {
        Cursor& doc = s.areas.use(1, db, kDesignTable);
        doc.set_buffering(Buffering::Table);
        say("ready");
        for (;;) {
            doc.refresh();
            doc.go_top();
            if (doc.eof()) break;
            const double n = text_value(doc.get("DOCUNO").to_text());
            ASSERT_TRUE(delete_design_documents(s, doc, n, n, [&] { delete_in_range(doc, n, n); }));
            say("deleted");
        }
        say("done");
    } else if (role == "side-rows") {
        s.areas.use(design_area::PAGE2, db, kPage2Table).set_buffering(Buffering::None);
        s.areas.use(design_area::COEFFICIENTS, db, kCoefficientTable).set_buffering(Buffering::None);
        DesignProcess p(s, design::Screen::First);
        say("ready");
        for (int k = env("KV_DESIGN_FROM").toInt();; ++k) {
            s.g.ddocuno = Value(QStringLiteral("2024%1").arg(k, 6, 10, QLatin1Char('0')));
            ASSERT_NE(p.page2_row(true), nullptr);
            (void)p.coefficients();
        }
    }
}

class DesignKills : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        started();
        path = shell->kdbf->path();
        shell.reset();  // this program only looks at the files from now on
    }
    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(5000);
        }
        ShellFixture::TearDown();
    }

    void start(const QString& role, const QMap<QString, QString>& vars = {})
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KV_DESIGN_ROLE", role);
        e.insert("KV_DESIGN_PROGRAM", program());
        e.insert("KV_DESIGN_DB", path);
        for (auto it = vars.begin(); it != vars.end(); ++it) e.insert(it.key(), it.value());
        child.setProcessEnvironment(e);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=DesignChild.DISABLED_Role"});
        ASSERT_TRUE(child.waitForStarted(10000));
    }
    bool expect(const QString& prefix, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            while (child.canReadLine())
                if (QString::fromUtf8(child.readLine()).trimmed().startsWith("KV:" + prefix)) return true;
            if (child.state() == QProcess::NotRunning && !child.canReadLine()) break;
            child.waitForReadyRead(20);
        }
        ADD_FAILURE() << "no '" << prefix.toStdString() << "' from the other program";
        return false;
    }
    // Kills the other program; true when the kill came inside a write (its journal was left).
    bool kill_now()
    {
        child.kill();
        EXPECT_TRUE(child.waitForFinished(10000));
        return QFileInfo(path + "-journal").size() > 0;
    }

    // The document numbers of a table's rows in order, each as often as it stands there.
    static QStringList numbers(const std::shared_ptr<Database>& db, const QString& table)
    {
        Cursor c(db, table, QStringLiteral("peek"));
        QStringList n;
        for (c.go_top(); !c.eof(); c.skip(1)) n << c.get("DOCUNO").to_text().trimmed();
        n.sort();
        return n;
    }

    // Documents 01..`count` of the day, each with its page-2 and coefficient row, made in one
    // transaction where one is missing.
    void fill(int count)
    {
        auto db = Database::open(path);
        const QStringList have = numbers(db, kDesignTable);
        Cursor doc(db, kDesignTable, "d"), p2(db, kPage2Table, "p"), k(db, kCoefficientTable, "k");
        for (Cursor* c : {&doc, &p2, &k}) c->set_buffering(Buffering::Table);
        DatabaseTransaction tx(*db);
        for (int i = 1; i <= count; ++i) {
            const QString no = number_of(i);
            if (have.contains(no)) continue;
            for (Cursor* c : {&doc, &p2, &k}) {
                c->append_blank();
                c->set("DOCUNO", no);
            }
            doc.set("PYOWA", 170);
            p2.set("WC1", 45 + i);
            k.set("토목A", -13.8);
        }
        for (Cursor* c : {&doc, &p2, &k}) ASSERT_TRUE(c->commit_all());
        tx.commit();
    }

    QString path;
    QProcess child;
};

// Killed at random moments while it deletes documents, the program leaves every document whole:
// no page-2 or coefficient row without its document, none of a living document gone.
TEST_F(DesignKills, ADeleteKilledAnywhereLeavesEveryDocumentWithBothItsRowsOrNeither)
{
    constexpr int kKills = 200;
    int inside = 0, deleted = 0;
    for (int round = 0; round < kKills; ++round) {
        fill(12);
        start("delete");
        if (!expect("ready")) return;
        QThread::usleep(QRandomGenerator::global()->bounded(40000));
        inside += kill_now() ? 1 : 0;
        auto db = Database::open(path);
        const QString docs = numbers(db, kDesignTable).join(' ');
        deleted += 12 - int(numbers(db, kDesignTable).size());
        ASSERT_EQ(numbers(db, kPage2Table).join(' ').toStdString(), docs.toStdString()) << "round " << round;
        ASSERT_EQ(numbers(db, kCoefficientTable).join(' ').toStdString(), docs.toStdString())
            << "round " << round;
    }
    EXPECT_GT(deleted, 0) << "no delete was reached before the kills";
    EXPECT_GE(inside, 1) << "no kill landed inside a delete";
}

// Killed while it makes the side rows of new documents, the program leaves no row without a
// document number.
TEST_F(DesignKills, SideRowsMadeWhenKilledAllCarryTheirDocumentNumber)
{
    for (int round = 0; round < 60; ++round) {
        // Numbers of their own each round: every row the round makes is a new one.
        start("side-rows", {{"KV_DESIGN_FROM", QString::number(round * 1000 + 1)}});
        if (!expect("ready")) return;
        QThread::usleep(QRandomGenerator::global()->bounded(30000));
        kill_now();
        auto db = Database::open(path);
        for (const QString& table : {kPage2Table, kCoefficientTable}) {
            const QStringList n = numbers(db, table);
            ASSERT_FALSE(n.contains(QString())) << table.toStdString() << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace kv::test
