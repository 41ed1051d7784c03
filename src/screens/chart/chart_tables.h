#pragma once
// The tables of the control charts: per family a header table (one row per chart
// document), a data-row table (one row per sample) and the work tables of the program
// folder that the chart screens share while the family's document screen is open.
#include <QString>

#include "calc/spc/spc.h"
#include "framework/generated_mark.h"
#include "table/table.h"

namespace kv {

class Cursor;

// What names a family's tables, screens and layouts.
struct ChartFamily {
    spc::Family family;
    QString header;        // XRSCHART / XRSCHART1: the document screen and its table
    QString rows;          // XBAR / XBAR1
    QString rows_alias;    // XBAR1 / XBAR2 (the alias of area 7)
    QString ga_rows;       // GA_XBAR / GA_XBAR1
    QString suffix;        // "" / "1": the work tables, layouts and the statistics screen
    QString stats_screen;  // 관리도인쇄 / 관리도인쇄1
    QString heading;       // "X - RS 관 리 도" / "Xbar - R 관 리 도"
    QString gy_label;      // "검 사 항 목" / "검 사  항 목"
    QString browse_title;  // of the data-row browse
    QString generator;     // ga_xrs / ga_xrs1 (not built here: its button stays disabled)
    const spc::FamilyRules& rules() const { return spc::rules(family); }
    // Work table paths of the program folder.
    QString working() const { return QStringLiteral("PDBF\\IM_XBAR") + suffix; }
    QString list_copy() const { return QStringLiteral("PDBF\\XBAR") + suffix; }
    QString classes() const { return QStringLiteral("GDBF\\GUBSU") + suffix; }
    QString limits() const { return QStringLiteral("GDBF\\GRAVE") + suffix; }
    QString x_chart() const { return QStringLiteral("GRDBF\\XRGRAPH") + suffix; }
    QString r_chart() const { return QStringLiteral("GRDBF\\RGRAPH") + suffix; }
    QString histo() const { return QStringLiteral("GRDBF\\HISTO") + suffix; }
    QString graph_layout() const { return QStringLiteral("XRS_GRAPH") + suffix; }
    QString histo_layout() const { return QStringLiteral("XRS_HISTO") + suffix; }
};
const ChartFamily& chart_family(spc::Family f);
// The family whose header table is `name` (XRSCHART / XRSCHART1), or null.
const ChartFamily* chart_family_of(const QString& name);

// The family's own work areas, which its document screen opens and its statistics screen,
// generator and prints share; no other screen's table ever stands in them.
namespace chart_area {
constexpr int ROWS = 7;      // data rows, shared, table-buffered
constexpr int LIST = 8;      // print copy of the data list
constexpr int GA_ROWS = 9;   // generator's kept rows
constexpr int WORKING = 10;  // working copy of the current document's rows
constexpr int LIMITS = 12;   // G_UUU, G_LLL
constexpr int CLASSES = 13;  // class counts
constexpr int X_CHART = 14;
constexpr int HISTO = 15;
constexpr int R_CHART = 16;
}  // namespace chart_area

// Data rows built by the chart-data generator carry the mark GEN_CHK (the rule of
// calc/common/generated.h); imports and the product inspections leave them out.
inline const QString kGeneratedMark = generated::kChartMark;
// A field of the working copy only: the record number of the stored data row a working row
// was loaded from, 0 for a row made here (generated, or added by "자료 입력").
inline const QString kSourceRow = QStringLiteral("SRC_REC");

TableDef chart_header_table(const QString& name);
TableDef chart_rows_table(const QString& name);
// The product and intermediate inspections as the import reads them.
TableDef rchk_table(const QString& name);  // RCHK, RCHK2
TableDef rchk3_table();

// Declares every table above in the schemas (idempotent).
void declare_chart_tables();

// Opens the family's work areas 7 to 16 in `areas` (the working copy and the print copy
// emptied).
void open_chart_areas(const ChartFamily& f, WorkAreas& areas);

// The chart object of a chart table (its first row's GEN1) gets `tsv` as its data; the
// table keeps that one row.
void feed_chart_table(Cursor& chart, const QString& tsv);
QString chart_table_data(Cursor& chart);

}  // namespace kv
