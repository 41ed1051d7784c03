#pragma once
// Small builders for field-mix inputs: a specification row by slot and a record by field.
#include <initializer_list>
#include <utility>

#include "calc/fieldmix/fieldmix.h"

namespace fieldmix_test {

using namespace kv;

inline SpecRow row_of(std::initializer_list<std::pair<int, double>> qty)
{
    SpecRow r;
    r.CODE = 1;
    r.GMAX = QStringLiteral("25");
    r.HCGD = 24;
    r.SLMP = 150;
    r.WC = 50;
    r.SA = 45;
    for (const auto& [s, v] : qty) r.qty[s] = v;
    return r;
}

// Ratios by field: G(j, k) is GjSk, S(k, j) is SkGj (1-based, as the record names them).
struct RecordBuilder {
    FieldMixInput in;
    explicit RecordBuilder(const SpecRow& row)
    {
        in.row = row;
        in.record.MSX = QStringLiteral("1");
        in.record.SNO = row.CODE;
        in.record.HON = 1;
        in.record.M3 = 1;
        in.record.HMULT.fill(1);
    }
    RecordBuilder& G(int j, int k, double v) { return in.record.aggregates.GS[j - 1][k - 1] = v, *this; }
    RecordBuilder& S(int k, int j, double v) { return in.record.aggregates.SG[k - 1][j - 1] = v, *this; }
    RecordBuilder& PG(int j, double v) { return in.record.aggregates.PG[j - 1] = v, *this; }
    RecordBuilder& PS(int k, double v) { return in.record.aggregates.PS[k - 1] = v, *this; }
    RecordBuilder& HON(double v) { return in.record.HON = v, *this; }
    RecordBuilder& HMULT(int n, double v) { return in.record.HMULT[n - 1] = v, *this; }
    RecordBuilder& special(int v) { return in.특별양식 = v, *this; }
    RecordBuilder& skip_ratios(int v) { return in.입도계산안함 = v, *this; }
    RecordBuilder& recovered(double ssusu, double sslug) { return in.ssusu = ssusu, in.sslug = sslug, *this; }
    FieldMixState run() const { return hsujung(in); }
};

}  // namespace fieldmix_test
