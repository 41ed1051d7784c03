#include "screens/design/ynasatest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/generated_mark.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "screens/design/design_form.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

using design::Num;

namespace {

constexpr int kH = 20;

QString n(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }
void compact(QWidget* w, int width) { w->setFixedSize(width, kH); }
QString shown(Num v, int width, int decimals) { return design::s(v, width, decimals).trimmed(); }

}  // namespace

YnasatestScreen::YnasatestScreen(QWidget* parent) : BaseForm(kFourBatchTable, parent), process_(shell())
{
    setWindowTitle(QStringLiteral("설계과정"));
    maximized = true;
    random = [] { return QRandomGenerator::global()->generateDouble(); };
    load(1, 2);
    guarded(QStringLiteral("YNASATEST.Load"), [&] { process_.open_areas(); });
    build();
    init();
    // The spinners show the means of the document current at opening, whole; afterwards only
    // their own use changes them.
    Cursor& c = doc();
    for (int i = 1; i <= 3; ++i) {
        std::array<Num, 3> s;
        for (int j = 0; j < 3; ++j)
            s[size_t(j)] = design_reading(c, QStringLiteral("S%1%2").arg(i).arg(j + 1));
        const Num mean = design::spinner_mean(s, 0);
        평균[size_t(i - 1)]->setDecimals(0);
        평균[size_t(i - 1)]->show_mean(mean.or_0(), true);
    }
}

YnasatestScreen::~YnasatestScreen()
{
    // The layouts must not ask a screen that is gone for its values.
    if (has_shell()) shell().names.clear_screen_values();
}

QStringList YnasatestScreen::computed_fields() const { return four_batch_recomputed_fields(); }

// The readings of the document copied were measured on it, not on the new one.
void YnasatestScreen::new_row_made(Cursor& c) { clear_design_readings(c, 4); }

double YnasatestScreen::draw() { return random ? random() : QRandomGenerator::global()->generateDouble(); }

// ---- Building ----

QWidget* YnasatestScreen::header_boxes()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    add_design_heads(g, w,
                     {
                         {"배합 종류", "TNO", DesignHead::Stored, 70},
                         {"모래산지", "SJEJO", DesignHead::Stored, 70},
                         {"혼화제종류", "AJEJO", DesignHead::Stored, 70},
                         {"증점제사용량", "GJEJO", DesignHead::Recompute, 70},
                         {"편 차", "PJPC", DesignHead::Recompute, 50},
                         {"S흡수", "SHUB", DesignHead::Recompute, 50},
                         {"G흡수", "GHUB", DesignHead::Recompute, 50},
                         {"S표면", "SPYO", DesignHead::Recompute, 50},
                         {"G표면", "GPYO", DesignHead::Recompute, 50},
                         {"공기량", "PYAR", DesignHead::Recompute, 50},
                         {"FLOW", "FLOW", DesignHead::Recompute, 50},
                         {"목표슬럼프", "MOSLMP", DesignHead::Recompute, 50},
                         {"조립율", "WCSA", DesignHead::Recompute, 50},
                         {"목표W", "PYOWA", DesignHead::Recompute, 50},
                         {"기준W", "GIWA", DesignHead::Recompute, 50},
                         {"목표SA", "PYOSA", DesignHead::Recompute, 50},
                         {"기준SA", "GISA", DesignHead::Recompute, 50},
                         {"목표WC", "CHWC", DesignHead::Recompute, 50},
                         {"기준WC", "GIWC", DesignHead::Recompute, 50},
                         {"보정온도", "ONDO", DesignHead::Recompute, 50},
                     },
                     4, kH);
    w->findChild<DesignBox*>(QStringLiteral("CHWC"))->setObjectName(QStringLiteral("목표WC"));
    w->findChild<DesignBox*>(QStringLiteral("PJPC"))
        ->setToolTip(QStringLiteral("토목공식이 입력 되어 있어야 합니다!!!"));
    auto* nwc = new DesignBox(QStringLiteral("NWC"), w);
    nwc->setObjectName(QStringLiteral("NWC"));
    compact(nwc, 50);
    g->addWidget(design_caption(QStringLiteral("내구성에 소요되는W/C비"), w, Qt::AlignRight), 5, 0, 1, 3);
    g->addWidget(nwc, 5, 3);
    하한 = new ShownBox(QStringLiteral("하한"), w, 50);
    상한 = new ShownBox(QStringLiteral("상한"), w, 50);
    for (ShownBox* b : {하한, 상한}) b->setFixedHeight(kH);
    g->addWidget(design_caption(QStringLiteral("WC하한"), w, Qt::AlignRight), 5, 4);
    g->addWidget(하한, 5, 5);
    g->addWidget(design_caption(QStringLiteral("WC상한"), w, Qt::AlignRight), 5, 6);
    g->addWidget(상한, 5, 7);
    g->setColumnStretch(10, 1);
    return w;
}

QWidget* YnasatestScreen::final_row()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(0);
    QLabel* cap = design_caption(QStringLiteral("최종값"), w);
    cap->setFrameShape(QFrame::Panel);
    g->addWidget(cap, 0, 0, 2, 1);
    const std::pair<const char*, const char*> boxes[] = {
        {"W1", "INW1"}, {"W2", "INW2"}, {"C1", "FCEM"}, {"C2", "FLY1"}, {"C3", "FLY2"},
        {"S1", "INS1"}, {"S2", "INS2"}, {"S3", "INS3"}, {"G1", "ING1"}, {"G2", "ING2"},
        {"G3", "ING3"}, {"G4", "ING4"}, {"A1", "INA1"}, {"A2", "INA2"}};
    int k = 0;
    for (const auto& [caption, name] : boxes) {
        g->addWidget(design_caption(QString::fromLatin1(caption), w), 0, k + 1);
        auto* b = new ShownBox(QString::fromLatin1(name), w, 46);
        b->setFixedHeight(kH);
        g->addWidget(b, 1, k + 1);
        final_values.insert(b->objectName(), b);
        ++k;
    }
    g->setColumnStretch(k + 1, 1);
    return w;
}

QWidget* YnasatestScreen::batch_table()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(1);
    g->addWidget(design_caption(QStringLiteral("순 서"), w), 0, 0, 1, 2);
    g->addWidget(design_caption(QStringLiteral("구분"), w), 1, 0, 1, 2);
    const char* rows[] = {"W/C", "S/A", "W", "용량", "", "S.L", "AIR", "작업성"};
    for (int r = 0; r < 8; ++r)
        if (*rows[r])
            g->addWidget(design_caption(QString::fromUtf8(rows[r]), w), r + 2, 0, r == 3 ? 2 : 1, 1);
    g->addWidget(design_caption(QStringLiteral("설계"), w), 5, 1);
    g->addWidget(design_caption(QStringLiteral("배치"), w), 6, 1);
    for (int i = 1; i <= 4; ++i) {
        BatchColumn& b = batch[size_t(i - 1)];
        const int col = i + 1;
        g->addWidget(design_caption(QStringLiteral("No. %1").arg(i), w), 0, col);
        g->addWidget(design_caption(QStringLiteral("배 치"), w), 1, col);
        b.wc = new ShownBox(QStringLiteral("wc%1").arg(i), w);
        b.sa = new ShownBox(QStringLiteral("sa%1").arg(i), w);
        b.w = new ShownBox(QStringLiteral("w%1").arg(i), w);
        b.설계 = new DesignBox(n("SU", i), w);
        b.설계->setObjectName(QStringLiteral("설계%1").arg(i));
        b.배치 = new DesignBox(n("MI", i), w);
        b.배치->setObjectName(QStringLiteral("배치%1").arg(i));
        b.슬럼프 = new DesignBox(n("SL", i), w);
        b.슬럼프->setObjectName(QStringLiteral("슬럼프%1").arg(i));
        b.공기 = new DesignBox(n("AR", i), w);
        b.공기->setObjectName(QStringLiteral("공기%1").arg(i));
        b.작업성 = new DesignBox(n("BI", i), w);
        b.작업성->setObjectName(QStringLiteral("작업성%1").arg(i));
        int r = 2;
        for (QWidget* x :
             std::initializer_list<QWidget*>{b.wc, b.sa, b.w, b.설계, b.배치, b.슬럼프, b.공기, b.작업성}) {
            compact(x, 52);
            g->addWidget(x, r++, col);
        }
        for (DesignBox* x : {b.설계, b.배치, b.슬럼프, b.공기, b.작업성}) x->set_after(nullptr);
        b.mark = simulated_label(w, QStringLiteral("mark_batch%1").arg(i));
        g->addWidget(b.mark, r, col);
    }
    return w;
}

QWidget* YnasatestScreen::strength_block()
{
    auto* w = new QWidget(this);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    for (int i = 1; i <= 3; ++i) {
        g->addWidget(design_caption(QStringLiteral("%1 배치 28일 강도").arg(i), w, Qt::AlignRight), i - 1, 0);
        for (int j = 1; j <= 3; ++j) {
            auto* s = new DesignBox(QStringLiteral("S%1%2").arg(i).arg(j), w);
            s->setObjectName(QStringLiteral("S%1%2").arg(i).arg(j));
            compact(s, 46);
            s->set_after([this] { guarded(QStringLiteral("S.Valid"), [&] { strength_left(); }); });
            strength[size_t(i - 1)][size_t(j - 1)] = s;
            g->addWidget(s, i - 1, j);
        }
        auto* sp = new MeanSpinner(QStringLiteral("평균%1").arg(i), w);
        sp->setFixedSize(62, kH);
        sp->setDecimals(0);
        sp->setToolTip(QStringLiteral("역삼각형을 아래위로 클릭하면 그만큼씩 평균값이 변한다"));
        sp->on_step = [this, i](bool up) {
            guarded(QStringLiteral("평균.Click"),
                    [&] { spin(i, up ? design::SpinAction::Up : design::SpinAction::Down); });
        };
        sp->on_typed = [this, i] {
            guarded(QStringLiteral("평균.Valid"), [&] { spin(i, design::SpinAction::Typed); });
        };
        평균[size_t(i - 1)] = sp;
        g->addWidget(sp, i - 1, 4);
        strength_mark[size_t(i - 1)] = simulated_label(w, QStringLiteral("mark_strength%1").arg(i));
        g->addWidget(strength_mark[size_t(i - 1)], i - 1, 5);
    }
    v->addLayout(g);

    auto* steps = new QHBoxLayout;
    const char* captions[] = {"1.0단위", "0.5단위", "0.05단위"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QCheckBox(QString::fromUtf8(captions[k]), w);
        b->setObjectName(QStringLiteral("단위%1").arg(k + 1));
        b->setToolTip(QStringLiteral("강도가 1.0 위로 변한다"));
        connect(b, &QCheckBox::clicked, this,
                [this, k] { guarded(QStringLiteral("단위.Click"), [&] { choose_step(k); }); });
        단위[size_t(k)] = b;
        steps->addWidget(b);
    }
    단위[0]->setChecked(true);
    steps->addSpacing(8);
    sl_air = new QCheckBox(QStringLiteral("SL,AIR 생성"), w);
    sl_air->setObjectName(QStringLiteral("Check1"));
    sl_air->setToolTip(
        QStringLiteral("여기를 클릭하면 설계조건에 입력된 W/C공식으로 강도가 초기화 됩니다!!!"));
    connect(sl_air, &QCheckBox::clicked, this, [this] {
        guarded(QStringLiteral("Check1.Click"), [&] { generate_trials(); });
        sl_air->setChecked(false);
    });
    steps->addWidget(sl_air);
    specimen_mark = simulated_label(w, QStringLiteral("mark_specimen"));
    steps->addWidget(specimen_mark);
    steps->addStretch();
    v->addLayout(steps);

    auto* formula = new QHBoxLayout;
    공식 = new QButtonGroup(w);
    for (int k = 1; k <= 2; ++k) {
        auto* b = new QRadioButton(k == 1 ? QStringLiteral("건축공식") : QStringLiteral("토목공식"), w);
        b->setObjectName(QStringLiteral("공식%1").arg(k));
        공식->addButton(b, k);
        formula->addWidget(b);
    }
    공식->button(1)->setChecked(true);
    connect(공식, &QButtonGroup::idClicked, this,
            [this](int id) { guarded(QStringLiteral("공식.Click"), [&] { choose_formula(id == 1); }); });
    formula->addSpacing(8);
    formula->addWidget(design_caption(QStringLiteral("기준배치"), w));
    기준배치 = new QComboBox(w);
    기준배치->setObjectName(QStringLiteral("기준배치"));
    기준배치->addItems({QStringLiteral("1배치"), QStringLiteral("2배치"), QStringLiteral("3배치")});
    기준배치->setToolTip(QStringLiteral("기준 배치값이 2면 2배치 WC값을 기준으로 목표값이 정해진다"));
    기준배치->setFixedHeight(kH);
    connect(기준배치, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { guarded(QStringLiteral("기준배치.Valid"), [&] { choose_reference_batch(i); }); });
    formula->addWidget(기준배치);
    formula->addStretch();
    v->addLayout(formula);

    auto* data_line = new QHBoxLayout;
    설계자료 = new QButtonGroup(w);
    const char* kinds[] = {"설계조건", "기준값", "설계데이타"};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QRadioButton(QString::fromUtf8(kinds[k]), w);
        b->setObjectName(QStringLiteral("설계자료%1").arg(k + 1));
        설계자료->addButton(b, k);
        data_line->addWidget(b);
    }
    설계자료->button(0)->setChecked(true);
    connect(설계자료, &QButtonGroup::idClicked, this, [this](int id) { open_design_data(id); });
    설계조건입력 = new QPushButton(QStringLiteral("설계조건입력"), w);
    설계조건입력->setObjectName(QStringLiteral("설계조건입력"));
    설계조건입력->setFixedHeight(kH + 2);
    connect(설계조건입력, &QPushButton::clicked, this, [this] { open_design_data(3); });
    data_line->addWidget(설계조건입력);
    data_line->addStretch();
    v->addLayout(data_line);
    v->addStretch();
    return w;
}

void YnasatestScreen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 2, 4, 2);
    top->setSpacing(2);

    auto* banner = new HeaderBanner(this);
    banner->setFixedHeight(34);
    top->addWidget(banner);

    auto* heading_row = new QHBoxLayout;
    heading_row->addWidget(new SearchBox(this));
    auto* heading = new QLabel(QStringLiteral("콘크리트 배합설계서"), this);
    heading->setObjectName(QStringLiteral("heading"));
    QFont hf = heading->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.3);
    hf.setBold(true);
    heading->setFont(hf);
    heading_row->addWidget(heading);
    heading_row->addStretch();
    heading_row->addWidget(new NumberBox(this));
    top->addLayout(heading_row);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    list = new RecordList(this);
    list->setFixedSize(300, 140);
    middle->addWidget(list, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    배합명 = new MixLookup(this);
    배합명->setObjectName(QStringLiteral("배합명"));
    배합명->Label7->setText(QStringLiteral("배합명"));
    right->addWidget(배합명);
    right->addWidget(header_boxes());
    right->addStretch();
    middle->addLayout(right, 1);
    top->addLayout(middle);

    top->addWidget(final_row());

    auto* lower = new QHBoxLayout;
    lower->setSpacing(8);
    lower->addWidget(batch_table(), 0, Qt::AlignTop);
    auto* centre = new QVBoxLayout;
    centre->setSpacing(4);
    centre->addWidget(strength_block());
    lower->addLayout(centre);

    // The W/C and target boxes.
    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    int r = 0;
    auto add = [&](const char* caption, QWidget* box, const char* unit = nullptr) {
        boxes->addWidget(design_caption(QString::fromUtf8(caption), this, Qt::AlignRight), r, 0);
        boxes->addWidget(box, r, 1);
        if (unit) boxes->addWidget(design_caption(QString::fromUtf8(unit), this, Qt::AlignLeft), r, 2);
        ++r;
    };
    auto bound = [&](const char* field, const char* name) {
        auto* b =
            new DesignBox(QString::fromLatin1(field), this, 1, design_input_mask(QString::fromLatin1(field)));
        b->setObjectName(QString::fromUtf8(name));
        compact(b, 50);
        return b;
    };
    DesignBox* mostr = bound("MOSTR", "목표강도");
    DesignBox* chwc = bound("CHWC", "W/C(목표)");
    chwc->set_after(nullptr);
    DesignBox* tsl = bound("TSL", "W/C(조정)");
    tsl->set_after([this] { guarded(QStringLiteral("TSL.Valid"), [&] { adjusted_wc_left(); }); });
    wc = new ShownBox(QStringLiteral("wc"), this, 50);
    wc->setFixedHeight(kH);
    DesignBox* gv = bound("GV", "W/C오차범위");
    gv->setToolTip(QStringLiteral("목표값에서 W/C오차범위값 만큼 좌우로 위치가 변한다"));
    DesignBox* bo = bound("BO", "1배치 슬럼프오차범위");
    bo->set_after(nullptr);
    bo->setToolTip(QStringLiteral("1배치 슬럼프 변화 범위값을 입력 한다"));
    add("목표강도", mostr, "Mpa");
    add("W/C(목표)=", chwc);
    add("W/C(조정)=", tsl);
    add("W/C(실제)=", wc);
    add("W/C오차범위=", gv);
    add("1배치 슬럼프오차범위", bo);
    boxes->setColumnStretch(3, 1);
    centre->addLayout(boxes);
    centre->addStretch();

    chart = new DesignChartBox(QStringLiteral("chart"), this);
    chart->setMinimumSize(200, 200);
    lower->addWidget(chart, 1);
    top->addLayout(lower, 1);

    auto* bottom = new QHBoxLayout;
    bar = new ActionBar(this);
    bar->setFixedHeight(50);
    bottom->addWidget(bar);
    warning = new QLabel(this);
    warning->setObjectName(QStringLiteral("warning"));
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color: #a00000"));
    bottom->addWidget(warning, 1);
    top->addLayout(bottom);
}

// ---- The recompute ----

void YnasatestScreen::run(FourRequest request)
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
    show_outcome();
    show_all();
    // Another PC's values were brought in: the derived values follow them once more.
    if (outcome_.commit == CommitOutcome::Merged && depth_ < 2) run({});
}

void YnasatestScreen::show_outcome()
{
    warning->setText(outcome_.warning_line.join(QStringLiteral("  /  ")));
    warning->setToolTip(outcome_.warning_line.join(QLatin1Char('\n')));
}

void YnasatestScreen::show_all()
{
    show_current();
    if (auto* l = dynamic_cast<DocumentList*>(findChild<QWidget*>(screen_name()))) l->show_current();
    Cursor& c = doc();
    const FourState& st = process_.state();
    for (int i = 1; i <= 4; ++i) {
        BatchColumn& b = batch[size_t(i - 1)];
        b.wc->setText(shown(design_num(c, n("WC", i)), 5, 1));
        b.sa->setText(shown(design_num(c, n("SA", i)), 5, 1));
        b.w->setText(shown(design_num(c, n("WA", i)), 5, 0));
        const QString gen_b = design_text(c, n("GEN_B", i));
        show_simulated(b.mark, (design::is_marked(gen_b, 0) && design_reading(c, n("SL", i)).ok()) ||
                                   (design::is_marked(gen_b, 1) && design_reading(c, n("AR", i)).ok()));
    }
    for (int i = 1; i <= 3; ++i) {
        const QString gen_s = design_text(c, n("GEN_S", i));
        bool drawn = false;
        for (int j = 0; j < 3; ++j)
            drawn = drawn || (design::is_marked(gen_s, j) &&
                              design_reading(c, QStringLiteral("S%1%2").arg(i).arg(j + 1)).ok());
        show_simulated(strength_mark[size_t(i - 1)], drawn);
    }
    const QString gen_gu = design_text(c, QStringLiteral("GEN_GU"));
    bool gu = false;
    for (int k = 0; k < 6; ++k) gu = gu || design::is_marked(gen_gu, k);
    show_simulated(specimen_mark, gu);
    const int te1 = int(design_num(c, QStringLiteral("TE1")).or_0());
    기준배치->setCurrentIndex(te1 == 2 ? 1 : te1 == 3 ? 2 : 0);

    // What the last run gave; nothing of another document when it failed.
    const bool ok = st.valid;
    하한->setText(ok ? shown(st.strength.WCP - 5, 5, 1) : QString());
    상한->setText(ok ? shown(st.strength.WCP + 5, 5, 1) : QString());
    wc->setText(st.line.WC_text.trimmed());
    const design::FourFinal& f = st.final_mix;
    const std::pair<const char*, Num> finals[] = {
        {"INW1", f.W1},   {"INW2", f.W2},   {"FCEM", f.C1},   {"FLY1", f.C2},   {"FLY2", f.C3},
        {"INS1", f.S[0]}, {"INS2", f.S[1]}, {"INS3", f.S[2]}, {"ING1", f.G[0]}, {"ING2", f.G[1]},
        {"ING3", f.G[2]}, {"ING4", f.G[3]}, {"INA1", f.A[0]}, {"INA2", f.A[1]}};
    for (const auto& [name, v] : finals)
        if (ShownBox* b = final_values.value(QString::fromLatin1(name)))
            b->setText(ok ? shown(v, 9, QByteArray(name).startsWith("INA") ? 2 : 0) : QString());
    chart->show_chart(ok ? st.chart_object : QByteArray());
}

// ---- Actions ----

void YnasatestScreen::generate_trials()
{
    FourRequest r;
    r.generate = true;
    run(r);
}

void YnasatestScreen::choose_formula(bool building)
{
    Cursor& d = doc();
    QString msx = d.eof() ? QString() : d.get(QStringLiteral("MSX")).to_text().trimmed();
    if (text_value(msx) == 0) msx = QStringLiteral("1");
    shell().g.msx = msx;
    // The choice is stored at once; it does not switch the generation on: only "SL,AIR 생성"
    // draws new slumps and airs.
    process_.choose_formula(msx, building);
    run({});
}

void YnasatestScreen::choose_reference_batch(int index)
{
    Cursor& c = doc();
    if (!c.eof()) set_field(c, QStringLiteral("TE1"), index < 0 ? 1 : index + 1);
    run({});
}

void YnasatestScreen::choose_step(int box)
{
    static const double step[] = {1, 0.5, 0.05};
    for (int k = 0; k < 3; ++k)
        if (k != box) 단위[size_t(k)]->setChecked(false);
    단위[size_t(box)]->setChecked(true);
    rw = box;
    for (MeanSpinner* sp : 평균) sp->setSingleStep(step[box]), sp->setDecimals(rw);
}

void YnasatestScreen::spin(int b, design::SpinAction action)
{
    MeanSpinner* sp = 평균[size_t(b - 1)];
    const double v = sp->value();
    Cursor& c = doc();
    if (v > 0 && !c.eof()) {
        const QString mark_field = n("GEN_S", b);
        QString marks = c.get(mark_field).to_text();
        bool measured = false;
        for (int j = 0; j < 3; ++j)
            measured =
                measured ||
                design::measured(design_reading(c, QStringLiteral("S%1%2").arg(b).arg(j + 1)), marks, j);
        if (measured) {
            messages().info(QStringLiteral("%1 배치 28일 강도에 측정값이 있어 강도를 만들지 않았습니다.\r"
                                           "측정값을 지우면 만들 수 있습니다.")
                                .arg(b));
        } else {
            const design::SpinRule rule = design::spin_rule(b, action, rw);
            const double u1 = draw(), u2 = draw();
            const design::SpunStrengths s = design::spin_strengths(v, rule, 1.0, rw, u1, u2);
            for (int j = 0; j < 3; ++j) {
                const Num x = s.S[size_t(j)];
                set_field(c, QStringLiteral("S%1%2").arg(b).arg(j + 1), x.ok() ? Value(x.value()) : Value());
                marks = design::with_mark(marks, j, x.ok());
            }
            set_field(c, mark_field, marks);
            commit_or_keep(c, computed_fields());
            sp->show_mean(s.mean.or_0(), s.mean.ok());
        }
    }
    run({});
}

void YnasatestScreen::adjusted_wc_left()
{
    process_.wc계산();
    wc->setText(process_.state().line.WC_text.trimmed());
}

void YnasatestScreen::strength_left() { process_.그래프화면표시(); }

void YnasatestScreen::open_design_data(int which)
{
    // What they change counts from the next recompute.
    guarded(QStringLiteral("DO FORM"), [&] {
        doc();
        switch (which) {
            case 0:
                open_screen(kConditionsScreen, Window::Modal);
                break;
            case 1:
                open_screen(kBaseValuesScreen, Window::Modal);
                break;
            case 2:
                open_screen(kDesignTablesScreen, Window::Modal);
                break;
            default:
                open_screen(kDesignDataScreen, Window::Modal);
                break;
        }
    });
}

void YnasatestScreen::unload()
{
    // What is pending is stored, and the document is no longer in use.
    form_unload();
    shell().names.clear_screen_values();
}

}  // namespace kv
