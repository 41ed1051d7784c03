#include "framework/banner.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPixmap>

#include "base/dates.h"
#include "framework/services.h"
#include "shell/error_handler.h"
#include "shell/menu_table.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

QFrame* framed(QWidget* parent, const QString& name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

// The installation's logo at the banner's height; null when it has none. Every screen shows
// it, and finding it looks through the pictures' folder: it is looked for once, and again
// only when the folder or the logo file has changed since.
QPixmap banner_logo()
{
    struct Read {
        QString file;  // as found on disk
        QDateTime folder_changed;
        QDateTime file_changed;  // invalid when there was no logo
        qint64 file_size = -1;   // with the time: a file replaced within one clock tick
        QPixmap logo;
    };
    // Kept to the end of the program, past the application object its picture needs.
    static auto* read = new QHash<QString, Read>;
    const QString key = shell().program_folder();
    if (auto it = read->constFind(key); it != read->constEnd()) {
        const QFileInfo file(it->file);
        if (QFileInfo(file.absolutePath()).lastModified() == it->folder_changed &&
            (file.exists() ? file.lastModified() : QDateTime()) == it->file_changed &&
            (file.exists() ? file.size() : -1) == it->file_size)
            return it->logo;
    }
    Read r;
    r.file = shell().resolve(QStringLiteral("bmpico\\ZRT.gif"));
    const QFileInfo file(r.file);
    r.folder_changed = QFileInfo(file.absolutePath()).lastModified();
    if (file.exists()) {
        r.file_changed = file.lastModified();
        r.file_size = file.size();
    }
    QPixmap logo;
    if (logo.load(r.file)) r.logo = logo.scaledToHeight(28, Qt::SmoothTransformation);
    return read->insert(key, r)->logo;
}

}  // namespace

HeaderBanner::HeaderBanner(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    Container2 = framed(this, QStringLiteral("Container2"));
    Container1 = framed(this, QStringLiteral("Container1"));
    Container3 = framed(this, QStringLiteral("Container3"));

    // The logo in the first frame.
    auto* l2 = new QHBoxLayout(Container2);
    l2->setContentsMargins(4, 2, 4, 2);
    Image1 = new QLabel(Container2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(96, 28);
    const QString home = has_shell() ? shell().settings.home_page : QString();
    Image1->setToolTip(QStringLiteral("이곳을 클릭하시면 ") + home + QStringLiteral("으로 바로 이동합니다."));
    const QPixmap logo = has_shell() ? banner_logo() : QPixmap();
    if (!logo.isNull()) {
        Image1->setPixmap(logo);
    } else {
        // Without the installation's logo the link is still there to click.
        Image1->setText(home.isEmpty() ? QStringLiteral("홈페이지") : home);
        QFont f = Image1->font();
        f.setUnderline(true);
        Image1->setFont(f);
        Image1->setAlignment(Qt::AlignCenter);
        Image1->setForegroundRole(QPalette::Link);
    }
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    l2->addWidget(Image1);

    // A plain middle frame, and the date in the last.
    Container1->setMinimumWidth(40);
    auto* l3 = new QHBoxLayout(Container3);
    l3->setContentsMargins(8, 2, 8, 2);
    Label2 = new QLabel(QStringLiteral("DATE :"), Container3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(Container3);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    l3->addWidget(Label2);
    l3->addWidget(Label3);

    lay->addWidget(Container2);
    lay->addWidget(Container1, 1);
    lay->addWidget(Container3);

    // The day the screen was opened; it is not updated at midnight.
    Label3->setText(date_ansi(fw_today()));
}

void HeaderBanner::open_home_page()
{
    guarded(QStringLiteral("Image1.Click"), [] {
        if (ScreenRegistry::has(kHomePage)) open_screen(kHomePage, Window::Modeless);
    });
}

bool HeaderBanner::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Image1 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        open_home_page();
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

}  // namespace kv
