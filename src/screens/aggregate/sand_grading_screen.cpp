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

namespace {

QString trimmed(const Value& v) { return v.to_text().trimmed(); }

}  // namespace

SandGradingScreen::SandGradingScreen(const QString& name, const Value& inspection,
                                     const SheetVariant& variant, QWidget* parent)
    : BaseForm(name, parent), upp_(20, 0.0), low_(20, 0.0)
{
    load(1, inspection);
    setWindowTitle(QStringLiteral("잔골재입도시험"));
    maximized = true;
    open_sa_curve();
    set_value(QStringLiteral("체개수"), Value(7));
    install_values();

    // Fixed places on a 1050 x 700 screen, the curve where its scale puts it.
    auto* banner = new HeaderBanner(this);
    banner->setGeometry(0, 0, 1050, 34);
    heading_ = new QLabel(QStringLiteral("잔 골 재 인수검사 성적서"), this);
    QFont hf = heading_->font();
    hf.setPointSize(15);
    hf.setBold(true);
    heading_->setFont(hf);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setGeometry(250, 36, 550, 30);

    search_ = new SearchBox(this);
    search_->setGeometry(4, 36, 240, 30);
    title_ = new LotHeader(this);
    title_->setGeometry(4, 68, 1042, 108);

    list_ = new RecordList(this);
    list_->setGeometry(4, 180, 146, 462);

    sheet_ = new GradingSheet(variant, this);
    curve_ = new GradingCurveView(this, QRect(604, 318, 442, 262));
    curve_->sieve_sizes.clear();
    for (const grading::SieveRow& r : grading::sand_series().rows) curve_->sieve_sizes.push_back(r.size_mm);

    sheet_->on_mass = [this] { 골재그래프표시(); };
    sheet_->on_passing = [this] { back_calculate(); };
    sheet_->on_property = [this] { recompute(); };

    bar_ = new ActionBar(this);
    bar_->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

SandGradingScreen::~SandGradingScreen()
{
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

void SandGradingScreen::install_values()
{
    QPointer<SandGradingScreen> self(this);
    shell().names.set_screen_values(
        [self](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            if (!self) return std::nullopt;
            const QString k = name.toUpper();
            if (k == QLatin1String("UPP") || k == QLatin1String("LOW")) {
                if (idx.size() != 1 || idx[0] < 1 || idx[0] > 20) return std::nullopt;
                return Value((k == QLatin1String("UPP") ? self->upp_ : self->low_)[size_t(idx[0] - 1)]);
            }
            if (!idx.isEmpty()) return std::nullopt;
            auto it = self->values_.constFind(k);
            if (it == self->values_.constEnd()) return std::nullopt;
            return *it;
        });
}

void SandGradingScreen::refresh_record_list()
{
    BaseForm::refresh_record_list();
    fit_list();
}

void SandGradingScreen::fit_list()
{
    // The list keeps to its column beside the sheet; its other columns scroll.
    if (list_) list_->setFixedWidth(146);
}

Value SandGradingScreen::report_value(const QString& name) const { return values_.value(name.toUpper()); }

Cursor& SandGradingScreen::locate_document()
{
    Cursor& c = doc();
    const double want = text_value(globals().ddocuno.to_text());
    if (c.eof() || text_value(c.get(QStringLiteral("DOCUNO")).to_text()) != want) {
        c.go_top();
        c.locate([want](const Cursor& r) {
            return text_value(r.get(QStringLiteral("DOCUNO")).to_text()) == want;
        });
    }
    return c;
}

Cursor* SandGradingScreen::locate_kind(const QString& code)
{
    Cursor* jong = shell().areas.area(4);
    if (!jong) return nullptr;
    if (!jong->eof() && trimmed(jong->get(QStringLiteral("CODE"))) == code) return jong;
    jong->go_top();
    jong->locate(
        [code](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_text().trimmed() == code; });
    return jong;
}

void SandGradingScreen::compute_grading()
{
    Cursor& c = locate_document();
    const QString code = trimmed(c.get(QStringLiteral("J_CODE")));
    Cursor* jong = locate_kind(code);
    const bool kind_found = !code.isEmpty() && jong && !jong->eof();

    const grading::Series& series = grading::sand_series();
    grading::GradingInput in;
    for (int i = 1; i <= series.mass_count(); ++i)
        in.retained.push_back(c.get(QStringLiteral("JR%1").arg(i)).to_number());
    std::fill(upp_.begin(), upp_.end(), 0.0);
    std::fill(low_.begin(), low_.end(), 0.0);
    for (int i = 1; i <= series.sieve_count(); ++i) {
        const double up = kind_found ? jong->get(QStringLiteral("SA%1").arg(i)).to_number() : 0;
        const double lo = kind_found ? jong->get(QStringLiteral("HA%1").arg(i)).to_number() : 0;
        in.upper.push_back(up);
        in.lower.push_back(lo);
        upp_[size_t(i - 1)] = up;
        low_[size_t(i - 1)] = lo;
    }
    in.kind_name = kind_found ? jong->get(QStringLiteral("NAME")).to_text() : QString();
    agg_ = c.get(QStringLiteral("AGG")).to_text();
    in.agg = agg_;
    grading_ = grading::compute(series, in);

    // The curve table follows every computation, so each document the print engine
    // recomputes gets its own chart from 그래프인쇄.
    write_sa_curve(grading_);

    GradingSheet::set_number(sheet_->시료량, grading_.total);
    set_value(QStringLiteral("SIRYO"), Value(grading_.total));
    for (int i = 0; i < int(grading_.rows.size()); ++i) {
        const grading::SieveResult& r = grading_.rows[size_t(i)];
        GradingSheet::set_number(sheet_->통과율(i + 1), r.stored_passing);
        set_value(QStringLiteral("t%1").arg(i + 1), r.passing_mass_text);
        set_value(QStringLiteral("j%1").arg(i + 1), r.passing);
        set_value(QStringLiteral("p%1").arg(i + 1), r.retained_cum);
    }
    // The pan's passing cell is not filled.
    if (QLineEdit* pan = sheet_->통과율(series.mass_count())) pan->clear();
    fill_rows(grading_);
    sheet_->조립율->setText(grading_.fm_text.trimmed());
    set_value(QStringLiteral("fm"), grading_.fm_text);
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

void SandGradingScreen::back_calculate()
{
    Shell& s = shell();
    Cursor& c = locate_document();
    const QString code = trimmed(c.get(QStringLiteral("J_CODE")));
    Cursor* jong = locate_kind(code);
    const bool kind_found = !code.isEmpty() && jong && !jong->eof();
    const grading::Series& series = grading::sand_series();

    grading::BackCalcInput in;
    in.total = text_value(sheet_->시료량->text());
    for (int i = 1; i <= series.sieve_count(); ++i) {
        in.typed_passing.push_back(text_value(sheet_->통과율(i)->text()));
        in.upper.push_back(kind_found ? jong->get(QStringLiteral("SA%1").arg(i)).to_number() : 0);
        in.lower.push_back(kind_found ? jong->get(QStringLiteral("HA%1").arg(i)).to_number() : 0);
    }
    const grading::BackCalcResult r = grading::retained_from_passing(series, in);
    // The tidied limits go into the kind's buffer; they are stored with the kind's other
    // limit edits when the focus leaves the sheet.
    if (kind_found) {
        for (int i = 0; i < series.sieve_count(); ++i) {
            if (r.upper_changed[size_t(i)]) jong->set(QStringLiteral("SA%1").arg(i + 1), r.upper[size_t(i)]);
            if (r.lower_changed[size_t(i)]) jong->set(QStringLiteral("HA%1").arg(i + 1), r.lower[size_t(i)]);
        }
    }
    for (int i = 0; i < int(r.retained.size()); ++i)
        set_field(c, QStringLiteral("JR%1").arg(i + 1), r.retained[size_t(i)]);
    s.areas.select(1);
    골재그래프표시();
}

void SandGradingScreen::surface_click(QPoint p) { curve_->click(p); }

void SandGradingScreen::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        surface_click(e->position().toPoint());
        return;
    }
    BaseForm::mousePressEvent(e);
}

}  // namespace kv
