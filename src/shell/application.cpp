#include "shell/application.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <algorithm>

#include "base/paths.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/pictures_ahead.h"

namespace kv {

namespace {

// The platform's style, with its tall scroll bars drawn a band of rows at a time and its
// title-bar icons made once. The raster engine hands every fill of more than a few dozen
// rows to its pool of threads; a scroll bar's groove and edges are such fills, and waking
// the threads for each cost more than the fills themselves (some 4 % of every screen's
// opening, timed opening by opening). Each band is drawn on an image of its own, so that no
// step of the style's drawing, its own clip included, reaches past the band, and is then
// laid in place: the same pixels (every opened screen's picture compared), the fills done on
// the spot.
class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Every sub-window asks for its title bar's icons as it is made and drawn, and the
    // platform's style makes each anew from its built-in picture (about 2 % of an opening).
    // Those pictures depend on nothing but the icon asked for: each is made once.
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override
    {
        // The menu button's is the window's own icon, so it is not among them.
        const bool title_bar = sp == SP_TitleBarMinButton || sp == SP_TitleBarMaxButton ||
                               sp == SP_TitleBarCloseButton || sp == SP_TitleBarNormalButton ||
                               sp == SP_TitleBarShadeButton || sp == SP_TitleBarUnshadeButton ||
                               sp == SP_TitleBarContextHelpButton;
        if (!title_bar || opt) return QProxyStyle::standardIcon(sp, opt, w);
        auto it = title_bar_icons_.constFind(sp);
        if (it == title_bar_icons_.cend())
            it = title_bar_icons_.insert(sp, QProxyStyle::standardIcon(sp, nullptr, w));
        return *it;
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        constexpr int kBand = 48;
        const bool plain_painter = p->worldTransform().isIdentity() && p->opacity() == 1.0 &&
                                   p->compositionMode() == QPainter::CompositionMode_SourceOver;
        if (cc != CC_ScrollBar || opt->rect.height() <= kBand || !plain_painter) {
            QProxyStyle::drawComplexControl(cc, opt, p, w);
            return;
        }
        const QRect r = opt->rect;
        const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        for (int y = r.top(); y <= r.bottom(); y += kBand) {
            const int h = std::min(kBand, r.bottom() + 1 - y);
            QImage band(QSize(r.width(), h) * dpr, QImage::Format_ARGB32_Premultiplied);
            band.setDevicePixelRatio(dpr);
            band.fill(Qt::transparent);
            {
                QPainter bp(&band);
                bp.setRenderHints(p->renderHints());
                bp.setFont(p->font());
                bp.translate(-r.left(), -y);
                QProxyStyle::drawComplexControl(cc, opt, &bp, w);
            }
            p->drawImage(QPoint(r.left(), y), band);
        }
    }

private:
    mutable QHash<int, QIcon> title_bar_icons_;
};

}  // namespace

// Over the style the run was given (the platform's, or one named by -style or
// QT_STYLE_OVERRIDE), not the platform's default.
QStyle* program_style() { return new ProgramStyle(QApplication::style()->name()); }

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kvqc"));
    setStyle(program_style());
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
