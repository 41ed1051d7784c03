/*
 * Runs one blend document from typed masses to drawn curve. Masses typed in either panel, and
 * percentages once back_compute() has turned them into masses, end in compute_all(), which reads
 * the document and its kind, computes both materials and the blend, fills the boxes and named
 * values, rewrites the three curve tables and stores the document. 그래프인쇄() later builds the
 * printed charts from those tables, so it depends on a recompute having run. What fill_panel()
 * last displayed is remembered so that back_compute() can tell a real entry from a mere visit.
 */
#include "screens/aggregate/blend_screen.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>

#include "base/numtext.h"
#include "calc/grading/back_calc.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/record_list.h"
#include "framework/value_fields.h"
#include "screens/aggregate/aggregate_tables.h"
#include "screens/aggregate/blend_tables.h"
#include "screens/aggregate/family_tables.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The narrowest box of a mass in the two panels: "10000.0" in their type.
constexpr int kMassWidth = 42;

using aggregate_family::CurveSpec;

const QString kTipLimit = QStringLiteral("통과율 기준치를 입력 합니다!!");

// Describes one of the four sieve panels. mass_field is the prefix of the numbered document fields
// the panel is bound to, and back_compute() reads it back from the variant to know where its
// masses go. Limit columns stay off because the limits have their own rows under the panels. Only
// a coarse panel with a sieve column names a fifth caption label; index 4 counts from 0 and is the
// 13mm row.
SheetVariant panel(const char* name, const char* title, QStringList captions, const char* mass_field,
                   bool sieve_column, bool coarse)
{
    SheetVariant s;
    s.name = QString::fromLatin1(name);
    s.title = QString::fromUtf8(title);
    s.row_captions = std::move(captions);
    s.mass_field = QString::fromLatin1(mass_field);
    s.test_columns = true;
    s.limit_columns = false;
    s.sieve_column = sieve_column;
    s.passing_asks_screen = true;
    if (coarse) {
        s.pan_mass_mask = QStringLiteral("9999.9");
        s.fifth_caption_label = sieve_column ? 4 : -1;
        s.fifth_caption_name = QStringLiteral("Label22");
        s.heads = {"체크기", "잔류량", "잔류율", "통과율", "통과량", "상한", "하한"};
        s.fm_caption = QStringLiteral("조 립 율");
    } else {
        s.fm_caption = QStringLiteral("조립율");
    }
    return s;
}

// Position is what ties a caption to its data: the first caption goes with JR1 and JAN1, the
// second with JR2 and JAN2, and PAN closes the list. The order therefore has to follow the sieve
// series of the variant's rules. build_blend_rows() takes the same captions for its column heads.
const QStringList kSandCaptions = {"10mm", "5 mm", "2.5mm", "1.25mm", "0.60mm", "0.30mm", "0.15mm", "PAN"};
const QStringList kCoarseCaptions = {"50mm", "40mm", "25mm",  "20mm",   "13mm",
                                     "10mm", "5mm",  "2.5mm", "1.25mm", "PAN"};

const SheetVariant& hap_panel()
{
    static const SheetVariant v = panel("Hap1", "S1", kSandCaptions, "JR", true, false);
    return v;
}
// The second panel has no sieve column: it stands directly right of the first (138 + 259 = 397,
// its left edge) and shares the sizes shown there.
const SheetVariant& hap1_panel()
{
    static const SheetVariant v = panel("Hap11", "S2", kSandCaptions, "JAN", false, false);
    return v;
}
const SheetVariant& golhap_panel()
{
    static const SheetVariant v = panel("Golhap1", "G1", kCoarseCaptions, "JR", true, true);
    return v;
}
const SheetVariant& golhap1_panel()
{
    static const SheetVariant v = panel("Golhap11", "G2", kCoarseCaptions, "JAN", false, true);
    return v;
}

// The alias is the path's last part, so GRDBF\hap_cuv1 is opened as hap_cuv1. The table, size and
// chart sources are kept as function pointers and not called here.
CurveSpec curve_spec(const QString& path, TableDef (*table)(), QList<double> (*sizes)(),
                     QByteArray (*chart)(), int work_area)
{
    CurveSpec s;
    s.path = path;
    s.alias = path.mid(path.lastIndexOf(u'\\') + 1);
    s.table = table;
    s.sizes = sizes;
    s.default_chart = chart;
    // A curve table must hold exactly its sieve rows: rows without a size are dropped.
    s.drop_sizeless_rows = true;
    s.area = work_area;
    return s;
}

// A plain function pointer can't capture which curve it stands for, so the index is a template
// argument and each curve gets a function of its own. With K = 1 the path GRDBF\hap_cuv1 gives a
// table named hap_cuv1, the same name curve_spec() derives for the alias.
template <int K>
TableDef sand_curve_def()
{
    const QString p = hapsung_curve_paths().at(K);
    return aggregate_family::curve_table(p.mid(p.lastIndexOf(u'\\') + 1));
}

template <int K>
TableDef coarse_curve_def()
{
    const QString p = hapsun25_curve_paths().at(K);
    return aggregate_family::curve_table(p.mid(p.lastIndexOf(u'\\') + 1));
}

// The curve tables of the three curves sit in work areas 7, 8 and 9.
constexpr int kCurveAreas[3] = {7, 8, 9};
// The coarse screen also holds Ghap_cuv0, which it never reads or writes.
constexpr int kSpareArea = 19;

const QString kSpareAlias = QStringLiteral("Ghap_cuv0");

}  // namespace

// Built once, at the first call, and kept for the life of the program. A BlendScreen holds only a
// reference to its variant, so a variant must not be a temporary.
const BlendVariant& hapsung_variant()
{
    static const BlendVariant v = [] {
        BlendVariant b;
        b.name = QStringLiteral("HAPSUNG");
        b.caption = QStringLiteral("합성입도시험");
        b.heading = QStringLiteral("합 성 입 도 시 험");
        b.rules = grading::sand_blend;
        b.first_panel = hap_panel;
        b.second_panel = hap1_panel;
        const QList<QString> paths = hapsung_curve_paths();
        // compute_all() writes these by position: first material, second material, blend. Changing
        // the order would put one curve's rows in another's table.
        b.curves = {
            curve_spec(paths[0], sand_curve_def<0>, hapsung_curve_sizes, hapsung_chart, kCurveAreas[0]),
            curve_spec(paths[1], sand_curve_def<1>, hapsung_curve_sizes, hapsung_chart, kCurveAreas[1]),
            curve_spec(paths[2], sand_curve_def<2>, hapsung_curve_sizes, hapsung_chart, kCurveAreas[2])};
        b.first_names = {"T", "J", "P"};
        b.second_names = {"TT", "JJ", "PP"};
        b.blend_names = {"", "JT", "PT"};
        b.graph_title = QStringLiteral("입도그래프");
        b.blend_passing_caption = QStringLiteral("통과율%");
        b.blend_retained_caption = QStringLiteral("잔류율%");
        b.proportion_caption = QStringLiteral("합성비(S1:S2)");
        b.fm_caption = QStringLiteral("조립율");
        return b;
    }();
    return v;
}

const BlendVariant& hapsun25_variant()
{
    static const BlendVariant v = [] {
        BlendVariant b;
        b.name = QStringLiteral("HAPSUN25");
        b.caption = QStringLiteral("골재합성입도시험");
        b.heading = QStringLiteral("굵은골재 합성입도검사 성적서");
        b.rules = grading::coarse_blend;
        b.first_panel = golhap_panel;
        b.second_panel = golhap1_panel;
        const QList<QString> paths = hapsun25_curve_paths();
        b.curves = {curve_spec(paths[0], coarse_curve_def<0>, hapsun25_curve_sizes, default_grading_chart,
                               kCurveAreas[0]),
                    curve_spec(paths[1], coarse_curve_def<1>, hapsun25_curve_sizes, default_grading_chart,
                               kCurveAreas[1]),
                    curve_spec(paths[2], coarse_curve_def<2>, hapsun25_curve_sizes, default_grading_chart,
                               kCurveAreas[2])};
        // The name sets differ from those of HAPSUNG: here JT and PT belong to the second material
        // and JJ and PP to the blend, there it is the other way round. All three sets are written
        // in the same recompute, so a name used twice would leave only the value written last. The
        // first blend name is empty because no passing mass is put out for the blend.
        b.first_names = {"T", "J", "P"};
        b.second_names = {"TT", "JT", "PT"};
        b.blend_names = {"", "JJ", "PP"};
        b.graph_title = QStringLiteral("합성입도그래프");
        b.blend_passing_caption = QStringLiteral("통과율");
        b.blend_retained_caption = QStringLiteral("잔류량");
        b.proportion_caption = QStringLiteral("합성비");
        b.fm_caption = QStringLiteral("조 립 율");
        b.coarse = true;
        return b;
    }();
    return v;
}

// The order of steps matters. build_surface() comes before everything that touches sheet_ or
// curve_, and build_blend_rows() takes its column count from sheet_. The blend rows and the second
// panel are in place before init(), since a recompute writes into their boxes without testing that
// they exist.
BlendScreen::BlendScreen(const BlendVariant& variant, QWidget* parent)
    : AggregateGradingScreen(variant.name, parent), v_(variant)
{
    load(1, Value(false));
    setWindowTitle(v_.caption);
    set_window_kind(Window::Modeless);
    maximized = true;
    for (const CurveSpec& c : v_.curves) aggregate_family::open_curve(c);
    if (v_.coarse) {
        Shell& s = shell();
        // Opening the spare table selects nothing for good: the work area that was selected before
        // is selected again afterwards. The table is added to the database first if it is not
        // there yet.
        const int was = s.areas.selected();
        std::shared_ptr<Database> db = s.open_free_table(kGhapCuv0Path);
        if (!db->has_table(kSpareAlias)) db->ensure(aggregate_family::curve_table(kSpareAlias));
        s.areas.use(kSpareArea, db, kSpareAlias, kSpareAlias, OpenMode::Exclusive);
        s.areas.select(was);
    }
    const grading::Series& series = *v_.rules().series;
    set_value(QStringLiteral("체개수"), Value(series.sieve_count()));
    install_values();

    build_surface(v_.heading, v_.first_panel(), QRect(4, 180, 130, 462));
    // Two panels side by side between the list and the curve: their cells take the masses
    // of a coarse sample (five digits and a decimal) in a smaller type.
    second_ = new GradingSheet(v_.second_panel(), this);
    for (GradingSheet* p : {sheet_, second_}) {
        QFont f = p->font();
        f.setPointSizeF(7);
        p->setFont(f);
        for (int n = 1; n <= p->rows(); ++n) {
            p->남은량(n)->setMinimumWidth(kMassWidth);
            p->통과량(n)->setMinimumWidth(kMassWidth);
        }
        p->시료량->setMinimumWidth(kMassWidth);
    }
    sheet_->setGeometry(138, 180, 259, 252);
    second_->setGeometry(397, 180, 207, 252);
    curve_->title = v_.graph_title;
    // The curve takes its sieve sizes from the same series the calculation uses, so its points and
    // the computed rows stay in step.
    curve_->sieve_sizes.clear();
    for (const grading::SieveRow& r : series.rows) curve_->sieve_sizes.push_back(r.size_mm);

    sheet_->on_mass = [this] { 화면계산표시(); };
    sheet_->on_passing = [this] { ga_hap(); };
    second_->on_mass = [this] { 화면계산표시1(); };
    second_->on_passing = [this] { ga_hap1(); };
    build_blend_rows();

    init();
    if (list_) list_->setFixedWidth(130);
}

// The named values are shared through the shell, so they are cleared only while this screen is
// still the current form. Otherwise closing it would wipe the values of the screen that took over.
BlendScreen::~BlendScreen()
{
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

// Lays out the grid under the panels: row 0 the sieve heads, 1 and 2 the limits, 3 and 4 the
// blend's passing and retained, 5 the proportions and the fineness modulus. Column 0 holds the row
// heads, so sieve n stands in column n. The row numbers are repeated in the loop that adds the
// boxes and must agree with the order of row_heads.
void BlendScreen::build_blend_rows()
{
    const int columns = sheet_->rows();  // the sieves and the pan
    const int sieves = v_.rules().series->sieve_count();
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("합성입도"));
    box->setFrameShape(QFrame::StyledPanel);
    box->setGeometry(154, 436, 446, 140);
    // Eleven columns in the width of the two panels above, beside the curve.
    QFont f = box->font();
    f.setPointSizeF(7);
    box->setFont(f);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(3, 3, 3, 3);
    g->setHorizontalSpacing(1);
    g->setVerticalSpacing(1);
    // Heads and shown values in the sheets' painted look: the rows' three dozen boxes are
    // opened without a style sheet each.
    auto head = [box](const QString& text) {
        auto* l = new BoxLabel(text, box, kHeadFill, kHeadBorder);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedHeight(18);
        return l;
    };
    const QPalette shown_palette = shown_cell_palette();
    auto cell = [box, &shown_palette](const QString& name, bool readonly) {
        auto* e = readonly ? new QLineEdit(box) : nullptr;
        if (e) {
            e->setObjectName(name);
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->setFixedHeight(18);
            e->setPalette(shown_palette);
        }
        return e;
    };
    const QStringList captions = v_.first_panel().row_captions;
    g->addWidget(head(QStringLiteral("체크기")), 0, 0);
    for (int i = 0; i < columns; ++i) {
        QLabel* l = head(captions.value(i));
        // The label is kept because compute_all() renames it between 13mm and 15mm. The sand
        // screen keeps its fifth label too but never rewrites it.
        if (i == 4) fifth_caption_ = l;
        g->addWidget(l, 0, i + 1);
    }
    const QStringList row_heads = {QStringLiteral("상한"), QStringLiteral("하한"), v_.blend_passing_caption,
                                   v_.blend_retained_caption};
    for (int r = 0; r < row_heads.size(); ++r) g->addWidget(head(row_heads[r]), r + 1, 0);
    // The limits are those of the document's kind: typing one changes the kind for every
    // document and screen that uses it, so it is stored when the box is left.
    auto limit = [&](const QString& prefix, const QString& field, int n) {
        // The box is bound to work area 4, where the kinds are open, not to the document. For n =
        // 3 the upper limit is the box 상한3 on field SA3, the lower one 하한3 on HA3.
        auto* e = new FieldEdit(field + QString::number(n), box, 4);
        e->setObjectName(prefix + QString::number(n));
        apply_input_mask(e, QStringLiteral("999.9"));
        e->setToolTip(kTipLimit);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedHeight(18);
        // Leaving the box commits the kind's row only if it has changes, and selects the former
        // work area again so that the code that follows still stands on its own table. The
        // sj_save() call does not depend on there having been a change, only on sha_d being other
        // than C:.
        e->set_on_valid([] {
            Shell& s = shell();
            const int was = s.areas.selected();
            if (Cursor* jong = s.areas.area(4); jong && jong->has_changes()) commit_or_keep(*jong);
            s.areas.select(was);
            if (globals().sha_d.trimmed() != QLatin1String("C:")) sj_save();
        });
        return e;
    };
    for (int i = 1; i <= columns; ++i) {
        upper_ << limit(QStringLiteral("상한"), QStringLiteral("SA"), i);
        lower_ << limit(QStringLiteral("하한"), QStringLiteral("HA"), i);
        g->addWidget(upper_.last(), 1, i);
        g->addWidget(lower_.last(), 2, i);
        // The pan has limit boxes but no blend results, so upper_ and lower_ are one longer than
        // blend_passing_ and blend_retained_: eight against seven for sand, ten against nine for
        // coarse.
        if (i > sieves) continue;
        blend_passing_ << cell(QStringLiteral("통과율%1").arg(i), true);
        blend_retained_ << cell(QStringLiteral("잔류율%1").arg(i), true);
        g->addWidget(blend_passing_.last(), 3, i);
        g->addWidget(blend_retained_.last(), 4, i);
    }

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(head(v_.proportion_caption));
    // The proportions are stored when left; the blend follows them at its next recompute.
    auto proportion = [&](const char* field) {
        auto* e = new FieldEdit(QString::fromLatin1(field), box);
        e->setObjectName(QString::fromLatin1(field));
        apply_input_mask(e, QStringLiteral("999.9"));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setFixedSize(52, 18);
        e->set_on_valid([this] { s_save_document(this); });
        return e;
    };
    합성비1 = proportion("BI");
    합성비2 = proportion("BI1");
    row->addWidget(합성비1);
    row->addWidget(new QLabel(QStringLiteral(":"), box));
    row->addWidget(합성비2);
    row->addSpacing(16);
    row->addWidget(head(v_.fm_caption));
    조립율 = new BoxLabel(QString(), box, kShownFill, kShownBorder);
    조립율->setObjectName(QStringLiteral("조립율"));
    조립율->setAlignment(Qt::AlignCenter);
    조립율->setFixedSize(60, 18);
    row->addWidget(조립율);
    row->addStretch(1);
    // The proportions have their own horizontal layout across all columns, so their widths don't
    // stretch the sieve columns.
    g->addLayout(row, 5, 0, 1, columns + 1);
}

// Shows one material in its panel and puts out its values for the printed form. names holds three
// prefixes in fixed order: passing mass, passing, cumulative retained; with T, J, P the first
// sieve fills T1, J1 and P1. which is 0 for the first material and 1 for the second, and picks the
// remembered display that back_compute() compares with.
void BlendScreen::fill_panel(GradingSheet* p, const grading::BlendMaterial& m, const QStringList& names,
                             const QString& fm_name, int which)
{
    const int n = v_.rules().series->sieve_count();
    // The memory is reset before the rows are filled, so a panel that ends up blank is remembered
    // as zeros with a total of 0 and not as the previous document's figures.
    shown_passing_[which].assign(size_t(n), 0.0);
    shown_total_[which] = m.computable ? m.grading.total : 0;
    // Without a sample mass nothing is divided: the panel shows blanks.
    if (m.computable)
        GradingSheet::set_number(p->시료량, m.grading.total);
    else
        p->시료량->clear();
    for (int i = 0; i < n; ++i) {
        const grading::SieveResult& r = m.grading.rows[size_t(i)];
        const QString k = QString::number(i + 1);
        if (!m.computable) {
            for (QLineEdit* e : {p->통과율(i + 1), p->통과량(i + 1), p->잔류율(i + 1)})
                if (e) e->clear();
            // Empty values replace those of the document shown before; without this a form printed
            // for a document with no sample mass would carry the old numbers.
            for (const QString& name : names) set_value(name + k, Value());
            continue;
        }
        // A coarse sieve out of use shows 0; the printed values are those of every sieve.
        const bool shows = !v_.coarse || r.in_use;
        const double passing = shows ? r.passing : 0;
        GradingSheet::set_number(p->통과율(i + 1), passing);
        if (QLineEdit* pm = p->통과량(i + 1))
            pm->setText(shows ? r.passing_mass_text.trimmed() : QStringLiteral("0.0"));
        GradingSheet::set_number(p->잔류율(i + 1), shows ? r.retained_cum : 0);
        // What is remembered is the displayed figure, not the computed one. A coarse sieve out of
        // use with 35 percent passing shows 0 and is remembered as 0, while the printed value
        // stays 35. Remembering 35 would make an untouched cell look like a new entry.
        shown_passing_[which][size_t(i)] = passing;
        set_value(names[0] + k, r.passing_mass_text);
        set_value(names[1] + k, r.passing);
        set_value(names[2] + k, r.retained_cum);
    }
    // Row n + 1 is the pan, which has no passing or retained percentage. A panel may lack some of
    // these boxes, hence the test.
    for (QLineEdit* e : {p->통과율(n + 1), p->통과량(n + 1), p->잔류율(n + 1)})
        if (e) e->clear();
    p->조립율->setText(m.computable ? m.fm_text.trimmed() : QString());
    set_value(fm_name, m.computable ? Value(m.fm_text) : Value());
}

// The one recompute behind every entry point. It works from the document's stored fields and not
// from the text in the boxes, so a new mass must be in the record before this is called;
// back_compute() writes its masses first for that reason.
void BlendScreen::compute_all()
{
    const grading::BlendRules& rules = v_.rules();
    const grading::Series& series = *rules.series;
    const int n = series.sieve_count();
    Cursor& c = locate_document();
    Cursor* jong = document_kind(c);
    // Without a kind the limit boxes stand on no kind's row, so no other kind's limits are
    // typed over.
    if (!jong)
        if (Cursor* kinds = shell().areas.area(4)) {
            // Going to the last row and skipping one more leaves the cursor past the end, where
            // there is no record.
            kinds->go_bottom();
            kinds->skip();
        }

    grading::BlendInput in;
    for (int i = 1; i <= series.mass_count(); ++i) {
        in.first_retained.push_back(c.get(QStringLiteral("JR%1").arg(i)).to_number());
        in.second_retained.push_back(c.get(QStringLiteral("JAN%1").arg(i)).to_number());
    }
    // Both lists must come back with an entry for every sieve even when there is no kind, since
    // the branch for a blend that can't be computed indexes them up to n.
    kind_limits(series, jong, in.upper, in.lower);
    in.kind_name = jong ? jong->get(QStringLiteral("NAME")).to_text() : QString();
    in.first_share = c.get(QStringLiteral("BI")).to_number();
    in.second_share = c.get(QStringLiteral("BI1")).to_number();
    agg_ = c.get(QStringLiteral("AGG")).to_text();
    in.agg = agg_;
    blend_ = grading::compute_blend(rules, in);

    // The fifth sieve is named 15mm for a crushed kind and 13mm otherwise. The name changes in the
    // first panel, in the blend rows and in the value FIFTH together, so screen and print agree.
    if (v_.coarse) {
        const QString fifth = grading::is_crushed(agg_) ? QStringLiteral("15mm") : QStringLiteral("13mm");
        if (QLabel* l = sheet_->row_caption(5)) l->setText(fifth);
        if (fifth_caption_) fifth_caption_->setText(fifth);
        set_value(QStringLiteral("FIFTH"), fifth);
        set_value(QStringLiteral("AAGG"), agg_);
    }
    fill_panel(sheet_, blend_.first, v_.first_names, QStringLiteral("FM"), 0);
    fill_panel(second_, blend_.second, v_.second_names, QStringLiteral("FM1"), 1);

    // A blend that can't be computed still gets a full curve: one row per sieve with its size, its
    // limits and a passing of 0. The rows are appended to a copy, which counts on blend_.curve
    // being empty in that case.
    std::vector<grading::CurveRow> blend_curve = blend_.curve;
    for (int i = 0; i < n; ++i) {
        const QString k = QString::number(i + 1);
        if (!blend_.computable) {
            blend_passing_.value(i)->clear();
            blend_retained_.value(i)->clear();
            set_value(v_.blend_names[1] + k, Value());
            set_value(v_.blend_names[2] + k, Value());
            blend_curve.push_back(
                {series.rows[size_t(i)].size_mm, in.upper[size_t(i)], in.lower[size_t(i)], 0});
            continue;
        }
        const grading::BlendRow& r = blend_.rows[size_t(i)];
        GradingSheet::set_number(blend_passing_.value(i), r.passing);
        GradingSheet::set_number(blend_retained_.value(i), r.retained_cum);
        set_value(v_.blend_names[1] + k, r.passing);
        set_value(v_.blend_names[2] + k, r.retained_cum);
    }
    조립율->setText(blend_.computable ? blend_.fm_text.trimmed() : QString());
    set_value(QStringLiteral("FM2"), blend_.computable ? Value(blend_.fm_text) : Value());
    set_value(QStringLiteral("PTOT"), blend_.verdict);
    set_value(QStringLiteral("jjong"), blend_.caption);

    // The curve tables follow every recompute, so each printed document charts its own.
    aggregate_family::write_curve_rows(v_.curves[0], blend_.first.curve);
    aggregate_family::write_curve_rows(v_.curves[1], blend_.second.curve);
    aggregate_family::write_curve_rows(v_.curves[2], blend_curve);

    // The same geometry feeds the drawing and the three values set below it, so whatever uses
    // those values works with the frame on the screen.
    const grading::CurveGeometry geo = grading::blend_geometry(rules, blend_);
    QStringList labels;
    for (int i = 0; i < n; ++i) labels << grading::axis_label(series, i, agg_);
    curve_->show_curve(geo, labels);
    set_value(QStringLiteral("P1_Y"), Value(geo.frame.top));
    set_value(QStringLiteral("Y축한눈금크기"), Value(geo.frame.height));
    set_value(QStringLiteral("Y축체한눈금크기"), Value(geo.span));

    // Area 1 is selected again after the work on the curve tables, and before the document is
    // stored. install_values() comes last, when all values of this recompute have been set.
    shell().areas.select(1);
    store_and_show();
    install_values();
}

void BlendScreen::화면계산표시() { compute_all(); }

void BlendScreen::화면계산표시1()
{
    compute_all();
    // The coarse screen stays on the document its second recompute was on (after a print,
    // the last one printed).
    if (v_.coarse) globals().현레코드위치 = Value(doc().recno());
}

void BlendScreen::골재그래프표시() { compute_all(); }

void BlendScreen::ga_hap() { back_compute(0); }

void BlendScreen::ga_hap1() { back_compute(1); }

// Turns the percentages typed in one panel into retained masses and stores them in that material's
// fields, JR1 onward for the first panel and JAN1 onward for the second. The following
// compute_all() then derives the percentages again from the stored masses, so the cells may show
// slightly different figures from those typed.
void BlendScreen::back_compute(int which)
{
    GradingSheet* p = which == 0 ? sheet_ : second_;
    const grading::Series& series = *v_.rules().series;
    const int n = series.sieve_count();
    grading::BackCalcInput in;
    in.total = text_value(p->시료량->text());
    // Only the sieves are read. The pan's passing cell is kept blank by fill_panel() and is no
    // entry.
    for (int i = 1; i <= n; ++i) in.typed_passing.push_back(text_value(p->통과율(i)->text()));
    // Merely passing through the boxes keeps the weighed masses with their fractions.
    if (!grading::passing_entry_changed(shown_passing_[which], shown_total_[which], in.typed_passing,
                                        in.total))
        return;

    Cursor& c = locate_document();
    kind_limits(series, document_kind(c), in.upper, in.lower);
    // The tidied limits only decide which sieves take a mass here: the kind's limits in JONG
    // are shared by every document and screen, and stay as the lab typed them.
    const grading::BackCalcResult r = grading::retained_from_passing(series, in);
    const QString field = p->variant().mass_field;
    for (int i = 0; i < int(r.retained.size()); ++i)
        set_field(c, field + QString::number(i + 1), r.retained[size_t(i)]);
    compute_all();
}

// Rebuilds the chart objects of the three curves from the rows in their tables. The values are
// read in the order CurveRow takes them: size, upper limit, lower limit, passing. Area 1 is
// selected at the end because the loop has been working on the curve tables.
void BlendScreen::그래프인쇄()
{
    const grading::BlendRules& rules = v_.rules();
    for (int k = 0; k < 3; ++k) {
        const aggregate_family::CurveSpec& spec = v_.curves[k];
        Cursor& c = aggregate_family::curve(spec);
        std::vector<grading::CurveRow> rows;
        for (c.go_top(); !c.eof(); c.skip())
            rows.push_back(
                {c.get(QStringLiteral("체크기")).to_number(), c.get(QStringLiteral("상한")).to_number(),
                 c.get(QStringLiteral("하한")).to_number(), c.get(QStringLiteral("통과율")).to_number()});
        aggregate_family::feed_curve_chart(spec, grading::blend_chart_data(rules, rows));
    }
    shell().areas.select(1);
}

// Each opening creates a new screen, while the variant behind it is shared. The names registered
// here are also the variants' own names, which the base class receives, so the two have to stay
// the same.
void register_blend_screens()
{
    ScreenRegistry::add(QStringLiteral("HAPSUNG"), [](QWidget* parent) -> QWidget* {
        return new BlendScreen(hapsung_variant(), parent);
    });
    ScreenRegistry::add(QStringLiteral("HAPSUN25"), [](QWidget* parent) -> QWidget* {
        return new BlendScreen(hapsun25_variant(), parent);
    });
}

}  // namespace kv
