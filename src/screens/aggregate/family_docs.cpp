/*
 * Copies readings from a test document into an acceptance report and gives the test screens named
 * values and small widget helpers. The import pieces chain: test_document yields a cursor or null,
 * take_property accepts either and returns false when no reading was taken, and tell_not_taken
 * shows the captions of such properties.
 */
#include "screens/aggregate/family_docs.h"

#include <QPointer>

#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/field_edit.h"
#include "framework/input_box.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv::aggregate_family {

bool take_property(Cursor& report, Cursor* test, const char* first, const char* second, const char* standard,
                   const QString& first_field, const QString& second_field,
                   const QStringList& standard_fields)
{
    // A missing document and an empty source name both read as a null value, so the tests below
    // need no cases of their own for them.
    auto read = [test](const char* f) { return test && *f ? test->get(QString::fromLatin1(f)) : Value(); };
    const Value g = read(standard);
    // The standard is handled before the reading is checked, so it is taken over even when the
    // function then returns false. Zero counts as not held.
    if (!g.is_null() && g.to_number() != 0)
        for (const QString& f : standard_fields) set_field(report, f, Value(g.to_number()));
    const Value v1 = read(first);
    if (v1.is_null() || v1.to_number() == 0) return false;
    set_field(report, first_field, Value(v1.to_number()));
    const Value v2 = read(second);
    // Once a first reading is taken, a missing second one empties its field, so the report never
    // pairs readings of two documents: 2.5 and null give 2.5 and a blank.
    set_field(report, second_field, v2.is_null() ? Value() : Value(v2.to_number()));
    return true;
}

void tell_not_taken(const QStringList& captions)
{
    if (captions.isEmpty()) return;
    messages().info(
        QStringLiteral("같은 서류번호의 시험 성적서에 값이 없어 가져오지 않은 항목이 있습니다 (입력된 "
                       "값은 그대로 둡니다):\n%1")
            .arg(captions.join(QStringLiteral(", "))));
}

Cursor* test_document(const QString& table, int n, double docuno)
{
    Shell& s = shell();
    Cursor* c = s.areas.area(n);
    if (!c || c->table().compare(table, Qt::CaseInsensitive) != 0) {
        // A screen of the test may hold the table under its own name elsewhere.
        QString alias = table;
        const int held = s.areas.area_of(alias);
        // If GTP is already open in another area, it is opened here as GTP_L. The check above
        // compares table names, not aliases, so a later call recognises the area either way.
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
    // The map is read through its pointer at each lookup, so later edits are seen and it has to
    // live as long as the owner. Its keys must be upper case, because the name is upper-cased
    // before the search.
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
