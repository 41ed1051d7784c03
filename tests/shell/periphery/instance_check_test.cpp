#include "shell/periphery/instance_check.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "periphery_fixture.h"
#include "shell/program.h"

namespace kv::test {
namespace {

const QString kCaption = QStringLiteral("레미콘 품질관리 시스템");

// Run as a child process by the tests below: holds the lock of a program folder until its
// input closes or it is killed.
TEST(PeripheryInstanceChild, HoldsTheLock)
{
    const QByteArray program = qgetenv("KV_PERIPH_HOLD_PROGRAM");
    if (program.isEmpty()) GTEST_SKIP() << "only run as the other running copy";
    ASSERT_FALSE(checkwindow(kCaption, QString::fromLocal8Bit(program)));
    std::printf("locked\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

// Another running copy of the program on `program_folder`.
class OtherCopy {
public:
    explicit OtherCopy(const QString& program_folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_PERIPH_HOLD_PROGRAM"), program_folder);
        proc.setProcessEnvironment(env);
        proc.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=PeripheryInstanceChild.HoldsTheLock")});
        while (proc.waitForReadyRead(10000)) {
            out += proc.readAllStandardOutput();
            if (out.contains("locked")) break;
        }
    }
    ~OtherCopy() { kill(); }
    bool running() const { return out.contains("locked"); }
    void kill()
    {
        if (proc.state() == QProcess::NotRunning) return;
        proc.kill();
        proc.waitForFinished(5000);
    }
    QProcess proc;
    QByteArray out;
};

class InstanceCheck : public PeripheryFixture {
protected:
    void TearDown() override
    {
        release_instance_lock();
        PeripheryFixture::TearDown();
    }
};

TEST_F(InstanceCheck, AnotherRunningCopyIsFoundUntilItEnds)
{
    OtherCopy other(program());
    ASSERT_TRUE(other.running());
    EXPECT_TRUE(checkwindow(kCaption, program()));
    EXPECT_TRUE(checkwindow(kCaption, program() + QStringLiteral("/../program")));
    // Another installation is another program.
    EXPECT_FALSE(checkwindow(kCaption, local.path()));
    release_instance_lock();

    // A copy that was killed leaves its lock behind; the next start takes it over.
    other.kill();
    EXPECT_FALSE(checkwindow(kCaption, program()));
    EXPECT_FALSE(checkwindow(kCaption, program()));  // our own lock is no other copy
}

// The program run on the installation, ended from the menu once it is in its event loop.
int run_and_exit(const QString& root)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<QMainWindow*>(w);
            if (!m || m->windowTitle() != kCaption || QThread::currentThread()->loopLevel() == 0) continue;
            for (QAction* pad : m->menuBar()->actions())
                if (pad->menu())
                    for (QAction* a : pad->menu()->actions())
                        if (a->text() == QStringLiteral("작 업 종 료")) {
                            poll.stop();
                            a->trigger();
                            return;
                        }
        }
    });
    poll.start();
    ProgramOptions o;
    o.install_root = root;
    const QString cwd = QDir::currentPath();
    const int rc = run_program(o);
    QDir::setCurrent(cwd);
    return rc;
}

TEST_F(InstanceCheck, TheStartWarnsOfASecondCopyAndGoesOnUnlessTestTxtIsThere)
{
    OtherCopy other(program());
    ASSERT_TRUE(other.running());
    EXPECT_EQ(run_and_exit(root()), 0);
    EXPECT_TRUE(texts().contains(QStringLiteral("본 프로그램이 이미 실행중입니다")));
    EXPECT_EQ(ended, 0);
    // The update check ran after it: it stamped the day of the check.
    EXPECT_TRUE(QFileInfo::exists(QDir(program()).filePath(QStringLiteral("SampleApp.ini"))));

    // With the marker file neither check runs.
    QFile::remove(QDir(program()).filePath(QStringLiteral("SampleApp.ini")));
    write_file(QDir(program()).filePath(QStringLiteral("test.txt")), "");
    msgs->shown.clear();
    EXPECT_EQ(run_and_exit(root()), 0);
    EXPECT_FALSE(texts().contains(QStringLiteral("본 프로그램이 이미 실행중입니다")));
    EXPECT_FALSE(QFileInfo::exists(QDir(program()).filePath(QStringLiteral("SampleApp.ini"))));
}

}  // namespace
}  // namespace kv::test
