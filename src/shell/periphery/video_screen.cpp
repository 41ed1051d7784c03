#include "shell/periphery/video_screen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "base/paths.h"
#include "shell/messages.h"
#include "shell/periphery/media_module.h"
#include "shell/shell.h"

namespace kv {

const QString VideoScreen::kVideoFile = QStringLiteral("file레미콘전산및판넬.wmv");

namespace {

constexpr int kPlayInterval = 360;

QPushButton* button(const QString& caption, QWidget* parent, bool enabled = false)
{
    auto* b = new QPushButton(caption, parent);
    b->setEnabled(enabled);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

VideoScreen::VideoScreen(QWidget* parent, const QString& folder)
    : QDialog(parent),
      player_(make_media_player(&no_player_)),
      frame_(new QFrame(this)),
      timer_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("레미콘 동영상 기술자료및 전산소개 자료"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QString base = folder;
    if (base.isEmpty()) base = has_shell() ? shell().program_folder() : QDir::currentPath();
    path_ = find_path_ci(QDir(base).filePath(kVideoFile));

    frame_->setFrameShape(QFrame::Box);
    frame_->setMinimumSize(480, 360);
    auto* frame_lay = new QVBoxLayout(frame_);
    frame_lay->setContentsMargins(1, 1, 1, 1);
    if (player_) {
        video_ = player_->video_widget();
        video_->setParent(frame_);
        frame_lay->addWidget(video_);
    }

    auto* about = new QGroupBox(QStringLiteral("설 명"), this);
    auto* about_lay = new QVBoxLayout(about);
    auto* text = new QLabel(
        QStringLiteral("레미콘 동영상 기술자료및 전산소개 자료 입니다. 스피커가 있어야 됩니다"), about);
    text->setWordWrap(true);
    about_lay->addWidget(text);
    about_lay->addStretch();

    stop_ = button(QStringLiteral("&끄기"), this);
    pause_ = button(QStringLiteral("P&중지"), this);
    start_ = button(QStringLiteral("<"), this);
    end_ = button(QStringLiteral(">"), this);
    close_ = button(QStringLiteral("종료"), this, true);
    play_ = button(QStringLiteral("Play"), this);
    play_->hide();
    open_ = button(QStringLiteral("Open..."), this, true);
    open_->hide();
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setEnabled(false);
    slider_->setRange(0, 0);
    loading_ = new QLabel(QStringLiteral("Loading File..."), this);
    loading_->hide();
    nonvisual_ = new QLabel(QStringLiteral("Non-visual media file loaded."), this);
    nonvisual_->hide();

    auto* side = new QVBoxLayout();
    side->addWidget(about, 1);
    side->addWidget(loading_);
    side->addWidget(nonvisual_);
    side->addWidget(play_);
    side->addWidget(open_);
    side->addWidget(close_);
    auto* controls = new QHBoxLayout();
    controls->addWidget(stop_);
    controls->addWidget(pause_);
    controls->addWidget(start_);
    controls->addWidget(slider_, 1);
    controls->addWidget(end_);
    auto* grid = new QGridLayout(this);
    grid->addWidget(frame_, 0, 0);
    grid->addLayout(side, 0, 1);
    grid->addLayout(controls, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    if (player_) {
        player_->on_status = [this](MediaPlayer::Status st) { media_status(st); };
        player_->on_error = [this](MediaPlayer::Error e, const QString& t) { media_error(e, t); };
    }
    connect(timer_, &QTimer::timeout, this, &VideoScreen::tick);
    connect(stop_, &QPushButton::clicked, this, &VideoScreen::stop);
    connect(pause_, &QPushButton::clicked, this, &VideoScreen::pause_or_play);
    connect(start_, &QPushButton::clicked, this, &VideoScreen::to_start);
    connect(end_, &QPushButton::clicked, this, &VideoScreen::to_end);
    connect(play_, &QPushButton::clicked, this, &VideoScreen::play);
    connect(open_, &QPushButton::clicked, this, &VideoScreen::open_video);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(slider_, &QSlider::sliderPressed, this, &VideoScreen::slider_pressed);
    connect(slider_, &QSlider::sliderReleased, this, &VideoScreen::slider_released);
    connect(slider_, &QSlider::valueChanged, this, &VideoScreen::slider_changed);
    resize(760, 460);
}

VideoScreen::~VideoScreen()
{
    end_busy();
    timer_->stop();
    if (player_) {
        player_->on_status = nullptr;
        player_->on_error = nullptr;
        player_->stop();
        player_.reset();  // while its picture's frame is still there
    }
}

bool VideoScreen::ready() const
{
    if (!opened_ || !player_) return false;
    switch (player_->status()) {
        case MediaPlayer::Status::Loaded:
        case MediaPlayer::Status::Buffering:
        case MediaPlayer::Status::Buffered:
        case MediaPlayer::Status::EndOfMedia:
            return true;
        default:
            return false;
    }
}

QString VideoScreen::mode() const
{
    if (!ready()) return QStringLiteral("not ready");
    switch (player_->state()) {
        case MediaPlayer::State::Playing:
            return QStringLiteral("playing");
        case MediaPlayer::State::Paused:
            return QStringLiteral("paused");
        default:
            return QStringLiteral("stopped");
    }
}

qint64 VideoScreen::length() const { return ready() ? player_->duration() : 0; }

qint64 VideoScreen::position() const { return ready() ? player_->position() : 0; }

void VideoScreen::set_interval(int ms)
{
    interval_ = ms;
    if (ms > 0)
        timer_->start(ms);
    else
        timer_->stop();
}

void VideoScreen::set_error(int number, const QString& text)
{
    mcierror = number;
    mcierrorstring = text.trimmed();
}

void VideoScreen::say(const QString& text)
{
    in_box_ = true;
    messages().info(text);
    in_box_ = false;
}

void VideoScreen::showmcierror()
{
    say(mcierrorstring + QStringLiteral(" (") + num_to_text(mcierror, 10, 0) + QLatin1Char(')'));
}

void VideoScreen::end_busy()
{
    if (!busy_) return;
    busy_ = false;
    QApplication::restoreOverrideCursor();
}

void VideoScreen::disable(bool off)
{
    for (QPushButton* b : {play_, pause_, stop_, start_, end_}) b->setEnabled(!off);
    slider_->setEnabled(!off);
    if (off) {
        nonvisual_->hide();
        updating_slider_ = true;
        slider_->setValue(0);
        updating_slider_ = false;
    }
}

void VideoScreen::close_device()
{
    opened_ = false;
    opening_ = false;
    if (!player_) return;
    player_->stop();
    player_->set_source(QUrl());
}

bool VideoScreen::have_player()
{
    if (player_) return true;
    if (!told_no_player_) {
        told_no_player_ = true;
        say(video_unavailable_text(no_player_));
    }
    return false;
}

void VideoScreen::activate()
{
    // Without the file there is nothing to play: the request to ask for it is the one message.
    if (open_video()) play();
}

bool VideoScreen::open_video()
{
    if (opened_) {
        close_device();
        disable(true);
    }
    if (!have_player()) return false;
    if (!QFileInfo(path_).isFile()) {
        say(QStringLiteral("Quarnel에 동영상 자료를 요청 하세요. 보내 드리겠습니다!"));
        return false;
    }
    if (!busy_) {
        busy_ = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    loading_->show();
    set_error(0, {});
    opened_ = true;
    opening_ = true;
    player_->set_source(QUrl::fromLocalFile(path_));
    // The rest follows when the media reports that it has loaded (media_status).
    return true;
}

void VideoScreen::media_status(MediaPlayer::Status s)
{
    if (!opening_) return;
    if (s == MediaPlayer::Status::Loaded || s == MediaPlayer::Status::Buffered ||
        s == MediaPlayer::Status::Buffering) {
        opening_ = false;
        if (!player_->has_video()) nonvisual_->show();
        disable(false);
        loading_->hide();
        end_busy();
    } else if (s == MediaPlayer::Status::Invalid) {
        opening_ = false;
        opened_ = false;
        if (mcierror == 0) set_error(int(MediaPlayer::Error::Format), player_->error_string());
        loading_->hide();
        end_busy();
        timer_->stop();
        interval_ = 0;
        say(mcierrorstring.isEmpty() ? QStringLiteral("동영상 파일을 열 수 없습니다") : mcierrorstring);
    }
}

void VideoScreen::media_error(MediaPlayer::Error e, const QString& text)
{
    // A device closed after a failed open has nothing more to say.
    if (e == MediaPlayer::Error::None || !opened_) return;
    set_error(int(e), text.isEmpty() ? QStringLiteral("동영상 재생 오류") : text);
    if (opening_) return;  // the failed open reports it (media_status)
    set_interval(0);
    showmcierror();
}

void VideoScreen::play()
{
    if (!opened_) {
        set_error(kNotOpen, QStringLiteral("지정한 장치가 열려 있지 않습니다."));
        showmcierror();
        return;
    }
    if (ready() && player_->duration() > 0 && player_->position() >= player_->duration())
        player_->set_position(0);
    if (player_->status() == MediaPlayer::Status::EndOfMedia) player_->set_position(0);
    set_error(0, {});
    player_->play();
    set_interval(kPlayInterval);
}

void VideoScreen::pause_or_play()
{
    if (mode() == QLatin1String("playing")) {
        player_->pause();
        set_interval(0);
    } else {
        play();
    }
}

void VideoScreen::stop()
{
    if (!opened_) {
        set_error(kNotOpen, QStringLiteral("지정한 장치가 열려 있지 않습니다."));
        showmcierror();
    } else {
        close_device();
    }
    set_interval(0);
    disable(true);
}

void VideoScreen::to_start()
{
    if (ready()) player_->set_position(0);
}

void VideoScreen::to_end()
{
    if (ready()) player_->set_position(player_->duration());
}

void VideoScreen::tick()
{
    if (!ready()) return;
    updating_slider_ = true;
    slider_->setMaximum(int(player_->duration()));
    slider_->setValue(int(player_->position()));
    updating_slider_ = false;
}

void VideoScreen::slider_pressed()
{
    kept_interval_ = interval_;
    timer_->stop();
}

void VideoScreen::slider_released() { set_interval(kept_interval_); }

void VideoScreen::slider_changed(int value)
{
    if (updating_slider_ || !ready()) return;
    player_->set_position(value <= 0 ? 0 : value);
}

bool VideoScreen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate && in_box_) deactivated_by_box_ = true;
    if (e->type() == QEvent::WindowActivate) {
        first_activation_pending_ = false;
        // Coming back from one of our own message boxes is no return from another window:
        // restarting then would show the same error again and again.
        if (deactivated_by_box_ || in_box_)
            deactivated_by_box_ = false;
        else
            activate();
    }
    return QDialog::event(e);
}

void VideoScreen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Where the window system gives no activation (no window manager), the first display
    // starts the video all the same, after the moment an activation takes to arrive: the
    // activation, when it comes, starts it once.
    first_activation_pending_ = !isActiveWindow();
    QTimer::singleShot(kActivationWait, this, [this] {
        if (first_activation_pending_ && isVisible()) {
            first_activation_pending_ = false;
            activate();
        }
    });
}

QImage VideoScreen::snapshot()
{
    QImage img = grab().toImage();
    const QImage picture = player_ ? player_->current_frame() : QImage();
    if (!picture.isNull()) {
        const QRect area(video_->mapTo(this, QPoint(0, 0)), video_->size());
        QPainter p(&img);
        p.fillRect(area, Qt::black);
        const QSize fitted = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
        const QRect target(area.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
        p.drawImage(target, picture);
    }
    return img;
}

}  // namespace kv
