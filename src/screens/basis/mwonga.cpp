#include "screens/basis/mwonga.h"

#include <QGridLayout>
#include <QPushButton>

#include "base/numtext.h"
#include "calc/basis/mix_cost.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/mix_lookup.h"
#include "framework/value_fields.h"
#include "screens/basis/basis_tables.h"
#include "screens/basis/basis_values.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

using namespace basis;

namespace {

constexpr int kPrintArea = 7;
const QString kPrintAlias = QStringLiteral("MWONGA_PRT");

// Per material: the MDESIGN field of its quantity, its price field, and the caption of the
// price box.
struct Material {
    const char* quantity;
    const char* price;
    const char* caption;
};
const Material kMaterials[kCostMaterials] = {
    {"G25", "G1G", "골 재1\n<원/㎥>"},      {"G40", "G2G", "골 재2\n<원/㎥>"},
    {"G19", "G3G", "골 재3\n<원/㎥>"},      {"SAND", "S1G", "모래1\n<원/㎥>"},
    {"SAND2", "S2G", "모래2\n<원/㎥>"},     {"SAND3", "S3G", "모래3\n<원/㎥>"},
    {"CEMENT", "C1G", "시멘트1\n<원/Kg>"},  {"CEMENT2", "C2G", "시멘트2\n<원/Kg>"},
    {"CEMENT3", "C3G", "시멘트3\n<원/Kg>"}, {"ADM", "AG", "혼화제1\n<원/Kg>"},
    {"ADM1", "AG1", "혼화제2\n<원/Kg>"},    {"ADM2", "AG2", "혼화제3\n<원/Kg>"},
    {"ADM3", "AG3", "혼화제4\n<원/Kg>"},    {"ADM4", "AG4", "혼화제5\n<원/Kg>"},
    {"ADM5", "AG5", "혼화제6\n<원/Kg>"}};
// The unit masses of G1, G2, G3, S1, S2, S3: S1's is held in UG4.
const char* const kUnitMass[kCostAggregates] = {"UG1", "UG2", "UG3", "UG4", "US1", "US2"};

// A price or unit mass as printed: blank where none was given (0 prices nothing).
QString given(const Num& v) { return v && *v != 0 ? num_plain(*v) : QString(); }

QString mix_number(const Cursor& c)
{
    const QString m = c.get(QStringLiteral("MSX")).to_text().trimmed();
    return m.isEmpty() ? QStringLiteral("1") : m;
}

// The cost of the row `c` stands on, with the specified-mix row it names.
MixCost cost_of(const Cursor& c, QStringList* missing_row)
{
    MixCostInput in;
    for (int i = 0; i < kCostAggregates; ++i) in.unit_mass[size_t(i)] = num(c, kUnitMass[i]);
    for (int i = 0; i < kCostMaterials; ++i) in.price[size_t(i)] = num(c, kMaterials[i].price);
    const QString msx = mix_number(c);
    const Num sno = num(c, "SNO");
    if (Cursor* md = shell().areas.area(mix_area::MDESIGN)) {
        select_mix_number(*md, msx);
        md->go_top();
        if (sno && md->locate([want = *sno](const Cursor& r) {
                return r.get(QStringLiteral("CODE")).to_number() == want;
            })) {
            std::array<double, kCostMaterials> q{};
            for (int i = 0; i < kCostMaterials; ++i)
                q[size_t(i)] = md->get(QString::fromLatin1(kMaterials[i].quantity)).to_number();
            in.quantity = q;
        }
    }
    if (!in.quantity && missing_row)
        *missing_row << QStringLiteral("%1번 배합에 규격번호 %2 이(가) 없어 원가를 계산하지 않습니다")
                            .arg(msx, sno ? QString::number(*sno) : QStringLiteral("(없음)"));
    return mix_cost(in);
}

}  // namespace

MwongaScreen::MwongaScreen(QWidget* parent)
    : BasisForm(
          {QStringLiteral("MWONGA"), QStringLiteral("배합원가"), QStringLiteral("배 합 원 가 계 산"), 2},
          parent)
{
    guarded(QStringLiteral("USE PDBF\\MWONGA IN 7 EXCLUSIVE"), [this] { open_print_table().zap(); });
    shell().areas.select(1);

    QWidget* header = nullptr;
    auto* h = header_grid(header);
    auto* date = new WritingDateField(this);
    date->setObjectName(QStringLiteral("작성일자"));
    h->addWidget(date, 0, 0, 1, 2);
    h->addWidget(caption(QStringLiteral("작성자")), 0, 2);
    h->addWidget(quiet_entry(QStringLiteral("JMAN")), 0, 3, 1, 2);
    auto* mix = new MixLookup(this);
    mix->setObjectName(QStringLiteral("배합명"));
    h->addWidget(mix, 1, 0, 1, 6);
    h->addWidget(caption(QStringLiteral("시멘트강도(K=MPa)")), 2, 0, 1, 2);
    h->addWidget(quiet_entry(QStringLiteral("KKGD")), 2, 2);
    h->addWidget(caption(QStringLiteral("골재종류(쇄석/자연석)")), 2, 3, 1, 2);
    h->addWidget(quiet_entry(QStringLiteral("KINDG")), 2, 5);
    h->addWidget(caption(QStringLiteral("골       재\n단 위 질 량")), 3, 0, 2, 1);
    const char* masses[kCostAggregates] = {"골재 1", "골재 2", "골재 3", "모 래 1", "모 래 2", "모래 3"};
    for (int i = 0; i < kCostAggregates; ++i) {
        h->addWidget(caption(QString::fromUtf8(masses[i])), 3 + i / 3, 1 + 2 * (i % 3));
        h->addWidget(entry(QString::fromLatin1(kUnitMass[i])), 3 + i / 3, 2 + 2 * (i % 3));
    }
    h->setRowStretch(5, 1);

    auto* grid = table(3, 2);
    grid->addWidget(vertical(QStringLiteral("원재료단가")), 0, 0, 2, 1);
    for (int i = 0; i < kCostMaterials; ++i) {
        QLabel* head = caption(QString::fromUtf8(kMaterials[i].caption));
        head->setWordWrap(true);
        grid->addWidget(head, 0, i + 1);
        // Every price but the last is also taken when its box is clicked.
        EntryKind k;
        k.on_click = i < kCostMaterials - 1;
        grid->addWidget(entry(QString::fromLatin1(kMaterials[i].price), k), 1, i + 1);
    }
    for (int i = 0; i < kCostMaterials; ++i) grid->addWidget(caption(cost_heads()[size_t(i)]), 2, i + 1);
    grid->addWidget(caption(QStringLiteral("재료량\n<Kg/㎥>")), 3, 0);
    grid->addWidget(caption(QStringLiteral("단가\n<원/㎥>")), 4, 0);
    for (int i = 0; i < kCostMaterials; ++i) {
        grid->addWidget(shown(QStringLiteral("S%1").arg(i + 1), 40), 3, i + 1);
        grid->addWidget(shown(QStringLiteral("SAN%1").arg(i + 1), 40), 4, i + 1);
    }
    auto* total = new QHBoxLayout;
    total->addWidget(caption(QStringLiteral("원가/m3")));
    total->addWidget(shown(QStringLiteral("T_WONGA"), 90));
    total->addWidget(caption(QStringLiteral("<원/㎥>")));
    // The materials in the mix the total lacks a cost of, beside it.
    QLabel* left = shown(QStringLiteral("T_LEFT"), 0);
    left->setFrameShape(QFrame::NoFrame);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setStyleSheet(QStringLiteral("color:#a00000"));
    total->addWidget(left, 1);
    grid->addLayout(total, 5, 0, 1, 16);
    grid->setRowStretch(6, 1);
    for (int c = 1; c <= kCostMaterials; ++c) grid->setColumnStretch(c, 1);

    auto* more = new QPushButton(QStringLiteral("연속입력"), this);
    more->setObjectName(QStringLiteral("연속입력"));
    more->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
    connect(more, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("연속입력.Click"), [this] { 연속입력(); }); });
    place(header, grid, 200, more);
    init();
}

Cursor& MwongaScreen::open_print_table()
{
    Shell& s = shell();
    const int was = s.areas.selected();
    Cursor& work = s.areas.use(kPrintArea, s.open_free_table(kMwongaPrintPath), QStringLiteral("MWONGA"),
                               kPrintAlias, OpenMode::Exclusive);
    work.set_buffering(Buffering::None);
    s.areas.select(was);
    return work;
}

void MwongaScreen::화면계산표시()
{
    // The print engine recomputes a document before it fills work area 7 with its rows:
    // another screen's print table there is replaced by this screen's.
    Cursor* work = shell().areas.area(kPrintArea);
    if (!work || work->alias().compare(kPrintAlias, Qt::CaseInsensitive) != 0) open_print_table();
    Cursor& c = doc();
    if (c.eof()) {
        show_report({}, {});
        return;
    }
    QStringList notes;
    const MixCost cost = cost_of(c, &notes);
    Cursor& d = doc();
    QHash<QString, QString> values;
    for (int i = 0; i < kCostMaterials; ++i) {
        const QString q = QStringLiteral("S%1").arg(i + 1), k = QStringLiteral("SAN%1").arg(i + 1);
        set_field(d, q, Value(cost.quantity[size_t(i)]));
        set_field(d, k, Value(cost.cost[size_t(i)]));
        values.insert(q, cost.quantity[size_t(i)]);
        values.insert(k, cost.cost[size_t(i)]);
    }
    values.insert(QStringLiteral("T_WONGA"), cost.total_text);
    values.insert(QStringLiteral("T_LEFT"), cost.left_out_text);
    notes << cost.notes;
    show_report(values, notes);
    finish_recompute();
}

void MwongaScreen::fill_print_rows(Cursor& work)
{
    for (work.go_top(); !work.eof(); work.skip()) {
        const MixCost cost = cost_of(work, nullptr);
        for (int i = 0; i < kCostMaterials; ++i) {
            work.set(QStringLiteral("S%1").arg(i + 1), Value(cost.quantity[size_t(i)]));
            work.set(QStringLiteral("SAN%1").arg(i + 1), Value(cost.cost[size_t(i)]));
        }
        work.set(QStringLiteral("RT_WONGA"), Value(cost.total_text));
        // A print table of an installation the set-up has not completed lacks the field.
        if (work.structure().position(QStringLiteral("RT_LEFT")))
            work.set(QStringLiteral("RT_LEFT"), Value(cost.left_out_text));
        const Num sno = num(work, "SNO");
        work.set(QStringLiteral("RT_MIX"),
                 Value(mix_number(work) + QStringLiteral("-") + (sno ? num_plain(*sno) : QString())));
        for (int i = 0; i < kCostMaterials; ++i)
            work.set(QStringLiteral("RP%1").arg(i + 1), Value(given(num(work, kMaterials[i].price))));
        for (int i = 0; i < kCostAggregates; ++i)
            work.set(QStringLiteral("RU%1").arg(i + 1), Value(given(num(work, kUnitMass[i]))));
    }
    work.go_top();
    shell().areas.select(1);
}

void MwongaScreen::연속입력()
{
    doc();
    yun_input();
    show_current();
}

}  // namespace kv
