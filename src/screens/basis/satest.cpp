#include "screens/basis/satest.h"

#include <QGridLayout>

#include "calc/basis/sa_trial.h"
#include "framework/field_edit.h"
#include "screens/basis/basis_values.h"
#include "shell/shell.h"

namespace kv {

using namespace basis;

namespace {

const char* const kSuffix[3] = {"0", "01", "02"};

QString field(const char* stem, int no)
{
    return QString::fromLatin1(stem) + QString::fromLatin1(kSuffix[no]);
}

// The global of batch `no`: No. 1 bare, No. 2 and No. 3 followed by 1 and 2.
QString global(const char* stem, int no)
{
    return no == 0 ? QString::fromLatin1(stem) : QString::fromLatin1(stem) + QString::number(no);
}

// The quantity each report value holds, in the order of satest_value_names().
const SaQuantity kNamed[12] = {Cement,          Sand,           Gravel,     Admixture,   CorrectedSand,
                               CorrectedGravel, CorrectedWater, BatchWater, BatchCement, BatchSand,
                               BatchGravel,     BatchAdmixture};

}  // namespace

QStringList satest_value_names(int no)
{
    QStringList n;
    for (const char* stem :
         {"CCE", "SSD", "GGR", "AAD", "SD1", "GD1", "WA1", "WA2", "CE2", "SD2", "GD2", "AD2"})
        n << global(stem, no);
    return n;
}

SatestScreen::SatestScreen(QWidget* parent)
    : BasisForm({QStringLiteral("SATEST"), QStringLiteral("S/A,단위수량 시험"),
                 QStringLiteral("S/A,단위수량 시험보고서"), 1},
                parent)
{
    QWidget* header = nullptr;
    auto* h = header_grid(header);
    h->addWidget(caption(QStringLiteral("일 자")), 0, 0);
    h->addWidget(quiet_entry(QStringLiteral("TDATE")), 0, 1);
    h->addWidget(caption(QStringLiteral("시멘트제조회사")), 0, 2);
    h->addWidget(quiet_entry(QStringLiteral("CJEJO")), 0, 3, 1, 5);
    h->addWidget(caption(QStringLiteral("모래산지")), 1, 0);
    h->addWidget(quiet_entry(QStringLiteral("SJEJO")), 1, 1);
    h->addWidget(caption(QStringLiteral("골재산지")), 1, 2);
    h->addWidget(quiet_entry(QStringLiteral("GJEJO")), 1, 3, 1, 5);
    h->addWidget(caption(QStringLiteral("혼화제종류")), 2, 0);
    h->addWidget(quiet_entry(QStringLiteral("AJEJO")), 2, 1);
    const struct {
        const char* text;
        const char* field;
        const char* tip;
    } numbers[] = {{"C밀도", "CBIJ", nullptr},
                   {"S밀도", "SBIJ", nullptr},
                   {"G밀도", "GBIJ", nullptr},
                   {"AE %", "HON", nullptr},
                   {"S(MO)%", "SPYO", "모래표면수를 입력 합니다!!!"},
                   {"G(MO)%", "GPYO", "자갈표면수를 입력 합니다!!!"},
                   {"모래조립율", "WCSA", nullptr}};
    for (int i = 0; i < 7; ++i) {
        const int r = 3 + i / 4, c = 2 * (i % 4);
        h->addWidget(caption(QString::fromUtf8(numbers[i].text)), r, c);
        h->addWidget(entry(QString::fromLatin1(numbers[i].field), {}, {},
                           numbers[i].tip ? QString::fromUtf8(numbers[i].tip) : QString()),
                     r, c + 1);
    }
    auto* step = new QHBoxLayout;
    step->addWidget(caption(QStringLiteral("S/A 1% 증감")));
    step->addWidget(caption(QStringLiteral("W")));
    step->addWidget(entry(QStringLiteral("SAW")));
    step->addWidget(caption(QStringLiteral("Kg")));
    h->addLayout(step, 4, 6, 1, 2);
    for (int c = 1; c < 8; c += 2) h->setColumnStretch(c, 1);
    h->setRowStretch(5, 1);

    // The trial grid: three lines a batch, the measured values once a batch.
    auto* grid = table(3, 1);
    const char* heads[] = {"순 서", "구분", "용량", "W/C",   "S/A",  "W",    "C",
                           "S",     "G",    "AD",   "SLUMP", "공기", "온도", "작업성"};
    for (int c = 0; c < 14; ++c) grid->addWidget(caption(QString::fromUtf8(heads[c])), 0, c);
    const struct {
        const char* text;
        const char* tip;
    } lines[] = {{"시방", "시방배합 재료량을 입력 합니다!!!"},
                 {"보정", "현장배합 재료량 입니다!!!"},
                 {"배치", "배치믹싱 재료량 입니다!!!"}};
    for (int no = 0; no < 3; ++no) {
        const int r = 1 + 3 * no;
        const QStringList names = satest_value_names(no);
        grid->addWidget(caption(QStringLiteral("No. %1\n배 치").arg(no + 1)), r, 0, 3, 1);
        for (int l = 0; l < 3; ++l) {
            QLabel* cap = caption(QString::fromUtf8(lines[l].text));
            cap->setToolTip(QString::fromUtf8(lines[l].tip));
            grid->addWidget(cap, r + l, 1);
        }
        grid->addWidget(entry(field("SU", no)), r, 2);
        grid->addWidget(entry(field("WC", no)), r, 3);
        grid->addWidget(entry(field("SA", no)), r, 4);
        grid->addWidget(entry(field("WA", no)), r, 5);
        // 시방: C, S, G, AD; 보정: W′, C, S′, G′, AD; 배치: volume, W, C, S, G, AD.
        grid->addWidget(shown(names[0]), r, 6);
        grid->addWidget(shown(names[1]), r, 7);
        grid->addWidget(shown(names[2]), r, 8);
        grid->addWidget(shown(names[3]), r, 9);
        grid->addWidget(shown(names[6]), r + 1, 5);
        grid->addWidget(shown(names[0]), r + 1, 6);
        grid->addWidget(shown(names[4]), r + 1, 7);
        grid->addWidget(shown(names[5]), r + 1, 8);
        grid->addWidget(shown(names[3]), r + 1, 9);
        grid->addWidget(entry(field("MI", no)), r + 2, 2);
        for (int k = 0; k < 5; ++k) grid->addWidget(shown(names[7 + k]), r + 2, 5 + k);
        grid->addWidget(entry(field("SL", no)), r, 10, 3, 1, Qt::AlignVCenter);
        grid->addWidget(entry(field("AR", no)), r, 11, 3, 1, Qt::AlignVCenter);
        grid->addWidget(entry(field("TE", no)), r, 12, 3, 1, Qt::AlignVCenter);
        grid->addWidget(entry(field("BI", no)), r, 13, 3, 1, Qt::AlignVCenter);
    }
    auto* optimum = new QHBoxLayout;
    optimum->addWidget(caption(QStringLiteral("최적 S/A")));
    optimum->addWidget(entry(QStringLiteral("LSA")));
    optimum->addWidget(caption(QStringLiteral("최적단위수량")));
    optimum->addWidget(entry(QStringLiteral("LWA")));
    optimum->addWidget(caption(QStringLiteral("목표슬럼프")));
    optimum->addWidget(entry(QStringLiteral("TSL")));
    optimum->addStretch(1);
    grid->addLayout(optimum, 10, 0, 1, 14);
    grid->setRowStretch(11, 1);
    for (int c = 2; c < 14; ++c) grid->setColumnStretch(c, 1);
    place(header, grid, 170);
    init();
}

void SatestScreen::화면계산표시()
{
    Cursor& c = doc();
    if (c.eof()) {
        ge_.clear();
        show_report({}, {});
        return;
    }
    const SaMaterials m = {num(c, "CBIJ"), num(c, "SBIJ"), num(c, "GBIJ"),
                           num(c, "HON"),  num(c, "SPYO"), num(c, "GPYO")};
    std::array<SaBatchInput, 3> in;
    for (int no = 0; no < 3; ++no)
        in[size_t(no)] = {num(c, field("SU", no)), num(c, field("MI", no)), num(c, field("WC", no)),
                          num(c, field("SA", no)), num(c, field("WA", no))};
    const SaTrial t = sa_trial(m, in);
    QHash<QString, QString> values;
    ge_.clear();
    for (int no = 0; no < 3; ++no) {
        const SaBatch& b = t.batch[size_t(no)];
        const QStringList names = satest_value_names(no);
        for (int k = 0; k < 12; ++k)
            values.insert(names[k], fixed(b[kNamed[k]], kQuantityDecimals[size_t(kNamed[k])]));
        QList<Value> row;
        for (int q = 0; q < kSaQuantities; ++q) row << (b.q[size_t(q)] ? Value(*b.q[size_t(q)]) : Value());
        ge_ << row;
        // The typed values as the form prints them: a batch left empty was never mixed, and
        // its volumes, mix and readings print blank rather than as a row of 0.0.
        const char* typed[8] = {"SU", "MI", "WC", "SA", "WA", "SL", "AR", "TE"};
        bool mixed = false;
        for (const char* f : typed)
            if (const Num v = num(c, field(f, no)); v && *v != 0) mixed = true;
        for (const char* f : typed)
            values.insert(QStringLiteral("P_") + field(f, no),
                          mixed ? fixed(num(c, field(f, no)), 1) : QString());
    }
    show_report(values, t.notes);
    finish_recompute();
}

std::optional<Value> SatestScreen::indexed_value(const QString& name, const QList<int>& idx) const
{
    if (name.compare(QLatin1String("GE"), Qt::CaseInsensitive) != 0 || idx.size() != 2) return std::nullopt;
    const int i = idx[0] - 1, j = idx[1] - 1;
    if (i < 0 || i >= 3 || j < 0 || j >= kSaQuantities) return std::nullopt;
    return i < ge_.size() ? ge_[i][j] : Value();
}

}  // namespace kv
