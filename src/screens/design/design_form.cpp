#include "screens/design/design_form.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "base/cp949.h"
#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/generated_mark.h"
#include "framework/record_list.h"
#include "shell/design/design_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

using design::Num;

QLabel* design_caption(const QString& text, QWidget* parent, Qt::Alignment a)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(a | Qt::AlignVCenter);
    return l;
}

void add_design_heads(QGridLayout* g, QWidget* parent, std::initializer_list<DesignHead> heads, int per_row,
                      int height)
{
    int k = 0;
    for (const DesignHead& h : heads) {
        const QString field = QString::fromLatin1(h.field);
        auto* box = new DesignBox(field, parent, 1, design_input_mask(field));
        box->setObjectName(field);
        box->setFixedSize(h.width, height);
        if (h.kind == DesignHead::Shown) box->set_shown_only();
        if (h.kind == DesignHead::Stored) box->set_after(nullptr);
        const int row = k / per_row, col = (k % per_row) * 2;
        g->addWidget(design_caption(QString::fromUtf8(h.caption), parent, Qt::AlignRight), row, col);
        g->addWidget(box, row, col + 1);
        ++k;
    }
}

namespace {

QString shown_number(const Value& v, int decimals)
{
    if (v.is_null()) return {};
    if (v.type() != ValueType::Number) return v.to_text().trimmed();
    return num_to_text(v.to_number(), 12, decimals).trimmed();
}

QString n(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

constexpr int kRowHeight = 21;

void compact(QWidget* w, int width) { w->setFixedSize(width, kRowHeight); }

}  // namespace

DesignForm::DesignForm(design::Screen screen, QWidget* parent)
    : BaseForm(QStringLiteral("NASATEST"), parent), screen_(screen), process_(shell(), screen)
{
    rw = first_screen() ? 1 : 0;
    strength_factor = first_screen() ? 0.97 : 1.0;
    random = [] { return QRandomGenerator::global()->generateDouble(); };
}

DesignForm::~DesignForm()
{
    // The layouts must not ask a screen that is gone for its values.
    if (has_shell()) shell().names.clear_screen_values();
}

QStringList DesignForm::computed_fields() const { return design_recomputed_fields(); }

// The slumps, airs, workability words and strengths of the document copied were measured on
// it, not on the new one: they would print there, and keep the generators off, as readings
// nobody made.
void DesignForm::new_row_made(Cursor& c) { clear_design_readings(c, 3); }

double DesignForm::draw() { return random ? random() : QRandomGenerator::global()->generateDouble(); }

// ---- Building ----

void DesignForm::build_trial_controls()
{
    for (int i = 1; i <= 3; ++i) {
        BatchRow& r = batch[size_t(i - 1)];
        r.설계 = new DesignBox(n("SU", i), this);
        r.설계->setObjectName(QStringLiteral("설계%1").arg(i));
        r.배치 = new DesignBox(n("MI", i), this);
        r.배치->setObjectName(QStringLiteral("배치%1").arg(i));
        const int text = 1 + 18 * (i - 1);  // Text1, Text19, Text37 and the boxes after them
        r.wc = new ShownBox(QStringLiteral("Text%1").arg(text), this);
        r.sa = new ShownBox(QStringLiteral("Text%1").arg(text + 1), this);
        r.w = new ShownBox(QStringLiteral("Text%1").arg(text + 2), this);
        r.슬럼프 = new DesignBox(n("SL", i), this);
        r.슬럼프->setObjectName(QStringLiteral("슬럼프%1").arg(i));
        r.공기 = new DesignBox(n("AR", i), this);
        r.공기->setObjectName(QStringLiteral("공기%1").arg(i));
        r.작업성 = new DesignBox(n("BI", i), this);
        r.작업성->setObjectName(QStringLiteral("Text%1").arg(text + 7));
        r.mark = simulated_label(this, QStringLiteral("mark_batch%1").arg(i));
        for (QWidget* w : std::initializer_list<QWidget*>{r.설계, r.배치, r.wc, r.sa, r.w, r.슬럼프, r.공기})
            compact(w, 42);
        compact(r.작업성, 50);
        for (int j = 1; j <= 3; ++j) {
            DesignBox* s = new DesignBox(QStringLiteral("S%1%2").arg(i).arg(j), this);
            s->setObjectName(QStringLiteral("Text%1").arg(54 + 3 * (i - 1) + j));
            compact(s, 48);
            strength[size_t(i - 1)][size_t(j - 1)] = s;
        }
        MeanSpinner* sp = new MeanSpinner(QStringLiteral("평균%1").arg(i), this);
        sp->setFixedHeight(kRowHeight);
        sp->setDecimals(rw);
        sp->on_step = [this, i](bool up) { spin(i, up ? design::SpinAction::Up : design::SpinAction::Down); };
        sp->on_typed = [this, i] { spin(i, design::SpinAction::Typed); };
        평균[size_t(i - 1)] = sp;
        strength_mark[size_t(i - 1)] = simulated_label(this, QStringLiteral("mark_strength%1").arg(i));
    }

    const char* steps[] = {"1.0단위", "0.5단위", "0.05단위"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QCheckBox(QString::fromUtf8(steps[k]), this);
        b->setObjectName(QStringLiteral("step%1").arg(k + 1));
        connect(b, &QCheckBox::clicked, this,
                [this, k] { guarded(QStringLiteral("단위.Click"), [&] { choose_step(k); }); });
        step_box[size_t(k)] = b;
    }
    step_box[0]->setToolTip(QStringLiteral("강도가 1.0 위로 변한다"));
    step_box[0]->setChecked(true);

    sl_air = new QCheckBox(
        first_screen() ? QStringLiteral("SL,AIR 생성") : QStringLiteral("각 배치의 슬럼프,공기량 생성"),
        this);
    sl_air->setObjectName(QStringLiteral("Check1"));
    connect(sl_air, &QCheckBox::clicked, this, [this](bool ticked) {
        guarded(QStringLiteral("Check1.Click"), [&] {
            if (ticked)
                generate_trials();
            else
                run({});
        });
        sl_air->setChecked(false);
    });
    강도초기 =
        new QCheckBox(first_screen() ? QStringLiteral("강도초기") : QStringLiteral("강도초기값생성"), this);
    강도초기->setObjectName(QStringLiteral("Check2"));
    강도초기->setToolTip(
        QStringLiteral("여기를 클릭하면 설계조건에 입력된 W/C공식으로 강도가 초기화 됩니다!!!"));
    connect(강도초기, &QCheckBox::clicked, this, [this](bool ticked) {
        guarded(QStringLiteral("Check2.Click"), [&] {
            if (ticked)
                strength_line();
            else
                run({});
        });
        강도초기->setChecked(false);
    });
    // The second screen has the box but cannot start it.
    강도초기->setVisible(first_screen());

    공식 = new QButtonGroup(this);
    공식->setObjectName(QStringLiteral("공식"));
    auto* building = new QRadioButton(QStringLiteral("건축공식"), this);
    auto* civil = new QRadioButton(QStringLiteral("토목공식"), this);
    building->setObjectName(QStringLiteral("Option1"));
    civil->setObjectName(QStringLiteral("Option2"));
    공식->addButton(building, 1);
    공식->addButton(civil, 2);
    building->setChecked(true);
    connect(공식, &QButtonGroup::idClicked, this,
            [this](int id) { guarded(QStringLiteral("공식.Click"), [&] { choose_formula(id); }); });

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("1배치"), QStringLiteral("2배치"), QStringLiteral("3배치")});
    Combo1->setToolTip(QStringLiteral("기준 배치값이 2면 2배치 WC값을 기준으로 목표값이 정해진다"));
    connect(Combo1, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { guarded(QStringLiteral("Combo1.Valid"), [&] { choose_reference_batch(i); }); });

    Text18 = new DesignBox(QStringLiteral("MOSTR"), this);
    Text18->setObjectName(QStringLiteral("Text18"));
    Text18->setToolTip(QStringLiteral("배합강도가 자동으로 입력 된다"));
    Text18->set_shown_only();
    Text30 = new DesignBox(QStringLiteral("CHWC"), this, 1, QStringLiteral("99.9"));
    Text30->setObjectName(QStringLiteral("Text30"));
    Text32 = new DesignBox(QStringLiteral("TSL"), this);
    Text32->setObjectName(QStringLiteral("Text32"));
    Text32->set_after([this] {
        process_.wc계산();
        shell().names.set_screen_values(process_.resolver());
        show_trial_controls();
    });
    Text33 = new DesignBox(QStringLiteral("GV"), this, 1, QStringLiteral("99.9"));
    Text33->setObjectName(QStringLiteral("Text33"));
    Text33->setToolTip(QStringLiteral("목표값에서 W/C오차범위값 만큼 좌우로 위치가 변한다"));
    Text31 = new DesignBox(QStringLiteral("BO"), this);
    Text31->setObjectName(QStringLiteral("Text31"));
    Text31->setToolTip(QStringLiteral("1배치 슬럼프 변화 범위값을 입력 한다"));
    Text34 = new DesignBox(QStringLiteral("LWA"), this);
    Text34->setObjectName(QStringLiteral("Text34"));
    Text34->setToolTip(QStringLiteral("3배치 슬럼프 변화 범위값을 입력 한다"));
    // The target W/C and the slump ranges are kept for the next recompute or generation.
    for (DesignBox* b : {Text30, Text31, Text34}) b->set_after(nullptr);
    for (DesignBox* b : {Text18, Text30, Text32, Text33, Text31, Text34}) compact(b, 52);
    wc = new ShownBox(QStringLiteral("wc"), this, 52);
    Text28 = new ShownBox(QStringLiteral("Text28"), this, 76);
    Text29 = new ShownBox(QStringLiteral("Text29"), this, 76);
    for (QWidget* w : std::initializer_list<QWidget*>{wc, Text28, Text29}) w->setFixedHeight(kRowHeight);

    Optiongroup1 = new QButtonGroup(this);
    Optiongroup1->setObjectName(QStringLiteral("Optiongroup1"));
    Optiongroup1->setExclusive(false);
    QStringList options{QStringLiteral("설계조건"), QStringLiteral("기준값")};
    if (!first_screen()) options << QStringLiteral("설계데이타");
    for (int k = 0; k < options.size(); ++k) {
        auto* o = new QRadioButton(options[k], this);
        o->setObjectName(QStringLiteral("Optiongroup1_%1").arg(k + 1));
        Optiongroup1->addButton(o, k + 1);
    }
    connect(Optiongroup1, &QButtonGroup::idClicked, this, [this](int id) {
        // The option opens its screen; it holds no choice of its own.
        if (QAbstractButton* b = Optiongroup1->button(id)) b->setChecked(false);
        open_design_data(id == 1   ? DesignData::Conditions
                         : id == 2 ? DesignData::BaseValues
                                   : DesignData::Tables);
    });
    설계조건입력 = new QPushButton(QStringLiteral("설계조건입력"), this);
    설계조건입력->setObjectName(first_screen() ? QStringLiteral("Command1") : QStringLiteral("Command7"));
    connect(설계조건입력, &QPushButton::clicked, this, [this] { open_design_data(DesignData::Entry); });

    chart = new DesignChartBox(QStringLiteral("chart"), this);
    chart->on_drag = [this](int k, double mean) { drag_point(k, mean); };

    warning = new QLabel(this);
    warning->setObjectName(QStringLiteral("warning"));
    warning->setStyleSheet(QStringLiteral("QLabel { color: rgb(160,0,0); }"));
    warning->setWordWrap(true);
}

QWidget* DesignForm::trial_rows(int from, int to, bool header, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    int row = 0;
    auto head = [&](const char* t, int r, int c, int rs = 1, int cs = 1) {
        QLabel* l = design_caption(QString::fromUtf8(t), w);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Raised);
        g->addWidget(l, r, c, rs, cs);
    };
    if (header) {
        head("순 서", 0, 0, 2);
        head("구분", 0, 1, 2);
        head("용량", 0, 2, 1, 2);
        head("설계", 1, 2);
        head("배치", 1, 3);
        const char* rest[] = {"W/C", "S/A", "W", "S.L", "AIR", "작업성"};
        for (int k = 0; k < 6; ++k) head(rest[k], 0, 4 + k, 2);
        row = 2;
    }
    for (int i = from; i <= to; ++i, ++row) {
        BatchRow& r = batch[size_t(i - 1)];
        QLabel* no = design_caption(QStringLiteral("No. %1").arg(i), w);
        no->setFixedSize(44, kRowHeight);
        g->addWidget(no, row, 0);
        QLabel* kind = design_caption(QStringLiteral("배 치"), w);
        kind->setFixedSize(40, kRowHeight);
        g->addWidget(kind, row, 1);
        int c = 2;
        for (QWidget* x :
             std::initializer_list<QWidget*>{r.설계, r.배치, r.wc, r.sa, r.w, r.슬럼프, r.공기, r.작업성}) {
            x->setParent(w);
            g->addWidget(x, row, c++);
        }
        r.mark->setParent(w);
        g->addWidget(r.mark, row, c);
    }
    g->setColumnMinimumWidth(10, 60);
    return w;
}

QWidget* DesignForm::strength_block(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    for (int i = 1; i <= 3; ++i) {
        g->addWidget(design_caption(QStringLiteral("%1 배치 28일 강도").arg(i), w, Qt::AlignLeft), i - 1, 0);
        for (int j = 0; j < 3; ++j) {
            DesignBox* s = strength[size_t(i - 1)][size_t(j)];
            s->setParent(w);
            g->addWidget(s, i - 1, 1 + j);
        }
        평균[size_t(i - 1)]->setParent(w);
        g->addWidget(평균[size_t(i - 1)], i - 1, 4);
        strength_mark[size_t(i - 1)]->setParent(w);
        g->addWidget(strength_mark[size_t(i - 1)], i - 1, 5);
    }
    return w;
}

void DesignForm::add_generation_lines(QVBoxLayout* into, QWidget* parent)
{
    auto* line = new QHBoxLayout;
    for (QCheckBox* b : step_box) line->addWidget(b);
    line->addSpacing(12);
    line->addWidget(sl_air);
    line->addWidget(강도초기);
    line->addStretch();
    into->addLayout(line);
    auto* formula = new QHBoxLayout;
    for (QAbstractButton* b : 공식->buttons()) formula->addWidget(b);
    formula->addSpacing(12);
    formula->addWidget(design_caption(QStringLiteral("기준배치"), parent));
    formula->addWidget(Combo1);
    formula->addStretch();
    into->addLayout(formula);
}

QWidget* DesignForm::final_row(QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(0);
    QLabel* cap = design_caption(QStringLiteral("최종값"), w);
    cap->setFrameShape(QFrame::Panel);
    g->addWidget(cap, 0, 0, 2, 1);
    struct Box {
        const char* caption;
        const char* name;
    };
    QList<Box> boxes{{"W1", "INW1"}, {"W2", "INW2"}, {" C1", "FCEM"}, {"C2", "FLY1"}, {"C3", "FLY2"}};
    if (!first_screen()) boxes << Box{"C4", "FLY3"};
    boxes << Box{"S1", "INS1"} << Box{"S2", "INS2"} << Box{"S3", "INS3"} << Box{"G1", "ING1"}
          << Box{"G2", "ING2"} << Box{"G3", "ING3"} << Box{"G4", "ING4"} << Box{"A1", "INA1"}
          << Box{"A2", "INA2"};
    for (int k = 0; k < boxes.size(); ++k) {
        g->addWidget(design_caption(QString::fromUtf8(boxes[k].caption), w), 0, k + 1);
        auto* b = new ShownBox(QString::fromLatin1(boxes[k].name), w, 46);
        b->setFixedHeight(kRowHeight);
        g->addWidget(b, 1, k + 1);
        final_values.insert(b->objectName(), b);
    }
    g->setColumnStretch(int(boxes.size()) + 1, 1);
    return w;
}

// ---- The recompute ----

void DesignForm::run(DesignRequest request)
{
    if (depth_ > 1) return;
    ++depth_;
    struct Down {
        int& d;
        ~Down() { --d; }
    } down{depth_};
    doc();
    if (!request.random) request.random = [this] { return draw(); };
    outcome_ = process_.화면계산표시(request);
    shell().names.set_screen_values(process_.resolver());
    show_outcome(outcome_);
    show_all();
    // Another PC's values were brought in: the derived values follow them once more.
    if (outcome_.commit == CommitOutcome::Merged && depth_ < 2) run({});
}

void DesignForm::show_outcome(const DesignOutcome& o)
{
    for (const QString& box : o.boxes) messages().warn(box);
    if (!o.lookup_log.isEmpty()) {
        QFile f(o.lookup_log);
        QStringList lines;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.trimmed().isEmpty()) lines << from_cp949(line).trimmed();
        if (!lines.isEmpty())
            messages().warn(lines.join(QLatin1Char('\n')), QFileInfo(o.lookup_log).fileName());
    }
    if (o.formula_option == 1 || o.formula_option == 2)
        if (QAbstractButton* b = 공식->button(o.formula_option)) b->setChecked(true);
    warning->setText(o.warning_line.join(QStringLiteral("  /  ")));
    warning->setToolTip(o.warning_line.join(QLatin1Char('\n')));
}

void DesignForm::show_all()
{
    show_current();
    if (auto* list = dynamic_cast<DocumentList*>(findChild<QWidget*>(screen_name()))) list->show_current();
    show_trial_controls();
    show_own();
}

void DesignForm::show_trial_controls()
{
    Cursor& c = doc();
    const QHash<QString, Value>& v = process_.named_values();
    auto named = [&](const QString& name) { return v.value(name.toUpper()); };
    for (int i = 1; i <= 3; ++i) {
        BatchRow& r = batch[size_t(i - 1)];
        r.wc->setText(design::s(design_num(c, n("WC", i)), 4, 1).trimmed());
        r.sa->setText(design::s(design_num(c, n("SA", i)), 4, 1).trimmed());
        r.w->setText(design::s(design_num(c, n("WA", i)), 3).trimmed());
        const QString gen_b = c.eof() ? QString() : c.get(n("GEN_B", i)).to_text();
        const QString gen_s = c.eof() ? QString() : c.get(n("GEN_S", i)).to_text();
        show_simulated(r.mark, design::is_marked(gen_b, 0) || design::is_marked(gen_b, 1));
        bool drawn = false;
        std::array<Num, 3> s;
        for (int j = 0; j < 3; ++j) {
            s[size_t(j)] = design_reading(c, QStringLiteral("S%1%2").arg(i).arg(j + 1));
            drawn = drawn || (s[size_t(j)].ok() && design::is_marked(gen_s, j));
        }
        show_simulated(strength_mark[size_t(i - 1)], drawn);
        const Num mean = design::spinner_mean(s, rw);
        평균[size_t(i - 1)]->setDecimals(rw);
        평균[size_t(i - 1)]->show_mean(mean.or_0(), mean.ok());
    }
    const int te1 = int(c.eof() ? 0 : c.get(QStringLiteral("TE1")).to_number());
    Combo1->setCurrentIndex(te1 == 2 ? 1 : te1 == 3 ? 2 : 0);
    Text28->setText(named(QStringLiteral("Text28")).to_text().trimmed());
    Text29->setText(named(QStringLiteral("Text29")).to_text().trimmed());
    wc->setText(named(QStringLiteral("wc")).to_text().trimmed());
    for (auto it = final_values.begin(); it != final_values.end(); ++it) {
        const bool admixture = it.key().startsWith(QLatin1String("INA"));
        it.value()->setText(shown_number(named(it.key()), admixture ? 2 : 0));
    }
    // The chart of this document's run; a run without a result has none to show (the chart
    // table still holds the last document drawn).
    chart->show_chart(process_.state().valid ? process_.state().chart_object : QByteArray());
}

// ---- Actions ----

bool DesignForm::write_generated_strengths(int b, const std::array<Num, 3>& s)
{
    Cursor& c = doc();
    if (c.eof()) return false;
    const QString mark_field = n("GEN_S", b);
    QString marks = c.get(mark_field).to_text();
    for (int j = 0; j < 3; ++j)
        if (design::measured(design_reading(c, QStringLiteral("S%1%2").arg(b).arg(j + 1)), marks, j)) {
            messages().info(QStringLiteral("%1 배치 28일 강도에 측정값이 있어 강도를 만들지 않았습니다.\r"
                                           "측정값을 지우면 만들 수 있습니다.")
                                .arg(b));
            return false;
        }
    for (int j = 0; j < 3; ++j) {
        const Num v = s[size_t(j)];
        set_field(c, QStringLiteral("S%1%2").arg(b).arg(j + 1), v.ok() ? Value(v.value()) : Value());
        marks = design::with_mark(marks, j, v.ok());
    }
    set_field(c, mark_field, marks);
    return true;
}

void DesignForm::spin(int b, design::SpinAction action)
{
    MeanSpinner* sp = 평균[size_t(b - 1)];
    const double v = sp->value();
    if (v > 0) {
        const design::SpinRule rule = design::spin_rule(b, action, rw);
        const double u1 = draw(), u2 = draw();
        const design::SpunStrengths s = design::spin_strengths(v, rule, strength_factor, rw, u1, u2);
        if (write_generated_strengths(b, s.S)) sp->show_mean(s.mean.or_0(), s.mean.ok());
    }
    run({});
}

void DesignForm::choose_step(int box)
{
    static const double step[] = {1, 0.5, 0.05};
    for (int k = 0; k < 3; ++k)
        if (k != box) step_box[size_t(k)]->setChecked(false);
    for (MeanSpinner* sp : 평균) sp->setSingleStep(step[box]);
    if (!first_screen()) {
        rw = box;
        for (MeanSpinner* sp : 평균) sp->setDecimals(rw);
    }
}

void DesignForm::generate_trials()
{
    DesignRequest r;
    r.generate_trials = true;
    run(r);
}

void DesignForm::strength_line()
{
    DesignRequest r;
    r.strength_line = true;
    run(r);
}

void DesignForm::choose_formula(int option)
{
    Shell& s = shell();
    Cursor& d = doc();
    QString msx = d.eof() ? QString() : d.get(QStringLiteral("MSX")).to_text().trimmed();
    if (text_value(msx) == 0) msx = QStringLiteral("1");
    s.g.msx = msx;
    struct Flag {
        int area;
        const char* field;
        bool on;
    };
    // Stored at once, so the design calculation and the other screens read the same formula.
    for (const Flag& f :
         {Flag{mix_area::DEWCIP, "GUN", option == 1}, Flag{mix_area::TEWCIP, "TOM", option == 2}}) {
        Cursor* c = s.areas.area(f.area);
        if (!c) continue;
        select_mix_number(*c, msx);
        c->go_top();
        if (c->eof()) continue;
        set_field(*c, QString::fromLatin1(f.field), f.on ? 1 : 0);
        commit_or_keep(*c);
    }
    s.areas.select(design_area::DOCUMENT);
    run({});
}

void DesignForm::choose_reference_batch(int index)
{
    Cursor& c = doc();
    if (!c.eof()) set_field(c, QStringLiteral("TE1"), index < 0 ? 1 : index + 1);
    run({});
}

void DesignForm::drag_point(int k, double mean)
{
    if (k >= 1 && k <= 3) {
        const std::array<Num, 3> s = design::dragged_strengths(mean, [this] { return draw(); });
        if (!write_generated_strengths(k, s)) return;
    }
    run({});
}

void DesignForm::open_design_data(DesignData which)
{
    // What they change counts from the next recompute.
    guarded(QStringLiteral("DO FORM"), [&] {
        doc();
        switch (which) {
            case DesignData::Conditions:
                open_screen(kConditionsScreen, Window::Modal);
                break;
            case DesignData::BaseValues:
                open_screen(kBaseValuesScreen, Window::Modal);
                break;
            case DesignData::Tables:
                open_screen(kDesignTablesScreen, Window::Modal);
                break;
            case DesignData::Entry:
                open_screen(kDesignDataScreen, Window::Modal);
                break;
        }
    });
}

void DesignForm::unload()
{
    // What is pending is stored, and the document is no longer in use.
    form_unload();
    shell().names.clear_screen_values();
}

QGridLayout* DesignForm::target_boxes(QWidget* parent)
{
    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    int r = 0;
    auto add = [&](const char* caption, QWidget* box, const char* unit = nullptr) {
        boxes->addWidget(design_caption(QString::fromUtf8(caption), parent, Qt::AlignRight), r, 0);
        box->setParent(parent);
        boxes->addWidget(box, r, 1);
        if (unit) boxes->addWidget(design_caption(QString::fromUtf8(unit), parent, Qt::AlignLeft), r, 2);
        ++r;
    };
    add("목표강도", Text18, "Mpa");
    add("W/C(목표)=", Text30);
    add("W/C(조정)=", Text32);
    add("W/C(실제)=", wc);
    add("W/C오차범위=", Text33);
    add("1배치 슬럼프오차범위", Text31);
    add("3배치 슬럼프오차범위", Text34);
    boxes->setRowStretch(r, 1);
    return boxes;
}

}  // namespace kv
