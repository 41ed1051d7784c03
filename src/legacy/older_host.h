#pragma once
// How the classes of the two older copies of the class library meet the screen that hosts
// them, and the host screen `older_host` that the tests place them on.
//
// A class of an older copy reaches its screen by name: it calls the screen's methods
// (화면계산표시, 골재그래프표시 ...) through the screen hooks, opens the shell's dialogs through
// the framework services and the registered screens (the lot lists), runs shared procedures
// (lot_input, the back-calculations), and gives the focus to the record list named like
// finame. Every such call goes through the helpers below, so that a host that keeps a log
// (CallLog) records it and may stand in for a dialog:
//
//     older::open_dialog(this, kProductLotList, [] { open_screen(kProductLotList, Window::Modal); });
//     older::run_procedure(this, QStringLiteral("lot_input"), [this] { lot_input(this); });
//     older::call_screen(this, QStringLiteral("화면계산표시"));
//     older::focus_list(this);
//
// The host screen (registered as `older_host`, opened by no menu) is a document screen on a
// table of the documents database that its set-up names; it places the catalogue's classes
// that the set-up lists, in that order, and logs every call they make:
//
//     older::host_setup() = {QStringLiteral("GRADE25"), {}, {{Copy::Middle, "분석단추"}}};
//     auto* host = qobject_cast<older::OlderHost*>(open_screen(QStringLiteral("older_host"),
//     Window::Modeless)); host->placed<older::AnalysisBar>("분석단추")->...;   // drive its events
//     EXPECT_EQ(host->log, QStringList({"screen 골재그래프표시", "screen 화면계산표시", "focus GRADE25"}));
//
// Log entries: "screen <method>", "dialog <name>", "proc <name>", "focus <list name>".
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>

#include "framework/base_form.h"
#include "framework/services.h"
#include "legacy/catalogue.h"
#include "table/table.h"

namespace kv::older {

// What a screen that keeps a record of the older classes' calls offers.
class CallLog {
public:
    virtual ~CallLog() = default;
    virtual void note(const QString& entry) = 0;
    // True when the host stood in for dialog or procedure `name` (the real one then does not
    // run).
    virtual bool stand_in(const QString& name)
    {
        (void)name;
        return false;
    }
    // A variable the hosting screen declares for the classes (pan_yugi, ptot_pan); null
    // when it declares none of that name.
    virtual Value* screen_variable(const QString& name)
    {
        (void)name;
        return nullptr;
    }
};

// The log of the screen `from` sits on, or null.
CallLog* call_log_of(QWidget* from);

// The hosting screen's method `method` (화면계산표시, 골재그래프표시, 화면계산표시1, GA_HAP,
// GA_HAP1), called as the screen hooks offer it.
void call_screen(QWidget* from, const QString& method);
// Opens a dialog (a modal screen) by running `open`, unless the host stands in for it.
void open_dialog(QWidget* from, const QString& name, const std::function<void()>& open);
// Runs a shared procedure, unless the host stands in for it.
void run_procedure(QWidget* from, const QString& name, const std::function<void()>& run);
// Gives the focus to the screen's record list (its member named like finame).
void focus_list(QWidget* from);

// What the host places and on which table.
struct HostSetup {
    // The document table of KVQC_KDBF the host works on; finame takes its name.
    QString table = QStringLiteral("OLDHOST");
    // When the table is missing in the documents database, it is made with these fields
    // (a default document table when empty).
    QList<FieldDef> fields;
    // The catalogue's classes to place, in order.
    QList<QPair<Copy, QString>> classes;
    // Stands in for a dialog or a procedure (true: it ran in place of the real one).
    std::function<bool(const QString& name)> stand_in;
};
HostSetup& host_setup();
// The fields of the default host table: a document of every header field the classes bind.
QList<FieldDef> default_host_fields();

class OlderHost : public BaseForm, public CallLog {
    Q_OBJECT
public:
    explicit OlderHost(QWidget* parent = nullptr);
    ~OlderHost() override;

    // The calls the placed classes made, in order.
    QStringList log;

    // A placed class by its class name (the first of that name), or null.
    QWidget* placed(const QString& class_name) const;
    template <class T>
    T* placed_as(const QString& class_name) const
    {
        return dynamic_cast<T*>(placed(class_name));
    }

    // The boxes a screen that places the specimen date provides (7- and 28-day dates).
    QLineEdit* TEXT1 = nullptr;
    QLineEdit* TEXT2 = nullptr;
    // The organic-impurity verdict the screen declares for its list.
    Value pan_yugi;
    Value ptot_pan = Value(0);

    void note(const QString& entry) override { log.append(entry); }
    bool stand_in(const QString& name) override;
    Value* screen_variable(const QString& name) override;

    void 화면계산표시() override;
    void 골재그래프표시() override;
    void 화면계산표시1() override;
    void ga_hap() override;
    void ga_hap1() override;

private:
    QList<QPair<QString, QWidget*>> placed_;
    FrameworkServices kept_;
};

// Registers `older_host` (no menu item opens it).
void register_older_host();

}  // namespace kv::older
