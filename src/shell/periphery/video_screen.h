#pragma once
// The video presentation screen mci_play: one fixed video about ready-mixed concrete and
// the system, played in a frame of the screen with stop, pause/resume, to-start, to-end, a
// position slider and a close button. Whenever the screen becomes active it opens the
// video anew and plays it from the beginning.
#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>

#include "shell/periphery/media_player.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace kv {

class VideoScreen : public QDialog {
    Q_OBJECT
public:
    // The video file, relative to the program folder.
    static const QString kVideoFile;
    // The error number of a command to a device that is not open.
    static constexpr int kNotOpen = 263;
    // How long the first display waits for the window system's activation (milliseconds).
    static constexpr int kActivationWait = 250;

    // `folder`: where the video file lies (the program folder when empty). The player comes
    // from the video module; where it cannot be loaded the screen opens all the same and
    // says so once, when it is first to play.
    explicit VideoScreen(QWidget* parent = nullptr, const QString& folder = {});
    ~VideoScreen() override;

    // What the screen does when it becomes active: open, then play.
    void activate();
    bool open_video();  // false when there is no file to open
    void play();
    void pause_or_play();
    void stop();
    void to_start();
    void to_end();
    void tick();  // the timer
    void disable(bool off);
    void showmcierror();

    // The device is open and its media loaded.
    bool ready() const;
    // "playing", "paused", "stopped" or "not ready".
    QString mode() const;
    qint64 length() const;
    qint64 position() const;
    int timer_interval() const { return interval_; }

    int mcierror = 0;
    QString mcierrorstring;

    QString video_path() const { return path_; }
    MediaPlayer* player() const { return player_.get(); }  // null without the video module
    QPushButton* stop_button() const { return stop_; }
    QPushButton* pause_button() const { return pause_; }
    QPushButton* start_button() const { return start_; }
    QPushButton* end_button() const { return end_; }
    QPushButton* close_button() const { return close_; }
    QPushButton* play_button() const { return play_; }
    QSlider* slider() const { return slider_; }
    QLabel* loading_note() const { return loading_; }
    QLabel* nonvisual_note() const { return nonvisual_; }
    QFrame* video_frame() const { return frame_; }

    // The screen as a picture, with the video's current frame in its frame (the video is
    // drawn by its own surface, which a plain grab does not see).
    QImage snapshot();

    // The slider's mouse press and release, as the user's hand gives them.
    void slider_pressed();
    void slider_released();
    void slider_changed(int value);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void set_interval(int ms);
    void set_error(int number, const QString& text);
    void close_device();
    void media_status(MediaPlayer::Status s);
    void media_error(MediaPlayer::Error e, const QString& text);
    bool have_player();  // says once why there is none
    void say(const QString& text);
    void end_busy();

    QString path_;
    QString no_player_;  // why there is no player (before the player, which sets it)
    std::unique_ptr<MediaPlayer> player_;
    bool told_no_player_ = false;
    QWidget* video_ = nullptr;
    QFrame* frame_;
    QPushButton *stop_, *pause_, *start_, *end_, *close_, *play_, *open_;
    QSlider* slider_;
    QLabel *loading_, *nonvisual_;
    QTimer* timer_;
    int interval_ = 0;
    int kept_interval_ = 0;
    bool opened_ = false;   // the device holds the file
    bool opening_ = false;  // the file is being loaded
    bool busy_ = false;     // the busy pointer is shown
    bool updating_slider_ = false;
    bool in_box_ = false;
    bool deactivated_by_box_ = false;
    bool first_activation_pending_ = false;
};
using mci_play = VideoScreen;

}  // namespace kv
