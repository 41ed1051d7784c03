// Opens a registered screen or dialog offscreen on a fixture data folder and saves a
// picture of it, so that any screen can be looked at in seconds. See usage() for the options.
// Message boxes the screen would show are printed instead and answered with their default; a
// modal window the screen opens (a list it runs before it returns) is the picture, and is
// closed once taken, so that no screen holds the tool.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "../../tests/framework/sample_screen.h"
#include "framework/base_form.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "screens/register_screens.h"
#include "shell/application.h"
#include "shell/error_handler.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace {

using namespace kv;

// Stands in for real message boxes, which would wait for a click that nobody can give offscreen. A
// yes/no question returns the default chosen by the request, and any other message returns Ok, so
// the calling screen goes on at once.
class PrintedMessages : public MessageService {
public:
    Answer show(const MessageRequest& req) override
    {
        // A carriage return would send the terminal's cursor back to the start of the line and let
        // the text overwrite itself, so it is printed as a space.
        std::fprintf(stderr, "screenshot: [%s] %s\n", req.title.toUtf8().constData(),
                     QString(req.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).toUtf8().constData());
        return req.yes_no ? req.default_answer : Answer::Ok;
    }
};

const char* const kUsage =
    "usage: screenshot [options] SCREEN OUT.png\n"
    "       screenshot [--sample] --list\n"
    "\n"
    "Opens the registered screen SCREEN (a name of --list, in any case) offscreen and saves\n"
    "a picture of it as OUT.png. Without --data it opens on a fresh installation in a\n"
    "temporary folder, which is removed afterwards.\n"
    "\n"
    "options:\n"
    "  --data DIR      the installation to use: made in DIR, or completed where it exists\n"
    "                  (DIR/program and DIR/sever_data); what it holds is kept\n"
    "  --sample        also registers the framework's sample screen FWTEST and, when its\n"
    "                  table is empty, fills it with a few documents\n"
    "  --docuno N      makes document N (DOCUNO) current before the picture is taken\n"
    "  --workspace     shows the screen in the program's main window (1050x700, menu,\n"
    "                  toolbar and workspace) and saves the whole window\n"
    "  --size WxH      resizes the picture's window to W x H pixels first\n"
    "  --list          prints the registered names, one a line, and ends\n"
    "  --help          prints this text and ends\n"
    "\n"
    "A modal window the screen opens is saved as the picture and then closed. Exit status:\n"
    "0 when the picture was saved, 1 when the screen could not be opened or the file not\n"
    "written, 2 for a wrong command line.\n";

// Help that was asked for is a normal result (stdout, status 0); the same text after a wrong
// command line is an error (stderr, status 2).
int usage(bool asked = false)
{
    std::fputs(kUsage, asked ? stdout : stderr);
    return asked ? 0 : 2;
}

// Creates the sample table where needed and fills it only when it holds no record. A second run on
// the same --data folder therefore adds no duplicates and keeps what was edited there.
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
        // The first eight digits of the document number are its date: 2024031201 gives 12 March
        // 2024. A new row needs a number that begins with a valid date.
        c.set(QStringLiteral("TDATE"),
              QDate::fromString(QString::fromLatin1(r.docuno).left(8), QStringLiteral("yyyyMMdd")));
        c.set(QStringLiteral("NAP"), QString::fromUtf8(r.nap));
        c.set(QStringLiteral("TYPE"), QString::fromLatin1(r.type));
        // Built from the last four digits of the document number, so 2024031201 becomes "L-1201".
        c.set(QStringLiteral("TNO"), QStringLiteral("L-") + QString::fromLatin1(r.docuno).right(4));
        c.set(QStringLiteral("R1"), r.r1);
        c.set(QStringLiteral("R2"), r.r2);
        c.set(QStringLiteral("R3"), r.r3);
    }
}

// Handling one event often posts others, such as a layout change that asks for a repaint, so a
// single pass is not enough before a picture is taken. The number of passes is fixed instead of
// waiting for silence, which a repeating timer might never allow.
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
    // This must precede the QApplication, whose constructor chooses the platform. A value already
    // set in the environment is kept, for example to watch the screen on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    use_korean_font(app);
    QStringList args = QCoreApplication::arguments().mid(1);
    QString data, docuno, size_text;
    bool sample_screen = false, list = false, workspace = false;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next word as the option's value and moves i past it, so that it is not read
        // again as an option or a positional argument. When the option is the last word, the
        // variable keeps its empty default.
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
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return usage(true);
        else if (a.startsWith(QLatin1String("--")))
            return usage();
        else
            positional.append(a);
    }

    // The registry has to be filled before --list prints it and before has() checks the screen's
    // name. The list therefore includes FWTEST only when --sample is given too.
    register_screens();
    register_periphery();
    if (sample_screen) sample::register_sample_screen();
    if (list) {
        QStringList names = ScreenRegistry::names();
        names.sort();
        for (const QString& n : names) std::printf("%s\n", n.toUtf8().constData());
        return 0;
    }
    // Checked after --list, which needs no screen and no output file.
    if (positional.size() != 2) return usage();
    const QString screen = positional[0];
    const QString out = positional[1];
    if (!ScreenRegistry::has(screen)) {
        std::fprintf(stderr, "screenshot: '%s' is not registered (see --list)\n",
                     screen.toUtf8().constData());
        return 1;
    }

    // These replacements are put in place before the installation and the shell are made, so that
    // messages and end requests during startup are caught as well.
    set_messages(std::make_unique<PrintedMessages>());
    // Throwing leads an end of the program to the handler at the bottom of main(), and the objects
    // on the way, the temporary folder among them, are destroyed properly.
    set_end_handler([](int code) { throw ProgramEnd{code}; });
    // Both requests are answered at once, with -1 and with an empty optional, so neither opens a
    // window that would wait for a user.
    framework_services().browse = [](const BrowseRequest&) { return -1; };
    framework_services().ask_picture = [](const QString&, QWidget*) { return std::optional<QString>(); };

    // Declared outside the try block so that it outlives the shell and the main window that work
    // in it; its destructor removes the folder.
    QTemporaryDir tmp;
    const QString root = data.isEmpty() ? tmp.path() : QDir(data).absolutePath();
    // "800x600" splits into two parts. Without --size there are not two, so the tests for size()
    // == 2 below also tell whether a size was asked for.
    const QStringList wh = size_text.split(QLatin1Char('x'));
    int rc = 0;
    try {
        const QString program = install(root, resources_folder());
        Shell shell(program);
        // The program's own main window, built and started in the program's order.
        std::unique_ptr<MainWindow> main_window;
        // The window is given the shell and is declared after it, so it is destroyed first. It is
        // shown before start() and completed after it, and this order should be kept.
        if (workspace) {
            main_window = std::make_unique<MainWindow>(shell);
            main_window->show();
        }
        shell.start();
        if (main_window) {
            main_window->finish_startup();
            settle();  // the toolbar and the menu take their room before a screen measures it
        }
        if (sample_screen) fill_sample(shell);

        // A modal window the screen runs before it returns: taken as the picture, then closed.
        bool modal_saved = false, modal_failed = false;
        // While a screen runs a modal window, the call that opens it does not return, but the
        // window's own event loop still serves timers. This timer is how the tool gets control in
        // that time: every 100 ms it looks for an active modal window.
        QTimer modal_watch;
        QObject::connect(&modal_watch, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (wh.size() == 2) m->resize(wh[0].toInt(), wh[1].toInt());
            settle();
            if (m->grab().save(out))
                modal_saved = true;
            else
                modal_failed = true;
            // Closing comes after a failed save too, because the opening call below would
            // otherwise stay blocked. If the screen then runs another modal window, a later tick
            // handles that one.
            m->close();
        });
        modal_watch.start(100);

        // With --workspace the screen is opened through the shell's own function; otherwise its
        // registered factory is called directly without a parent, which makes it a window of its
        // own.
        QWidget* w =
            workspace ? open_screen(screen, Window::Modeless) : ScreenRegistry::find(screen)(nullptr);
        // The watch must end before settle() runs again below, as its events could otherwise
        // trigger another picture to the same file.
        modal_watch.stop();
        // A screen that consisted only of a modal window returns no widget. Its picture is already
        // written, so this counts as success and not as a screen that failed to open.
        if (!w && modal_saved) {
            shell.close_screens();
            return 0;
        }
        if (modal_failed) throw Error(QStringLiteral("그림 파일을 쓸 수 없습니다: ") + out);
        if (!w) throw Error(QStringLiteral("화면 '%1'이(가) 창을 만들지 않았습니다").arg(screen));
        if (!docuno.isEmpty()) {
            // The cast gives null for a screen that is not a BaseForm, and such a screen has no
            // documents to choose from; the option is then reported and the picture still taken.
            if (auto* f = qobject_cast<BaseForm*>(w)) {
                Cursor& c = f->doc();
                // Both numbers are trimmed, so blanks around a stored or typed number do not
                // prevent a match. When no record matches, a line is printed and the run goes on
                // without changing the exit status.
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
        QWidget* shot = workspace ? static_cast<QWidget*>(main_window.get()) : w;
        if (wh.size() == 2) shot->resize(wh[0].toInt(), wh[1].toInt());
        shot->show();
        // The new size and the first showing take effect through events, so these are processed
        // before the window is grabbed.
        settle();
        if (!shot->grab().save(out)) {
            std::fprintf(stderr, "screenshot: cannot write %s\n", out.toUtf8().constData());
            rc = 1;
        }
        shell.close_screens();
        // Without a workspace the screen was created with no parent, so nothing else in main()
        // frees it. It is deleted inside the block, while the shell still exists.
        if (!workspace) delete w;
    } catch (const Error& e) {
        std::fprintf(stderr, "screenshot: %s\n", e.message().toUtf8().constData());
        rc = 1;
    } catch (const ProgramEnd& e) {
        // The program ended before the run was complete, so code 0 must not pass for success and
        // becomes 1; any other code, say 3, is handed on unchanged.
        rc = e.code ? e.code : 1;
    }
    return rc;
}
