#include "shell/application.h"

#include <QFontDatabase>

#include "shell/error_handler.h"

namespace kv {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kvqc"));
    use_korean_font(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    guarded(QStringLiteral("이벤트 처리"), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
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
