/*
 * Builds the main window, its five tabs and the two overlays for dialling and choosing a number,
 * and passes requests between them. The pages receive this window by reference and share its
 * tables and services. Calls go through start_call() to the dial panel, and page changes go
 * through page_changed(), which refreshes what the user sees. Closing is accepted only after
 * quit() has asked and set closing_.
 */
#include "phonebook/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "phonebook/calllog_page.h"
#include "phonebook/contacts_page.h"
#include "phonebook/dial_page.h"
#include "phonebook/dial_panel.h"
#include "phonebook/settings_page.h"

namespace kv::phone {

PhoneBookWindow::PhoneBookWindow(const QString& folder, PhoneServices services)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      s_(std::move(services)),
      tables_(folder)
{
    setWindowTitle(QStringLiteral("전화번호부"));
    setWindowIcon(QIcon(QDir(folder).filePath(QStringLiteral("bmpico/dyktel.ico"))));
    resize(900, 640);
    // The size is set first because the centring is worked out from rect().
    if (QScreen* scr = screen()) move(scr->availableGeometry().center() - rect().center());
    auto* box = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("전화 번호부 관리 프로그램"));
    title->setStyleSheet(QStringLiteral("font-size:16pt; font-weight:bold; color:#203070;"));
    head->addWidget(title);
    head->addStretch();
    status = new QLineEdit;
    status->setReadOnly(true);
    status->setFocusPolicy(Qt::NoFocus);
    status->setFixedWidth(130);
    status->setAlignment(Qt::AlignCenter);
    head->addWidget(status);
    quit_button = new QPushButton;
    quit_button->setIcon(QIcon(QDir(folder).filePath(QStringLiteral("bmpico/quit.ico"))));
    quit_button->setIconSize(QSize(28, 28));
    quit_button->setToolTip(QStringLiteral("프로그램을 끝냄니다."));
    head->addWidget(quit_button);
    box->addLayout(head);
    pages = new QTabWidget;
    box->addWidget(pages);

    // The settings page first: the others read it.
    settings = new SettingsPage(*this);
    contacts = new ContactsPage(*this);
    calllog = new CallLogPage(*this);
    search = new SearchPage(*this);
    dialpad = new DialPage(*this);
    // The order of these calls fixes the tab indexes: contacts 0, settings 1, call log 2, search
    // 3, manual dialling 4. The page constants used in show_page() and page_changed() must match
    // them, so a tab moved here needs its constant moved too.
    pages->addTab(contacts, QStringLiteral("전체자료"));
    pages->addTab(settings, QStringLiteral("환경설정"));
    pages->addTab(calllog, QStringLiteral("통화기록"));
    pages->addTab(search, QStringLiteral("자료찾기/코드관리"));
    pages->addTab(dialpad, QStringLiteral("수동걸기"));
    // Runs after the tabs are added, because it paints only the pages the tab widget already
    // holds.
    apply_background();

    popup = new NumberPopup(*this);
    panel = new DialPanel(*this);
    connect(quit_button, &QPushButton::clicked, this, [this] { quit(); });
    // Connected this late because adding the first tab already emits currentChanged, when the
    // other pages and overlays would not be ready. The first page is therefore entered by the
    // direct call below.
    connect(pages, &QTabWidget::currentChanged, this, &PhoneBookWindow::page_changed);
    page_changed(Contacts);
}

PhoneBookWindow::~PhoneBookWindow() = default;

void PhoneBookWindow::apply_background()
{
    Cursor& c = tables_.conf();
    // A value of 1 selects the plain colour; any other value selects the picture.
    const bool colour = c.get(QStringLiteral("back")).to_number() == 1;
    QPalette pal;
    if (colour)
        pal.setBrush(QPalette::Window, colour_of(c.get(QStringLiteral("backcolor")).to_text()));
    else
        pal.setBrush(QPalette::Window,
                     QBrush(QPixmap(c.get(QStringLiteral("backimage")).to_text().trimmed())));
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* p = pages->widget(i);
        // A child widget does not paint its palette's window brush by itself, so the fill has to
        // be switched on for each page.
        p->setAutoFillBackground(true);
        p->setPalette(pal);
    }
}

void PhoneBookWindow::show_page(int page)
{
    // setCurrentIndex() emits nothing when the index stays the same, so the refresh is called
    // directly; otherwise the signal does it, and calling both would play the sound twice.
    if (pages->currentIndex() == page)
        page_changed(page);
    else
        pages->setCurrentIndex(page);
}

int PhoneBookWindow::page() const { return pages->currentIndex(); }

void PhoneBookWindow::page_changed(int page)
{
    s_.sounds->play(tables_.conf().get(QStringLiteral("pagewav")).to_text());
    switch (page) {
        case Contacts:
            set_status_count(tables_.contacts().reccount());
            contacts->refresh();
            contacts->list->setFocus();
            break;
        case CallLog:
            set_status_count(tables_.calls().reccount());
            calllog->refresh();
            calllog->list->setFocus();
            break;
        case Search:
            // The search page shows the total number of contacts, not the number of matches.
            set_status_count(tables_.contacts().reccount());
            break;
        default:
            status->clear();
            break;
    }
}

void PhoneBookWindow::start_call(const Call& call)
{
    // The pop-up is dismissed before the panel appears, whether or not the call came from it.
    popup->dismiss();
    panel->dial(call);
}

void PhoneBookWindow::redial() { panel->redial(); }

void PhoneBookWindow::offer_numbers(const QString& numbers, const QString& name, const QString& company)
{
    popup->offer(numbers, name, company);
    // The pop-up's size can change with the numbers offered, so it is fitted and centred again.
    // The handler does not use its event, which makes the null argument valid.
    resizeEvent(nullptr);
}

bool PhoneBookWindow::quit()
{
    if (!s_.prompts->ask_yes_no(this, QStringLiteral("종료 확인"),
                                QStringLiteral("전화 번호부 관리 프로그램 1.0\n을 모두 종료하시겠습니까?")))
        return false;
    // Must precede close(), because closeEvent() refuses while the flag is unset. Answering no
    // leaves the flag alone and returns false.
    closing_ = true;
    return close();
}

void PhoneBookWindow::report(const QString& what)
{
    s_.prompts->stop(this, QStringLiteral("저장 오류"), what);
}

void PhoneBookWindow::closeEvent(QCloseEvent* e)
{
    // The quit button is the only way out, so its question is always asked.
    if (!closing_) {
        e->ignore();
        return;
    }
    // Closing the port here keeps a call in progress from holding the line while the program ends.
    panel->close_port();
    s_.sounds->play(tables_.conf().get(QStringLiteral("endwav")).to_text());
    e->accept();
}

void PhoneBookWindow::resizeEvent(QResizeEvent*)
{
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(popup)}) {
        // Skips an overlay that has not been created yet.
        if (!w) continue;
        w->adjustSize();
        // In a window 900 wide, an overlay 300 wide is placed at x = 300. adjustSize() comes first
        // because the position depends on the fitted size.
        w->move((width() - w->width()) / 2, (height() - w->height()) / 2);
    }
}

void PhoneBookWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys the focused child did not accept arrive here; while the panel is visible they go to it,
    // so its keys work even when the focus is elsewhere.
    if (panel->isVisible()) {
        QApplication::sendEvent(panel, e);
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace kv::phone
