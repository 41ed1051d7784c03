// The media player of the video screens on Qt Multimedia, built as the module kvqc_media
// and loaded by the program when a video screen first opens (shell/periphery/media_module.h).
// It links Qt only: none of the program's own libraries, whose globals would be a second copy.
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "shell/periphery/media_player.h"

namespace kv {
namespace {

class QtMediaPlayer final : public MediaPlayer {
public:
    QtMediaPlayer() : video_(new QVideoWidget())
    {
        video_->setAspectRatioMode(Qt::KeepAspectRatio);
        player_.setAudioOutput(&audio_);
        player_.setVideoOutput(video_.data());
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (on_status) on_status(Status(int(s)));
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error e, const QString& text) {
                             if (on_error) on_error(Error(int(e)), text);
                         });
    }
    ~QtMediaPlayer() override
    {
        // Whatever the player still reports while it goes reaches nobody.
        on_status = nullptr;
        on_error = nullptr;
        QObject::disconnect(&player_, nullptr, nullptr, nullptr);
        player_.setVideoOutput(nullptr);
        if (video_ && !video_->parent()) delete video_.data();
    }

    void set_source(const QUrl& url) override { player_.setSource(url); }
    QUrl source() const override { return player_.source(); }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void stop() override { player_.stop(); }
    qint64 position() const override { return player_.position(); }
    qint64 duration() const override { return player_.duration(); }
    void set_position(qint64 ms) override { player_.setPosition(ms); }
    Status status() const override { return Status(int(player_.mediaStatus())); }
    State state() const override { return State(int(player_.playbackState())); }
    bool has_video() const override { return player_.hasVideo(); }
    QString error_string() const override { return player_.errorString(); }
    QWidget* video_widget() const override { return video_.data(); }
    QImage current_frame() const override
    {
        if (!video_ || !video_->videoSink()) return {};
        const QVideoFrame frame = video_->videoSink()->videoFrame();
        return frame.isValid() ? frame.toImage() : QImage();
    }

private:
    // Declared before the player, which uses it to its end.
    QAudioOutput audio_;
    QMediaPlayer player_;
    QPointer<QVideoWidget> video_;  // the caller's frame may delete it first
};

// The numbers the interface takes over from Qt Multimedia.
static_assert(int(QMediaPlayer::InvalidMedia) == int(MediaPlayer::Status::Invalid));
static_assert(int(QMediaPlayer::EndOfMedia) == int(MediaPlayer::Status::EndOfMedia));
static_assert(int(QMediaPlayer::PausedState) == int(MediaPlayer::State::Paused));
static_assert(int(QMediaPlayer::AccessDeniedError) == int(MediaPlayer::Error::AccessDenied));

}  // namespace
}  // namespace kv

extern "C" Q_DECL_EXPORT kv::MediaPlayer* kv_media_player_v1() { return new kv::QtMediaPlayer(); }
