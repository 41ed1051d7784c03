#include "shell/program.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "shell/error_handler.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

ProgramOptions parse_options(const QStringList& args)
{
    ProgramOptions o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&](QString& into) {
            if (i + 1 >= args.size()) {
                o.error = a + QStringLiteral(": 값이 없습니다");
                return;
            }
            into = args[++i];
        };
        if (a == QLatin1String("--install"))
            next(o.install_root);
        else if (a == QLatin1String("--screenshot"))
            next(o.screenshot);
        else if (a == QLatin1String("--menu"))
            next(o.open_menu);
        else if (a == QLatin1String("--timing"))
            o.timing = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            o.help = true;
        else
            o.error = QStringLiteral("알 수 없는 옵션: ") + a;
    }
    return o;
}

QString usage_text()
{
    return QStringLiteral(
        "사용법: kvqc [옵션]\n"
        "  --install DIR      DIR에 설치(program, sever_data)를 만들거나 보완하고 그 설치로 실행합니다\n"
        "  --screenshot FILE  주 화면을 그림 파일 FILE로 저장하고 끝냅니다 (화면 장치 없이도 됩니다)\n"
        "  --menu CAPTION     --screenshot과 함께: 이름이 CAPTION인 메뉴를 펼친 모습을 저장합니다\n"
        "                     (\"파일\" 또는 \"파일(&F)\")\n"
        "  --timing           시작에 걸린 시간을 출력합니다\n"
        "  --help             이 도움말을 출력합니다\n");
}

QString no_display_text()
{
    return QStringLiteral(
        "kvqc: 화면을 보일 디스플레이가 없습니다 (DISPLAY와 WAYLAND_DISPLAY가 비어 있습니다).\n"
        "  데스크톱에서 실행하거나, 가상 디스플레이 Xvfb 위에서 실행하십시오:\n"
        "      xvfb-run -a -s \"-screen 0 1600x1000x24\" scripts/run\n"
        "  디스플레이 없이 주 화면을 그림으로 저장만 하려면:\n"
        "      build/src/kvqc --install local --screenshot main.png\n"
        "  (또는 QT_QPA_PLATFORM=offscreen 을 지정하면 창을 보이지 않고 실행합니다)\n");
}

bool choose_platform(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--screenshot" || a == "--help" || a == "-h") {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return true;
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(no_display_text().toLocal8Bit().constData(), stderr);
        return false;
    }
    return true;
}

QString caption_without_access_keys(const QString& caption)
{
    QString t = caption;
    // "(&F)" after the caption, then any "&" marking a letter of it ("&&" is a plain "&").
    static const QRegularExpression key(QStringLiteral("\\(&[^)]\\)"));
    t.remove(key);
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t.trimmed();
}

double ms_since_process_start()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
    const QByteArray s = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> f = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (f.size() < 20) return -1;
    const double start_ticks = f[19].toDouble();  // field 22 of the line
    const double up = uptime.readAll().split(' ').value(0).toDouble();
    return (up - start_ticks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

namespace {

// A picture run has nobody to answer its boxes: each box is written to the error output
// and takes its default answer.
class LoggedMessages : public MessageService {
public:
    Answer show(const MessageRequest& req) override
    {
        QString text = req.text;
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        std::fprintf(stderr, "kvqc: [%s] %s\n", req.title.toUtf8().constData(), text.toUtf8().constData());
        return req.yes_no ? req.default_answer : Answer::Ok;
    }
};

// The main window with one pad opened, as one picture.
QImage picture_of(MainWindow& w, const QString& pad)
{
    QMenu* open = nullptr;
    if (!pad.isEmpty()) {
        for (QAction* a : w.menuBar()->actions()) {
            if (a->menu() && (a->text() == pad ||
                              caption_without_access_keys(a->text()) == caption_without_access_keys(pad))) {
                open = a->menu();
                const QRect r = w.menuBar()->actionGeometry(a);
                open->popup(w.menuBar()->mapToGlobal(r.bottomLeft()));
                break;
            }
        }
    }
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QImage img = w.grab().toImage();
    if (open && open->isVisible()) {
        QPainter p(&img);
        p.drawPixmap(open->mapToGlobal(QPoint(0, 0)) - w.mapToGlobal(QPoint(0, 0)), open->grab());
    }
    return img;
}

}  // namespace

BegunInstall::BegunInstall() = default;
BegunInstall::BegunInstall(BegunInstall&&) noexcept = default;
BegunInstall& BegunInstall::operator=(BegunInstall&&) noexcept = default;
BegunInstall::~BegunInstall() = default;

BegunInstall begin_install(const QStringList& args)
{
    const ProgramOptions o = parse_options(args);
    BegunInstall begun;
    // A value that looks like an option may be one of the toolkit's, which it takes away: the
    // command line the run reads is then another.
    const auto option_like = [](const QString& v) { return v.startsWith(QLatin1Char('-')); };
    if (!o.error.isEmpty() || o.help || o.install_root.isEmpty() || option_like(o.install_root) ||
        option_like(o.screenshot) || option_like(o.open_menu))
        return begun;
    begun.root = o.install_root;
    try {
        begun.installing = std::make_unique<Installing>(o.install_root, resources_folder());
    } catch (...) {
        begun.error = std::current_exception();
    }
    return begun;
}

int run_program(const ProgramOptions& o, BegunInstall begun)
{
    QElapsedTimer in_main;
    in_main.start();
    if (!o.error.isEmpty()) {
        std::fprintf(stderr, "kvqc: %s\n%s", o.error.toLocal8Bit().constData(),
                     usage_text().toLocal8Bit().constData());
        return 2;
    }
    if (o.help) {
        std::fputs(usage_text().toLocal8Bit().constData(), stdout);
        return 0;
    }
    register_periphery();
    if (!o.screenshot.isEmpty()) set_messages(std::make_unique<LoggedMessages>());
    // A picture's path is the caller's: a relative one is taken from the folder the program
    // was started in, before the run moves to its program folder.
    const QString screenshot =
        o.screenshot.isEmpty() ? QString() : QFileInfo(o.screenshot).absoluteFilePath();

    QString program = QDir::currentPath();
    // The set-up's databases are still being made or checked while the window is built and
    // shown; the run waits for them before it opens its stores.
    std::unique_ptr<Installing> installing;
    const auto cannot_install = [](const Error& e) {
        messages().warn(QStringLiteral("설치 폴더를 만들 수 없습니다.\r") + e.message());
        return 1;
    };
    if (!o.install_root.isEmpty()) {
        try {
            if (begun.root != o.install_root)
                installing = std::make_unique<Installing>(o.install_root, resources_folder());
            else if (begun.error)
                std::rethrow_exception(begun.error);
            else
                installing = std::move(begun.installing);
        } catch (const Error& e) {
            return cannot_install(e);
        }
        program = installing->program_folder();
        if (!QDir::setCurrent(program)) {
            messages().warn(QStringLiteral("프로그램 폴더로 이동할 수 없습니다: ") + program);
            return 1;
        }
    }

    Shell shell(program);
    // The pictures are decoded meanwhile: the window and the stores are not waiting on them.
    shell.pictures.start(MainWindow::startup_pictures(shell));
    // "End the program" closes every table and database; the process then ends at once.
    const EndHandler previous = set_end_handler([&shell](int) { shell.close_all(); });

    MainWindow w(shell);
    // The checks run before the error handler takes over: a failure is only reported.
    if (!shell.test_txt()) {
        try {
            run_startup_checks();
        } catch (const std::exception& e) {
            messages().warn(QString::fromLocal8Bit(e.what()));
        }
    }
    w.show();
    // A step of the set-up that fails once the window is there ends the run as one that fails
    // before it does.
    const auto installed = [&](const std::function<void(Installing&)>& step) {
        if (!installing) return true;
        try {
            step(*installing);
            return true;
        } catch (const Error& e) {
            set_end_handler(previous);
            cannot_install(e);
            return false;
        }
    };
    if (!installed([&shell](Installing& i) { shell.adopt_stores(i.databases()); })) return 1;
    shell.start();
    // A run that only saves a picture of the main window opens no screen: nothing is made
    // ahead for one.
    if (!screenshot.isEmpty()) set_opening_preparation({});
    w.finish_startup();
    // Every file is in place before the user can open a screen.
    if (!installed([](Installing& i) { i.wait_for_files(); })) return 1;
    installing.reset();
    if (o.timing)
        std::fprintf(stderr, "kvqc: 시작 %.0f ms (프로세스 시작부터), %lld ms (main부터)\n",
                     ms_since_process_start(), static_cast<long long>(in_main.elapsed()));

    int rc = 0;
    if (!screenshot.isEmpty()) {
        const QImage img = picture_of(w, o.open_menu);
        rc = img.save(screenshot) ? 0 : 1;
        if (rc)
            std::fprintf(stderr, "kvqc: %s 저장 실패\n", screenshot.toLocal8Bit().constData());
        else {
            std::printf("kvqc: 주 화면 그림을 저장했습니다: %s\n", screenshot.toLocal8Bit().constData());
            std::fflush(stdout);
        }
        w.exit_from_menu();
    } else {
        rc = QApplication::exec();
    }
    // The end of the run: whatever is still open closes, screens before tables.
    w.setWindowTitle(QStringLiteral(" "));
    shell.close_screens();
    shell.close_all();
    set_end_handler(previous);
    return rc;
}

}  // namespace kv
