/*
 * Prints the control charts, the histogram and the period lists of a chart document. One group of
 * functions opens the print dialogs; the other holds the print programs, which
 * register_chart_prints() files by name and which find the open document screen's state when they
 * run. Each print program fills a value map from that state, sets it before the shell's names,
 * composes a layout with cursor rows and puts the result into a PrintOutput. The family header
 * left in globals().finame by the dialog functions tells the programs shared by both families
 * whose state to print.
 */
#include "screens/chart/chart_print.h"

#include <vector>

#include "base/numtext.h"
#include "report/render.h"
#include "screens/chart/chart_state.h"
#include "screens/chart/xrschart.h"
#include "screens/mix/print_sibang.h"
#include "shell/error_handler.h"
#include "shell/print/print_dialog.h"
#include "shell/print/prt_docu.h"
#include "shell/shell.h"

namespace kv {

namespace {

// Holds the one hook of all three chart dialogs. While it is empty the dialogs run with exec();
// once set, it is called with the dialog instead and nothing waits for the user.
std::function<void(PrintDialog&)>& dialog_hook()
{
    static std::function<void(PrintDialog&)> h;
    return h;
}

// The state belongs to the document screen, so the reference is good only while that screen stays
// open. A print asked for without the screen ends in this error instead of printing empty values.
ChartState& state_of(spc::Family f)
{
    ChartDocumentScreen* screen = ChartDocumentScreen::open_for(f);
    if (!screen) throw Error(QStringLiteral("관리도 화면이 열려 있지 않습니다"));
    return screen->state();
}

// Looks a name up in the document's values first and in the shell's names only when the first
// lookup gives nothing. A CL set by a print here therefore hides a CL among the shell's names.
ValueResolver chained(const ValueMap& map)
{
    ValueResolver first = map.resolver();
    ValueResolver rest = shell().names.resolver();
    return [first, rest](const QString& name, const QList<int>& idx) -> std::optional<Value> {
        if (std::optional<Value> v = first(name, idx)) return v;
        return rest(name, idx);
    };
}

// A number as the chart forms print it: `dec` decimals, blank when there is none.
QString chart_number(std::optional<double> v, int dec)
{
    return v ? num_to_text(*v, 12, dec).trimmed() : QString();
}

}  // namespace

void set_chart_dialog_hook(std::function<void(PrintDialog&)> hook) { dialog_hook() = std::move(hook); }

void 인쇄_xgra(ChartState& st, QWidget* parent)
{
    globals().finame = st.family->header;
    std::unique_ptr<PrintDialog> dlg;
    // The dialog is built inside guarded(), so a failure there ends the function before the layout
    // is set or the hook is called.
    if (!guarded(QStringLiteral("인쇄_xgra"),
                 [&] { dlg = std::make_unique<PrintDialog>(PrintDialog::Variant::Chart, parent); }))
        return;
    // his_gra also decides in prt_xgra() what is printed; both must read it the same way, or the
    // designer would open another layout than the one on paper.
    dlg->set_designer_layout(st.his_gra == 0 ? st.family->graph_layout() : st.family->histo_layout());
    if (dialog_hook())
        dialog_hook()(*dlg);
    else
        dlg->exec();
}

void 인쇄_gxgr(ChartState& st, QWidget* parent)
{
    // Needed beyond this dialog: prt_gxgr serves both families and reads finame to find the state
    // to print.
    globals().finame = st.family->header;
    std::unique_ptr<PrintDialog> dlg;
    if (!guarded(QStringLiteral("인쇄_gxgr"),
                 [&] { dlg = std::make_unique<PrintDialog>(PrintDialog::Variant::GeneratedChart, parent); }))
        return;
    if (dialog_hook())
        dialog_hook()(*dlg);
    else
        dlg->exec();
}

void 인쇄_gxrs(ChartState& st, QWidget* parent)
{
    // prt_gxrsd reads this header back to choose between the two families' states.
    globals().finame = st.family->header;
    std::unique_ptr<PrintDialog> dlg;
    if (!guarded(QStringLiteral("인쇄_gxrs"),
                 [&] { dlg = std::make_unique<PrintDialog>(PrintDialog::Variant::GeneratedList, parent); }))
        return;
    // A right click edits the kind's list layout; the generated list's own is only read.
    dlg->set_designer_layout(st.family->header);
    if (dialog_hook())
        dialog_hook()(*dlg);
    else
        dlg->exec();
}

void open_list_print_dialog(ChartState& st, QWidget* parent)
{
    globals().finame = st.family->header;
    if (st.rules().family == spc::Family::XRs)
        인쇄_시방(parent);
    else
        인쇄_시방1(parent);
}

// Gathers the header and the last statistics as text, with decimals that follow the kind. With d =
// 1, a mean of 24.56 prints as 24.560 under 평균 and as 24.6 under CL.
ValueMap chart_values(const ChartState& st)
{
    ValueMap m;
    const int d = spc::value_decimals(st.NUM);
    auto date = [](const QDate& v) {
        return v.isValid() ? v.toString(QStringLiteral("yyyy.MM.dd")) : QString();
    };
    m.set(QStringLiteral("CH_DOCUNO"), st.ddocuno);
    m.set(QStringLiteral("PPJ"), st.PPJ);
    m.set(QStringLiteral("GGY"), st.GGY);
    m.set(QStringLiteral("CCJ"), st.CCJ);
    m.set(QStringLiteral("G1"), date(st.START_DATE));
    m.set(QStringLiteral("G2"), date(st.END_DATE));
    m.set(QStringLiteral("ttno"), st.ttno);
    m.set(QStringLiteral("ggi"), st.ggi);
    m.set(QStringLiteral("MMAN"), st.MMAN);
    m.set(QStringLiteral("HHMAN"), st.HHMAN);
    // A limit of 0 stands for no limit and prints blank; the same holds for LLL.
    m.set(QStringLiteral("UUL_T"), st.UUL == 0 ? QString() : chart_number(st.UUL, d));
    m.set(QStringLiteral("LLL_T"), st.LLL == 0 ? QString() : chart_number(st.LLL, d));
    m.set(QStringLiteral("GESU_T"),
          chart_number(st.계수1, 3) + QStringLiteral(" / ") + chart_number(st.계수2, 3));
    const spc::Statistics& s = st.stats;
    // Without points the mean, deviation and extremes are no results, so their cells stay blank
    // instead of showing 0.
    const bool any = s.n > 0;
    m.set(QStringLiteral("데이타수"), s.n);
    m.set(QStringLiteral("평균"), any ? chart_number(s.mean, d + 2) : QString());
    m.set(QStringLiteral("표준편차"), any ? chart_number(s.sd, d + 2) : QString());
    m.set(QStringLiteral("최대값"), any ? chart_number(s.maxX, d) : QString());
    m.set(QStringLiteral("최소값"), any ? chart_number(s.minX, d) : QString());
    m.set(QStringLiteral("CL"), any ? chart_number(round_half_away(s.mean, d), d) : QString());
    m.set(QStringLiteral("RBAR"), chart_number(s.rbar, d));
    m.set(QStringLiteral("UCL"), chart_number(s.ucl, d));
    m.set(QStringLiteral("LCL"), chart_number(s.lcl, d));
    m.set(QStringLiteral("R_UCL"), chart_number(s.r_ucl, d));
    m.set(QStringLiteral("구간수"), st.hist.ok ? Value(st.hist.k) : Value(QString()));
    m.set(QStringLiteral("계급폭"),
          st.hist.ok ? chart_number(st.hist.width, spc::class_decimals(st.NUM)) : QString());
    m.set(QStringLiteral("CP"), chart_number(st.cap.cp, 2));
    m.set(QStringLiteral("CCP"), st.cap.phrase);
    // 그래프인쇄 replaces this with the range of each page; the histogram and the lists print it blank.
    m.set(QStringLiteral("PAGE_T"), QString());
    // A page of generated rows says so: they are no measurements.
    Cursor* w = st.areas->area(chart_area::WORKING);
    // areas->area() gives null where st.area() would throw, so a working copy that is not open
    // counts as holding no generated rows.
    m.set(generated::kPageMark, generated::shown(w && any_generated(*w)));
    return m;
}

// Points and limits are worked out once, before the page loop, so every page shows the same
// control limits however few points it holds. An empty working copy returns before any output is
// opened.
void 그래프인쇄(ChartState& st, int mode, const PrintRequest& req, const QString& layout_name)
{
    Cursor& w = st.area(chart_area::WORKING);
    const std::vector<spc::ChartPoint> points = chart_points_of(st, w);
    if (points.empty()) return;
    const Layout layout =
        prepare_print_layout(layout_name.isEmpty() ? st.family->graph_layout() : layout_name);
    const spc::PageLimits lim = spc::page_limits(st.rules(), st.NUM, points, st.계수1);
    ValueMap values = chart_values(st);
    const int d = spc::value_decimals(st.NUM);
    // chart_values() took these four from the last statistics step. The limits computed for this
    // print replace them, so the printed figures match the limits handed to the chart texts below.
    values.set(QStringLiteral("CL"), chart_number(lim.cl, d));
    values.set(QStringLiteral("RBAR"), chart_number(lim.rbar, d));
    values.set(QStringLiteral("UCL"), chart_number(lim.ucl, d));
    values.set(QStringLiteral("LCL"), chart_number(lim.lcl, d));
    PrintOutput out(mode, req, globals().form_name.data());
    for (const auto& [first, count] : spc::chart_pages(int(points.size()))) {
        // A row without a point keeps its number and is a blank cell: it is not plotted.
        std::vector<std::optional<double>> px, pr;
        for (int k = first; k < first + count; ++k) {
            px.push_back(points[size_t(k)].x);
            pr.push_back(points[size_t(k)].r);
        }
        // The two chart tables hold one page's data at a time. Each page must be composed and put
        // out before the next turn refills them.
        feed_chart_table(st.area(chart_area::X_CHART), spc::x_chart_text(first + 1, px, lim, st.NUM));
        feed_chart_table(st.area(chart_area::R_CHART), spc::r_chart_text(first + 1, pr, lim, st.NUM));
        // first counts from 0 while the printed numbers count from 1: first = 31 with count = 31
        // gives 32 - 62.
        values.set(QStringLiteral("PAGE_T"), QStringLiteral("%1 - %2").arg(first + 1).arg(first + count));
        Cursor& r = st.area(chart_area::R_CHART);
        Cursor& x = st.area(chart_area::X_CHART);
        r.go_top();
        x.go_top();
        CursorRows rows(r, r.alias());
        CursorRows x_chart(x, x.alias());
        ReportSource src;
        src.rows = &rows;
        // The R table drives the page's rows and the X table only stands beside it.
        src.beside = {&x_chart};
        src.values = chained(values);
        out.put(compose(layout, src));
    }
    out.finish();
    clear_picture_cache();
    shell().areas.select(1);
}

void prt_xgra(ChartState& st, int mode, const PrintRequest& req)
{
    if (st.his_gra == 0) {
        그래프인쇄(st, mode, req);
        return;
    }
    // The histogram of the current document, whichever record it is.
    const Layout layout = prepare_print_layout(st.family->histo_layout());
    const ValueMap values = chart_values(st);
    Cursor& h = st.area(chart_area::HISTO);
    h.go_top();
    CursorRows histo(h, h.alias());
    ReportSource src;
    // No row source is set: the page is made of the histogram table beside it and the single
    // values.
    src.beside = {&histo};
    src.values = chained(values);
    PrintOutput out(mode, req, globals().form_name.data());
    out.put(compose(layout, src));
    out.finish();
    clear_picture_cache();
    shell().areas.select(1);
}

namespace {

// A list of the chart document's period, 31 rows a page: the rows of `list` dated from the
// period's start to its end, in the list's current order.
void print_period_list(ChartState& st, Cursor& list, const QString& layout_name, ValueMap values, int mode,
                       const PrintRequest& req)
{
    const Layout layout = prepare_print_layout(layout_name);
    list.go_top();
    const QDate from = st.START_DATE, to = st.END_DATE;
    CursorRows plain(list, list.alias());
    MarkedRows rows(plain);  // each generated row says so
    ReportSource src;
    src.rows = &rows;
    // Both ends of the period belong to it: for 1 to 31 March, rows of the 1st and of the 31st are
    // listed. A row without a valid date is left out, and a document lacking a valid start or end
    // lists no rows.
    src.condition = [from, to](const RowSource& r) {
        const std::optional<Value> v = r.field(QStringLiteral("TDATE"));
        const QDate d = v ? v->to_date() : QDate();
        return d.isValid() && from.isValid() && to.isValid() && d >= from && d <= to;
    };
    src.values = chained(values);
    RenderOptions options;
    options.rows_per_page = spc::kPointsPerPage;
    PrintOutput out(mode, req, globals().form_name.data());
    out.put(compose(layout, src, options));
    out.finish();
    clear_picture_cache();
    shell().areas.select(1);
}

}  // namespace

void prt_xrsd(ChartState& st, int mode, const PrintRequest& req)
{
    Cursor& list = st.area(chart_area::LIST);
    const QString order = QStringLiteral("TDA") + st.family->suffix;
    // The key is text, so the year comes first to make text order equal date order: 20240305 sorts
    // before 20240310. Undated rows get eight blanks, which keeps the keys at one width; the
    // period test drops these rows later.
    list.define_order(order, [](const Cursor& c) {
        const QDate d = c.get(QStringLiteral("TDATE")).to_date();
        return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("        ");
    });
    list.set_order(order);
    print_period_list(st, list, st.family->header, chart_values(st), mode, req);
}

void prt_gxrsd(ChartState& st, int mode, const PrintRequest& req)
{
    Cursor& list = st.area(chart_area::LIST);
    list.set_order(QString());  // the rows as the generator wrote them
    // chart_values() judged the page mark by the working copy, but the rows printed here are those
    // of the list, so the mark is set anew below.
    ValueMap values = chart_values(st);
    // Every row of this list comes from the generator.
    values.set(generated::kPageMark, generated::kSimulated);
    print_period_list(st, list, QStringLiteral("ga_xrs"), values, mode, req);
}

void register_chart_prints()
{
    for (spc::Family f : {spc::Family::XRs, spc::Family::XbarR}) {
        const QString suffix = chart_family(f).suffix;
        // Only the family is captured. The state is looked up at each print, since the document
        // screen may be opened, or opened again, long after registration.
        set_print_program(QStringLiteral("prt_xgra") + suffix,
                          [f](int mode, const PrintRequest& req) { prt_xgra(state_of(f), mode, req); });
        set_print_program(QStringLiteral("prt_xrsd") + suffix,
                          [f](int mode, const PrintRequest& req) { prt_xrsd(state_of(f), mode, req); });
    }
    // The generator's list of either family, on the one list layout both use.
    set_print_program(QStringLiteral("prt_gxrsd"), [](int mode, const PrintRequest& req) {
        // A header that names no chart family falls back to XRs, here and in prt_gxgr below.
        const ChartFamily* f = chart_family_of(globals().finame.to_text());
        prt_gxrsd(state_of(f ? f->family : spc::Family::XRs), mode, req);
    });
    // The generator's run of either family, on the one chart layout both use.
    set_print_program(QStringLiteral("prt_gxgr"), [](int mode, const PrintRequest& req) {
        const ChartFamily* f = chart_family_of(globals().finame.to_text());
        그래프인쇄(state_of(f ? f->family : spc::Family::XRs), mode, req, QStringLiteral("XRS_GRAPH"));
    });
}

}  // namespace kv
