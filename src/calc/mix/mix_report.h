#pragma once
// The specified mix of one specification row as the mix reports print it: the row's
// quantities per m³, the mix water split into fresh and recovered water, the first four
// admixtures in use, and the W/C over the cement alone. Pure: the row in, the values out.
#include <QString>
#include <array>
#include <optional>

#include "base/value.h"
#include "calc/fieldmix/fieldmix.h"

namespace kv {

// The specified mix of one specification row as the mix reports show it.
struct MixReportValues {
    bool found = false;  // the report's specification row exists
    double WWC = 0, SSA = 0, UUTW = 0;
    std::array<double, 4> SIG{};
    std::array<double, 3> SIS{};
    std::array<double, 3> SIC{};
    double SIW1 = 0, SIW2 = 0;
    std::array<double, 10> siad{};
    std::array<QString, 4> P_AT{};  // "AD" followed by the admixture number; "AD" unused
    std::array<double, 4> P_AD{};
    double wwc1 = 0, wwc2 = 0;
};

// The unit mass of a specification: its aggregates, waters and binders, no admixture.
double spec_unit_mass(const Slots& qty);
// The first four admixtures in use, in order AD1 ... AD10, without gaps.
void fill_admixture_slots(MixReportValues& v);
// The mix report's values of a row (`row` none: all 0) with the recovered-water share
// `hsusu` in % of the first water: W2 := round(WATER × hsusu / 100), W1 := the rest.
// `split` false (the older report) keeps W1 and W2 as specified and gives no wwc1, wwc2.
MixReportValues mix_report_values(const std::optional<SpecRow>& row, double hsusu, bool split = true);
// The report's values by the names the printed forms ask for (WWC, SSA, UUTW, SIW1-2,
// SIG1-4, P_AT1-4, P_AD1-4, SIS1-3, SIC1-3), whatever their case; none for any other name.
std::optional<Value> mix_report_value(const MixReportValues& v, const QString& name);

}  // namespace kv
