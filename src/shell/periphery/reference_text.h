#pragma once
// The viewers of the material installed beside the program: the reference text of the
// current document screen (관련규격1, opened by the action bars' 참고자료 button), the
// viewer of the five general reference texts (관련규격) and the help-video window (help).
// Reference texts are plain text files in the program folder's tdbf.
#include <QDialog>
#include <QString>
#include <memory>

#include "shell/periphery/media_player.h"

class QPlainTextEdit;

namespace kv {

// The reference text a screen shows: "tdbf\" + the screen's name + ".txt", where four
// screens show the text of a sister screen (NEWGR5 that of NEWGR25 ...).
QString reference_text_name(const QString& screen_name);

// A file of the program folder read whole as text; throws kv::Error when it is missing or
// cannot be read.
QString read_installed_text(const QString& windows_path);

// A window captioned "참고자료" with one read-only text box.
class ReferenceTextViewer : public QDialog {
    Q_OBJECT
public:
    explicit ReferenceTextViewer(QWidget* parent = nullptr);
    QPlainTextEdit* text_box() const { return box_; }
    // Reads the file whole into the box, replacing what it showed; throws kv::Error for a
    // missing file and leaves the box as it was.
    void show_file(const QString& windows_path);

protected:
    QPlainTextEdit* box_;
};
using 관련규격1 = ReferenceTextViewer;

// 관련규격: the same box, empty at opening, and five buttons that each show one text.
class GeneralReferenceViewer : public ReferenceTextViewer {
    Q_OBJECT
public:
    explicit GeneralReferenceViewer(QWidget* parent = nullptr);
    // Presses the button of that caption ("용어정의" ...); errors go to the error handler.
    void press(const QString& caption);
};
using 관련규격 = GeneralReferenceViewer;

// help (captioned "도울말"): plays p_dir + "HELP\" + name + ".wmv" in the window, not full
// screen; closing it makes the program folder the current folder again. Where the video
// module cannot be loaded it opens empty and says so.
class HelpVideo : public QDialog {
    Q_OBJECT
public:
    HelpVideo(const QString& name, QWidget* parent = nullptr);
    ~HelpVideo() override;
    MediaPlayer* player() const { return player_.get(); }  // null without the video module
    QString video_path() const { return path_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<MediaPlayer> player_;
    QString path_;
};

// The reference text of `screen_name` in a viewer of its own, shown at once and closed by
// the user; a missing text is reported through the error handler and the viewer opens
// empty. Returns the viewer.
QWidget* open_reference_text(QWidget* parent, const QString& screen_name);
// The viewer of the general reference texts.
QWidget* open_general_reference(QWidget* parent);
// The help video of that base name.
QWidget* open_help_video(QWidget* parent, const QString& name);

}  // namespace kv
