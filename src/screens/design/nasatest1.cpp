#include "screens/design/nasatest1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/banner.h"
#include "framework/code_lookup.h"
#include "framework/date_picker.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "shell/design/design_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

constexpr int kBoxHeight = 21;

// The document list of the screen: while it is set up, the toolbar opens no other screen.
class NasaList : public RecordList {
public:
    explicit NasaList(QWidget* parent) : RecordList(parent) { globals().work = 1; }
    void initialise() override
    {
        globals().work = 1;
        RecordList::initialise();
    }
};

QString figure(const Value& v, int decimals)
{
    if (v.is_null()) return {};
    return num_plain(round_half_away(v.to_number(), decimals));
}

}  // namespace

NasaBar::NasaBar(QWidget* parent) : ActionBar(parent) {}

void NasaBar::print()
{
    BaseForm* f = base_form_of(parentWidget());
    if (!f) return;
    Cursor& c = f->doc();
    const int here = c.recno();
    const QString number = globals().ddocuno.to_text().trimmed();
    int same = 0;
    for_each_row(c, [&](const Cursor& r) {
        if (r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == number) ++same;
    });
    if (here >= 1 && here <= c.reccount()) c.go_to(here);
    // Two documents under one number would print as one: the user settles which is which first.
    if (same > 1) {
        messages().warn(QStringLiteral("서류번호") + number +
                        QStringLiteral("가 1개 이상 입니다 확인 하세요!"));
        return;
    }
    ActionBar::print();
}

Nasatest1Screen::Nasatest1Screen(QWidget* parent) : DesignForm(design::Screen::Second, parent)
{
    setWindowTitle(QStringLiteral("설계과정근거"));
    picks_background = false;
    PubVar& g = globals();
    // The second screen prints from sprint\; the folder in use before it comes back at its close.
    printing_folder_ = g.인쇄양식;
    g.인쇄양식 = 3;
    g.nmm = 1;
    load(1, 2);
    guarded(QStringLiteral("NASATEST1.Load"), [&] { process().open_areas(); });
    build_trial_controls();
    build();
    text_backcol(this);
    init();
}

QWidget* Nasatest1Screen::header_boxes()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(2);
    add_design_heads(g, w,
                     {{"편 차", "PJPC", DesignHead::Recompute, 56},
                      {"목표공기량", "PYAR", DesignHead::Recompute, 56},
                      {"목표W", "PYOWA", DesignHead::Recompute, 56},
                      {"목표SA", "PYOSA", DesignHead::Recompute, 56},
                      {"목표WC", "CHWC", DesignHead::Recompute, 56},
                      {"목표슬럼프", "MOSLMP", DesignHead::Shown, 56}},
                     3, kBoxHeight);
    g->setColumnStretch(6, 1);
    return w;
}

QWidget* Nasatest1Screen::formula_area()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    // Every box takes a number by the one input rule: a coefficient by the field it writes,
    // the strengths by their masks.
    const TableDef coefficients = coefficient_table();
    auto coefficient = [&](const char* name, design::CoefficientBox kind) {
        auto* e = new MaskEdit(QString(), w);
        e->setObjectName(QString::fromUtf8(name));
        const QString field = kind == design::CoefficientBox::A   ? QStringLiteral("토목A")
                              : kind == design::CoefficientBox::B ? QStringLiteral("토목B")
                                                                  : e->objectName();
        for (const FieldDef& f : coefficients.fields)
            if (f.name == field) e->set_field_def(f);
        e->setFixedSize(64, kBoxHeight);
        e->setAlignment(Qt::AlignRight);
        e->set_on_leave([this, e, kind] {
            if (!e->isModified()) return;
            e->setModified(false);
            guarded(e->objectName() + QStringLiteral(".Valid"), [&] { coefficient_left(kind); });
        });
        return e;
    };
    auto plain = [&](const char* name) {
        auto* e = new MaskEdit(QStringLiteral("9999.9"), w);
        e->setObjectName(QString::fromUtf8(name));
        e->setFixedSize(56, kBoxHeight);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    목표_A = coefficient("목표_A", design::CoefficientBox::A);
    목표_B = coefficient("목표_B", design::CoefficientBox::B);
    분자 = coefficient("분자", design::CoefficientBox::Numerator);
    분모 = coefficient("분모", design::CoefficientBox::Denominator);
    배합강도 = plain("배합강도");
    k강도 = plain("k강도");
    int c = 0;
    auto put = [&](int r, QWidget* x) { g->addWidget(x, r, c++); };
    auto cap = [&](const char* t) { return design_caption(QString::fromUtf8(t), w); };
    put(0, cap("[토목: F]="));
    put(0, 목표_A);
    put(0, cap("+"));
    put(0, 목표_B);
    c = 0;
    put(1, cap("[건축:]W/C="));
    put(1, 분자);
    put(1, cap("/("));
    put(1, 배합강도);
    put(1, cap("/"));
    put(1, k강도);
    put(1, cap("+"));
    put(1, 분모);
    put(1, cap(")"));
    c = 0;
    put(2, cap("F(실 제 값)="));
    Text28->setParent(w);
    put(2, Text28);
    put(2, cap("+"));
    Text29->setParent(w);
    put(2, Text29);
    g->setColumnStretch(10, 1);
    return w;
}

void Nasatest1Screen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 2, 4, 2);
    top->setSpacing(2);

    auto* heading_row = new QHBoxLayout;
    auto* heading = new QLabel(QStringLiteral("콘크리트 배합설계서"), this);
    heading->setObjectName(QStringLiteral("heading"));
    QFont hf = heading->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.4);
    hf.setBold(true);
    heading->setFont(hf);
    heading_row->addWidget(heading);
    heading_row->addStretch();
    number = new NumberBox(this);
    number->Label4->setText(QStringLiteral("서류번호"));
    // The number box turns light green while the user is in it.
    number->number_box()->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(218,251,168); }"));
    heading_row->addWidget(number);
    auto* banner = new HeaderBanner(this);
    banner->Container1->hide();
    heading_row->addWidget(banner);
    top->addLayout(heading_row);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    Grid1 = new NasaList(this);
    Grid1->setFixedSize(340, 150);
    middle->addWidget(Grid1);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    시험자 = new TesterLookup(this);
    확인자 = new CheckerLookup(this);
    for (CodeLookup* l : std::initializer_list<CodeLookup*>{시험자, 확인자}) {
        auto* people = new QHBoxLayout;
        people->addWidget(l);
        people->addStretch();
        right->addLayout(people);
    }
    auto* date_row = new QHBoxLayout;
    date_row->addWidget(design_caption(QStringLiteral("시험 일자"), this));
    auto* date = new DateBox(this);
    date->setObjectName(QStringLiteral("Dpk1"));
    date->bind_field(QStringLiteral("TDATE"));
    date->setFixedWidth(100);
    date_row->addWidget(date);
    배합명 = new MixLookup(this);
    배합명->setObjectName(QStringLiteral("배합명"));
    배합명->Label7->setText(QStringLiteral("배합명"));
    date_row->addWidget(배합명, 1);
    right->addLayout(date_row);
    right->addWidget(new SearchBox(this));
    right->addWidget(header_boxes());
    right->addStretch();
    middle->addLayout(right, 1);
    top->addLayout(middle);

    top->addWidget(final_row(this));
    auto* trials = new QHBoxLayout;
    trials->addWidget(trial_rows(1, 3, true, this));
    trials->addSpacing(8);
    trials->addWidget(formula_area(), 1);
    top->addLayout(trials);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(8);
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    left->addWidget(strength_block(this));
    add_generation_lines(left, this);
    auto* design_data = new QHBoxLayout;
    for (QAbstractButton* b : Optiongroup1->buttons()) design_data->addWidget(b);
    design_data->addWidget(설계조건입력);
    design_data->addStretch();
    left->addLayout(design_data);
    left->addStretch();
    lower->addLayout(left);

    QGridLayout* boxes = target_boxes(this);
    lower->addLayout(boxes);
    chart->setMinimumSize(180, 150);
    lower->addWidget(chart, 1);
    top->addLayout(lower, 1);

    auto* bottom = new QHBoxLayout;
    bar = new NasaBar(this);
    bar->setFixedHeight(50);
    bottom->addWidget(bar);
    bottom->addWidget(warning, 1);
    top->addLayout(bottom);
    resize(1050, 800);
}

void Nasatest1Screen::coefficient_left(design::CoefficientBox box)
{
    const QHash<QString, Value>& v = process().named_values();
    const design::Coefficients now = process().coefficients();
    MaskEdit* typed = box == design::CoefficientBox::A           ? 목표_A
                      : box == design::CoefficientBox::B         ? 목표_B
                      : box == design::CoefficientBox::Numerator ? 분자
                                                                 : 분모;
    Cursor& c = doc();
    const Value f = c.eof() ? Value() : c.get(QStringLiteral("MOSTR"));
    const design::Num F = f.is_null() ? design::Num::blank() : design::Num(f.to_number());
    const design::Num K =
        k강도->text().trimmed().isEmpty() ? design::Num::blank() : design::Num(k강도->number());
    const Value wcp = v.value(QStringLiteral("WCP"));
    const design::Num W =
        process().state().valid && !wcp.is_null() ? design::Num(wcp.to_number()) : design::Num::blank();
    using B = design::CoefficientBox;
    // An emptied box leaves its coefficient without a value, and gives no partner.
    if (typed->text().trimmed().isEmpty()) {
        process().write_coefficients({{box, design::Num::blank()}});
        run({});
        return;
    }
    const design::CoefficientChange ch = design::partner_coefficient(box, typed->number(), now, F, K, W);
    if (!ch.partner) messages().info(ch.note);
    // The typed box and the partner it gave; a coefficient nobody typed stays without a value.
    const B partner = box == B::A           ? B::B
                      : box == B::B         ? B::A
                      : box == B::Numerator ? B::Denominator
                                            : B::Numerator;
    const auto value = [&](B b) {
        const design::Coefficients& a = ch.after;
        return design::Num(b == B::A ? a.토목A : b == B::B ? a.토목B : b == B::Numerator ? a.분자 : a.분모);
    };
    if (ch.partner)
        process().write_coefficients({{box, value(box)}, {partner, value(partner)}});
    else
        process().write_coefficients({{box, value(box)}});
    run({});
}

void Nasatest1Screen::show_own()
{
    const QHash<QString, Value>& v = process().named_values();
    auto show = [&](MaskEdit* e, const char* name, int decimals) {
        e->setText(figure(v.value(QString::fromUtf8(name).toUpper()), decimals));
        e->setModified(false);
    };
    // The document's own coefficients, also while its formula gives no W/C yet; one never
    // typed is blank.
    const std::array<design::Num, 4> k = process().stored_coefficients();
    MaskEdit* const coefficient[] = {목표_A, 목표_B, 분자, 분모};
    for (size_t i = 0; i < 4; ++i) {
        coefficient[i]->setText(k[i].ok() ? figure(Value(k[i].value()), 4) : QString());
        coefficient[i]->setModified(false);
    }
    show(배합강도, "배합강도", 1);
    show(k강도, "k강도", 1);
    // The search box holds the number of the document shown.
    if (auto* search = findChild<SearchBox*>())
        search->text_box()->setText(globals().ddocuno.to_text().trimmed());
}

void Nasatest1Screen::unload()
{
    DesignForm::unload();
    PubVar& g = globals();
    g.work = 0;
    g.인쇄양식 = printing_folder_;
}

}  // namespace kv
