#pragma once
// A media player with its sound output and its video picture, as the video screens use it.
// The implementation on Qt Multimedia lives in a module of its own (src/media, the file
// kvqc_media), loaded when a video screen first opens (shell/periphery/media_module.h): the
// program then starts without Qt Multimedia and the sound and codec libraries it brings,
// and a machine without them still runs everything but the video.
//
// This header is all the program and the module share: Qt types only, no signals, nothing
// of the program's own libraries.
#include <QImage>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <functional>

class QWidget;

namespace kv {

class MediaPlayer {
public:
    // The state of the loaded media, in Qt Multimedia's order.
    enum class Status { NoMedia, Loading, Loaded, Stalled, Buffering, Buffered, EndOfMedia, Invalid };
    enum class State { Stopped, Playing, Paused };
    // An error, numbered as Qt Multimedia numbers it (the screens report the number).
    enum class Error { None = 0, Resource = 1, Format = 2, Network = 3, AccessDenied = 4 };

    virtual ~MediaPlayer() = default;

    virtual void set_source(const QUrl& url) = 0;
    virtual QUrl source() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual qint64 position() const = 0;  // milliseconds
    virtual qint64 duration() const = 0;  // milliseconds
    virtual void set_position(qint64 ms) = 0;
    virtual Status status() const = 0;
    virtual State state() const = 0;
    virtual bool has_video() const = 0;
    virtual QString error_string() const = 0;
    // The widget the picture is drawn in, without a parent until the caller gives it one; a
    // parentless one goes with the player.
    virtual QWidget* video_widget() const = 0;
    // The picture shown now (null when there is none): the video draws on a surface of its
    // own, which a grab of the window does not see.
    virtual QImage current_frame() const = 0;

    // Called as the status changes and when an error occurs, from the event loop.
    std::function<void(Status)> on_status;
    std::function<void(Error, const QString&)> on_error;
};

}  // namespace kv

// The module's one entry point: a new player, owned by the caller. The version in its name
// changes with this interface, so a module of another version is refused, not misused.
#define KV_MEDIA_PLAYER_FACTORY "kv_media_player_v1"
using KvMediaPlayerFactory = kv::MediaPlayer* (*)();
