/*
 * Shows a text centred over its parent window and ends it in one of two ways: the timer hides it
 * silently, while a key or a click also runs the caller's callback.
 */
#include "phonebook/notice.h"

namespace kv::phone {

NoticeWindow::NoticeWindow(QWidget* parent) : QLabel(parent, Qt::ToolTip)
{
    setAlignment(Qt::AlignCenter);
    setMargin(18);
    setStyleSheet(QStringLiteral("background:#fffbe6; border:2px solid #806000; font-size:11pt;"));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void NoticeWindow::show_text(const QString& text, qint64 ms, std::function<void()> dismissed)
{
    dismissed_ = std::move(dismissed);
    setText(text);
    adjustSize();
    if (QWidget* p = parentWidget()) {
        const QPoint centre = p->mapToGlobal(p->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    if (ms > 0)
        timer_.start(int(ms));
    else
        timer_.stop();
}

void NoticeWindow::dismiss()
{
    hide();
    timer_.stop();
    // Emptying the member before the call lets the callback put up a new notice with its own
    // callback, and makes a second press do nothing.
    if (auto done = std::exchange(dismissed_, {})) done();
}

void NoticeWindow::keyPressEvent(QKeyEvent*) { dismiss(); }

void NoticeWindow::mousePressEvent(QMouseEvent*) { dismiss(); }

}  // namespace kv::phone
