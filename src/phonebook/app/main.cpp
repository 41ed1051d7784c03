// The phone book: `kvphone [--install] [FOLDER]` opens the phone book of FOLDER (default:
// the program's own folder); --install first makes or completes an installation there.
// `--screenshot FILE [--page N]` saves the main window on page N (1 to 5) and ends.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "phonebook/logo.h"
#include "phonebook/main_window.h"
#include "phonebook/tables.h"

using namespace kv::phone;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvphone"));
    QCommandLineParser args;
    args.addHelpOption();
    args.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("the phone book's program folder"));
    const QCommandLineOption install(QStringLiteral("install"),
                                     QStringLiteral("make or complete an installation"));
    const QCommandLineOption shot(QStringLiteral("screenshot"), QStringLiteral("save the main window"),
                                  QStringLiteral("file"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("page 1 to 5 of the screenshot"),
                                  QStringLiteral("n"), QStringLiteral("1"));
    args.addOptions({install, shot, page});
    args.process(app);
    const QString folder =
        QDir(args.positionalArguments().value(0, QCoreApplication::applicationDirPath())).absolutePath();
    if (args.isSet(install)) install_phonebook(folder);

    PhoneServices services = desktop_services(folder);
    std::unique_ptr<PhoneBookWindow> window;
    auto open_main = [&] {
        try {
            window = std::make_unique<PhoneBookWindow>(folder, services);
        } catch (const kv::Error& e) {
            QMessageBox::critical(nullptr, QStringLiteral("전화번호부"), e.message());
            QCoreApplication::exit(1);
            return;
        }
        window->show();
    };
    if (args.isSet(shot)) {
        open_main();
        if (!window) return 1;
        window->show_page(std::clamp(args.value(page).toInt(), 1, 5) - 1);
        QCoreApplication::processEvents();
        return window->grab().save(args.value(shot)) ? 0 : 1;
    }
    LogoWindow logo(folder, services, open_main);
    logo.show();
    // The phone book ends when its main window closes.
    QApplication::setQuitOnLastWindowClosed(true);
    return app.exec();
}
