/*
 * Judges a coarse aggregate lot's typed results against their typed standards, and picks out the
 * fineness figures that belong to the lot's aggregate size. The constructor builds the grid from a
 * table of rows, and gtp2_verdicts walks that table to give one word per row plus the four GG
 * texts. Leaving a box selects area 1 and recomputes; 화면계산표시 publishes the results as named
 * values, updates the labels, then marks and commits the document. The table, the verdict labels
 * and the list of value names run in parallel and must keep the same length and order.
 */
#include "screens/aggregate/gtp2.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "base/numtext.h"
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

// Each box has its own name and field here, since the numbering does not follow the row position.
// `std2` decides whether the second box is built and `std2_field` whether the row is judged as a
// range, so the two must be set or null together.
struct Row {
    const char* caption;
    const char* sub;
    const char* measured;
    const char* measured_field;
    const char* measured_mask;
    const char* std1;
    const char* std1_field;
    const char* std2;  // the range's upper bound, or null
    const char* std2_field;
    const char* std_mask;
    const char* after;
    const char* date;  // date box and field
    const char* date_field;
};

// The first two rows are the fineness ranges for 25mm and 40mm, and gtp2_verdicts picks them by
// index 0 and 1, so they must stay at the top. The 40mm row has no date box of its own.
const Row kRows[] = {
    {"조     립     율", "25mm", "조립측정치", "TEST1", "9.99", "조립기준치1", "GI1", "조립기준치2", "GI2",
     "9.99", "", "검사일자1", "DATE1"},
    {"", "40mm", "조립측정치2", "TEST1_2", "9.99", "조립기중치3", "GI3", "조립기준치4", "GI4", "9.99", "",
     nullptr, nullptr},
    {"밀            도   ", "", "비중측정치", "TEST2", "9.99", "비중기준치", "GI5", nullptr, nullptr,
     "9999.9", "이상", "검사일자2", "DATE2"},
    {"  흡     수     율   (%)", "", "흡수율측정치", "TEST3", "9.99", "흡수율기준치", "GI6", nullptr, nullptr,
     "9999.9", "이하", "검사일자3", "DATE3"},
    {"단위용적질량    (㎏/ℓ)", "", "단위용적측정치", "TEST4", "", "단위용적기준치", "GI7", nullptr, nullptr,
     "", "이상", "검사일자4", "DATE4"},
    {"점 토 덩 어 리     (%)", "", "점토측정치", "TEST5", "99.9", "점토기준치", "GI8", nullptr, nullptr,
     "9999.9", "이하", "검사일자5", "DATE5"},
    {"씻기시험(#200통과) (%)", "", "씻기시험측정치", "TEST6", "9999.9", "씻기시험기준치", "GI9", nullptr,
     nullptr, "9999.9", "이하", "검사일자6", "DATE6"},
    {"마     모     율   (%)", "", "마모율측정치", "TEST7", "9999.9", "마모율기준치", "GI10", nullptr,
     nullptr, "9999.9", "이하", "검사일자7", "DATE7"},
    {"안     정     성   (%)", "", "안전성측정치", "TEST8", "9999.9", "안전성기준치", "GI11", nullptr,
     nullptr, "9999.9", "이하", "검사일자8", "DATE8"},
    {"연  한  석  편  량 (%)", "", "연한석편측정치", "TEST9", "9.9999", "연한석편기준치", "GI12", nullptr,
     nullptr, "9999.9", "이하", "검사일자9", "DATE9"},
};

}  // namespace

Gtp2Verdicts gtp2_verdicts(const std::function<double(const QString&)>& v, const QString& agg)
{
    Gtp2Verdicts r;
    const bool show = v(QStringLiteral("DISP")) == 1;
    auto word = [&](bool pass) { return show ? (pass ? kPass : kFail) : kBlank; };
    for (const Row& row : kRows) {
        const QString measured = QString::fromLatin1(row.measured_field);
        // A row with a second standard field is a range whatever its `after` says; the others go
        // by the wording, 이상 for at least and anything else for at most. The zero test below
        // concerns ranges alone: a one-sided row is judged even when its measured value is 0.
        const Side bound = row.std2_field                                           ? Side::Within
                           : QString::fromUtf8(row.after) == QStringLiteral("이상") ? Side::AtLeast
                                                                                    : Side::AtMost;
        // The decimals come from the mask of the measured box, not of the standard: the density
        // row is judged by "9.99" although its standard box takes "9999.9".
        const VerdictRow verdict{measured, QString::fromLatin1(row.std1_field), bound,
                                 aggregate_family::shown_decimals(row.measured_mask),
                                 row.std2_field ? QString::fromLatin1(row.std2_field) : QString()};
        // A range not measured has no verdict.
        if (bound == Side::Within && (!show || v(measured) == 0))
            r.texts << kBlank;
        else
            r.texts << word(meets(verdict, v));
    }
    // Leading blanks are ignored, so " 25mm" takes the 25mm figures GI1, GI2 and TEST1. Every
    // other text, an empty one included, takes the 40mm figures GI3, GI4 and TEST1_2.
    if (agg.trimmed().startsWith(QLatin1String("25"))) {
        r.gg = num_to_text(v(QStringLiteral("GI1")), 4, 1);
        r.gg1 = num_to_text(v(QStringLiteral("GI2")), 4, 1) + QStringLiteral(" #57");
        r.gg2 = num_to_text(v(QStringLiteral("TEST1")), 4, 2);
        // Copies the finished word, so the loop over the rows has to come first. With DISP off it
        // is blank, while the other three GG texts are still filled.
        r.gg3 = r.texts[0];
    } else {
        r.gg = num_to_text(v(QStringLiteral("GI3")), 4, 1);
        r.gg1 = num_to_text(v(QStringLiteral("GI4")), 4, 1) + QStringLiteral(" #467");
        r.gg2 = num_to_text(v(QStringLiteral("TEST1_2")), 4, 2);
        r.gg3 = r.texts[1];
    }
    return r;
}

Gtp2Screen::Gtp2Screen(QWidget* parent) : BaseForm(QStringLiteral("GTP2"), parent)
{
    load(1, 1);
    setWindowTitle(QStringLiteral("Quarnel(주)"));
    set_window_kind(Window::Modeless);
    maximized = true;
    // values_ is handed over by address; 화면계산표시 later writes the verdicts and the GG texts into
    // it.
    aggregate_family::install_named_values(this, &values_);

    auto* top = new QVBoxLayout(this);
    top->addWidget(new HeaderBanner(this));
    auto* heading = aggregate_family::make_heading(QStringLiteral("굵은골재 시험 성과표"), this);
    top->addWidget(heading);
    auto* search = new SearchBox(this);
    top->addWidget(search);
    title_ = new LotHeader(this);
    top->addWidget(title_);

    auto* middle = new QHBoxLayout;
    auto* list = new RecordList(this);  // its width is the list's own (340)
    middle->addWidget(list);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    // Nine heads for columns 0 to 8; the empty ones stand over the size, the "~", the upper bound
    // and the wording beside the standard.
    const QStringList heads = {"검   사   항   목", "", "측정치", "기준치", "", "", "", "판 정", "검사일자"};
    for (int c = 0; c < heads.size(); ++c) {
        auto* h = new QLabel(heads[c], this);
        h->setAlignment(Qt::AlignCenter);
        g->addWidget(h, 0, c);
    }
    int r = 1;
    // Box names are Korean and decoded as UTF-8, field names are plain ASCII. An empty mask, as
    // for TEST4 and GI7, leaves the box unmasked.
    auto box = [&](const char* name, const char* field, const char* mask) {
        auto* e = new FieldEdit(QString::fromLatin1(field), this);
        e->setObjectName(QString::fromUtf8(name));
        if (mask && *mask) apply_input_mask(e, QString::fromLatin1(mask));
        e->setFixedWidth(70);
        e->set_on_valid([this] {
            // The area is selected first because 화면계산표시 reads the current one.
            shell().areas.select(1);
            recompute();
        });
        return e;
    };
    int n = 0;
    for (const Row& row : kRows) {
        g->addWidget(new QLabel(QString::fromUtf8(row.caption), this), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(row.sub), this), r, 1);
        g->addWidget(box(row.measured, row.measured_field, row.measured_mask), r, 2);
        g->addWidget(box(row.std1, row.std1_field, row.std_mask), r, 3);
        if (row.std2) {
            g->addWidget(new QLabel(QStringLiteral("~"), this), r, 4);
            g->addWidget(box(row.std2, row.std2_field, row.std_mask), r, 5);
        }
        g->addWidget(new QLabel(QString::fromUtf8(row.after), this), r, 6);
        auto* v = new QLabel(this);
        // Labels are numbered by row, not by test: 판정2 is the 40mm range, so 판정3 belongs to TEST2
        // and 판정10 to TEST9.
        v->setObjectName(QStringLiteral("판정%1").arg(++n));
        v->setMinimumWidth(64);
        v->setAlignment(Qt::AlignCenter);
        v->setFrameShape(QFrame::Panel);
        verdicts_ << v;
        g->addWidget(v, r, 7);
        if (row.date) {
            auto* d = box(row.date, row.date_field, nullptr);
            g->addWidget(d, r, 8);
        }
        ++r;
    }
    // After ten rows `r` is 11, so the DISP line sits directly below the last item and row 12
    // takes the spare height.
    g->addWidget(new QLabel(QStringLiteral("합부표시 1, 미표시 0"), this), r, 0, 1, 2);
    g->addWidget(box("합부표시", "DISP", "9"), r, 2);
    g->setRowStretch(r + 1, 1);
    // Column 9 holds nothing and absorbs the spare width, keeping the boxes together on the left.
    g->setColumnStretch(9, 1);
    middle->addLayout(g, 1);
    top->addLayout(middle, 1);
    top->addWidget(new ActionBar(this));
    resize(1050, 700);
    init();
}

Gtp2Screen::~Gtp2Screen()
{
    // Another screen may have become form_name by now; its named values must survive this one's
    // closing.
    if (has_shell() && globals().form_name == this) shell().names.clear_screen_values();
}

// Finds a cell by the object name set in the constructor, for example 비중측정치.
FieldEdit* Gtp2Screen::box(const QString& name) const
{
    return aggregate_family::find_field_edit(this, name);
}

void Gtp2Screen::화면계산표시()
{
    Shell& s = shell();
    Cursor* c = s.areas.current();
    // Without a current cursor, the named values and labels stay as they were.
    if (!c) return;
    const Gtp2Verdicts v = gtp2_verdicts([c](const QString& f) { return c->get(f).to_number(); },
                                         c->get(QStringLiteral("AGG")).to_text());
    // One name for each row of kRows, in its order. The loop runs over this list and indexes the
    // texts and the labels with the same number, so an extra name would read past their end. A1_2
    // is the 40mm range, which puts a2 at index 2.
    const QStringList names = {"a1", "A1_2", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"};
    for (int i = 0; i < names.size(); ++i) {
        // Stored in upper case, so a1 is entered as A1.
        values_.insert(names[i].toUpper(), v.texts[i]);
        verdicts_[i]->setText(v.texts[i]);
    }
    values_.insert(QStringLiteral("GG"), v.gg);
    values_.insert(QStringLiteral("GG1"), v.gg1);
    values_.insert(QStringLiteral("GG2"), v.gg2);
    values_.insert(QStringLiteral("GG3"), v.gg3);
    // The mark is a field write and needs a record, so it is skipped at end of file; it comes
    // before the commit so that it is saved with the typed values.
    if (!c->eof()) set_field(*c, QStringLiteral("USE_CHK"), 1);
    // A row another PC changed meanwhile is resolved, never dropped; a table another PC
    // holds keeps it for the next commit or the close.
    (void)commit_document(*c);
    show_current();
}

}  // namespace kv
