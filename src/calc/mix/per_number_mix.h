#pragma once
// The two variants of the specified-mix calculation that work on the per-number design
// files (one file per design table and mix number, slumps in cm): the row calculation of
// the print-all of the design basis (gaesan11) and the screen-mode calculation with the
// base water and S/A given by the caller (gaesan2). Both take the required strength from a
// standard deviation and create a missing design row instead of failing.
#include <QList>
#include <QString>
#include <QStringList>

#include "calc/mix/specified_mix.h"

namespace kv {

enum class DesignTable { MIXDATA, BDGS, FLY, DEWCIP, TEWCIP, DESLW2, TESLW2, DEAIRON, TEAIRON };
QString design_table_name(DesignTable t);

// A row the calculation appended to a per-number file (and to the set in memory): a copy
// of the row at `template_index` of the set as it was (-1: a blank row), with SIZE the
// gravel size, IHGD 0 and MHGD 50.
struct AddedDesignRow {
    DesignTable table;
    int template_index = -1;
    double size = 0;
};

struct PerNumberOutcome {
    bool written = false;         // the row was computed (gaesan11 writes it)
    bool gravel_missing = false;  // no gravel kind of the size: the caller's specified-mix
                                  // table moves on to its next row and nothing is written
    bool wc_undefined = false;    // a W/C formula with a zero denominator, or no W/C at all
    bool set_gun = false;         // GUN 1 on the first DEWCIP row (gaesan11 only)
    QList<AddedDesignRow> added;
    QStringList warnings;  // gaesan2: the warning line, in the order shown
    SpecifiedMixRow row;   // valid when written
};

// gaesan11. `in.sslmp` is the slump as stored in the specified-mix table: values of 25 and
// more are mm and are taken as cm. Rows it appends are appended to `set` as well.
PerNumberOutcome compute_per_number_mix(MixDesignSet& set, const SpecInput& in, MixWorking& w);

// gaesan2. `ggiwa` base unit water, `ggisa` base S/A, `in.sslmp` slump in cm; `msx` the
// global mix number, which chooses the type-text form. Results stay in `w`.
PerNumberOutcome compute_screen_mix(MixDesignSet& set, const SpecInput& in, double ggiwa, double ggisa,
                                    const QString& msx, MixWorking& w);

// The required strength from a standard deviation s: the larger of the two rules.
double required_strength_sd(double hc, double s, double t, double* rule1 = nullptr, double* rule2 = nullptr);

}  // namespace kv
