/*
 * Runs the shared work of the coarse-aggregate document screens: it reads the current document,
 * computes its grading and spreads the result over the sheet, the curve and the printed chart.
 * 골재그래프표시 is the centre: it keeps the result in grading_, writes it to the curve table, fills the
 * cells, draws the curve and saves. Passing percentages typed in the sheet go through
 * back_calculate and end in that same method. 그래프인쇄 computes no grading; it charts the grading_
 * and aagg_ already held, so it depends on an earlier computation.
 */
#include "screens/aggregate/coarse_grading_screen.h"

#include <QMouseEvent>

#include "base/numtext.h"
#include "calc/grading/back_calc.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/lot_header.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/aggregate/gr_curve.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/shell.h"

namespace kv {

namespace {

QString trimmed(const Value& v) { return v.to_text().trimmed(); }

}  // namespace

CoarseGradingScreen::CoarseGradingScreen(const QString& name, const QString& heading,
                                         const SheetVariant& variant, QWidget* parent)
    : AggregateGradingScreen(name, parent)
{
    load(1, 1);
    setWindowTitle(QStringLiteral("골재입도시험"));
    maximized = true;
    open_gr_curve();
    install_values();

    // The surface is laid out as the lab's forms are: fixed places on a 1050 x 700 screen,
    // the curve where its scale puts it.
    build_surface(heading, variant, QRect(604, 180, 340, 134));

    sheet_->on_passing = [this] { back_calculate(); };
}

CoarseGradingScreen::~CoarseGradingScreen()
{
    // Another screen may have become the registered form by now, and its values must survive this
    // destructor, so the names are cleared only while form_name still points here. has_shell is
    // tested first so that nothing is asked of a shell that is gone.
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

void CoarseGradingScreen::show_fifth_sieve(const QString& agg)
{
    const QString label = grading::is_crushed(agg) ? QStringLiteral("15mm") : QStringLiteral("13mm");
    if (QLabel* l = sheet_->row_caption(5)) l->setText(label);
    set_value(QStringLiteral("SIEVE5"), label);
}

void CoarseGradingScreen::골재그래프표시()
{
    Shell& s = shell();
    Cursor& c = locate_document();
    const QString code = trimmed(c.get(QStringLiteral("J_CODE")));
    Cursor* jong = locate_kind(code);
    // A lookup that gives no cursor and one that ends at eof both count as kind not found, and
    // grading_input then gets a null kind.
    const bool kind_found = jong && !jong->eof();

    const grading::Series& series = grading::coarse_series();
    grading::GradingInput in = grading_input(series, c, kind_found ? jong : nullptr);
    in.agg = c.get(QStringLiteral("AGG")).to_text();
    grading_ = grading::compute(series, in);

    write_gr_curve(grading_);

    show_grading(true);
    for (const char* k : {"t10", "j10", "p10"}) set_value(QString::fromLatin1(k), Value(0));
    // Must follow the loop, which also sets t10: the cell ends as empty text, while j10 and p10
    // stay 0.
    set_value(QStringLiteral("t10"), QString());
    fill_rows(grading_);
    set_value(QStringLiteral("jjong"), grading_.caption);
    set_value(QStringLiteral("AAGG"), aagg_);
    set_value(QStringLiteral("체개수"), Value(9));
    set_value(QStringLiteral("ptot"), verdict(grading_));

    // The curve, drawn afresh; a scale without span draws the empty grid.
    const grading::CurveGeometry geo = grading::curve_geometry(series, grading_);
    QStringList labels;
    for (int i = 0; i < series.sieve_count(); ++i) labels << grading::axis_label(series, i, in.agg);
    curve_->show_curve(geo, labels);
    set_value(QStringLiteral("P1_Y"), Value(geo.frame.top));
    set_value(QStringLiteral("Y축한눈금크기"), Value(geo.frame.height));
    set_value(QStringLiteral("Y축체한눈금크기"), Value(geo.span));

    s.areas.select(1);
    s_save_document(this);
    locate_document();
    show_current();
    install_values();
}

void CoarseGradingScreen::그래프인쇄()
{
    Shell& s = shell();
    // The chart takes the sieves of the table as the last computation left them.
    const QString tsv = grading::chart_data(grading::coarse_series(), grading_, aagg_);
    // AGG is read from the document at printing time, while the sieve figures in tsv come from the
    // stored grading_.
    feed_gr_curve_chart(tsv, locate_document().get(QStringLiteral("AGG")).to_text());
    s.areas.select(area::CHART);
}

void CoarseGradingScreen::back_calculate()
{
    if (screen_name() == QLatin1String("NEWGR25")) shell().g.finame = QStringLiteral("NEWGR25");
    back_calculate_over(grading::coarse_series(), false);
}

}  // namespace kv
