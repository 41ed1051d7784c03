/*
 * Carries a sieve grading between a document row, its kind's limits, the sheet's boxes and the
 * names a printed form reads. grading_input gathers masses and limits for the computation, and
 * show_grading spreads the result in grading_ over the boxes and values_. back_calculate_over goes
 * the other way, from typed passings to retained masses in the document. build_surface has to run
 * before anything that touches the sheet or the curve, since both start as null pointers.
 */
#include "screens/aggregate/family_screen.h"

#include <QMouseEvent>

#include "base/numtext.h"
#include "calc/grading/back_calc.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/lot_header.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/shell.h"

namespace kv {

namespace {

QString trimmed(const Value& v) { return v.to_text().trimmed(); }

}  // namespace

// The 20 slots match the indices 1 to 20 that install_values accepts, and they are the upper bound
// for the sieve count of a series given to kind_limits.
AggregateGradingScreen::AggregateGradingScreen(const QString& name, QWidget* parent)
    : BaseForm(name, parent), upp_(20, 0.0), low_(20, 0.0)
{
}

void AggregateGradingScreen::build_surface(const QString& heading, const SheetVariant& variant,
                                           QRect list_place)
{
    auto* banner = new HeaderBanner(this);
    banner->setGeometry(kHeaderBannerPlace);
    heading_ = new QLabel(heading, this);
    QFont hf = heading_->font();
    hf.setPointSize(15);
    hf.setBold(true);
    heading_->setFont(hf);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setGeometry(300, 36, 450, 30);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("입도판정안내"));
    note_->setWordWrap(true);
    QPalette red;
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    note_->setPalette(red);
    note_->setGeometry(752, 36, 294, 30);

    search_ = new SearchBox(this);
    search_->setGeometry(4, 36, 296, 30);  // room for the hint beside the box
    title_ = new LotHeader(this);
    title_->setGeometry(4, 68, 1042, 108);

    list_ = new RecordList(this);
    list_->setGeometry(list_place);

    sheet_ = new GradingSheet(variant, this);
    curve_ = new GradingCurveView(this, QRect(604, 318, 442, 262));

    sheet_->on_mass = [this] { 골재그래프표시(); };
    sheet_->on_property = [this] { recompute(); };

    bar_ = new ActionBar(this);
    bar_->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

void AggregateGradingScreen::show_grading(bool judged_here)
{
    const bool shown = grading_.measured;
    // With the flag set and a kind without limits, a row whose passing is 87.5 and stored_passing
    // is 0 shows 87.5; in the other cases the box shows stored_passing.
    const bool real_passing = passing_shown_without_limits_ && !grading_.has_limits;
    if (shown)
        GradingSheet::set_number(sheet_->시료량, grading_.total);
    else
        sheet_->시료량->clear();
    for (int i = 0; i < int(grading_.rows.size()); ++i) {
        const grading::SieveResult& r = grading_.rows[size_t(i)];
        if (shown)
            GradingSheet::set_number(sheet_->통과율(i + 1), real_passing ? r.passing : r.stored_passing);
        else if (QLineEdit* cell = sheet_->통과율(i + 1))
            cell->clear();
        // Row 0 goes out as T1, J1 and P1, since set_value upper-cases names. J takes the computed
        // passing even where the box shows stored_passing. Unmeasured rows are overwritten with
        // blanks, so no figure of an earlier document survives.
        set_value(QStringLiteral("t%1").arg(i + 1), shown ? Value(r.passing_mass_text) : Value(QString()));
        set_value(QStringLiteral("j%1").arg(i + 1), shown ? Value(r.passing) : Value());
        set_value(QStringLiteral("p%1").arg(i + 1), shown ? Value(r.retained_cum) : Value());
    }
    set_value(QStringLiteral("SIRYO"), shown ? Value(grading_.total) : Value());
    // The box gets the trimmed text, while the named value keeps any blanks the text carries.
    sheet_->조립율->setText(grading_.fm_text.trimmed());
    set_value(QStringLiteral("fm"), grading_.fm_text);
    note_->setText(judged_here ? grading::grading_note(grading_) : QString());
}

bool AggregateGradingScreen::clear_unweighed_row(int row)
{
    if (grading_.measured) return false;
    // Either cell may be absent for a sieve, hence the null test.
    for (QLineEdit* cell : {sheet_->잔류율(row), sheet_->통과량(row)})
        if (cell) cell->clear();
    return true;
}

void AggregateGradingScreen::install_values()
{
    QPointer<AggregateGradingScreen> self(this);
    // UPP and LOW take exactly one index from 1 to 20, so UPP(3) reads upp_[2]; UPP alone or
    // UPP(21) is answered with nothing. Other names are served only without an index. The weak
    // pointer makes a lookup after the screen is gone answer nothing instead of reading freed
    // memory.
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

// Unlike the lookup served to forms, this one does not consult upp_ and low_, and an unknown name
// gives an empty value.
Value AggregateGradingScreen::report_value(const QString& name) const
{
    return values_.value(name.toUpper());
}

Cursor& AggregateGradingScreen::locate_document()
{
    Cursor& c = doc();
    const double want = text_value(globals().ddocuno.to_text());
    // The end test comes first so that no field is read past the last row. Numbers are compared by
    // value, so padding in DOCUNO does not matter.
    if (c.eof() || text_value(c.get(QStringLiteral("DOCUNO")).to_text()) != want) {
        c.go_top();
        locate_number_value(c, want);
    }
    return c;
}

Cursor* AggregateGradingScreen::locate_kind(const QString& code)
{
    Cursor* jong = shell().areas.area(4);
    if (!jong) return nullptr;
    // The cursor stays on the kind it found, so repeated calls for the same code return without a
    // search. Codes are compared trimmed, as the stored field may be padded with blanks.
    if (!jong->eof() && trimmed(jong->get(QStringLiteral("CODE"))) == code) return jong;
    jong->go_top();
    jong->locate(
        [code](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_text().trimmed() == code; });
    return jong;
}

Cursor* AggregateGradingScreen::document_kind(Cursor& c)
{
    const QString code = trimmed(c.get(QStringLiteral("J_CODE")));
    // An empty code returns before the search; otherwise it would match a kind row whose CODE is
    // blank.
    if (code.isEmpty()) return nullptr;
    Cursor* jong = locate_kind(code);
    return jong && !jong->eof() ? jong : nullptr;
}

void AggregateGradingScreen::kind_limits(const grading::Series& series, Cursor* jong,
                                         std::vector<double>& upper, std::vector<double>& lower)
{
    upper.clear();
    lower.clear();
    // All 20 slots are zeroed first, so a shorter series does not leave limits of an earlier one
    // behind: with nine sieves, UPP(10) to UPP(20) read 0.
    std::fill(upp_.begin(), upp_.end(), 0.0);
    std::fill(low_.begin(), low_.end(), 0.0);
    for (int i = 1; i <= series.sieve_count(); ++i) {
        const double up = jong ? jong->get(QStringLiteral("SA%1").arg(i)).to_number() : 0;
        const double lo = jong ? jong->get(QStringLiteral("HA%1").arg(i)).to_number() : 0;
        upper.push_back(up);
        lower.push_back(lo);
        upp_[size_t(i - 1)] = up;
        low_[size_t(i - 1)] = lo;
    }
}

grading::GradingInput AggregateGradingScreen::grading_input(const grading::Series& series, Cursor& c,
                                                            Cursor* jong)
{
    grading::GradingInput in;
    // Masses and limits are counted separately by the series, so retained need not be as long as
    // upper and lower.
    for (int i = 1; i <= series.mass_count(); ++i)
        in.retained.push_back(c.get(QStringLiteral("JR%1").arg(i)).to_number());
    kind_limits(series, jong, in.upper, in.lower);
    in.kind_name = jong ? jong->get(QStringLiteral("NAME")).to_text() : QString();
    return in;
}

void AggregateGradingScreen::back_calculate_over(const grading::Series& series, bool need_code)
{
    Shell& s = shell();
    Cursor& c = locate_document();
    const QString code = trimmed(c.get(QStringLiteral("J_CODE")));
    Cursor* jong = locate_kind(code);
    // The flag matters only for an empty code: without need_code it may still match a kind row
    // with a blank CODE and use its limits, with need_code all limits stay 0.
    const bool kind_found = (!need_code || !code.isEmpty()) && jong && !jong->eof();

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
            // Only limits flagged as changed are set, so the others do not become edits of the
            // kind.
            if (r.upper_changed[size_t(i)]) jong->set(QStringLiteral("SA%1").arg(i + 1), r.upper[size_t(i)]);
            if (r.lower_changed[size_t(i)]) jong->set(QStringLiteral("HA%1").arg(i + 1), r.lower[size_t(i)]);
        }
    }
    for (int i = 0; i < int(r.retained.size()); ++i)
        set_field(c, QStringLiteral("JR%1").arg(i + 1), r.retained[size_t(i)]);
    // The masses are in the document and its work area is selected before the closing call, the
    // same one a mass edit makes to recompute the grading.
    s.areas.select(1);
    골재그래프표시();
}

// The point is handed on in the screen's own coordinates, without conversion.
void AggregateGradingScreen::surface_click(QPoint p) { curve_->click(p); }

void AggregateGradingScreen::mousePressEvent(QMouseEvent* e)
{
    // A left press ends here and does not reach BaseForm; other buttons do.
    if (e->button() == Qt::LeftButton) {
        surface_click(e->position().toPoint());
        return;
    }
    BaseForm::mousePressEvent(e);
}

}  // namespace kv
