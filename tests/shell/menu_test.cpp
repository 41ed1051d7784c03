#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QSplashScreen>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "shell/application.h"
#include "shell/find_text.h"
#include "shell/main_window.h"
#include "shell/menu_table.h"
#include "shell/screen_registry.h"
#include "shell_fixture.h"

namespace kv::test {
namespace {

// Captions of a menu in order: "-" a separator, "name>" a submenu followed by its items
// and "<" at its end.
QStringList captions(QMenu* m)
{
    QStringList r;
    for (QAction* a : m->actions()) {
        if (a->isSeparator()) {
            r << QStringLiteral("-");
        } else if (a->menu()) {
            r << a->text() + QLatin1Char('>');
            // The submenu's items are spliced into the same flat list, so one comparison checks
            // both the order and the nesting.
            r << captions(a->menu());
            r << QStringLiteral("<");
        } else {
            r << a->text();
        }
    }
    return r;
}

QStringList pad_titles(QMenuBar* bar)
{
    QStringList r;
    for (QAction* a : bar->actions()) r << a->text();
    return r;
}

// The title must match exactly, with its "&" mnemonic. An unknown title gives nullptr, which
// item() would dereference, so a caller that may miss has to check first.
QMenu* pad(QMenuBar* bar, const QString& title)
{
    for (QAction* a : bar->actions())
        if (a->text() == title) return a->menu();
    return nullptr;
}

// Searches depth first and returns the first exact match. Blanks count: "인 수  검  사" of the gravel
// and "인 수 검 사" of the sand differ in nothing else. "지우기" stands in two pads, so the pad has to be
// chosen before the item.
QAction* item(QMenu* m, const QString& caption)
{
    for (QAction* a : m->actions()) {
        if (a->text() == caption) return a;
        if (a->menu())
            if (QAction* s = item(a->menu(), caption)) return s;
    }
    return nullptr;
}

// The literals are read as UTF-8, which the Korean captions need.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList r;
    for (const char* s : items) r << QString::fromUtf8(s);
    return r;
}

// The window is built on the shell that started() returns ready. The registry is reached through
// static calls and outlives a test, so a test that adds a screen must also list its name in
// registered.
class MenuAndToolbar : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        started();
        window = std::make_unique<MainWindow>(*shell);
        window->finish_startup();
        // Boxes shown while starting are dropped, so that a test can count its own from zero.
        msgs->shown.clear();
    }
    void TearDown() override
    {
        // The factories capture the fixture or locals of the test body; one left in the registry
        // would refer to objects that are gone.
        for (const QString& n : registered) ScreenRegistry::remove(n);
        // The window refers to *shell, so it goes before the base class tears down.
        window.reset();
        ShellFixture::TearDown();
    }
    // A screen that records its opening; modal screens close themselves at once.
    void register_screen(const QString& name, bool close_at_once = false)
    {
        registered << name;
        ScreenRegistry::add(name, [this, name, close_at_once](QWidget* parent) {
            // Noted when the factory is called, before the window is shown, so opened lists
            // attempts in their order.
            opened << name;
            auto* w = new QWidget(parent, Qt::Window);
            w->setWindowTitle(name);
            toolbar_visible_while_open = window->toolbar()->isVisible();
            // The timer fires once an event loop runs, which for a modal screen is its own loop.
            // Without this the opening would wait for a user to close the screen.
            if (close_at_once) QTimer::singleShot(0, w, &QWidget::close);
            return w;
        });
        // Enables the menu items whose screen has just become available.
        window->refresh_items();
    }

    std::unique_ptr<MainWindow> window;
    QStringList registered;
    QStringList opened;
    // Starts as true, so a test expecting false fails if the factory did not run at all.
    bool toolbar_visible_while_open = true;
};

TEST_F(MenuAndToolbar, EveryItemInOrder)
{
    QMenuBar* bar = window->menuBar();
    EXPECT_EQ(pad_titles(bar),
              list({"파일(&F)", "편집(&E)", "보기(&V)", "창(&W)", "배합설계", "배합설계1", "배합근거",
                    "대외서류", "관리시험1", "관리시험2", "공정관리", "제품검사", "분석/종료"}));
    const struct {
        const char* pad;
        QStringList items;
    } pads[] = {
        {"배합설계",
         list({"설 계  조 건", "S  /  A , 물", "설계 DATA", "시 방  계 산", "생 산  일 보", "데이타 읽음"})},
        {"배합설계1",
         list({"설 계 조 건", "기준데이타", "할증/ FLY", "배 치 시 험", "시 방 계 산", "품 명 선 택"})},
        {"배합근거", list({"최적S/A, 물", "W/C비 근거", "W/C비 공식", "배 합  원 가", "설 계 과 정",
                           "설 계 과 정1", "설 계 과 정2", "배 합  근 거"})},
        {"대외서류",
         list({"배 합 보 고1", "현 장 배 합1", "현 장 배 합2", "성 적 서  (1)", "성 적 서  (2)",
               "휨 성 적  서", "공 시 체  (1)", "공 시 체  (2)", "모 래  합 성", "골 재  합 성"})},
        {"관리시험1", list({"골 재 입 도>", "인 수  검  사", "입 도  시  험", "<",
                            "모 래 입 도>", "인 수 검 사",   "입 도 시 험",   "<",
                            "모 래 밀 도",  "골 재 밀 도",   "단 위 용 적",   "0.08체 통과",
                            "점토 함유량",  "골 재  마 모",  "모 래  안 정",  "골 재  안 정",
                            "골 재  연 석", "골 재  유 해",  "모 래  염 화",  "골 재  계 수",
                            "모래 표면수",  "골재 표면수",   "5mm체잔류",     "입 형  판 정",
                            "모 래  입 형"})},
        {"관리시험2",
         list({"고 로  시 멘 트", "슬래그 미분말", "슬래그 미분말1", "시 멘 트  인 수", "시멘트  분말도",
               "플 라 이  애 시", "강  열    감  량", "혼 화 제  인 수", "혼 화 제  강 도",
               "물    검    사 1", "물    검    사 2", "지 하 수  검 사", "회 수 수  검 사"})},
        {"공정관리", list({"표 면  일 지", "공 정  관 리", "믹 서  성 능", "혼 합  성 능", "정하중 관리",
                           "동하중 관리", "재 료  계 량", "중 간  검 사", "중 간 검 사1", "물씻기 시험",
                           "블리딩 시험", "X_rs 관리도", "Xbar 관리도"})},
        {"제품검사", list({"몰  탈  압  축", "몰  탈  강  도", "CONC 제 품1", "CONC 제 품2", "CONC 염  화",
                           "공기 량 검 사", "콘크리트질량"})},
        {"분석/종료", list({"동영상자료", "표면수측정", "생 산 분 석", "데이타변환", "작 업 종 료"})},
        {"파일(&F)", list({"페이지 설정..."})},
        {"편집(&E)", list({"실행 취소",
                           "다시 실행",
                           "-",
                           "잘라내기",
                           "복사",
                           "붙여넣기",
                           "선택하여 붙여넣기...",
                           "지우기",
                           "-",
                           "모두 선택",
                           "-",
                           "찾기...",
                           "다시 찾기",
                           "바꾸기...",
                           "-",
                           "개체 삽입...",
                           "개체",
                           "연결...",
                           "-",
                           "속성..."})},
        {"보기(&V)", list({"도구 모음"})},
        {"창(&W)", list({"모두 정렬", "-", "숨기기", "모두 숨기기", "모두 표시", "지우기", "순환", "-",
                         "명령 창", "데이터 세션"})},
    };
    // Each pad is compared as one list, so a missing, extra or moved item shows up together with
    // the pad's name.
    for (const auto& p : pads) {
        QMenu* m = pad(bar, QString::fromUtf8(p.pad));
        ASSERT_NE(m, nullptr) << p.pad;
        EXPECT_EQ(captions(m), p.items) << p.pad;
    }
    const struct {
        const char* pad;
        const char* item;
        QKeySequence key;
    } keys[] = {
        {"파일(&F)", "페이지 설정...", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"편집(&E)", "실행 취소", QKeySequence(QStringLiteral("Ctrl+Z"))},
        {"편집(&E)", "다시 실행", QKeySequence(QStringLiteral("Ctrl+R"))},
        {"편집(&E)", "잘라내기", QKeySequence(QStringLiteral("Ctrl+X"))},
        {"편집(&E)", "복사", QKeySequence(QStringLiteral("Ctrl+C"))},
        {"편집(&E)", "붙여넣기", QKeySequence(QStringLiteral("Ctrl+V"))},
        {"편집(&E)", "모두 선택", QKeySequence(QStringLiteral("Ctrl+A"))},
        {"편집(&E)", "찾기...", QKeySequence(QStringLiteral("Ctrl+F"))},
        {"편집(&E)", "다시 찾기", QKeySequence(QStringLiteral("Ctrl+G"))},
        {"편집(&E)", "바꾸기...", QKeySequence(QStringLiteral("Ctrl+L"))},
        {"창(&W)", "순환", QKeySequence(QStringLiteral("Ctrl+F1"))},
        {"창(&W)", "명령 창", QKeySequence(QStringLiteral("Ctrl+F2"))},
    };
    // The item is looked up inside its own pad, because a caption alone need not be unique.
    for (const auto& k : keys) {
        QAction* a = item(pad(bar, QString::fromUtf8(k.pad)), QString::fromUtf8(k.item));
        ASSERT_NE(a, nullptr) << k.item;
        EXPECT_EQ(a->shortcut(), k.key) << k.item;
    }
    // The application pads have no shortcuts of their own.
    EXPECT_TRUE(
        item(pad(bar, QStringLiteral("배합설계")), QStringLiteral("시 방  계 산"))->shortcut().isEmpty());
}

TEST_F(MenuAndToolbar, ItemsOfUnbuiltScreensAreDisabledUntilRegistered)
{
    QMenu* m = pad(window->menuBar(), QStringLiteral("관리시험1"));
    QAction* grade25 = item(m, QStringLiteral("인 수  검  사"));
    ASSERT_NE(grade25, nullptr);
    EXPECT_FALSE(grade25->isEnabled());
    EXPECT_FALSE(
        item(pad(window->menuBar(), QStringLiteral("분석/종료")), QStringLiteral("데이타변환"))->isEnabled());
    // Ending the program needs no registered screen, so this item is enabled from the start.
    EXPECT_TRUE(item(pad(window->menuBar(), QStringLiteral("분석/종료")), QStringLiteral("작 업 종 료"))
                    ->isEnabled());

    register_screen(QStringLiteral("GRADE25"), true);
    // The QAction fetched before registering is tested again: refresh_items() updates the existing
    // actions and does not rebuild the menu.
    EXPECT_TRUE(grade25->isEnabled());
    grade25->trigger();  // modal: returns when the screen has closed
    EXPECT_EQ(opened, QStringList{QStringLiteral("GRADE25")});
}

// What every screen's opening needs is made once the window is up and drawn, once for the
// window, and not while the start-up is still going on.
TEST_F(MenuAndToolbar, OpeningsArePreparedOnceAfterTheWindowIsDrawn)
{
    // Counts paint events of the window and of the widgets inside it. It filters the whole
    // application, since a filter on the window alone would not see the paints of its children.
    struct Paints : QObject {
        QWidget* window = nullptr;
        int seen = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() &&
                (o == window || window->isAncestorOf(static_cast<QWidget*>(o))))
                ++seen;
            // False passes the event on, so counting does not suppress the drawing.
            return false;
        }
    } paints;
    // The fixture's window prepared what it posted.
    QCoreApplication::processEvents();
    int prepared = 0;
    int paints_before = -1;
    // The earlier preparation is kept and put back at the end; the new one captures locals of this
    // test by reference.
    const std::function<void()> previous = set_opening_preparation([&] {
        ++prepared;
        // Remembers how many paints had happened when the preparation ran, which is how the order
        // of the two is checked afterwards.
        paints_before = paints.seen;
    });
    MainWindow w(*shell);
    // Set before the filter is installed, because eventFilter() calls isAncestorOf() through this
    // pointer.
    paints.window = &w;
    qApp->installEventFilter(&paints);
    w.show();
    w.finish_startup();
    // finish_startup() has only posted the preparation; it runs when events are next processed.
    EXPECT_EQ(prepared, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(prepared, 1);
    EXPECT_GT(paints_before, 0);
    // A second call must not post the preparation again, so the count stays at 1.
    w.finish_startup();
    QCoreApplication::processEvents();
    EXPECT_EQ(prepared, 1);
    qApp->removeEventFilter(&paints);
    set_opening_preparation(previous);
}

TEST_F(MenuAndToolbar, ModelessScreenNamedByFormNameOnlyWhenTheMenuSaysSo)
{
    register_screen(QStringLiteral("DONG"));
    QAction* dong = item(pad(window->menuBar(), QStringLiteral("공정관리")), QStringLiteral("동하중 관리"));
    dong->trigger();
    ASSERT_EQ(shell->open_screens().size(), 1);
    // This menu entry opens its screen without making it the form name. GradingScreenIsTheFormName
    // covers an entry that does.
    EXPECT_EQ(shell->g.form_name.data(), nullptr);
    EXPECT_TRUE(shell->open_screens()[0]->isVisible());
}

TEST_F(MenuAndToolbar, ToolbarButtonsInOrder)
{
    QToolBar* tool = window->toolbar();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(window->toolBarArea(tool), Qt::LeftToolBarArea);
    QStringList seen;
    // A button is written as object name, text and tooltip joined by colons, so the quit button,
    // which has no text, reads "QUIT::종료".
    for (QAction* a : tool->actions())
        seen << (a->isSeparator()
                     ? QStringLiteral("-")
                     : a->objectName() + QLatin1Char(':') + a->text() + QLatin1Char(':') + a->toolTip());
    EXPECT_EQ(seen, list({"POP1:시방배합:시방배합표", "POP2:배합보고서:배합보고서", "-",
                          "POP11:현장배합:현장배합표", "POP3:성적서:압축강도 성적서", "-",
                          "POP4:골재수입검사:골재수입검사시험 성적서", "POP5:골재입도:골재입도시험성적서",
                          "POP6:모래수입:잔골재수입검사 성적서", "POP7:모래입도:잔골재 입도시험 성적서", "-",
                          "POP8:재료계량:재료계량 일지", "POP9:동하중:동하중관리일지", "-",
                          "pop10:표면수:표면수 작성", "-", "pop12:홈페이지:홈페이지",
                          "pop13:영상자료:영상자료", "QUIT::종료"}));
    // Every button shows a picture of its own.
    for (QAction* a : tool->actions()) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
}

// The start-up's pictures read on a thread of their own while the stores open are the
// pictures read on the spot: the icon, the splash, the banner and every toolbar button.
TEST_F(MenuAndToolbar, PicturesReadAheadAreThoseReadOnTheSpot)
{
    // Finds the splash that is not in the list taken beforehand. The first window's splash still
    // counts as a top-level widget when the second is made, and would otherwise be returned for
    // both.
    const auto splash_of = [](const QList<QWidget*>& before) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<QSplashScreen*>(w); s && !before.contains(w))
                return s->pixmap().toImage();
        return QImage();
    };
    // Takes the first label in the banner that holds a picture and skips labels with text alone.
    const auto banner_of = [](MainWindow& w) {
        for (QLabel* l : w.findChild<Banner*>()->findChildren<QLabel*>())
            if (!l->pixmap().isNull()) return l->pixmap().toImage();
        return QImage();
    };
    const auto buttons_of = [](MainWindow& w) {
        QList<QImage> r;
        for (QAction* a : w.toolbar()->actions())
            if (!a->isSeparator()) r << a->icon().pixmap(QSize(20, 20)).toImage();
        return r;
    };
    const QStringList files = MainWindow::startup_pictures(*shell);
    ASSERT_GE(files.size(), 4);
    for (const QString& f : files) EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();

    QList<QWidget*> before = QApplication::topLevelWidgets();
    MainWindow spot(*shell);
    spot.finish_startup();
    const QImage spot_splash = splash_of(before);
    // Drawn on a thread of its own, the splash is what the program's thread draws on a
    // picture of the screen from the file's picture.
    QPixmap drawn(480, 300);
    // Repeats the drawing step by step: ground colour, the file's picture stretched to 480 × 300,
    // then the lettering.
    drawn.fill(QColor(30, 60, 110));
    {
        QPainter p(&drawn);
        p.drawPixmap(drawn.rect(), QPixmap(shell->resolve(QStringLiteral("bmpico\\ski2_12_4.jpg"))));
        letter_splash(p, QApplication::font(), shell->settings.maker_telephone);
    }
    // QImage compares images of different formats as unequal, so checking the format first shows
    // whether a failure lies there or in the pixels.
    EXPECT_EQ(spot_splash.format(), drawn.toImage().format());
    EXPECT_EQ(spot_splash, drawn.toImage());

    // Taken again so that the splash of the first window is now among the widgets to skip.
    before = QApplication::topLevelWidgets();
    // Started before the icon and the second window are made, so both can take their pictures from
    // the reading ahead.
    shell->pictures.start(files);
    const QIcon icon_ahead = program_icon(shell->program_folder(), &shell->pictures);
    MainWindow ahead(*shell);
    ahead.finish_startup();

    // Two null images would compare equal, so the picture must be shown to exist before the
    // comparison means anything.
    EXPECT_FALSE(spot_splash.isNull());
    EXPECT_EQ(splash_of(before), spot_splash);
    EXPECT_FALSE(banner_of(spot).isNull());
    EXPECT_EQ(banner_of(ahead), banner_of(spot));
    EXPECT_EQ(buttons_of(ahead), buttons_of(spot));
    // Without the second argument program_icon() reads the file itself, which gives the picture to
    // compare with.
    EXPECT_EQ(icon_ahead.pixmap(QSize(32, 32)).toImage(),
              program_icon(shell->program_folder()).pixmap(QSize(32, 32)).toImage());
}

// A picture asked for before its reading ended waits for it; one never asked for ahead and
// one that cannot be read are read on the spot, as a plain read gives them.
TEST(PicturesAhead, EachPictureIsTheFilesWhateverWhenItIsAskedFor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    for (int i = 0; i < 6; ++i) {
        QImage img(300 + i, 200, QImage::Format_ARGB32);
        // The files differ in width and in blue (10 × i), so a mix-up would be noticed. Alpha runs
        // from 90 to 189, so a loss of transparency would show as well.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgba(x % 256, (y * 3) % 256, 10 * i, 90 + x % 100));
        files << dir.filePath(QStringLiteral("p%1.png").arg(i));
        ASSERT_TRUE(img.save(files.last()));
    }
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        // The inner block closes the file, which writes its bytes out before the reading starts.
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("not a picture"), qint64(13));
    }
    const QString missing = dir.filePath(QStringLiteral("missing.png"));
    PicturesAhead ahead;
    // The two unreadable files go along with the good ones and must neither stop the reading nor
    // leave a later request waiting.
    ahead.start(files + QStringList{broken, missing});
    // The last first: asked for while the others are still being read.
    EXPECT_EQ(ahead.pixmap(files.last()).toImage(), QPixmap(files.last()).toImage());
    for (const QString& f : files)
        EXPECT_EQ(ahead.pixmap(f).toImage(), QPixmap(f).toImage()) << f.toStdString();
    // Asked for twice, the same picture.
    EXPECT_EQ(ahead.image(files.first()), QImageReader(files.first()).read());
    EXPECT_TRUE(ahead.pixmap(broken).isNull());
    EXPECT_TRUE(ahead.pixmap(missing).isNull());
    // Saved after the start and not in its list, with mirrored content, so it cannot be mistaken
    // for one of the pictures read ahead.
    const QString later = dir.filePath(QStringLiteral("later.png"));
    ASSERT_TRUE(QImage(files.first()).mirrored().save(later));
    EXPECT_EQ(ahead.pixmap(later).toImage(), QPixmap(later).toImage());
    // After forget() a picture that was read ahead can still be asked for and matches its file.
    ahead.forget();
    EXPECT_EQ(ahead.pixmap(files[2]).toImage(), QPixmap(files[2]).toImage());
}

// The program's style draws every scroll bar as the platform's style draws it: tall ones,
// drawn a band of rows at a time, at every position of the slider, pressed, disabled, at the
// edge of a band and lying down.
TEST(ProgramStyle, ScrollBarsAreThePlatformStylesPixelForPixel)
{
    std::unique_ptr<QStyle> banded(program_style());
    // Built from the name of the style the application runs with; the factory returns null for a
    // name it does not know, hence the check that follows.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_TRUE(plain);
    struct Case {
        Qt::Orientation orientation;
        QSize size;
        int value;
        bool down, enabled;
    };
    // The short bars are 48, 49 and 97 = 2 × 48 + 1 rows tall, so two of them have a single row
    // beyond a multiple of 48.
    const Case cases[] = {
        {Qt::Vertical, {16, 500}, 0, false, true},  {Qt::Vertical, {16, 500}, 50, false, true},
        {Qt::Vertical, {16, 500}, 100, true, true}, {Qt::Vertical, {16, 500}, 30, false, false},
        {Qt::Vertical, {17, 97}, 40, false, true},  {Qt::Vertical, {16, 48}, 10, false, true},
        {Qt::Vertical, {16, 49}, 90, false, true},  {Qt::Horizontal, {500, 16}, 60, false, true}};
    for (const Case& c : cases) {
        QScrollBar bar(c.orientation);
        // The range comes before the value: a scroll bar starts with a maximum of 99 and would
        // clamp 100.
        bar.setRange(0, 100);
        bar.setPageStep(10);
        bar.setValue(c.value);
        bar.setSliderDown(c.down);
        bar.setEnabled(c.enabled);
        bar.resize(c.size);
        // The same bar is grabbed under both styles, so its state cannot differ between the
        // pictures. setStyle() takes no ownership, and the bar is gone before the unique_ptrs
        // release the styles.
        bar.setStyle(plain.get());
        const QImage expected = bar.grab().toImage();
        bar.setStyle(banded.get());
        EXPECT_EQ(bar.grab().toImage(), expected)
            << c.size.width() << "x" << c.size.height() << " at " << c.value;
    }
}

// The program's style gives a sub-window's title-bar icons as the platform's style makes
// them, the same each time they are asked for.
TEST(ProgramStyle, TitleBarIconsAreThePlatformStyles)
{
    std::unique_ptr<QStyle> program(program_style());
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_TRUE(plain);
    // The list ends with an icon that is not from a title bar, to cover the other standard icons
    // too.
    for (QStyle::StandardPixmap sp :
         {QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton,
          QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarShadeButton, QStyle::SP_TitleBarUnshadeButton,
          QStyle::SP_TitleBarContextHelpButton, QStyle::SP_TitleBarMenuButton, QStyle::SP_DialogOkButton}) {
        // The second round asks for the same icon again, which has to match just as the first did.
        for (int ask = 0; ask < 2; ++ask) {
            const QIcon icon = program->standardIcon(sp);
            const QIcon expected = plain->standardIcon(sp);
            for (int size : {16, 32})
                EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage())
                    << int(sp) << " at " << size << ", asked " << ask + 1;
        }
    }
}

TEST_F(MenuAndToolbar, ToolbarRefusesWhileWorkIsOne)
{
    register_screen(QStringLiteral("DONG"));
    shell->g.work = 1;
    // Button 10 opens DONG, the screen behind the menu item 동하중 관리.
    window->run_button(10);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("현재 작업중인 작업을 종료 하고 다시 하세요!"));
    EXPECT_FALSE(msgs->shown[0].yes_no);
    // The window is not shown in this test, so isVisible() would be false in any case;
    // isVisibleTo() asks whether the toolbar itself was hidden.
    EXPECT_TRUE(window->toolbar()->isVisibleTo(window.get()));
    shell->g.work = 0;
    window->run_button(10);
    EXPECT_EQ(opened, QStringList{QStringLiteral("DONG")});
}

TEST_F(MenuAndToolbar, ModalScreenFromTheToolbarHidesItUntilClosed)
{
    // Needed because the checks use isVisible(), which is false for a child of a window that is
    // not shown.
    window->show();
    register_screen(QStringLiteral("GRADE25"), true);
    // Undocked first: the button docks it at the left again.
    window->removeToolBar(window->toolbar());
    window->addToolBar(Qt::TopToolBarArea, window->toolbar());
    // Removing a toolbar hides it, and adding it back does not show it again.
    window->toolbar()->show();
    // Returns after the modal screen has closed, so the lines below see the state restored
    // afterwards, while toolbar_visible_while_open holds what the factory saw.
    window->run_button(5);
    EXPECT_EQ(opened, QStringList{QStringLiteral("GRADE25")});
    EXPECT_FALSE(toolbar_visible_while_open);
    EXPECT_TRUE(window->toolbar()->isVisible());
    EXPECT_EQ(window->toolBarArea(window->toolbar()), Qt::LeftToolBarArea);
}

TEST_F(MenuAndToolbar, GradingScreenIsTheFormName)
{
    registered << QStringLiteral("NEWGR25");
    QWidget* seen_form_name = nullptr;
    QWidget* made = nullptr;
    ScreenRegistry::add(QStringLiteral("NEWGR25"), [&](QWidget* parent) {
        auto* w = new QWidget(parent, Qt::Window);
        made = w;
        shell->g.form_name = nullptr;  // its own load sets the global to something else
        // Read from a timer, so after the factory has returned. The form name must be set by then,
        // although the factory itself cleared it.
        QTimer::singleShot(0, w, [&, w] {
            seen_form_name = shell->g.form_name.data();
            w->close();
        });
        return w;
    });
    window->refresh_items();
    item(pad(window->menuBar(), QStringLiteral("관리시험1")), QStringLiteral("입 도  시  험"))->trigger();
    // Guards the next comparison, which two null pointers would pass. The pointers are only
    // compared, since the screen may be deleted by now.
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(seen_form_name, made);
}

TEST_F(MenuAndToolbar, DataConversionAsksFirst)
{
    register_screen(kDataConversion, true);
    QAction* conv = item(pad(window->menuBar(), QStringLiteral("분석/종료")), QStringLiteral("데이타변환"));
    ASSERT_TRUE(conv->isEnabled());
    // The first run answers No: the question appears and the screen's factory is not called.
    msgs->push(Answer::No);
    conv->trigger();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("기존 데이타를 신규 버젼으로 읽어 들입니다.하시겠습니까?"));
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("삭제"));
    // The box is preset to No, so the conversion needs a deliberate Yes.
    EXPECT_EQ(msgs->shown[0].default_answer, Answer::No);
    msgs->push(Answer::Yes);
    conv->trigger();
    EXPECT_EQ(opened, QStringList{kDataConversion});
}

TEST_F(MenuAndToolbar, ScreenThatFailsToOpenIsReportedAndTheMenuStaysUsable)
{
    registered << QStringLiteral("SAND");
    ScreenRegistry::add(QStringLiteral("SAND"),
                        [](QWidget*) -> QWidget* { throw Error(QStringLiteral("SAND 테이블이 없습니다")); });
    window->refresh_items();
    // Yes means going on after the error; the program must not end, which ended == 0 confirms
    // below.
    msgs->push(Answer::Yes);
    QAction* sand = item(pad(window->menuBar(), QStringLiteral("관리시험1")), QStringLiteral("모 래 밀 도"));
    sand->trigger();
    ASSERT_EQ(msgs->shown.size(), 1);
    // The opening runs as a step named "DO FORM SAND", and the box shows that name as the failing
    // line.
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("발 생  라 인: DO FORM SAND")));
    // The item stays enabled after the failure, so the user can try again.
    EXPECT_TRUE(sand->isEnabled());
    EXPECT_EQ(ended, 0);
}

TEST_F(MenuAndToolbar, ExitFromTheMenuClosesScreensBeforeTables)
{
    bool tables_open_at_unload = false;
    registered << QStringLiteral("WCON");
    ScreenRegistry::add(QStringLiteral("WCON"), [&](QWidget* parent) {
        auto* w = new QWidget(parent, Qt::Window);
        // Samples area 2 at the moment the screen is destroyed. The flag turns true only if the
        // table is still open then, which proves the order of closing.
        QObject::connect(w, &QObject::destroyed,
                         [&] { tables_open_at_unload = shell->areas.area(2) != nullptr; });
        return w;
    });
    window->refresh_items();
    window->run_button(9);
    ASSERT_EQ(shell->open_screens().size(), 1);
    item(pad(window->menuBar(), QStringLiteral("분석/종료")), QStringLiteral("작 업 종 료"))->trigger();
    EXPECT_TRUE(tables_open_at_unload);
    EXPECT_TRUE(shell->open_screens().isEmpty());
    EXPECT_EQ(shell->areas.area(2), nullptr);
    EXPECT_EQ(shell->sdbf, nullptr);
    EXPECT_TRUE(window->menuBar()->actions().isEmpty());
    // No event loop is running here, so pending deferred deletions are delivered by hand before
    // checking that g.log no longer points to anything.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell->g.log.data(), nullptr);
}

// Find, Find Again and Replace work on the box or list that has the focus; the window
// pad's Clear empties the focused box; items with no counterpart here stay disabled.
TEST_F(MenuAndToolbar, FindReplaceAndClearOnTheFocusedBoxOrList)
{
    QWidget host;
    auto* box = new QLineEdit(QStringLiteral("슬럼프 150, 슬럼프 180"), &host);
    auto* list = new QTableView(&host);
    QStandardItemModel model(3, 2);
    const char* rows[][2] = {
        {"2024031501", "25-24-150"}, {"2024031502", "25-27-180"}, {"2024031503", "40-18-80"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) model.setItem(r, c, new QStandardItem(QString::fromUtf8(rows[r][c])));
    list->setModel(&model);
    list->move(0, 40);
    host.show();
    host.activateWindow();
    // Gives a widget the focus and lets the events settle, because the menu items act on whichever
    // widget has it. It is called again after a dialog was used, since that may have taken the
    // focus.
    auto focus = [](QWidget* w) {
        w->window()->activateWindow();
        w->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w);
    };
    QMenu* edit = pad(window->menuBar(), QStringLiteral("편집(&E)"));

    focus(box);
    // The search begins at the cursor; from 0 the first hit is the word at the very start.
    box->setCursorPosition(0);
    item(edit, QStringLiteral("찾기..."))->trigger();
    auto* find = dynamic_cast<FindDialog*>(window->find_dialog());
    ASSERT_NE(find, nullptr);
    find->찾을내용->setText(QStringLiteral("슬럼프"));
    find->find_next();
    EXPECT_EQ(box->selectionStart(), 0);
    focus(box);
    item(edit, QStringLiteral("다시 찾기"))->trigger();
    // "슬럼프 150, " is nine characters long, so the second occurrence starts at 9. Find Again used
    // the text of the last search and went on past the selected hit.
    EXPECT_EQ(box->selectionStart(), 9);  // the second one
    find->close();

    focus(box);
    item(edit, QStringLiteral("바꾸기..."))->trigger();
    auto* replace = dynamic_cast<FindDialog*>(window->find_dialog());
    ASSERT_NE(replace, nullptr);
    // The replacement field is a pointer that may be null, so it is checked before it is used.
    ASSERT_NE(replace->바꿀내용, nullptr);
    replace->찾을내용->setText(QStringLiteral("슬럼프"));
    replace->바꿀내용->setText(QStringLiteral("SL"));
    replace->replace_all();
    EXPECT_EQ(box->text(), QStringLiteral("SL 150, SL 180"));
    // QLineEdit::setText() clears the modified mark, so Replace has to leave it set for the change
    // to count as an edit.
    EXPECT_TRUE(box->isModified());
    replace->찾을내용->setText(QStringLiteral("없는말"));
    msgs->shown.clear();
    // A text that does not occur leads to a message box instead of silence.
    replace->find_next();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("찾을 수 없습니다")));
    replace->close();

    // The record list: the next row holding the text becomes current.
    focus(list);
    list->setCurrentIndex(model.index(0, 0));
    // "-180" occurs only in the second column of row 1, so all columns are searched and not just
    // the first.
    EXPECT_TRUE(find_in(list, QStringLiteral("-180")));
    EXPECT_EQ(list->currentIndex().row(), 1);
    // All three rows contain this text. Row 2 is chosen because the search continues after the
    // current row 1.
    EXPECT_TRUE(find_in(list, QStringLiteral("20240315")));
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_FALSE(replaceable(list));  // a list is never changed by Replace

    QMenu* win = pad(window->menuBar(), QStringLiteral("창(&W)"));
    focus(box);
    // This is the window pad's Clear, not the item of the same caption in the edit pad.
    item(win, QStringLiteral("지우기"))->trigger();
    EXPECT_TRUE(box->text().isEmpty());

    for (const char* c : {"선택하여 붙여넣기...", "개체 삽입...", "개체", "연결...", "속성..."})
        EXPECT_FALSE(item(edit, QString::fromUtf8(c))->isEnabled()) << c;
    EXPECT_FALSE(item(win, QStringLiteral("명령 창"))->isEnabled());
}

// A box that counts the focus it is told it gained and lost.
class CountingBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    int ins = 0, outs = 0;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        // Counts first, then passes the event on, so the box still behaves like a normal line
        // edit.
        ++ins;
        QLineEdit::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        ++outs;
        QLineEdit::focusOutEvent(e);
    }
};

// Placing a screen in the workspace, framed or maximised, alone or beside one maximised
// already, is no leaving of its focused box: the box whose checks would run on leaving is
// never told it lost the focus, and ends up told it has it.
TEST_F(MenuAndToolbar, OpeningAScreenNeverLeavesItsFocusedBox)
{
    // The window has to be shown and active, or the boxes would not receive focus events.
    window->show();
    QApplication::setActiveWindow(window.get());
    CountingBox* first = nullptr;
    for (const char* n : {"FOCUS_MAX", "FOCUS_NEXT", "FOCUS_SMALL"}) {
        registered << QString::fromLatin1(n);
        // The pointer is captured by reference, so after each opening it names the box of the
        // newest screen; the name is captured by value because it changes with the loop.
        ScreenRegistry::add(QString::fromLatin1(n), [&first, n](QWidget* parent) {
            auto* w = new QWidget(parent);
            const bool small = QByteArray(n) == "FOCUS_SMALL";
            w->resize(small ? QSize(300, 200) : QSize(1400, 900));
            // The property asks for the screen to be opened maximised. The small screen does not
            // set it and still ends up maximised beside the others.
            if (!small) w->setProperty("maximized", true);
            first = new CountingBox(w);
            // A second box gives the focus somewhere else to go, so a wrong move during placing
            // would be noticed.
            new QLineEdit(w);
            first->setFocus();
            return w;
        });
    }
    for (const char* n : {"FOCUS_MAX", "FOCUS_NEXT", "FOCUS_SMALL"}) {
        SCOPED_TRACE(n);
        QWidget* w = open_screen(QString::fromLatin1(n), Window::Modeless);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        // Counted from the box's construction, so even a brief loss while its frame is made or
        // maximised would show.
        EXPECT_EQ(first->outs, 0);
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(first->ins, 1);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized());  // the third one too: beside a maximised one
    }
}

// The Window pad works on the screens of the workspace: their frames are hidden, shown,
// cascaded and made current in turn, and nothing else pops up.
TEST_F(MenuAndToolbar, WindowPadActsOnTheScreensOfTheWorkspace)
{
    for (const char* n : {"PAD_A", "PAD_B", "PAD_C"}) {
        registered << QString::fromLatin1(n);
        ScreenRegistry::add(QString::fromLatin1(n), [](QWidget* parent) {
            auto* w = new QWidget(parent);
            w->resize(300, 200);
            return w;
        });
    }
    window->show();
    for (const char* n : {"PAD_A", "PAD_B", "PAD_C"})
        ASSERT_NE(open_screen(QString::fromLatin1(n), Window::Modeless), nullptr);
    auto* area = window->findChild<QMdiArea*>(QStringLiteral("workspace"));
    ASSERT_NE(area, nullptr);
    // In creation order subs[0] is PAD_A, subs[1] PAD_B and subs[2] PAD_C, whichever of them is on
    // top.
    const QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(subs.size(), 3);
    // The visible top-level windows are noted before and compared at the end, which catches a
    // frame or screen that comes loose from the workspace.
    QList<QWidget*> windows_before;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) windows_before << t;
    QMenu* win = pad(window->menuBar(), QStringLiteral("창(&W)"));

    item(win, QStringLiteral("모두 숨기기"))->trigger();
    for (QMdiSubWindow* sub : subs) EXPECT_TRUE(sub->isHidden());
    item(win, QStringLiteral("모두 표시"))->trigger();
    for (QMdiSubWindow* sub : subs) {
        EXPECT_FALSE(sub->isHidden());
        EXPECT_FALSE(sub->widget()->isHidden());  // a frame with its screen, never an empty one
    }

    // Fixes the starting point, so that two steps of the cycle must lead to the second and then
    // the third frame.
    area->setActiveSubWindow(subs[0]);
    item(win, QStringLiteral("순환"))->trigger();
    EXPECT_EQ(area->currentSubWindow(), subs[1]);
    item(win, QStringLiteral("순환"))->trigger();
    EXPECT_EQ(area->currentSubWindow(), subs[2]);
    // Hides the current frame alone, here the third one that the cycle just reached.
    item(win, QStringLiteral("숨기기"))->trigger();
    EXPECT_TRUE(subs[2]->isHidden());
    EXPECT_FALSE(subs[0]->isHidden());
    EXPECT_FALSE(subs[1]->isHidden());

    item(win, QStringLiteral("모두 표시"))->trigger();
    // All frames are put on one spot first, so any difference in position afterwards comes from
    // the arranging.
    for (QMdiSubWindow* sub : subs) sub->move(0, 0);
    item(win, QStringLiteral("모두 정렬"))->trigger();
    EXPECT_NE(subs[0]->pos(), subs[1]->pos());
    EXPECT_NE(subs[1]->pos(), subs[2]->pos());
    for (QMdiSubWindow* sub : subs) EXPECT_FALSE(sub->isHidden());

    QList<QWidget*> windows_after;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) windows_after << t;
    EXPECT_EQ(windows_after, windows_before);
}

}  // namespace
}  // namespace kv::test
