#pragma once
// The drop-down lists of the material-code choice, built from the local copies of the head
// office's material list (every plant's materials) and admixture-type list.
//
// Inputs: the rows of the copies as plain texts (a null main specification as an empty
// optional). Outputs: the plants (one per organisation code, in code order, with the name of
// one of its rows), the raw and auxiliary materials of a plant (one per plant and material
// code, in that order, each with its plant's code), and the admixture types (one per code).
#include <QList>
#include <QString>
#include <optional>

namespace kv::codes {

struct MaterialRow {
    QString org_code, org_name, mtrl_code, mtrl_name;
    std::optional<QString> main_spec;
    QString mtrl_type;
};

struct Plant {
    QString org_code, org_name;
    bool operator==(const Plant&) const = default;
};

struct Material {
    QString org_code;  // whose material it is: a short plant code takes in longer ones
    QString mtrl_code, mtrl_name, main_spec;
    bool operator==(const Material&) const = default;
};

struct TypeRow {
    QString code, code_name;
    bool operator==(const TypeRow&) const = default;
};

QList<Plant> plants(const QList<MaterialRow>& rows);

// Rows whose trimmed org_code and the trimmed plant code agree up to the end of the shorter
// (an empty code takes every plant, "1" also "10" to "19"), whose material code does not
// begin with R or r, and whose type is "원부재료". A null `main_spec` becomes 20 blanks.
QList<Material> materials(const QList<MaterialRow>& rows, const QString& plant_code);

QList<TypeRow> admixture_types(const QList<TypeRow>& rows);

}  // namespace kv::codes
