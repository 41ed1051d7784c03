#include "screens/aggregate/sand_grading_screen.h"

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
#include "screens/aggregate/sand_curve.h"
#include "shell/shell.h"

namespace kv {

SandGradingScreen::SandGradingScreen(const QString& name, const Value& inspection,
                                     const SheetVariant& variant, QWidget* parent,
                                     const std::function<void(Cursor&)>& list_view)
    : AggregateGradingScreen(name, parent)
{
    load(1, inspection);
    if (list_view) list_view(doc());
    setWindowTitle(QStringLiteral("잔골재입도시험"));
    maximized = true;
    open_sa_curve();
    set_value(QStringLiteral("체개수"), Value(7));
    install_values();

    // Fixed places on a 1050 x 700 screen, the curve where its scale puts it.
    build_surface(QStringLiteral("잔 골 재 인수검사 성적서"), variant, QRect(604, 180, 340, 134));
    curve_->sieve_sizes.clear();
    for (const grading::SieveRow& r : grading::sand_series().rows) curve_->sieve_sizes.push_back(r.size_mm);

    sheet_->on_passing = [this] { back_calculate(); };
}

SandGradingScreen::~SandGradingScreen()
{
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

void SandGradingScreen::refresh_record_list()
{
    BaseForm::refresh_record_list();
    fit_list();
}

void SandGradingScreen::fit_list()
{
    // The list takes the framework's width above the curve, as on the coarse screens.
    if (list_) list_->setFixedWidth(340);
}

void SandGradingScreen::compute_grading()
{
    Cursor& c = locate_document();
    const grading::Series& series = grading::sand_series();
    grading::GradingInput in = grading_input(series, c, document_kind(c));
    agg_ = c.get(QStringLiteral("AGG")).to_text();
    in.agg = agg_;
    grading_ = grading::compute(series, in);

    // The curve table follows every computation, so each document the print engine
    // recomputes gets its own chart from 그래프인쇄.
    write_sa_curve(grading_);

    // The sand acceptance report shows the grading without judging it.
    show_grading(screen_name() != QLatin1String("GRADE5"));
    // The pan's passing cell is not filled.
    if (QLineEdit* pan = sheet_->통과율(series.mass_count())) pan->clear();
    fill_rows(grading_);
    set_value(QStringLiteral("jjong"), grading_.caption);
    set_value(QStringLiteral("AAGG"), agg_);
    // The range the grading test holds the modulus against, for the printed form.
    set_value(QStringLiteral("FMRANGE"),
              QStringLiteral("%1 ~ %2").arg(num_to_text(grading_.fm_range.low, 4, 2).trimmed(),
                                            num_to_text(grading_.fm_range.high, 4, 2).trimmed()));
    const QString v = grading_verdict(grading_);
    if (!v.isNull()) set_value(QStringLiteral("PTOT"), v);
}

void SandGradingScreen::골재그래프표시()
{
    compute_grading();
    draw_curve();
    shell().areas.select(1);
    s_save_document(this);
    locate_document();
    show_current();
    install_values();
}

void SandGradingScreen::draw_curve()
{
    const grading::Series& series = grading::sand_series();
    // The curve, drawn afresh; a scale without span draws the empty grid.
    const grading::CurveGeometry geo = grading::curve_geometry(series, grading_);
    QStringList labels;
    for (int i = 0; i < series.sieve_count(); ++i) labels << grading::axis_label(series, i, agg_);
    curve_->show_curve(geo, labels);
    set_value(QStringLiteral("P1_Y"), Value(geo.frame.top));
    set_value(QStringLiteral("Y축한눈금크기"), Value(geo.frame.height));
    set_value(QStringLiteral("Y축체한눈금크기"), Value(geo.span));
}

void SandGradingScreen::그래프인쇄()
{
    feed_sa_curve_chart(grading::chart_data(grading::sand_series(), grading_, agg_));
    shell().areas.select(area::CHART);
}

void SandGradingScreen::back_calculate() { back_calculate_over(grading::sand_series(), true); }

}  // namespace kv
