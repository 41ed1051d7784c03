/*
 * Opens the windows for the installed reference texts and help videos. Each open_ function builds
 * its window, turns it into a top-level one and hands it to keep_open, which shows it without
 * blocking. A text goes from its Windows-style path through read_installed_text, which throws on
 * failure, into the box; guarded surrounds the calls started by a user, so the window opens or
 * stays even when the file is missing. Paths are resolved by the shell, which must therefore exist
 * before a text or video is opened.
 */
#include "shell/periphery/reference_text.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/error.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/periphery/media_module.h"
#include "shell/periphery/text_files.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The caption is button label, object name and the key press() searches for, so it must be unique
// in the table. Both members are UTF-8 and are decoded with fromUtf8 where they are used.
struct GeneralText {
    const char* caption;
    const char* file;
};
const GeneralText kGeneral[] = {
    {"관련규격", "tdbf\\ksf4009.txt"},         {"용어정의", "tdbf\\용어정의.txt"},
    {"시료채취법", "tdbf\\시료채취방법.txt"},  {"품질시험기준", "tdbf\\시험기준.txt"},
    {"혼화제란?", "tdbf\\콘크리트혼화제.txt"},
};

// From here on the window deletes itself when closed, so a pointer to it, such as the open_
// functions return, is good only until then.
void keep_open(QWidget* w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (has_shell()) shell().add_open_screen(w);
    w->show();
}

}  // namespace

QString reference_text_name(const QString& screen_name)
{
    const QString s = screen_name.trimmed();
    // The lookup ignores case, but a name without a sister keeps its own spelling: "newgr5" gives
    // tdbf\NEWGR25.txt, while "Pyo3" gives tdbf\Pyo3.txt.
    static const QHash<QString, QString> sisters{{QStringLiteral("NEWGR5"), QStringLiteral("NEWGR25")},
                                                 {QStringLiteral("XRSCHART1"), QStringLiteral("XRSCHART")},
                                                 {QStringLiteral("ANJUNG2"), QStringLiteral("ANJUNG")},
                                                 {QStringLiteral("PYO1"), QStringLiteral("PYO")}};
    return QStringLiteral("tdbf\\") + sisters.value(s.toUpper(), s) + QStringLiteral(".txt");
}

QString read_installed_text(const QString& windows_path)
{
    const QString path = shell().resolve(windows_path);
    QFile f(path);
    // The isFile test makes a folder of that name count as missing too. The message names the path
    // as the caller gave it, not the resolved one.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("파일이 없습니다: ") + windows_path);
    return decode_text_file(f.readAll());
}

ReferenceTextViewer::ReferenceTextViewer(QWidget* parent) : QDialog(parent), box_(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("참고자료"));
    box_->setReadOnly(true);
    box_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(box_);
    resize(760, 520);
}

void ReferenceTextViewer::show_file(const QString& windows_path)
{
    // Read before the box is touched: if this throws, the earlier text is still there.
    const QString text = read_installed_text(windows_path);
    box_->setPlainText(text);
    box_->moveCursor(QTextCursor::Start);
    update();
}

GeneralReferenceViewer::GeneralReferenceViewer(QWidget* parent) : ReferenceTextViewer(parent)
{
    auto* row = new QHBoxLayout();
    for (const GeneralText& g : kGeneral) {
        const QString caption = QString::fromUtf8(g.caption);
        auto* b = new QPushButton(caption, this);
        b->setObjectName(caption);
        // The caption is captured by value because the loop's variable is gone by the time the
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
        row->addWidget(b);
    }
    // The cast relies on the base constructor having installed a QVBoxLayout; another layout there
    // would break it.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void GeneralReferenceViewer::press(const QString& caption)
{
    for (const GeneralText& g : kGeneral)
        if (caption == QString::fromUtf8(g.caption)) {
            const QString file = QString::fromUtf8(g.file);
            guarded(QStringLiteral("MODIFY FILE ") + file, [&] { show_file(file); });
        }
}

HelpVideo::HelpVideo(const QString& name, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("도울말"));
    auto* lay = new QVBoxLayout(this);
    resize(640, 480);
    Shell& s = shell();
    s.g.f_name = name;
    // The program folder, not the current folder, which a player may have changed.
    path_ = s.resolve(QStringLiteral("HELP\\") + name.trimmed() + QStringLiteral(".wmv"));
    QString why;
    player_ = make_media_player(&why);
    // The window stays usable without a player, with player_ null, which is why the destructor and
    // closeEvent test it.
    if (!player_) {
        messages().info(video_unavailable_text(why));
        return;
    }
    // In the window, not full screen: the picture is a plain child of it.
    QWidget* video = player_->video_widget();
    video->setParent(this);
    lay->addWidget(video);
    player_->set_source(QUrl::fromLocalFile(path_));
    player_->play();
}

HelpVideo::~HelpVideo()
{
    // A window destroyed along with its parent gets no close event, so playback is stopped here as
    // well.
    if (player_) player_->stop();
}

void HelpVideo::closeEvent(QCloseEvent* e)
{
    if (player_) player_->stop();
    if (has_shell()) QDir::setCurrent(shell().program_folder());
    QDialog::closeEvent(e);
}

QWidget* open_reference_text(QWidget* parent, const QString& screen_name)
{
    auto* w = new ReferenceTextViewer(parent);
    w->setWindowFlag(Qt::Window);
    const QString file = reference_text_name(screen_name);
    guarded(QStringLiteral("MODIFY FILE ") + file, [&] { w->show_file(file); });
    keep_open(w);
    return w;
}

QWidget* open_general_reference(QWidget* parent)
{
    auto* w = new GeneralReferenceViewer(parent);
    w->setWindowFlag(Qt::Window);
    keep_open(w);
    return w;
}

QWidget* open_help_video(QWidget* parent, const QString& name)
{
    auto* w = new HelpVideo(name, parent);
    w->setWindowFlag(Qt::Window);
    keep_open(w);
    return w;
}

}  // namespace kv
