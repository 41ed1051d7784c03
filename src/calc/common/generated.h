#pragma once
// Generated values: what a generator makes up (chart data from a target mean, trial
// slumps, airs and strengths) is never a measurement, and the system keeps the two apart by
// one rule.
//
//  1. Every value a generator writes carries a mark in its own table, beside the group of
//     values it belongs to: GEN_CHK of a chart data row (its three readings and what is
//     derived from them); a mark field beside each generated group elsewhere (GEN_B1 ...).
//  2. The generator sets the mark. Only the user typing the values of the group clears it:
//     a recompute, a derivation, a copy or a write-back carries it as it is, and a path
//     that would put generated values into a row without their mark writes nothing.
//  3. Every screen, list, browse, page, blank form and workbook that shows a marked value
//     shows kSimulated ("모의 데이터") beside it, as soon as the value is shown.
//  4. Generated values reach a document only through the explicit transfer its screen names
//     ("데이타넘김"); an import into a product sheet or certificate never takes a marked row.
//  5. A row without a mark is measured: rows converted from an older installation carry
//     none, and nothing adds one to them.
//
// The mark is a small number: 0 measured; otherwise 1 + the set of the group's values the
// user has typed since (bit i for value i), so 1 is a group wholly generated; once the user
// has typed every value of the group the mark is 0 again. A group holds at most 3 values in
// a one-digit mark (the chart rows' three readings). Pure: the table helpers that read and
// write marks on rows are in framework/generated_mark.h.
#include <QString>

namespace kv::generated {

// What the screens, pages and workbooks show beside a marked value.
inline const QString kSimulated = QStringLiteral("모의 데이터");
// The mark field of a chart data row.
inline const QString kChartMark = QStringLiteral("GEN_CHK");
// The named value a page prints its mark with ("모의 데이터" when the page shows any marked
// value, else empty); blank forms keep it where they keep data pictures.
inline const QString kPageMark = QStringLiteral("GEN_T");
// The field of a detail row that prints the row's own mark.
inline const QString kRowMark = QStringLiteral("GEN_ROW");

// The mark a generator writes on a group it made.
constexpr int kMade = 1;

// Whether a mark (as stored: a missing or blank field reads 0) marks its group.
constexpr bool is_marked(double mark) { return mark != 0; }

// The mark after the user typed value `index` (0-based) of a group of `size` values: still
// marked while some value of the group was not typed, 0 once every one was. A measured
// group stays measured.
int after_typed(int mark, int index, int size);

// kSimulated for a marked group, empty for a measured one.
QString shown(bool marked);

}  // namespace kv::generated
