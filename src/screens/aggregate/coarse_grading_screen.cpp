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
    : BaseForm(name, parent), upp_(20, 0.0), low_(20, 0.0)
{
    load(1, 1);
    setWindowTitle(QStringLiteral("골재입도시험"));
    maximized = true;
    open_gr_curve();
    install_values();

    // The surface is laid out as the lab's forms are: fixed places on a 1050 x 700 screen,
    // the curve where its scale puts it.
    auto* banner = new HeaderBanner(this);
    banner->setGeometry(0, 0, 1050, 34);
    heading_ = new QLabel(heading, this);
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
    list_->setGeometry(604, 180, 340, 134);

    sheet_ = new GradingSheet(variant, this);
    curve_ = new GradingCurveView(this, QRect(604, 318, 442, 262));

    sheet_->on_mass = [this] { 골재그래프표시(); };
    sheet_->on_passing = [this] { back_calculate(); };
    sheet_->on_property = [this] { recompute(); };

    bar_ = new ActionBar(this);
    bar_->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

CoarseGradingScreen::~CoarseGradingScreen()
{
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

void CoarseGradingScreen::install_values()
{
    QPointer<CoarseGradingScreen> self(this);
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

Value CoarseGradingScreen::report_value(const QString& name) const { return values_.value(name.toUpper()); }

Cursor& CoarseGradingScreen::locate_document()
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

Cursor* CoarseGradingScreen::locate_kind(const QString& code)
{
    Cursor* jong = shell().areas.area(4);
    if (!jong) return nullptr;
    if (!jong->eof() && trimmed(jong->get(QStringLiteral("CODE"))) == code) return jong;
    jong->go_top();
    jong->locate(
        [code](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_text().trimmed() == code; });
    return jong;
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
    const bool kind_found = jong && !jong->eof();

    const grading::Series& series = grading::coarse_series();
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
    in.agg = c.get(QStringLiteral("AGG")).to_text();
    grading_ = grading::compute(series, in);

    write_gr_curve(grading_);

    GradingSheet::set_number(sheet_->시료량, grading_.total);
    set_value(QStringLiteral("SIRYO"), Value(grading_.total));
    for (int i = 0; i < int(grading_.rows.size()); ++i) {
        const grading::SieveResult& r = grading_.rows[size_t(i)];
        GradingSheet::set_number(sheet_->통과율(i + 1), r.stored_passing);
        set_value(QStringLiteral("t%1").arg(i + 1), r.passing_mass_text);
        set_value(QStringLiteral("j%1").arg(i + 1), r.passing);
        set_value(QStringLiteral("p%1").arg(i + 1), r.retained_cum);
    }
    for (const char* k : {"t10", "j10", "p10"}) set_value(QString::fromLatin1(k), Value(0));
    set_value(QStringLiteral("t10"), QString());
    fill_rows(grading_);
    sheet_->조립율->setText(grading_.fm_text.trimmed());
    set_value(QStringLiteral("fm"), grading_.fm_text);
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
    feed_gr_curve_chart(tsv);
    s.areas.select(area::CHART);
}

void CoarseGradingScreen::back_calculate()
{
    Shell& s = shell();
    if (screen_name() == QLatin1String("NEWGR25")) s.g.finame = QStringLiteral("NEWGR25");
    Cursor& c = locate_document();
    const QString code = trimmed(c.get(QStringLiteral("J_CODE")));
    Cursor* jong = locate_kind(code);
    const bool kind_found = jong && !jong->eof();
    const grading::Series& series = grading::coarse_series();

    grading::BackCalcInput in;
    in.total = text_value(sheet_->시료량->text());
    for (int i = 1; i <= series.sieve_count(); ++i) {
        in.typed_passing.push_back(text_value(sheet_->통과율(i)->text()));
        in.upper.push_back(kind_found ? jong->get(QStringLiteral("SA%1").arg(i)).to_number() : 0);
        in.lower.push_back(kind_found ? jong->get(QStringLiteral("HA%1").arg(i)).to_number() : 0);
    }
    const grading::BackCalcResult r = grading::retained_from_passing(series, in);
    // The tidied limits go into the kind's buffer through their cells' fields; they are
    // stored with the kind's other limit edits.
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

void CoarseGradingScreen::surface_click(QPoint p) { curve_->click(p); }

void CoarseGradingScreen::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        surface_click(e->position().toPoint());
        return;
    }
    BaseForm::mousePressEvent(e);
}

}  // namespace kv
