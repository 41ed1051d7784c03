#include "calc/trial/material_codes.h"

#include <QMap>
#include <QSet>
#include <utility>

namespace kv::codes {

QList<Plant> plants(const QList<MaterialRow>& rows)
{
    QMap<QString, QString> by_code;
    for (const MaterialRow& r : rows)
        if (!by_code.contains(r.org_code)) by_code.insert(r.org_code, r.org_name);
    QList<Plant> out;
    for (auto it = by_code.constBegin(); it != by_code.constEnd(); ++it) out << Plant{it.key(), it.value()};
    return out;
}

QList<Material> materials(const QList<MaterialRow>& rows, const QString& plant_code)
{
    const QString plant = plant_code.trimmed();
    QMap<std::pair<QString, QString>, Material> by_key;
    for (const MaterialRow& r : rows) {
        const QString org = r.org_code.trimmed();
        const qsizetype n = std::min(org.size(), plant.size());
        if (org.left(n) != plant.left(n)) continue;
        if (r.mtrl_code.left(1).toUpper() == QLatin1String("R")) continue;
        if (r.mtrl_type.trimmed() != QStringLiteral("원부재료")) continue;
        const std::pair<QString, QString> key{r.org_code, r.mtrl_code};
        if (by_key.contains(key)) continue;
        by_key.insert(key, Material{r.org_code, r.mtrl_code, r.mtrl_name,
                                    r.main_spec.value_or(QString(20, QLatin1Char(' ')))});
    }
    return by_key.values();
}

QList<TypeRow> admixture_types(const QList<TypeRow>& rows)
{
    QMap<QString, TypeRow> by_code;
    for (const TypeRow& r : rows)
        if (!by_code.contains(r.code)) by_code.insert(r.code, r);
    return by_code.values();
}

}  // namespace kv::codes
