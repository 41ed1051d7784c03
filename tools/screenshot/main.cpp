// Opens a registered screen or dialog offscreen on a fixture data folder and saves a
// picture of it, so that any screen can be looked at in seconds.
//
//   screenshot [options] SCREEN OUT.png
//     --data DIR      the installation to use (made or completed there); default: a fresh
//                     one in a temporary folder
//     --sample        registers the framework's sample screen FWTEST and, when its table is
//                     empty, fills it with a few documents
//     --docuno N      makes document N current before the picture is taken
//     --workspace     shows the screen as a sub-window of the main window's workspace
//     --size WxH      resizes the window first
//     --list          prints the registered names and ends
// Message boxes the screen would show are printed instead and answered with their default.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <cstdio>

#include "../../tests/framework/sample_screen.h"
#include "framework/base_form.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "screens/register_screens.h"
#include "shell/application.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace {

using namespace kv;

class PrintedMessages : public MessageService {
public:
    Answer show(const MessageRequest& req) override
    {
        std::fprintf(stderr, "screenshot: [%s] %s\n", req.title.toUtf8().constData(),
                     QString(req.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).toUtf8().constData());
        return req.yes_no ? req.default_answer : Answer::Ok;
    }
};

int usage()
{
    std::fprintf(
        stderr,
        "usage: screenshot [--data DIR] [--sample] [--docuno N] [--workspace] [--size WxH] SCREEN OUT.png\n"
        "       screenshot [--sample] --list\n");
    return 2;
}

void fill_sample(Shell& s)
{
    s.kdbf->ensure(sample::sample_table());
    Cursor c(s.kdbf, QStringLiteral("FWTEST"), QStringLiteral("fill"));
    if (c.reccount() > 0) return;
    struct Row {
        const char* docuno;
        const char* nap;
        const char* type;
        double r1, r2, r3;
    };
    const Row rows[] = {
        {"2024031201", "가나건설 (주) 본사현장", "25-24-150", 25.1, 26.3, 24.8},
        {"2024031301", "다라산업 물류센터", "25-21-120", 22.4, 21.9, 23.0},
        {"2024031302", "마바개발 아파트 3공구", "25-27-150", 28.2, 27.5, 29.1},
        {"2024031401", "사아건설 교량공사", "25-30-180", 31.0, 30.4, 32.2},
        {"2024031501", "가나건설 (주) 본사현장", "25-24-150", 24.9, 23.1, 22.7},
        {"2024031502", "자차토건 도로공사", "25-18-120", 19.5, 20.1, 18.8},
    };
    for (const Row& r : rows) {
        c.append_blank();
        c.set(QStringLiteral("DOCUNO"), QString::fromLatin1(r.docuno));
        c.set(QStringLiteral("TDATE"),
              QDate::fromString(QString::fromLatin1(r.docuno).left(8), QStringLiteral("yyyyMMdd")));
        c.set(QStringLiteral("NAP"), QString::fromUtf8(r.nap));
        c.set(QStringLiteral("TYPE"), QString::fromLatin1(r.type));
        c.set(QStringLiteral("TNO"), QStringLiteral("L-") + QString::fromLatin1(r.docuno).right(4));
        c.set(QStringLiteral("R1"), r.r1);
        c.set(QStringLiteral("R2"), r.r2);
        c.set(QStringLiteral("R3"), r.r3);
    }
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    use_korean_font(app);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString data, docuno, size_text;
    bool sample_screen = false, list = false, workspace = false;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& into) {
            if (i + 1 < args.size()) into = args[++i];
        };
        if (a == QLatin1String("--data"))
            value(data);
        else if (a == QLatin1String("--docuno"))
            value(docuno);
        else if (a == QLatin1String("--size"))
            value(size_text);
        else if (a == QLatin1String("--sample"))
            sample_screen = true;
        else if (a == QLatin1String("--workspace"))
            workspace = true;
        else if (a == QLatin1String("--list"))
            list = true;
        else if (a.startsWith(QLatin1String("--")))
            return usage();
        else
            positional.append(a);
    }

    register_screens();
    if (sample_screen) sample::register_sample_screen();
    if (list) {
        QStringList names = ScreenRegistry::names();
        names.sort();
        for (const QString& n : names) std::printf("%s\n", n.toUtf8().constData());
        return 0;
    }
    if (positional.size() != 2) return usage();
    const QString screen = positional[0];
    const QString out = positional[1];
    if (!ScreenRegistry::has(screen)) {
        std::fprintf(stderr, "screenshot: '%s' is not registered (see --list)\n",
                     screen.toUtf8().constData());
        return 1;
    }

    set_messages(std::make_unique<PrintedMessages>());
    set_end_handler([](int code) { throw ProgramEnd{code}; });
    framework_services().browse = [](const BrowseRequest&) { return -1; };
    framework_services().ask_picture = [](const QString&, QWidget*) { return std::optional<QString>(); };

    QTemporaryDir tmp;
    const QString root = data.isEmpty() ? tmp.path() : QDir(data).absolutePath();
    int rc = 0;
    try {
        const QString program = install(root, resources_folder());
        Shell shell(program);
        QMainWindow main_window;
        QMdiArea* area = nullptr;
        if (workspace) {
            main_window.resize(1280, 860);
            main_window.setWindowTitle(QStringLiteral("레미콘 품질관리 시스템"));
            area = new QMdiArea(&main_window);
            area->setObjectName(QStringLiteral("workspace"));
            area->setBackground(main_window.palette().window());
            main_window.setCentralWidget(area);
            shell.main_window = &main_window;
        }
        shell.start();
        if (sample_screen) fill_sample(shell);

        QWidget* w =
            workspace ? open_screen(screen, Window::Modeless) : ScreenRegistry::find(screen)(nullptr);
        if (!w) throw Error(QStringLiteral("화면 '%1'이(가) 창을 만들지 않았습니다").arg(screen));
        if (!docuno.isEmpty()) {
            if (auto* f = qobject_cast<BaseForm*>(w)) {
                Cursor& c = f->doc();
                if (!c.locate([&](const Cursor& r) {
                        return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno.trimmed();
                    }))
                    std::fprintf(stderr, "screenshot: no document %s\n", docuno.toUtf8().constData());
                f->document_list()->take_focus();
            } else {
                std::fprintf(stderr, "screenshot: '%s' is no document screen; --docuno ignored\n",
                             screen.toUtf8().constData());
            }
        }
        QWidget* shot = workspace ? static_cast<QWidget*>(&main_window) : w;
        const QStringList wh = size_text.split(QLatin1Char('x'));
        if (wh.size() == 2) shot->resize(wh[0].toInt(), wh[1].toInt());
        shot->show();
        settle();
        if (!shot->grab().save(out)) {
            std::fprintf(stderr, "screenshot: cannot write %s\n", out.toUtf8().constData());
            rc = 1;
        }
        shell.close_screens();
        if (!workspace) delete w;
    } catch (const Error& e) {
        std::fprintf(stderr, "screenshot: %s\n", e.message().toUtf8().constData());
        rc = 1;
    } catch (const ProgramEnd& e) {
        rc = e.code ? e.code : 1;
    }
    return rc;
}
