#include "shell/application.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "base/paths.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/pictures_ahead.h"

namespace kv {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kvqc"));
    use_korean_font(*this);
    use_korean_translations(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (!user_input_seen() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        note_user_input();
    bool handled = false;
    guarded(QStringLiteral("이벤트 처리"), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QString program_icon_file(const QString& program_folder)
{
    return find_path_ci(QDir(program_folder).filePath(QStringLiteral("bmpico/레미콘.jpg")));
}

QIcon program_icon(const QString& program_folder, PicturesAhead* ahead)
{
    const QString path = program_icon_file(program_folder);
    if (!QFileInfo::exists(path)) return QIcon();
    if (!ahead) return QIcon(path);
    const QPixmap p = ahead->pixmap(path);
    return p.isNull() ? QIcon() : QIcon(p);
}

void use_program_icon(const QString& program_folder, PicturesAhead* ahead)
{
    // An icon is a picture: without a GUI application (a test of the tables alone) there is
    // no window to give it to.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const QIcon icon = program_icon(program_folder, ahead);
    if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);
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
