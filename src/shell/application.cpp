#include "shell/application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "shell/error_handler.h"

namespace kv {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kvqc"));
    use_korean_font(*this);
    use_korean_translations(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guarded(QStringLiteral("이벤트 처리"), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool use_korean_translations(QApplication& app)
{
    // Qt's own dialogs (files, printers, colour) and the standard buttons speak Korean as
    // every screen of the program does, whatever the machine's language.
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool any = false;
    for (const char* name : {"qtbase", "qtmultimedia"}) {
        auto* t = new QTranslator(&app);
        if (t->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QString::fromLatin1(name),
                    QStringLiteral("_"), dir)) {
            app.installTranslator(t);
            any = true;
        } else {
            delete t;
        }
    }
    return any;
}

void use_korean_font(QApplication& app)
{
    for (const char* family : {"NanumGothic", "NanumBarunGothic", "Nanum Gothic"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            QFont f(QString::fromLatin1(family));
            f.setPointSize(app.font().pointSize() > 0 ? app.font().pointSize() : 10);
            app.setFont(f);
            return;
        }
    }
}

}  // namespace kv
