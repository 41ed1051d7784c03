#include "shell/periphery/reference_text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/cp949.h"
#include "pdf_text.h"
#include "periphery_fixture.h"
#include "shell/error_handler.h"
#include "shell/periphery/media_module.h"

namespace kv::test {
namespace {

class ReferenceTexts : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        make_shell();
        cwd = QDir::currentPath();
    }
    void TearDown() override
    {
        QDir::setCurrent(cwd);
        PeripheryFixture::TearDown();
    }
    void text_file(const QString& name, const QByteArray& bytes)
    {
        write_file(QDir(program()).filePath(QStringLiteral("TDBF/") + name), bytes);
    }
    QString cwd;
};

TEST(ReferenceTextName, FourScreensShowTheirSistersText)
{
    struct Case {
        const char* screen;
        const char* file;
    };
    for (const Case& c : {Case{"NEWGR5", "tdbf\\NEWGR25.txt"}, Case{"XRSCHART1", "tdbf\\XRSCHART.txt"},
                          Case{"ANJUNG2", "tdbf\\ANJUNG.txt"}, Case{"PYO1", "tdbf\\PYO.txt"},
                          Case{"GRADE5", "tdbf\\GRADE5.txt"}, Case{"NEWGR25", "tdbf\\NEWGR25.txt"},
                          Case{"XRSCHART", "tdbf\\XRSCHART.txt"}})
        EXPECT_EQ(reference_text_name(QString::fromUtf8(c.screen)), QString::fromUtf8(c.file)) << c.screen;
}

TEST_F(ReferenceTexts, TheViewerShowsTheScreensTextReadOnly)
{
    text_file(QStringLiteral("NEWGR25.txt"), "KS F 2502 굵은 골재의 체가름 시험\n1. 시료\n");
    text_file(QStringLiteral("GRADE5.txt"), to_cp949(QStringLiteral("잔골재 체가름 (옛 파일)")));

    auto* w = qobject_cast<ReferenceTextViewer*>(open_reference_text(nullptr, QStringLiteral("NEWGR5")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("참고자료"));
    EXPECT_EQ(w->text_box()->toPlainText(), QStringLiteral("KS F 2502 굵은 골재의 체가름 시험\n1. 시료\n"));
    EXPECT_TRUE(w->text_box()->isReadOnly());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(shell->open_screens().contains(w));

    auto* old = qobject_cast<ReferenceTextViewer*>(open_reference_text(nullptr, QStringLiteral("GRADE5")));
    EXPECT_EQ(old->text_box()->toPlainText(), QStringLiteral("잔골재 체가름 (옛 파일)"));
    EXPECT_TRUE(msgs->shown.isEmpty());
    w->close();
    old->close();
}

TEST_F(ReferenceTexts, AMissingTextIsReportedAndTheViewerOpensEmpty)
{
    msgs->push(Answer::Yes);
    auto* w = qobject_cast<ReferenceTextViewer*>(open_reference_text(nullptr, QStringLiteral("NOTEXT")));
    ASSERT_TRUE(w);
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("에러 발생"));
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("NOTEXT.txt")));
    EXPECT_TRUE(w->text_box()->toPlainText().isEmpty());
    EXPECT_TRUE(w->isVisible());
    w->close();
}

TEST_F(ReferenceTexts, GeneralViewerButtonsReplaceTheText)
{
    text_file(QStringLiteral("용어정의.txt"), "레디믹스트 콘크리트: 정비된 공장에서 제조하는 콘크리트");
    text_file(QStringLiteral("콘크리트혼화제.txt"), "혼화제: AE제, 감수제, 고성능 감수제");
    auto* w = qobject_cast<GeneralReferenceViewer*>(open_general_reference(nullptr));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->text_box()->toPlainText().isEmpty());
    QStringList captions;
    for (QPushButton* b : w->findChildren<QPushButton*>()) captions.append(b->text());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("관련규격"), QStringLiteral("용어정의"),
                                     QStringLiteral("시료채취법"), QStringLiteral("품질시험기준"),
                                     QStringLiteral("혼화제란?")}));
    w->findChild<QPushButton*>(QStringLiteral("용어정의"))->click();
    EXPECT_TRUE(w->text_box()->toPlainText().startsWith(QStringLiteral("레디믹스트")));
    w->findChild<QPushButton*>(QStringLiteral("혼화제란?"))->click();
    EXPECT_EQ(w->text_box()->toPlainText(), QStringLiteral("혼화제: AE제, 감수제, 고성능 감수제"));
    // A text that is not installed: the error box, and the box keeps what it showed.
    msgs->push(Answer::Yes);
    w->press(QStringLiteral("관련규격"));
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("ksf4009.txt")));
    EXPECT_EQ(w->text_box()->toPlainText(), QStringLiteral("혼화제: AE제, 감수제, 고성능 감수제"));
    w->close();
}

TEST_F(ReferenceTexts, HelpPlaysTheVideoOfTheProgramFolderWhateverTheCurrentFolder)
{
    QDir::setCurrent(local.path());
    auto* w = qobject_cast<HelpVideo*>(open_help_video(nullptr, QStringLiteral("배합설계")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("도울말"));
    EXPECT_EQ(w->video_path(), QDir(program()).filePath(QStringLiteral("HELP/배합설계.wmv")));
    ASSERT_TRUE(w->player());
    EXPECT_EQ(w->player()->source(), QUrl::fromLocalFile(w->video_path()));
    EXPECT_TRUE(msgs->shown.isEmpty());
    EXPECT_EQ(shell->g.f_name, QStringLiteral("배합설계"));
    w->close();
    EXPECT_EQ(QDir::currentPath(), QDir(program()).absolutePath());
}

TEST_F(ReferenceTexts, HelpWithoutTheVideoModuleOpensEmptyAndSaysWhy)
{
    const QString missing = QDir(program()).filePath(QStringLiteral("no/libkvqc_media.so"));
    set_media_module_file(missing);
    auto* w = qobject_cast<HelpVideo*>(open_help_video(nullptr, QStringLiteral("배합설계")));
    set_media_module_file({});
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->player());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.startsWith(video_unavailable_text({})));
    EXPECT_TRUE(msgs->shown[0].text.contains(missing));
    w->close();
    EXPECT_EQ(QDir::currentPath(), QDir(program()).absolutePath());
}

TEST_F(ReferenceTexts, Picture)
{
    QString text;
    for (int i = 1; i <= 30; ++i)
        text += QStringLiteral("%1. 굵은 골재의 체가름 시험 (KS F 2502): 시료 %2 kg, 체 %3 mm 잔류율 기록\n")
                    .arg(i)
                    .arg(5 * i)
                    .arg(40 - i);
    text_file(QStringLiteral("GRADE25.txt"), text.toUtf8());
    QWidget* w = open_reference_text(nullptr, QStringLiteral("GRADE25"));
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    keep_picture(shot, QStringLiteral("periph-look"), QStringLiteral("reference_text"));
    w->close();
}

}  // namespace
}  // namespace kv::test
