#pragma once
// The mix-basis sheet: how the table-and-correction method arrives at one specified mix,
// written out as the lab's derivation lines (required strength, W/C formula, every
// correction of S/A and of unit water, binder split, absolute-volume lines of each
// aggregate) and the mix row per m³. Pure: the working set of the mix engine's last
// computation in, texts out.
//
// What a caller supplies: the working set after compute_specified_mix() succeeded for the
// row, the row's gravel size text, strength and slump (mm) as the engine was given them, and
// whether the building formula is the one that applied (the civil formula otherwise).
// What the caller does with the sheet: shows and prints `values` by name (the names are those
// of the lab's form: C1 ... C20, KKK ..., CTW, D2 ...) and the admixture columns. It stores
// nothing of them. A sheet that could not be built is the empty sheet: every name of
// sheet_names() blank.
//
// Figures are (w.d) texts: right-aligned in w characters with d decimals, rounded half away
// from zero, fewer decimals when the whole part needs the room.
//   required strength fcr = hjs × hc + aaod, not rounded
//   air of the size       aair25 for size 25, aair40 for 40, aair19 otherwise
//   gravel density        of the first gravel kind of the row's size, kind 1 when none
//   binder volumes        C / density as (3), "  0" where the density is 0
//   admixture columns     every admixture whose multiplier is not 0, in order, head "AD"
//                         and its number, amount tcem × dosage / 100 × multiplier to 2
//                         decimals; the first four columns are always there ("AD", 0.00)
// A gravel's absolute-volume line is written only when its mass is not 0, with the density
// its mass was worked out with (the row's gravel density, which the engine uses for every
// gravel of the row). Each term of the S/A block is shown with the decimals it is added with
// (the air correction with two), so the block adds up to the decided S/A; the cement
// strength is blank under the civil formula, which has none.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "calc/mix/specified_mix.h"

namespace kv::basis {

inline constexpr int kAdmixtureColumns = 10;

struct MixBasisInput {
    QString ggm;       // gravel-size text of the row
    double hc = 0;     // design strength, MPa
    double sslmp = 0;  // slump, mm
    bool building = false;
};

struct AdmixtureColumn {
    QString head;  // "AD3"
    double amount = 0;
};

struct MixBasisSheet {
    QHash<QString, QString> values;     // by upper-case name
    QList<AdmixtureColumn> admixtures;  // every admixture in use, in order
    QString value(const QString& name) const { return values.value(name.toUpper()); }
};

// The gravel density of a row of size `size`.
double row_gravel_density(const MixWorking& w, double size);

MixBasisSheet mix_basis_sheet(const MixWorking& w, const MixBasisInput& in);

// Every name a sheet sets (upper case), so that a cleared sheet blanks each of them.
const QStringList& sheet_names();

}  // namespace kv::basis
