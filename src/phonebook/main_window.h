#pragma once
// The phone book's main window: five pages, the status box, the quit button, the dialling
// panel and the number pop-up. Every call of every page goes through start_call() or
// offer_numbers().
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <memory>

#include "phonebook/dialing.h"
#include "phonebook/rules.h"
#include "phonebook/services.h"
#include "phonebook/tables.h"

class QPushButton;

namespace kv::phone {

class ContactsPage;
class SettingsPage;
class CallLogPage;
class SearchPage;
class DialPage;
class DialPanel;
class NumberPopup;

class PhoneBookWindow : public QWidget {
    Q_OBJECT
public:
    PhoneBookWindow(const QString& folder, PhoneServices services);
    ~PhoneBookWindow() override;

    enum Page { Contacts = 0, Settings, CallLog, Search, Dial };

    PhoneTables& tables() { return tables_; }
    PhoneServices& services() { return s_; }
    void show_page(int page);
    int page() const;
    void set_status(const QString& text) { status->setText(text); }
    void set_status_count(int count) { status->setText(status_text(count)); }

    // Starts a call (the dialling panel shows it and dials).
    void start_call(const Call& call);
    // Redials the panel's last call.
    void redial();
    // Raises the number pop-up over a text of comma-separated numbers; a number chosen
    // there is dialled for `name` / `company`.
    void offer_numbers(const QString& numbers, const QString& name, const QString& company);
    // Asks to quit; true when the window closed.
    bool quit();
    // A storing call that failed: its message in a box.
    void report(const QString& what);

    QLineEdit* status = nullptr;
    QPushButton* quit_button = nullptr;
    QTabWidget* pages = nullptr;
    ContactsPage* contacts = nullptr;
    SettingsPage* settings = nullptr;
    CallLogPage* calllog = nullptr;
    SearchPage* search = nullptr;
    DialPage* dialpad = nullptr;
    DialPanel* panel = nullptr;
    NumberPopup* popup = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void apply_background();
    void page_changed(int page);

    PhoneServices s_;
    PhoneTables tables_;
    bool closing_ = false;
};

}  // namespace kv::phone
