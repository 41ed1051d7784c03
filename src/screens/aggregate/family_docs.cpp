#include "screens/aggregate/family_docs.h"

#include <QPointer>

#include "base/numtext.h"
#include "framework/field_edit.h"
#include "framework/input_box.h"
#include "shell/shell.h"

namespace kv::aggregate_family {

Cursor* test_document(const QString& table, int n, double docuno)
{
    Shell& s = shell();
    Cursor* c = s.areas.area(n);
    if (!c || c->table().compare(table, Qt::CaseInsensitive) != 0) {
        // A screen of the test may hold the table under its own name elsewhere.
        QString alias = table;
        const int held = s.areas.area_of(alias);
        if (held != 0 && held != n) alias = table + QStringLiteral("_L");
        c = &s.areas.use(n, s.kdbf, table, alias);
    } else {
        c->refresh();
    }
    c->go_top();
    if (!c->locate([docuno](const Cursor& r) {
            return text_value(r.get(QStringLiteral("DOCUNO")).to_text()) == docuno;
        }))
        return nullptr;
    return c;
}

void install_named_values(QObject* owner, const QHash<QString, Value>* values)
{
    QPointer<QObject> self(owner);
    shell().names.set_screen_values(
        [self, values](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            if (!self || !idx.isEmpty()) return std::nullopt;
            auto it = values->constFind(name.toUpper());
            if (it == values->constEnd()) return std::nullopt;
            return *it;
        });
}

QLabel* make_heading(const QString& text, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    QFont hf = heading->font();
    hf.setPointSize(16);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

FieldEdit* find_field_edit(const QWidget* owner, const QString& name)
{
    for (FieldEdit* e : owner->findChildren<FieldEdit*>())
        if (e->objectName() == name) return e;
    return nullptr;
}

int shown_decimals(const char* mask) { return *mask ? mask_decimals(QString::fromLatin1(mask)) : -1; }

}  // namespace kv::aggregate_family
