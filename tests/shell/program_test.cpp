#include "shell/program.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "shell/application.h"
#include "shell_fixture.h"

namespace kv::test {
namespace {

// The program's main window while it runs, found among the top-level windows.
QMainWindow* main_window()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMainWindow*>(w);
            m && m->windowTitle() == QStringLiteral("레미콘 품질관리 시스템"))
            return m;
    return nullptr;
}

QAction* exit_item(QMainWindow* w)
{
    for (QAction* pad : w->menuBar()->actions())
        if (pad->text() == QStringLiteral("분석/종료"))
            for (QAction* a : pad->menu()->actions())
                if (a->text() == QStringLiteral("작 업 종 료")) return a;
    return nullptr;
}

class Program : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        cwd = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(cwd);
        ShellFixture::TearDown();
    }
    // Runs the program on `root` (with the installation `begun` for it, if any) and chooses
    // "작 업 종 료" once it is in its event loop, after `in_loop` if given.
    int run_and_exit(bool& saw_window, BegunInstall begun = {}, const std::function<void()>& in_loop = {})
    {
        // Start-up may process events of its own; the exit waits for the event loop.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QMainWindow* w = main_window();
            QAction* a = w ? exit_item(w) : nullptr;
            if (!a || QThread::currentThread()->loopLevel() == 0) return;
            poll.stop();
            saw_window = w->isVisible() && w->size() == QSize(1050, 700);
            if (in_loop) in_loop();
            a->trigger();
        });
        poll.start();
        ProgramOptions o;
        o.install_root = root();
        return run_program(o, std::move(begun));
    }
    QString cwd;
};

TEST_F(Program, StartsOnAFreshFolderAndEndsFromTheMenu)
{
    bool saw = false;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(run_and_exit(saw), 0);
    EXPECT_TRUE(saw);
    // The installation it made: program folder with its parts, the data folder beside it.
    for (const char* f : {"program/kvqc.ini", "program/config.qrv", "program/TDBF/SEO.db",
                          "program/TDBF/TIMEDBF.db", "program/TDBF/DRIVE.db", "program/TDBF1/DRIVE.db",
                          "program/bmpico/pop1.png", "program/bmpico/quit.png", "program/bmpico/레미콘.jpg",
                          "sever_data/KVQC_SDBF.db", "sever_data/KVQC_KDBF.db", "sever_data/KVQC_MDBF.db"})
        EXPECT_TRUE(QFileInfo::exists(QDir(root()).filePath(QString::fromUtf8(f)))) << f;
    EXPECT_TRUE(QFileInfo(QDir(root()).filePath(QStringLiteral("program/PRINT"))).isDir());
    EXPECT_EQ(QFileInfo(QDir(root()).filePath(QStringLiteral("program/config.qrv"))).size(), 40);
    // The run's only box: the shipping database is not there.
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("vask출하")));
    EXPECT_EQ(ended, 0);
    std::printf("[ start and exit on a fresh folder: %lld ms ]\n", static_cast<long long>(t.elapsed()));
}

TEST_F(Program, AnExistingInstallationIsOpenedAsItIs)
{
    bool saw = false;
    ASSERT_EQ(run_and_exit(saw), 0);
    // A customer typed in by the lab, and a changed firm name in the settings.
    {
        std::shared_ptr<Database> db = Database::open(QDir(data()).filePath(QStringLiteral("KVQC_SDBF.db")));
        Cursor c(db, QStringLiteral("GORAE"), QStringLiteral("g"));
        c.set_buffering(Buffering::None);
        c.append_blank();
        c.set(QStringLiteral("CODE"), Value("0001"));
        c.set(QStringLiteral("GONAME"), Value("가나건설"));
    }
    InstallSettings s = InstallSettings::load(program());
    s.firm_plant = QStringLiteral("한국레미콘 평택공장");
    s.save(program());
    ASSERT_EQ(run_and_exit(saw), 0);
    EXPECT_TRUE(saw);
    std::shared_ptr<Database> db = Database::open(QDir(data()).filePath(QStringLiteral("KVQC_SDBF.db")));
    Cursor c(db, QStringLiteral("GORAE"), QStringLiteral("g"));
    EXPECT_EQ(c.reccount(), 1);
    c.go_top();
    EXPECT_EQ(c.get(QStringLiteral("GONAME")).to_text().trimmed(), QStringLiteral("가나건설"));
    EXPECT_EQ(InstallSettings::load(program()).firm_plant, QStringLiteral("한국레미콘 평택공장"));
}

// An installation begun while the toolkit starts is the one the run goes on with; one that
// a command line may not mean is not begun.
TEST_F(Program, AnInstallationBegunBeforeTheRunIsTheOneItUses)
{
    for (const char* line : {"--install -style", "--install X --screenshot -reverse", "--install X --bogus",
                             "--help --install X", "--screenshot x.png", ""}) {
        QStringList args{QStringLiteral("kvqc")};
        args << QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const BegunInstall b = begin_install(args);
        EXPECT_TRUE(b.root.isEmpty() && !b.installing && !b.error) << line;
    }
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("-style")));
    BegunInstall b = begin_install({QStringLiteral("kvqc"), QStringLiteral("--install"), root()});
    EXPECT_EQ(b.root, root());
    ASSERT_TRUE(b.installing);
    // The pictures the start-up shows and the free tables are in place on its return.
    EXPECT_TRUE(QFileInfo::exists(QDir(root()).filePath(QStringLiteral("program/bmpico/레미콘.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(root()).filePath(QStringLiteral("program/TDBF/SEO.db"))));
    // Every form and template is, once the user can open a screen.
    QStringList missing;
    const auto look = [&] {
        const QDir res(resources_folder()), program(QDir(root()).filePath(QStringLiteral("program")));
        for (QDirIterator it(res.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString rel = res.relativeFilePath(it.next());
            if (!QFileInfo::exists(find_path_ci(program.filePath(rel)))) missing << rel;
        }
    };
    bool saw = false;
    EXPECT_EQ(run_and_exit(saw, std::move(b), look), 0);
    EXPECT_TRUE(saw);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(msgs->shown.size(), 1);  // the shipping database's absence only
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("vask출하")));
}

// A store the set-up cannot open stops the run as before, although the window was built
// meanwhile: told, exit code 1, nothing left running.
TEST_F(Program, AStoreTheSetUpCannotOpenEndsTheRun)
{
    ASSERT_TRUE(QDir().mkpath(QDir(root()).filePath(QStringLiteral("sever_data/KVQC_KDBF.db"))));
    bool saw = false;
    EXPECT_EQ(run_and_exit(saw), 1);
    EXPECT_FALSE(saw);
    ASSERT_FALSE(msgs->shown.isEmpty());
    EXPECT_TRUE(msgs->shown.back().text.contains(QStringLiteral("설치 폴더를 만들 수 없습니다")))
        << msgs->shown.back().text.toStdString();
}

// The program itself, as scripts/run starts it: a fresh installation, the main window
// offscreen, a picture of it with a pad opened, and its end.
TEST(ProgramProcess, StartsOffscreenAndEnds)
{
    const QString exe = QStringLiteral(KV_BINARY_DIR "/src/kvqc");
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "kvqc is not built";
    QTemporaryDir tmp;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    const QString shot = tmp.filePath(QStringLiteral("screen.png"));
    p.start(exe,
            {QStringLiteral("--install"), tmp.filePath(QStringLiteral("site")),
             QStringLiteral("--screenshot"), shot, QStringLiteral("--menu"), QStringLiteral("관리시험1")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QImage img(shot);
    EXPECT_EQ(img.size(), QSize(1050, 700));
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath(QStringLiteral("site/sever_data/KVQC_SDBF.db"))));
}

// The libraries loaded on the first use of what needs them are not loaded by a start-up:
// libzip (workbooks and archives) and libcurl (FTP). Told by the dynamic loader itself.
TEST(ProgramProcess, StartsWithoutTheLibrariesLoadedOnFirstUse)
{
    const QString exe = QStringLiteral(KV_BINARY_DIR "/src/kvqc");
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "kvqc is not built";
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    env.insert(QStringLiteral("LD_DEBUG_OUTPUT"), tmp.filePath(QStringLiteral("loader")));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(exe, {QStringLiteral("--install"), tmp.filePath(QStringLiteral("site")),
                  QStringLiteral("--screenshot"), tmp.filePath(QStringLiteral("main.png"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QByteArray told;
    for (const QFileInfo& f : QDir(tmp.path()).entryInfoList({QStringLiteral("loader*")}, QDir::Files)) {
        QFile in(f.absoluteFilePath());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        told += in.readAll();
    }
    ASSERT_TRUE(told.contains("libQt6Widgets")) << "the loader told nothing";
    EXPECT_FALSE(told.contains("libzip.so"));
    EXPECT_FALSE(told.contains("libcurl.so"));
}

// A damaged database that only the six-page design uses stops nothing but that screen: the
// program starts on the installation and names the file.
TEST(ProgramProcess, ADamagedDatabaseOfOneScreenIsNamedAndTheProgramStarts)
{
    const QString exe = QStringLiteral(KV_BINARY_DIR "/src/kvqc");
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "kvqc is not built";
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString site = tmp.filePath(QStringLiteral("site"));
    auto run = [&](QByteArray* err) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(exe, {QStringLiteral("--install"), site, QStringLiteral("--screenshot"),
                      tmp.filePath(QStringLiteral("main.png"))});
        EXPECT_TRUE(p.waitForFinished(30000));
        *err = p.readAllStandardError();
        return p.exitCode();
    };
    QByteArray err;
    ASSERT_EQ(run(&err), 0) << err.toStdString();
    const QString own = QDir(site).filePath(QStringLiteral("sever_data/nasatest.db"));
    ASSERT_TRUE(QFileInfo::exists(own));
    {
        QFile f(own);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    QFile::remove(tmp.filePath(QStringLiteral("main.png")));
    EXPECT_EQ(run(&err), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("nasatest.db")) << err.toStdString();
    EXPECT_FALSE(err.contains("설치 폴더를 만들 수 없습니다")) << err.toStdString();
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("main.png"))).size() > 0);
    EXPECT_EQ(QFileInfo(own).size(), 4096);  // left as it was
}

// The README's first command run from a folder of the caller's: the relative installation
// and picture are both the caller's, and the program says where the picture went.
TEST(ProgramProcess, ARelativePictureIsWrittenWhereTheCallerStands)
{
    const QString exe = QStringLiteral(KV_BINARY_DIR "/src/kvqc");
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "kvqc is not built";
    QTemporaryDir tmp;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(tmp.path());
    p.start(exe, {QStringLiteral("--install"), QStringLiteral("local"), QStringLiteral("--screenshot"),
                  QStringLiteral("main.png")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString shot = QDir(tmp.path()).filePath(QStringLiteral("main.png"));
    EXPECT_EQ(QImage(shot).size(), QSize(1050, 700));
    EXPECT_FALSE(QFileInfo::exists(QDir(tmp.path()).filePath(QStringLiteral("local/program/main.png"))));
    EXPECT_TRUE(
        QFileInfo::exists(QDir(tmp.path()).filePath(QStringLiteral("local/sever_data/KVQC_SDBF.db"))));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QFileInfo(shot).absoluteFilePath())) << out.toStdString();
}

// A run on a display nobody looks at yet (scripts/run under a virtual display) stops on the
// start-up box about the shipping database: the terminal says that it waits and on what.
TEST(ProgramProcess, ABoxWaitingBeforeAnyInputIsNamedOnTheTerminal)
{
    const QString exe = QStringLiteral(KV_BINARY_DIR "/src/kvqc");
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "kvqc is not built";
    QTemporaryDir tmp;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(exe, {QStringLiteral("--install"), tmp.filePath(QStringLiteral("site"))});
    ASSERT_TRUE(p.waitForStarted(10000));
    const QByteArray waiting = QStringLiteral("메시지 상자가 답을 기다립니다").toUtf8();
    QByteArray err;
    QElapsedTimer t;
    t.start();
    while (!(err.contains(waiting) && err.endsWith('\n')) && t.elapsed() < 30000 &&
           p.state() == QProcess::Running) {
        p.waitForReadyRead(500);
        err += p.readAllStandardError();
    }
    // Still running: the box waits for its answer, and the line says so.
    EXPECT_EQ(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished(10000);
    const QString line = QString::fromUtf8(err);
    EXPECT_TRUE(line.contains(QStringLiteral("메시지 상자가 답을 기다립니다"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("vask출하"))) << line.toStdString();
}

// Without a display and without a platform named: --help lists the options, --screenshot
// picks the offscreen platform itself, and --menu takes a pad with or without its key mark.
TEST(ProgramProcess, HelpAndPicturesNeedNoDisplay)
{
    const QString exe = QStringLiteral(KV_BINARY_DIR "/src/kvqc");
    if (!QFileInfo(exe).isExecutable()) GTEST_SKIP() << "kvqc is not built";
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    auto run = [&](const QStringList& args, QByteArray* out = nullptr) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(exe, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        if (out) *out = p.readAllStandardOutput();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return p.exitCode();
    };
    QByteArray help;
    run({QStringLiteral("--help")}, &help);
    for (const char* o : {"--timing", "--install", "--screenshot", "--menu"})
        EXPECT_TRUE(help.contains(o)) << o;
    const QString site = tmp.filePath(QStringLiteral("site"));
    QList<QImage> shots;
    for (const QString& pad : {QStringLiteral("파일"), QStringLiteral("파일(&F)"), QString()}) {
        const QString shot = tmp.filePath(QStringLiteral("s%1.png").arg(shots.size()));
        QStringList args{QStringLiteral("--install"), site, QStringLiteral("--screenshot"), shot};
        if (!pad.isEmpty()) args << QStringLiteral("--menu") << pad;
        run(args);
        shots << QImage(shot);
        ASSERT_FALSE(shots.last().isNull()) << pad.toStdString();
    }
    EXPECT_EQ(shots[0], shots[1]);  // the same pad opened
    EXPECT_NE(shots[0], shots[2]);  // and it is open
}

TEST(ProgramOptions, CommandLine)
{
    const ProgramOptions o = parse_options({QStringLiteral("kvqc"), QStringLiteral("--install"),
                                            QStringLiteral("/tmp/x"), QStringLiteral("--timing")});
    EXPECT_EQ(o.install_root, QStringLiteral("/tmp/x"));
    EXPECT_TRUE(o.timing);
    EXPECT_TRUE(o.error.isEmpty());
    EXPECT_FALSE(parse_options({QStringLiteral("kvqc"), QStringLiteral("--install")}).error.isEmpty());
    EXPECT_FALSE(parse_options({QStringLiteral("kvqc"), QStringLiteral("--bogus")}).error.isEmpty());
    EXPECT_TRUE(parse_options({QStringLiteral("kvqc"), QStringLiteral("--help")}).help);
    for (auto [caption, plain] : {std::pair{"파일(&F)", "파일"},
                                  {"파일", "파일"},
                                  {"&Edit", "Edit"},
                                  {"R&&D(&R)", "R&D"},
                                  {"관리시험1", "관리시험1"}})
        EXPECT_EQ(caption_without_access_keys(QString::fromUtf8(caption)), QString::fromUtf8(plain))
            << caption;
}

// Qt's own dialogs and buttons speak Korean.
TEST(ProgramOptions, QtsOwnTextsAreKorean)
{
    ASSERT_TRUE(use_korean_translations(*qApp));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("취소"));
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

}  // namespace
}  // namespace kv::test
