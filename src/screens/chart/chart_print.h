#pragma once
// Printing of the control charts: the chart print dialog (인쇄_xgra / 인쇄_xgra1), the
// chart pages of 31 points and the histogram page (prt_xgra / prt_xgra1 with the page loop
// 그래프인쇄) and the chart-data list (prt_xrsd / prt_xrsd1, from the list print dialog).
#include <QDialog>
#include <functional>

#include "report/source.h"
#include "shell/print/print_output.h"

class QWidget;

namespace kv {

class PrintDialog;
struct ChartFamily;
struct ChartState;

// Opens the chart print dialog of the state's family on the chart pages (his_gra 0) or the
// histogram; tests replace the wait through the hook.
void 인쇄_xgra(ChartState& st, QWidget* parent);
void set_chart_dialog_hook(std::function<void(PrintDialog&)> hook);
// The list print dialog of the family (인쇄_시방 / 인쇄_시방1).
void open_list_print_dialog(ChartState& st, QWidget* parent);

// The values the chart layouts print beside the rows: the current chart document's header
// (PPJ, GGY, CCJ, G1, G2, ttno, ggi, MMAN, HHMAN, UUL, LLL, 계수1, 계수2, the number as
// CH_DOCUNO) and the last statistics (CL, UCL, LCL, RBAR, R_UCL, CP, CCP, 구간수, 계급폭, 데이타수,
// 평균, 표준편차, 최대값, 최소값).
ValueMap chart_values(const ChartState& st);

void prt_xgra(ChartState& st, int mode, const PrintRequest& req);
// 그래프인쇄: the pages of 31 points, each with its X and R chart data.
void 그래프인쇄(ChartState& st, int mode, const PrintRequest& req, const QString& layout = {});
// 인쇄_gxgr: the chart print dialog variant that prints the generator's current run through
// prt_gxgr (layout XRS_GRAPH for both families) and stays open; tests replace the wait.
void 인쇄_gxgr(ChartState& st, QWidget* parent);
// The generator's list (work area 8, filled by its 자료인쇄) through prt_gxrsd on ga_xrs.
void 인쇄_gxrs(ChartState& st, QWidget* parent);
void prt_gxrsd(ChartState& st, int mode, const PrintRequest& req);
void prt_xrsd(ChartState& st, int mode, const PrintRequest& req);

// Registers prt_xgra, prt_xgra1, prt_xrsd, prt_xrsd1 and prt_gxgr with the print dialogs.
void register_chart_prints();

}  // namespace kv
