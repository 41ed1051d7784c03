// A fresh installation holds, file by file, what the set-up made when it made each file in
// place, commit after commit, and one after another; and an installation stopped at any
// moment (the program killed) leaves no table file that is not whole, while the next set-up
// of the folder completes what is missing.
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>

#include "../file_bytes.h"
#include "../sqlite_dump.h"
#include "screens/register_screens.h"
#include "shell/messages.h"
#include "shell/schemas.h"
#include "shell/shell.h"

namespace kv::test {
namespace {

// The set-up as it was: each free table opened (its catalog a commit of its own), its table
// made by a second commit and its first rows written by a third; each store opened, its
// tables made, and the first rows of each table written by a commit of their own.
void set_up_in_place(const QString& root)
{
    Schemas& s = Schemas::instance();
    declare_shell_tables(s);
    PathMap paths;
    paths.set_program_folder(QDir(root).filePath("program"));
    for (const FreeTableDef& f : s.free_tables()) {
        const QString path = paths.resolve(f.path + kTableFileExt);
        make_shared_folder(QFileInfo(path).absolutePath());
        std::shared_ptr<Database> db = Database::open(path, true);
        db->ensure(f.def);
        if (f.first_rows.isEmpty()) continue;
        Cursor c(db, f.def.name, f.def.name.toLower(), OpenMode::Exclusive);
        c.set_buffering(Buffering::None);
        DatabaseTransaction tx(*db);
        for (const QList<Value>& row : f.first_rows) {
            c.append_blank();
            c.gather(row);
        }
        tx.commit();
    }
    const QString data = QDir(root).filePath("sever_data");
    make_shared_folder(data);
    for (Store st : {Store::SDBF, Store::KDBF, Store::MDBF}) {
        std::shared_ptr<Database> db =
            Database::open(QDir(data).filePath(store_name(st) + kTableFileExt), true);
        db->ensure(s.tables(st));
        for (const TableDef& t : s.tables(st)) {
            const QList<QList<Value>> rows = s.rows(st, t.name);
            if (rows.isEmpty()) continue;
            Cursor c(db, t.name, t.name.toLower() + "_setup");
            c.set_buffering(Buffering::None);
            DatabaseTransaction tx(*db);
            for (const QList<Value>& row : rows) {
                c.append_blank();
                c.gather(row);
            }
            tx.commit();
        }
    }
    for (const QString& name : s.databases())
        Database::open(QDir(data).filePath(name + kTableFileExt), true)->ensure(s.database_tables(name));
}

// Every file under `root` but the lock side files, by path relative to it. A copy stopped
// half way leaves its temporary file (Qt's own name), never half a file under the name.
QStringList files_under(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(root).relativeFilePath(it.next());
        if (!rel.endsWith(".lock") && !it.fileName().startsWith("qt_temp.")) out << rel;
    }
    out.sort();
    return out;
}

// The table files among them, each with what it holds.
QMap<QString, QString> tables_under(const QString& root)
{
    QMap<QString, QString> out;
    for (const QString& rel : files_under(root))
        if (rel.endsWith(kTableFileExt)) out.insert(rel, sqlite_dump(QDir(root).filePath(rel)));
    return out;
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fresh.isValid() && old.isValid());
        previous = set_messages(std::make_unique<ScriptedMessages>());
        register_screens();
    }
    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(5000);
        }
        set_messages(std::move(previous));
    }
    QTemporaryDir fresh, old;
    std::unique_ptr<MessageService> previous;
    QProcess child;
};

// Made anew file by file, or copied from the templates the build makes.
TEST_F(Installation, AFreshOneHoldsWhatTheSetUpMadeInPlace)
{
    set_up_in_place(old.path());
    const QMap<QString, QString> in_place = tables_under(old.path());
    QTemporaryDir none, templates;
    make_table_templates(templates.path(), Schemas::instance());
    for (const QTemporaryDir* from : {&none, &templates}) {
        SCOPED_TRACE(from == &none ? "made anew" : "copied");
        QTemporaryDir site;
        qputenv("KVQC_TEMPLATES", from->path().toLocal8Bit());
        install(site.path(), resources_folder());
        qunsetenv("KVQC_TEMPLATES");
        const QMap<QString, QString> made = tables_under(site.path());
        ASSERT_EQ(made.keys(), in_place.keys());
        ASSERT_GE(made.size(), 60);
        for (auto it = made.constBegin(); it != made.constEnd(); ++it)
            EXPECT_EQ(it.value(), in_place.value(it.key())) << it.key().toStdString();
        // Nothing left beside them but the files the installation ships.
        for (const QString& rel : files_under(site.path()))
            EXPECT_FALSE(rel.endsWith("-making") || rel.endsWith("-journal")) << rel.toStdString();
    }
}

// The application id of an SQLite file, read or set past the program's connections.
int application_id(const QString& path, int set = -1)
{
    return int(sqlite_pragma(path, "application_id",
                             set >= 0 ? QStringLiteral("PRAGMA application_id=%1").arg(set) : QString()));
}

// A template is copied only where the set-up would make the file from what it was made from:
// a table declared otherwise since, or other first rows, are made anew, as they are now; a
// template folder without its list, or one whose file is gone, is no template.
TEST_F(Installation, ATemplateIsCopiedOnlyWhereItWasMadeFromTheSame)
{
    Schemas& s = Schemas::instance();
    declare_shell_tables(s);
    QTemporaryDir templates;
    make_table_templates(templates.path(), s);
    // Every template marked, so that a copy is told from a file made anew.
    QDirIterator it(templates.path(), {"*.db"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) application_id(it.next(), 77);

    // One free table declared with a field more, the first rows of one store's table changed
    // (both declared by screens, which the set-up does not declare again).
    FreeTableDef changed = s.free_tables().first();
    const FreeTableDef was = changed;
    changed.def.fields.append({"ADDED", 'C', 3, 0});
    s.add_free(changed);
    const QList<QList<Value>> mil = s.rows(Store::KDBF, "GUNI_MIL");
    ASSERT_GE(mil.size(), 2);
    s.add_rows(Store::KDBF, "GUNI_MIL", mil.mid(0, 1));
    qputenv("KVQC_TEMPLATES", templates.path().toLocal8Bit());
    install(fresh.path(), resources_folder());
    qunsetenv("KVQC_TEMPLATES");
    s.add_free(was);
    s.add_rows(Store::KDBF, "GUNI_MIL", mil);

    PathMap paths;
    paths.set_program_folder(QDir(fresh.path()).filePath("program"));
    const QString changed_path = paths.resolve(changed.path + kTableFileExt);
    EXPECT_EQ(application_id(changed_path), 0);
    EXPECT_EQ(Database::open(changed_path)->structure(changed.def.name).position("ADDED"),
              changed.def.fields.size());
    const QString kdbf = QDir(fresh.path()).filePath("sever_data/KVQC_KDBF.db");
    EXPECT_EQ(application_id(kdbf), 0);
    EXPECT_EQ(Cursor(Database::open(kdbf), "GUNI_MIL", "m").reccount(), 1);
    EXPECT_EQ(application_id(QDir(fresh.path()).filePath("sever_data/KVQC_MDBF.db")), 77);
    int copied = 0;
    for (const FreeTableDef& f : s.free_tables())
        copied += application_id(paths.resolve(f.path + kTableFileExt)) == 77;
    EXPECT_EQ(copied, s.free_tables().size() - 1);

    // A file gone: that one made anew; no list: nothing copied.
    const auto install_from = [&](const QString& root) {
        qputenv("KVQC_TEMPLATES", templates.path().toLocal8Bit());
        install(root, resources_folder());
        qunsetenv("KVQC_TEMPLATES");
    };
    QFile::remove(QDir(templates.path()).filePath("sever_data/KVQC_SDBF.db"));
    QTemporaryDir third;
    install_from(third.path());
    EXPECT_EQ(application_id(QDir(third.path()).filePath("sever_data/KVQC_SDBF.db")), 0);
    EXPECT_EQ(application_id(QDir(third.path()).filePath("sever_data/KVQC_MDBF.db")), 77);
    QFile::remove(QDir(templates.path()).filePath("tables.list"));
    install_from(old.path());
    EXPECT_EQ(application_id(QDir(old.path()).filePath("sever_data/KVQC_MDBF.db")), 0);
}

// The program being stopped: the set-up of KV_INSTALL_ROOT, killed from the test below.
TEST(InstallationChild, DISABLED_SetUp)
{
    const QString root = qEnvironmentVariable("KV_INSTALL_ROOT");
    if (root.isEmpty()) GTEST_SKIP();
    set_messages(std::make_unique<ScriptedMessages>());
    register_screens();
    declare_shell_tables(Schemas::instance());
    std::cout << "KV:setting up" << std::endl;
    install(root, resources_folder());
    std::cout << "KV:done" << std::endl;
}

TEST_F(Installation, OneStoppedAtAnyMomentLeavesNoFileHalfMade)
{
    QElapsedTimer t;
    t.start();
    install(old.path(), resources_folder());
    const qint64 whole_us = std::max<qint64>(t.nsecsElapsed() / 1000, 20000);
    const QMap<QString, QString> reference = tables_under(old.path());
    const QStringList shipped = files_under(old.path());

    int stopped_half_way = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        QTemporaryDir site;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("KV_INSTALL_ROOT", site.path());
        child.setProcessEnvironment(e);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=InstallationChild.DISABLED_SetUp"});
        ASSERT_TRUE(child.waitForStarted(10000));
        QByteArray said;
        while (!said.contains("KV:setting up") && child.waitForReadyRead(20000)) said += child.readAll();
        ASSERT_TRUE(said.contains("KV:setting up"));
        // Each attempt stops it a little later into the set-up, the last ones after it.
        QThread::usleep(unsigned(whole_us * attempt / 8));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));

        // Every table file there under its name is whole: what the set-up makes of it; and so
        // is every other file it writes or copies.
        const QMap<QString, QString> left = tables_under(site.path());
        int whole = 0;
        for (auto it = left.constBegin(); it != left.constEnd(); ++it) {
            if (it.key().startsWith("program/")) {
                EXPECT_EQ(it.value(), reference.value(it.key()))
                    << "attempt " << attempt << ": " << it.key().toStdString();
                ++whole;
            }
        }
        for (const QString& rel : files_under(site.path())) {
            if (!rel.endsWith(kTableFileExt) && !rel.endsWith(".ini") && shipped.contains(rel)) {
                EXPECT_EQ(read(QDir(site.path()).filePath(rel)), read(QDir(old.path()).filePath(rel)))
                    << "attempt " << attempt << ": " << rel.toStdString();
            }
        }
        const int free_tables = int(std::count_if(reference.keyBegin(), reference.keyEnd(),
                                                  [](const QString& k) { return k.startsWith("program/"); }));
        if (whole < free_tables) ++stopped_half_way;

        // The next set-up completes what is missing, and keeps nothing the stopped one left.
        install(site.path(), resources_folder());
        EXPECT_EQ(files_under(site.path()), shipped) << "attempt " << attempt;
        const QMap<QString, QString> completed = tables_under(site.path());
        for (auto it = reference.constBegin(); it != reference.constEnd(); ++it)
            EXPECT_EQ(completed.value(it.key()), it.value())
                << "attempt " << attempt << ": " << it.key().toStdString();
    }
    EXPECT_GE(stopped_half_way, 1) << "no attempt stopped the set-up before its tables were made";
}

}  // namespace
}  // namespace kv::test
