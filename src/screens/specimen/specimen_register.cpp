/*
 * Supplies a register screen's texts and its print table. open_specimen_print_table opens and
 * empties the table in work area 7; append_print_row then copies register rows into it one at a
 * time, matching fields by name, so the two tables need not have the same fields or field order.
 */
#include "screens/specimen/specimen_register.h"

#include <QList>

#include "base/numtext.h"
#include "shell/error_handler.h"
#include "shell/shell.h"

namespace kv {

const SpecimenVariant& specimen_variant(const QString& name)
{
    static const QList<SpecimenVariant> variants = {
        {QStringLiteral("GCRE"), QStringLiteral("공시체1"), QStringLiteral(" 공 시 체  관 리 대 장 ")},
        {QStringLiteral("GCRE2"), QStringLiteral("공시체1"), QStringLiteral(" 공 시 체  관 리 대 장 ")},
    };
    for (const SpecimenVariant& v : variants)
        if (v.name == name) return v;
    // A name not in the list gets the GCRE entry, so a caller has a valid reference for any name.
    return variants.front();
}

void append_print_row(const Cursor& row, Cursor& work)
{
    work.append_blank();
    for (const FieldDef& f : work.structure().fields()) {
        const int pos = row.structure().position(f.name);
        if (pos == 0) continue;
        const Value v = row.get(pos);
        // The decimals come from the register's field, as the print field is text with 0 decimals:
        // 24.5 from a field with one decimal becomes "24.5".
        const int decimals = row.structure().field(pos).decimals;
        if (f.type == 'C' && v.type() == ValueType::Number)
            work.set(f.name,
                     Value(v.to_number() == 0 ? QString()
                                              : num_to_text(v.to_number(), f.width, decimals).trimmed()));
        else
            work.set(f.name, v);
    }
}

void open_specimen_print_table(const QString& name)
{
    guarded(QStringLiteral("USE PDBF\\%1 IN 7 EXCLUSIVE").arg(name), [name] {
        Cursor& work = shell().areas.use(7, shell().open_free_table(QStringLiteral("PDBF\\") + name), name,
                                         name + QStringLiteral("_PRT"), OpenMode::Exclusive);
        work.set_buffering(Buffering::None);
        work.zap();
    });
}

}  // namespace kv
