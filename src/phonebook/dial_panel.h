#pragma once
// The dialling panel `info`, which shows a call and dials it through the modem, and the
// number pop-up `cntTelNo`, from which one of several numbers is chosen.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "phonebook/dial_session.h"

namespace kv::phone {

class PhoneBookWindow;

class DialPanel : public QFrame {
    Q_OBJECT
public:
    explicit DialPanel(PhoneBookWindow& w);
    ~DialPanel() override;

    // Shows the call and dials it.
    void dial(const Call& call);
    void redial();
    bool dialling() const { return session_ && session_->step() != DialSession::Step::Done; }
    DialSession* session() { return session_.get(); }
    const Call& last_call() const { return call_; }
    void tick();
    void close_port();

    QLabel* number = nullptr;
    QRadioButton* kinds[3] = {};
    QCheckBox* vms = nullptr;
    QLabel* callback = nullptr;
    QPushButton* cancel_button = nullptr;
    QPushButton* confirm_button = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void finished(const DialResult& r);
    void end_key();

    PhoneBookWindow& w_;
    std::unique_ptr<ModemPort> port_;
    std::unique_ptr<DialSession> session_;
    QTimer timer_;
    Call call_;
};

class NumberPopup : public QFrame {
    Q_OBJECT
public:
    explicit NumberPopup(PhoneBookWindow& w);
    void offer(const QString& numbers, const QString& name, const QString& company);
    void choose();   // the key "전화번호선택" or a double-click
    void dismiss();  // "전화걸기취소" or a right-click
    bool raised() const { return raised_; }

    QListWidget* list = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    PhoneBookWindow& w_;
    QString name_, company_;
    bool raised_ = false;
};

}  // namespace kv::phone
