#include "shell/periphery/video_screen.h"

#include <dlfcn.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "pdf_text.h"
#include "periphery_fixture.h"
#include "shell/periphery/media_module.h"

namespace kv::test {
namespace {

template <typename Pred>
bool wait_for(Pred pred, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

// One second of GStreamer's test picture, 30 frames, in the program folder.
bool make_video(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("gst-launch-1.0"),
            {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=30"),
             QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=30/1"),
             QStringLiteral("!"), QStringLiteral("avenc_wmv2"), QStringLiteral("!"), QStringLiteral("avimux"),
             QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + path});
    return p.waitForFinished(20000) && p.exitCode() == 0 && QFileInfo(path).size() > 0;
}

class Video : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        make_shell();
    }
    // The screen on a folder with the video, shown and playing.
    std::unique_ptr<VideoScreen> playing()
    {
        if (!make_video(QDir(program()).filePath(VideoScreen::kVideoFile))) return nullptr;
        auto w = std::make_unique<VideoScreen>(nullptr, program());
        w->activate();
        if (!wait_for([&] { return w->mode() == QLatin1String("playing"); })) return nullptr;
        return w;
    }
    static std::vector<QPushButton*> transport(VideoScreen& w)
    {
        return {w.stop_button(), w.pause_button(), w.start_button(), w.end_button()};
    }
};

TEST_F(Video, ControlsBeforeTheVideoIsOpen)
{
    VideoScreen w(nullptr, program());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("레미콘 동영상 기술자료및 전산소개 자료"));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (QPushButton* b : transport(w)) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(w.slider()->isEnabled());
    EXPECT_TRUE(w.close_button()->isEnabled());
    EXPECT_EQ(w.stop_button()->text(), QStringLiteral("&끄기"));
    EXPECT_EQ(w.pause_button()->text(), QStringLiteral("P&중지"));
    EXPECT_TRUE(w.play_button()->isHidden());
    EXPECT_TRUE(w.loading_note()->isHidden());
    EXPECT_TRUE(w.nonvisual_note()->isHidden());
    EXPECT_EQ(w.timer_interval(), 0);
    EXPECT_EQ(w.video_path(), QDir(program()).filePath(QStringLiteral("file레미콘전산및판넬.wmv")));
}

// The request is the one message: no play is tried on a file that is not there, so no
// device error follows it.
TEST_F(Video, AMissingVideoAsksForItAndTriesNoPlay)
{
    VideoScreen w(nullptr, program());
    w.activate();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("Quarnel에 동영상 자료를 요청 하세요. 보내 드리겠습니다!"));
    EXPECT_EQ(w.timer_interval(), 0);
    for (QPushButton* b : transport(w)) EXPECT_FALSE(b->isEnabled());
}

// A box that takes the activation from the screen while it is shown, as a real one does.
class DeactivatingMessages : public MessageService {
public:
    Answer show(const MessageRequest& req) override
    {
        shown.append(req.text);
        QEvent off(QEvent::WindowDeactivate);
        if (screen) QApplication::sendEvent(screen, &off);
        return Answer::Ok;
    }
    QWidget* screen = nullptr;
    QStringList shown;
};

TEST_F(Video, ReturningFromItsOwnMessageBoxDoesNotStartOver)
{
    auto service = std::make_unique<DeactivatingMessages>();
    DeactivatingMessages* boxes = service.get();
    std::unique_ptr<MessageService> scripted = set_messages(std::move(service));
    {
        VideoScreen w(nullptr, program());
        boxes->screen = &w;
        QEvent on(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &on);
        EXPECT_EQ(boxes->shown.size(), 1);  // the request for the video
        // The screen is active again when the box closes: no new round of the same box.
        QApplication::sendEvent(&w, &on);
        EXPECT_EQ(boxes->shown.size(), 1);
        // Coming back from another window still starts over.
        QEvent off(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &off);
        QApplication::sendEvent(&w, &on);
        EXPECT_EQ(boxes->shown.size(), 2);
    }
    set_messages(std::move(scripted));
}

TEST_F(Video, PlaysWithTimerPauseResumeAndSlider)
{
    std::unique_ptr<VideoScreen> w = playing();
    ASSERT_TRUE(w);
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_EQ(w->timer_interval(), 360);
    ASSERT_TRUE(wait_for([&] { return w->stop_button()->isEnabled(); }));
    for (QPushButton* b : transport(*w)) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(w->slider()->isEnabled());
    EXPECT_TRUE(w->loading_note()->isHidden());
    EXPECT_TRUE(w->nonvisual_note()->isHidden());
    EXPECT_EQ(w->length(), 1000);

    // The timer shows the length and the position on the slider.
    w->tick();
    EXPECT_EQ(w->slider()->maximum(), 1000);
    EXPECT_EQ(w->slider()->value(), int(w->position()));

    // Pause twice: pauses, then plays on.
    w->pause_button()->click();
    EXPECT_EQ(w->mode(), QStringLiteral("paused"));
    EXPECT_EQ(w->timer_interval(), 0);
    w->pause_button()->click();
    EXPECT_TRUE(wait_for([&] { return w->mode() == QLatin1String("playing"); }));
    EXPECT_EQ(w->timer_interval(), 360);

    // Holding the slider stops the timer; letting go brings its interval back.
    w->slider_pressed();
    EXPECT_FALSE(w->findChild<QTimer*>()->isActive());
    w->slider_released();
    EXPECT_EQ(w->timer_interval(), 360);
    EXPECT_TRUE(w->findChild<QTimer*>()->isActive());

    // Moving the slider seeks; paused, the position stays where it was put.
    w->pause_button()->click();
    w->slider_pressed();
    w->slider()->setValue(500);
    EXPECT_TRUE(wait_for([&] { return std::abs(w->position() - 500) <= 40; })) << w->position();
    w->slider_released();
    EXPECT_EQ(w->timer_interval(), 0);
    w->slider()->setValue(0);
    EXPECT_TRUE(wait_for([&] { return w->position() <= 40; })) << w->position();
}

TEST_F(Video, AtTheEndPlayStartsFromTheBeginning)
{
    std::unique_ptr<VideoScreen> w = playing();
    ASSERT_TRUE(w);
    w->end_button()->click();
    ASSERT_TRUE(
        wait_for([&] { return w->position() >= w->length() && w->mode() != QLatin1String("playing"); }));
    w->play();
    ASSERT_TRUE(wait_for([&] { return w->mode() == QLatin1String("playing"); }));
    EXPECT_LT(w->position(), 500);
    w->start_button()->click();
    EXPECT_TRUE(wait_for([&] { return w->position() < 300; }));
}

TEST_F(Video, StopDisablesAllButCloseUntilTheScreenIsActiveAgain)
{
    std::unique_ptr<VideoScreen> w = playing();
    ASSERT_TRUE(w);
    ASSERT_TRUE(wait_for([&] { return w->stop_button()->isEnabled(); }));
    w->stop_button()->click();
    for (QPushButton* b : transport(*w)) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(w->slider()->isEnabled());
    EXPECT_EQ(w->slider()->value(), 0);
    EXPECT_TRUE(w->close_button()->isEnabled());
    EXPECT_EQ(w->timer_interval(), 0);
    EXPECT_EQ(w->mode(), QStringLiteral("not ready"));
    EXPECT_TRUE(msgs->shown.isEmpty());

    // Coming back to the screen opens the video and plays it anew.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_TRUE(
        wait_for([&] { return w->mode() == QLatin1String("playing") && w->stop_button()->isEnabled(); }));
    EXPECT_EQ(w->timer_interval(), 360);
}

TEST_F(Video, ReturningToTheScreenRestartsTheVideo)
{
    std::unique_ptr<VideoScreen> w = playing();
    ASSERT_TRUE(w);
    ASSERT_TRUE(wait_for([&] { return w->position() >= 400; }));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_TRUE(wait_for([&] { return w->mode() == QLatin1String("playing"); }));
    EXPECT_LT(w->position(), 400);
}

TEST_F(Video, AFileThatIsNoVideoIsReported)
{
    write_file(QDir(program()).filePath(VideoScreen::kVideoFile), QByteArray(4096, 'x'));
    VideoScreen w(nullptr, program());
    w.open_video();
    ASSERT_TRUE(wait_for([&] { return !msgs->shown.isEmpty(); }));
    wait_for([] { return false; }, 300);  // a second report, if one were coming
    EXPECT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, w.mcierrorstring);
    EXPECT_GT(w.mcierror, 0);
    EXPECT_TRUE(w.loading_note()->isHidden());
    EXPECT_EQ(w.mode(), QStringLiteral("not ready"));
    for (QPushButton* b : transport(w)) EXPECT_FALSE(b->isEnabled());
}

// Where the video module cannot be loaded, the screen opens, says why once however often it
// is activated, and its buttons do nothing harmful.
TEST_F(Video, WithoutTheVideoModuleTheScreenSaysSoOnceAndStaysUsable)
{
    write_file(QDir(program()).filePath(VideoScreen::kVideoFile), QByteArray(4096, 'x'));
    // Qt Core by the name the process loaded it under (another name for the same file
    // would leave the loader an alias it keeps).
    Dl_info core{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &core), 0);
    const QString qt_core = QFile::decodeName(core.dli_fname);
    ASSERT_TRUE(QFileInfo(qt_core).isFile()) << qt_core.toStdString();
    const QString not_a_library = QDir(program()).filePath(QStringLiteral("libkvqc_media.so"));
    write_file(not_a_library, QByteArray("no library"));
    struct Case {
        const char* what;
        QString file;
    };
    const Case cases[] = {
        {"missing", QDir(program()).filePath(QStringLiteral("no/libkvqc_media.so"))},
        {"not a library", not_a_library},
        {"a library of another kind", qt_core},  // no factory of this interface
    };
    struct Restore {
        ~Restore() { set_media_module_file({}); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msgs->shown.clear();
        set_media_module_file(c.file);
        VideoScreen w(nullptr, program());
        EXPECT_FALSE(w.player());
        w.show();
        QEvent on(QEvent::WindowActivate), off(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &on);
        QApplication::sendEvent(&w, &off);
        QApplication::sendEvent(&w, &on);
        w.open_video();
        w.activate();
        ASSERT_EQ(msgs->shown.size(), 1);
        EXPECT_TRUE(msgs->shown[0].text.startsWith(video_unavailable_text({})));
        EXPECT_TRUE(msgs->shown[0].text.contains(c.file)) << msgs->shown[0].text.toStdString();
        EXPECT_EQ(w.mode(), QStringLiteral("not ready"));
        EXPECT_EQ(w.length(), 0);
        for (QPushButton* b : transport(w)) EXPECT_FALSE(b->isEnabled());
        w.tick();
        w.to_end();
        w.slider_changed(500);
        EXPECT_FALSE(w.snapshot().isNull());
        EXPECT_EQ(msgs->shown.size(), 1);
        w.close_button()->click();
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(Video, Picture)
{
    std::unique_ptr<VideoScreen> w = playing();
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(wait_for([&] { return w->position() >= 300; }));
    w->pause_or_play();
    w->tick();
    QApplication::processEvents();
    const QImage shot = w->snapshot();
    EXPECT_FALSE(shot.isNull());
    keep_picture(shot, QStringLiteral("periph-look"), QStringLiteral("video_screen"));
}

}  // namespace
}  // namespace kv::test
