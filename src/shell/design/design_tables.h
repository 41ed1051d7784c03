#pragma once
// The tables of the design-process document: the document table NASATEST, the page-2 rows of
// nine batches and the W/C-formula coefficients of each document (both in KVQC_KDBF beside
// the documents they belong to, so every PC sharing the data folder sees the same rows), and
// the per-PC work tables of the program folder (the two chart tables and the print copy).
#include <QString>

#include "shell/schemas.h"

namespace kv {

class Cursor;

// Work areas the design-process screens hold.
namespace design_area {
constexpr int DOCUMENT = 1;
constexpr int PAGE2 = 26;         // nasatest1: the nine batches of page 2 (first screen)
constexpr int CHART = 27;         // PDBF\GRAPHWC: the three batches and the target
constexpr int PRINT_COPY = 28;    // PDBF\NASATEST
constexpr int CHART2 = 29;        // PDBF\GRAPHWC1: the nine batches of page 2 and the target
constexpr int COEFFICIENTS = 30;  // nasate1: the formula coefficients (second screen)
// The four-batch screen holds 27, 28 and 29 as above and these two in place of 30.
constexpr int CHART3 = 30;  // PDBF\GRAPHWC2
constexpr int CHART4 = 31;  // PDBF\GRAPHWC3
}  // namespace design_area

inline const QString kDesignTable = QStringLiteral("NASATEST");
inline const QString kPage2Table = QStringLiteral("nasatest1");
inline const QString kCoefficientTable = QStringLiteral("nasate1");
inline const QString kChartTablePath = QStringLiteral("PDBF\\GRAPHWC");
inline const QString kPage2ChartTablePath = QStringLiteral("PDBF\\GRAPHWC1");
inline const QString kPrintCopyPath = QStringLiteral("PDBF\\NASATEST");
// The four-batch design-process document and the two chart tables only its screen holds.
inline const QString kFourBatchTable = QStringLiteral("YNASATEST");
inline const QString kChart3TablePath = QStringLiteral("PDBF\\GRAPHWC2");
inline const QString kChart4TablePath = QStringLiteral("PDBF\\GRAPHWC3");

TableDef nasatest_table();
TableDef page2_table();
TableDef coefficient_table();
FreeTableDef chart_table();        // four rows, made by the set-up
FreeTableDef page2_chart_table();  // ten rows
FreeTableDef print_copy_table();   // one row
TableDef ynasatest_table();
FreeTableDef chart3_table();  // four rows, as GRAPHWC
FreeTableDef chart4_table();

// Declares them all in `s` (KVQC_KDBF and the program folder); idempotent.
void declare_design_tables(Schemas& s);

// The input mask of a NASATEST field on the design-process screens ("99.9"), empty when the
// box has none; the field's decimals are those of its mask.
QString design_input_mask(const QString& field);

// The readings of a design document with `batches` trial batches, and their marks: the trial
// slumps, airs and workability words, the 28-day strengths, the specimen slumps and airs. A
// new document made as a copy of another starts without them: a reading is the document's own.
QStringList design_reading_fields(int batches);
// Clears them in the current row of `c` (a new document made as a copy).
void clear_design_readings(Cursor& c, int batches);

// The fields the recompute derives (a merge with another PC's change takes ours of these).
QStringList design_recomputed_fields();
// Those of the four-batch document.
QStringList four_batch_recomputed_fields();

}  // namespace kv
