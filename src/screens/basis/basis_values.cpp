#include "screens/basis/basis_values.h"

#include "base/numtext.h"

namespace kv {

basis::Num num(const Cursor& c, const QString& field)
{
    if (c.eof()) return std::nullopt;
    const Value v = c.get(field);
    if (v.is_null()) return std::nullopt;
    if (v.type() == ValueType::Text) return text_value(v.to_text());
    return v.to_number();
}

QString fixed(const basis::Num& v, int decimals)
{
    return v ? num_to_text(*v, 20, decimals).trimmed() : QString();
}

QString field_shown(const Cursor& c, const QString& field)
{
    const int pos = c.eof() ? 0 : c.structure().position(field);
    if (!pos) return {};
    const FieldDef& f = c.structure().field(pos);
    const Value v = c.get(pos);
    if (f.type == 'N' || f.type == 'F')
        return v.is_null() ? QString() : num_to_text(v.to_number(), 20, f.decimals).trimmed();
    return v.to_text().trimmed();
}

}  // namespace kv

#include "framework/document_number.h"
#include "shell/shell.h"

namespace kv {

Cursor* linked_document(const QString& table, const QString& docuno)
{
    Shell& s = shell();
    constexpr int kArea = 10;
    Cursor* c = s.areas.area(kArea);
    if (!c || c->table().compare(table, Qt::CaseInsensitive) != 0) {
        // The trial's own screen may hold the table under its name in work area 1.
        QString alias = table;
        const int held = s.areas.area_of(alias);
        if (held != 0 && held != kArea) alias = table + QStringLiteral("_L");
        c = &s.areas.use(kArea, s.kdbf, table, alias);
    } else {
        c->refresh();
    }
    const bool found = !docuno.trimmed().isEmpty() && locate_number(*c, docuno);
    s.areas.select(1);
    return found ? c : nullptr;
}

}  // namespace kv
