#pragma once
// A transient notice: shown over its window until its time is up, a key or a click.
#include <QLabel>
#include <QTimer>
#include <functional>

namespace kv::phone {

class NoticeWindow : public QLabel {
    Q_OBJECT
public:
    explicit NoticeWindow(QWidget* parent);
    void show_text(const QString& text, qint64 ms, std::function<void()> dismissed = {});

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void dismiss();
    QTimer timer_;
    std::function<void()> dismissed_;
};

}  // namespace kv::phone
