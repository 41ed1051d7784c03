/*
 * Carries out a call behind a panel laid over the window, and offers a popup to pick one number
 * out of several. dial() locks the pages, starts a DialSession on the port and lets a timer drive
 * it through tick(). The session answers through event functions for its notices, the log entry
 * and its end, and finished() then closes the port and unlocks the window. The panel keeps the
 * last Call for redial(). The popup holds the contact's name and firm until a number is chosen,
 * then starts the call through the window.
 */
#include "phonebook/dial_panel.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "phonebook/call_log.h"
#include "phonebook/calllog_page.h"
#include "phonebook/contacts_page.h"
#include "phonebook/main_window.h"
#include "phonebook/settings_page.h"

namespace kv::phone {

DialPanel::DialPanel(PhoneBookWindow& w) : QFrame(&w), w_(w)
{
    setObjectName(QStringLiteral("info"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // The panel must be able to take the focus, or keyPressEvent() would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#info { background:#eef3fb; }"));
    auto* grid = new QGridLayout(this);
    auto* pic = new QLabel;
    pic->setPixmap(QPixmap(QDir(w.tables().folder()).filePath(QStringLiteral("bmpico/tel.bmp"))));
    grid->addWidget(pic, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(new QLabel(QStringLiteral("아래번호로 전화를 하고 있습니다.")), 0, 1, 1, 3);
    number = new QLabel;
    number->setStyleSheet(QStringLiteral("font-size:14pt; font-weight:bold; color:#003080;"));
    grid->addWidget(number, 1, 1, 1, 3);
    auto* kind_row = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("전  화"), QStringLiteral("핸드폰"),
                                 QStringLiteral("호출기")};
    for (int i = 0; i < 3; ++i) {
        kinds[i] = new QRadioButton(captions[i]);
        // The kind buttons only show what is being called; dial() sets them and the user cannot.
        kinds[i]->setEnabled(false);
        group->addButton(kinds[i], i + 1);
        kind_row->addWidget(kinds[i]);
    }
    vms = new QCheckBox(QStringLiteral("VMS"));
    vms->setEnabled(false);
    kind_row->addWidget(vms);
    grid->addLayout(kind_row, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("호출받을 전화번호 입니다.")), 3, 1, 1, 3);
    callback = new QLabel;
    grid->addWidget(callback, 4, 1, 1, 3);
    auto* lift = new QLabel(QStringLiteral("수화기를 들고 확인버튼을 누르세요."));
    lift->setStyleSheet(QStringLiteral("color:#a00000; font-weight:bold;"));
    grid->addWidget(lift, 5, 0, 1, 4);
    cancel_button = new QPushButton(QStringLiteral("취 소"));
    confirm_button = new QPushButton(QStringLiteral("확 인"));
    grid->addWidget(cancel_button, 6, 2);
    grid->addWidget(confirm_button, 6, 3);
    connect(cancel_button, &QPushButton::clicked, this, [this] { end_key(); });
    connect(confirm_button, &QPushButton::clicked, this, [this] { end_key(); });
    connect(&timer_, &QTimer::timeout, this, &DialPanel::tick);
    hide();
    setEnabled(false);
}

DialPanel::~DialPanel() { close_port(); }

// May be called at any time: with no port yet, or one already closed, it does nothing.
void DialPanel::close_port()
{
    if (port_ && port_->is_open()) port_->close();
}

void DialPanel::dial(const Call& call)
{
    // Kept as a copy because redial() needs it after the caller's Call is gone.
    call_ = call;
    number->setText(call.number.trimmed());
    // The kinds must run from 1 to 3 in the order of the captions, since the value less one is the
    // index: 3 selects kinds[2], the pager.
    kinds[int(call.kind) - 1]->setChecked(true);
    vms->setChecked(call.kind == CallKind::Pager && call.vms);
    callback->setText(call.kind == CallKind::Pager ? call.callback.trimmed() : QString());
    w_.contacts->set_dial_keys(false);
    // The window takes no other input while a call is dialled.
    w_.pages->setEnabled(false);
    w_.quit_button->setEnabled(false);
    show();
    raise();
    setEnabled(true);
    // Comes after show() and setEnabled(), as a hidden or disabled widget does not get the
    // keyboard.
    setFocus();

    // The port object is made for the first call and used again for later ones; between calls it
    // is only closed.
    if (!port_) port_ = w_.services().make_port();
    DialSession::Events ev;
    // A key or a click on the dialling's notice ends it as the panel's keys do.
    ev.notice = [this](const QString& text, qint64 ms) {
        w_.services().prompts->notice(&w_, text, ms, [this] {
            if (session_) session_->dismiss();
        });
    };
    ev.notice_over = [this] { w_.services().prompts->notice_over(); };
    ev.log = [this](const Call& c, const DialResult& r) {
        // The error is caught here so that a failed log entry is reported and does not break into
        // the session that raised the event.
        try {
            log_call(w_.tables().calls(), c, r, w_.services().now());
        } catch (const Error& e) {
            w_.report(QStringLiteral("통화기록을 저장하지 못했습니다.\n%1").arg(e.message()));
        }
    };
    ev.finished = [this](const DialResult& r) { finished(r); };
    session_ =
        std::make_unique<DialSession>(*port_, w_.services().clock, std::move(ev), w_.services().timings);
    session_->start(call_, DialSettings{w_.settings->port(), w_.settings->volume(), w_.settings->prefix()});
    // start() may already have ended the call. finished() has then stopped the timer, and starting
    // it now would leave it running with no call.
    if (dialling()) timer_.start(w_.services().tick_ms);
}

void DialPanel::redial()
{
    close_port();
    // The argument is call_ itself, so the assignment at the top of dial() changes nothing. Port,
    // volume and prefix are read anew from the settings page.
    dial(call_);
}

void DialPanel::tick()
{
    if (session_) session_->tick();
}

// Serves both panel buttons. With no session, or one that is done, there is nothing to cancel and
// the panel is closed directly; otherwise closing is left to the session's finished event.
void DialPanel::end_key()
{
    if (!session_ || session_->step() == DialSession::Step::Done) {
        finished(DialResult{DialOutcome::Cancelled, {}});
        return;
    }
    session_->cancel();
}

void DialPanel::keyPressEvent(QKeyEvent* e)
{
    // Esc cancels the dialling; any key ends a notice sooner.
    if (!session_) return;
    if (e->key() == Qt::Key_Escape || session_->step() == DialSession::Step::Notice) session_->cancel();
}

// Undoes what dial() locked, in the same way for every outcome. The timer stops first, so that no
// tick comes after the port is closed. session_ is left alone: this can run inside the session's
// own event, and deleting it here would destroy the object still at work.
void DialPanel::finished(const DialResult&)
{
    timer_.stop();
    close_port();
    setEnabled(false);
    hide();
    w_.pages->setEnabled(true);
    w_.quit_button->setEnabled(true);
    w_.contacts->set_dial_keys(true);
    w_.contacts->refresh();
    // The call log page may not exist; if it does, it is refilled to show the new entry.
    if (w_.calllog) w_.calllog->refresh();
}

NumberPopup::NumberPopup(PhoneBookWindow& w) : QFrame(&w), w_(w)
{
    setObjectName(QStringLiteral("cntTelNo"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* box = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("전화번호선택"));
    title->setStyleSheet(QStringLiteral("font-weight:bold; background:#204080; color:white; padding:3px;"));
    box->addWidget(title);
    box->addWidget(new QLabel(QStringLiteral("원하시는 번호를 선택 하세요")));
    list = new QListWidget;
    list->setObjectName(QStringLiteral("lstTel"));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    box->addWidget(list);
    auto* keys = new QHBoxLayout;
    auto* choose_key = new QPushButton(QStringLiteral("전화번호선택"));
    auto* cancel_key = new QPushButton(QStringLiteral("전화걸기취소"));
    keys->addWidget(choose_key);
    keys->addWidget(cancel_key);
    box->addLayout(keys);
    connect(choose_key, &QPushButton::clicked, this, &NumberPopup::choose);
    connect(cancel_key, &QPushButton::clicked, this, &NumberPopup::dismiss);
    connect(list, &QListWidget::itemDoubleClicked, this, &NumberPopup::choose);
    // A right click on the list cancels the popup, as one on its frame does through
    // mousePressEvent().
    connect(list, &QWidget::customContextMenuRequested, this, &NumberPopup::dismiss);
    hide();
}

// The first number is selected in advance, so the choose key works at once. If splitting gives no
// numbers, there is no current item and choose() does nothing.
void NumberPopup::offer(const QString& numbers, const QString& name, const QString& company)
{
    name_ = name;
    company_ = company;
    list->clear();
    list->addItems(split_numbers(numbers));
    list->setCurrentRow(0);
    raised_ = true;
    show();
    raise();
}

void NumberPopup::choose()
{
    QListWidgetItem* item = list->currentItem();
    if (!item) return;
    Call c;
    c.number = clean_popup_number(item->text());
    c.name = name_;
    c.company = company_;
    // The popup goes away before the call starts, so it does not stay above the dialling panel.
    // The number has already been copied into the Call.
    dismiss();
    w_.start_call(c);
}

void NumberPopup::dismiss()
{
    raised_ = false;
    hide();
}

void NumberPopup::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) dismiss();
}

}  // namespace kv::phone
