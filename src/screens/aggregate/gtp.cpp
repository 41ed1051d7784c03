/*
 * Judges the typed test results of a sand lot against their typed standards and shows a verdict
 * word beside each. One table of rows drives both halves: the constructor lays out the input boxes
 * and verdict labels from it, and gtp_verdicts walks it in the same order to produce the words.
 * Leaving a box selects work area 1 and recomputes; 화면계산표시 then works on the current cursor,
 * putting the words in the named values and the labels before it marks and commits the document.
 * Labels, words and field numbers are matched purely by position, so the row order has to stay the
 * same everywhere.
 */
#include "screens/aggregate/gtp.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "calc/common/verdict.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/commits.h"
#include "framework/field_edit.h"
#include "framework/lot_header.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/aggregate/family_docs.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kPass = QStringLiteral("합    격");
const QString kFail = QStringLiteral("불 합 격");
const QString kBlank = QStringLiteral("        ");

// `after` does two jobs: it is the text shown beside the standard, and its wording picks the
// direction of the comparison. `mask` likewise both formats the boxes and supplies the decimals of
// the verdict.
struct Row {
    const char* caption;
    const char* std1;  // standard field, or null
    const char* std2;  // the range's upper bound, or null
    const char* after;
    const char* mask;
};

// A row's position gives its field names: the third row reads TEST3 and DATE3 and yields A3. The
// GI numbers run differently, because the first row uses two of them and the eighth none, so they
// are spelled out. Inserting a row in the middle would shift the later rows onto other fields.
const Row kRows[] = {
    {"조     립     율", "GI1", "GI2", "", "9.99"},
    {"밀           도   ", "GI3", nullptr, "이상", "9.99"},
    {"  흡    수    율   (%)", "GI4", nullptr, "이하", "99.99"},
    {"단위용적질량    (㎏/ℓ)", "GI5", nullptr, "이상", "9.999"},
    {"점 토 덩 어 리     (%)", "GI6", nullptr, "이하", "99.99"},
    {"씻기시험(#200통과) (%)", "GI7", nullptr, "이하", "99.99"},
    {"안     정     성   (%)", "GI8", nullptr, "이하", "99.99"},
    {"유  기  불  순  물 (%)", nullptr, nullptr, "표준색보다 연할것", ""},
    {"염 화 물  함 유 량 (%)", "GI9", nullptr, "이하", "9.9999"},
};

}  // namespace

QStringList gtp_verdicts(const std::function<double(const QString&)>& v,
                         const std::function<QString(const QString&)>& text)
{
    // Any DISP other than 1, an empty one included, gives blanks in every row; the list still has
    // one entry per row, which the caller's indexing relies on.
    const bool show = v(QStringLiteral("DISP")) == 1;
    auto word = [&](bool pass) { return show ? (pass ? kPass : kFail) : kBlank; };
    QStringList out;
    int n = 0;
    for (const Row& row : kRows) {
        ++n;
        // Without a standard field the row is judged by its text: with DISP 1, a TEST8 holding 연
        // anywhere passes, and an empty one fails.
        if (!row.std1) {
            // Organic impurities: the colour word typed, lighter than the standard colour.
            out << word(text(QStringLiteral("TEST%1").arg(n)).contains(QStringLiteral("연")));
            continue;
        }
        // The upper bound is tested first because the range row has an empty `after` and would
        // otherwise fall through to AtMost. GI3 with 이상 becomes AtLeast, GI4 with 이하 AtMost.
        const Side bound = row.std2                                                 ? Side::Within
                           : QString::fromUtf8(row.after) == QStringLiteral("이상") ? Side::AtLeast
                                                                                    : Side::AtMost;
        // The rule carries field names, not values; meets reads the figures through `v`.
        const VerdictRow verdict{QStringLiteral("TEST%1").arg(n), QString::fromLatin1(row.std1), bound,
                                 aggregate_family::shown_decimals(row.mask),
                                 row.std2 ? QString::fromLatin1(row.std2) : QString()};
        out << word(meets(verdict, v));
    }
    return out;
}

GtpScreen::GtpScreen(QWidget* parent) : BaseForm(QStringLiteral("GTP"), parent)
{
    load(1, 1);
    setWindowTitle(QStringLiteral("Quarnel"));
    set_window_kind(Window::Modeless);
    maximized = true;
    // The helper receives the address of values_, the hash that 화면계산표시 fills on each run.
    aggregate_family::install_named_values(this, &values_);

    auto* top = new QVBoxLayout(this);
    top->addWidget(new HeaderBanner(this));
    auto* heading = aggregate_family::make_heading(QStringLiteral("잔골재 시험 성과표"), this);
    top->addWidget(heading);
    top->addWidget(new SearchBox(this));
    title_ = new LotHeader(this);
    top->addWidget(title_);

    auto* middle = new QHBoxLayout;
    auto* list = new RecordList(this);
    middle->addWidget(list);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    // Columns: item, test date, measured, standard (from, "~", to), beside it, verdict.
    auto head = [&](const QString& text, int col, int span = 1) {
        auto* h = new QLabel(text, this);
        h->setAlignment(Qt::AlignCenter);
        h->setFrameShape(QFrame::Panel);
        g->addWidget(h, 0, col, 1, span);
    };
    head(QStringLiteral("검   사   항   목"), 0);
    head(QStringLiteral("검사일자"), 1);
    head(QStringLiteral("측정치"), 2);
    // Spans columns 3 to 6: lower bound, "~", upper bound and the wording beside them.
    head(QStringLiteral("기준치"), 3, 4);
    head(QStringLiteral("판 정"), 7);
    // The object name is the key by which GtpScreen::box finds the cell later. A null or empty
    // mask leaves the box unmasked, as for the dates.
    auto box = [&](const QString& name, const QString& field, const char* mask) {
        auto* e = new FieldEdit(field, this);
        e->setObjectName(name);
        if (mask && *mask) apply_input_mask(e, QString::fromLatin1(mask));
        e->setFixedWidth(70);
        e->set_on_valid([this] {
            // 화면계산표시 takes whichever area is current, so area 1 is selected before the recompute.
            shell().areas.select(1);
            recompute();
        });
        return e;
    };
    int n = 0;
    for (const Row& row : kRows) {
        const int r = ++n;
        g->addWidget(new QLabel(QString::fromUtf8(row.caption), this), r, 0);
        g->addWidget(box(QStringLiteral("검사일자%1").arg(n), QStringLiteral("DATE%1").arg(n), nullptr), r,
                     1);
        g->addWidget(
            box(QStringLiteral("측정치%1").arg(n), QStringLiteral("TEST%1").arg(n), n == 8 ? "" : row.mask),
            r, 2);
        if (row.std1)
            g->addWidget(box(QStringLiteral("기준치%1").arg(n), QString::fromLatin1(row.std1), row.mask), r,
                         3);
        if (row.std2) {
            g->addWidget(new QLabel(QStringLiteral("~"), this), r, 4);
            g->addWidget(box(QStringLiteral("기준치%1_2").arg(n), QString::fromLatin1(row.std2), row.mask), r,
                         5);
        }
        // A row without a standard has no boxes in columns 3 to 6, so its longer wording starts at
        // 3 and spans all four.
        g->addWidget(new QLabel(QString::fromUtf8(row.after), this), r, row.std1 ? 6 : 3, 1,
                     row.std1 ? 1 : 4);
        auto* v = new QLabel(this);
        v->setObjectName(QStringLiteral("판정%1").arg(n));
        v->setMinimumWidth(64);
        v->setAlignment(Qt::AlignCenter);
        v->setFrameShape(QFrame::Panel);
        // Appended in row order, since 화면계산표시 indexes this list with the position of the verdict.
        verdicts_ << v;
        g->addWidget(v, r, 7);
    }
    const int r = n + 1;
    g->addWidget(new QLabel(QStringLiteral("합부표시 1, 미표시 0"), this), r, 0);
    g->addWidget(box(QStringLiteral("합부표시"), QStringLiteral("DISP"), "9"), r, 2);
    g->setRowStretch(r + 1, 1);
    middle->addLayout(g, 1);
    top->addLayout(middle, 1);
    top->addWidget(new ActionBar(this));
    resize(1050, 700);
    init();
}

GtpScreen::~GtpScreen()
{
    // The named values are cleared only while this screen is still the one registered in
    // form_name; closing it after another has taken over leaves that screen's values alone.
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

FieldEdit* GtpScreen::box(const QString& name) const { return aggregate_family::find_field_edit(this, name); }

void GtpScreen::화면계산표시()
{
    // With no current cursor nothing is touched, and the labels keep their previous words.
    Cursor* c = shell().areas.current();
    if (!c) return;
    const QStringList v = gtp_verdicts([c](const QString& f) { return c->get(f).to_number(); },
                                       [c](const QString& f) { return c->get(f).to_text(); });
    for (int i = 0; i < v.size(); ++i) {
        values_.insert(QStringLiteral("A%1").arg(i + 1), v[i]);
        verdicts_[i]->setText(v[i]);
    }
    // At end of file there is no record to mark, though the labels have been updated all the same.
    if (!c->eof()) set_field(*c, QStringLiteral("USE_CHK"), 1);
    // All pending rows committed; a row another PC changed meanwhile is resolved, never
    // dropped, and a table another PC holds keeps them for the next commit or the close.
    (void)commit_document(*c);
    show_current();
}

}  // namespace kv
