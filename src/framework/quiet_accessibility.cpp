#include "framework/quiet_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QList>
#include <QObject>

namespace kv {

namespace {

// Every stand-in alive, so that they can all be dropped when a client starts listening.
// Never freed: a box destroyed during the program's exit still finds it.
QList<QAccessibleInterface*>& standins()
{
    static auto* all = new QList<QAccessibleInterface*>;
    return *all;
}

// Answers the events of a box nobody listens to; a client never sees one.
class Standin : public QAccessibleObject {
public:
    Standin(QObject* o, QAccessible::Role role) : QAccessibleObject(o), role_(role)
    {
        standins().append(this);
    }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

protected:
    // The accessibility cache deletes it, with its box or when the stand-ins are dropped.
    ~Standin() override { standins().removeOne(this); }

private:
    QAccessible::Role role_;
};

QAccessibleInterface* standin_factory(const QString& cls, QObject* o)
{
    if (QAccessible::isActive() || !o) return nullptr;
    if (cls == QLatin1String("QLineEdit")) {
        // A spin box speaks for its own line box.
        if (o->objectName() == QLatin1String("qt_spinbox_lineedit")) return nullptr;
        return new Standin(o, QAccessible::EditableText);
    }
    if (cls == QLatin1String("QLabel")) return new Standin(o, QAccessible::StaticText);
    return nullptr;
}

class DropOnActivation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active) return;
        // The full objects are built again, each when a client first asks for it.
        const QList<QAccessibleInterface*> all = standins();
        for (QAccessibleInterface* i : all)
            if (const QAccessible::Id id = QAccessible::uniqueId(i))
                QAccessible::deleteAccessibleInterface(id);
            else
                standins().removeOne(i);
    }
};

}  // namespace

void quiet_accessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    static DropOnActivation observer;
    QAccessible::installActivationObserver(&observer);
    QAccessible::installFactory(standin_factory);
}

bool has_quiet_accessible(QObject* o)
{
    for (QAccessibleInterface* i : standins())
        if (i->object() == o) return true;
    return false;
}

}  // namespace kv
