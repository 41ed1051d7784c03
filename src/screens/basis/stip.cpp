#include "screens/basis/stip.h"

#include <QGridLayout>

#include "calc/basis/wc_formula.h"
#include "framework/field_edit.h"
#include "screens/basis/basis_values.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

using namespace basis;

namespace {

QString step(const char* stem, int j) { return QString::fromLatin1(stem) + QString::number(j + 1); }
QString specimen(const char* age, int j, int n)
{
    return QString::fromLatin1(age) + QStringLiteral("%1%2").arg(j + 1).arg(n + 1);
}

// What the form takes over from the W/C basis trial: its field and the value's name.
const std::pair<const char*, const char*> kTaken[] = {
    {"GGM", "GGGM"},   {"PSL", "PPSL"}, {"SFM", "SSFM"}, {"SHU", "SSHU"}, {"SYM", "SSYM"},
    {"SBIJ", "SSBIJ"}, {"SPY", "SSPY"}, {"GFM", "GGFM"}, {"GHU", "GGHU"}, {"GYM", "GGYM"},
    {"GBIJ", "GGBIJ"}, {"GPY", "GGPY"}, {"SA", "SSA"},   {"WA", "WWA"}};

}  // namespace

StipScreen::StipScreen(QWidget* parent)
    : BasisForm({QStringLiteral("STIP"), QStringLiteral("물-시멘트비 시험"),
                 QStringLiteral("물-시멘트비 시험보고서"), 1},
                parent)
{
    // Beside the list: the regression table and its results.
    QWidget* header = nullptr;
    auto* reg = header_grid(header);
    reg->setHorizontalSpacing(3);
    reg->setVerticalSpacing(1);
    const char* lines[6][2] = {{"W / C", "WC"}, {"C/W(X)", "CW"}, {"28강도(Y)", "S8"},
                               {"X * X", "XX"}, {"Y * Y", "YY"},  {"X * Y", "XY"}};
    reg->addWidget(caption(QStringLiteral("계")), 0, 7);
    for (int j = 0; j < 6; ++j) reg->addWidget(caption(QStringLiteral("%1").arg(j + 1)), 0, j + 1);
    for (int l = 0; l < 6; ++l) {
        reg->addWidget(caption(QString::fromUtf8(lines[l][0])), l + 1, 0);
        for (int j = 0; j < 6; ++j)
            reg->addWidget(shown(QStringLiteral("R_%1%2").arg(QLatin1String(lines[l][1])).arg(j + 1)), l + 1,
                           j + 1);
    }
    // The sums, by the names the form reads: ΣX, ΣY, ΣX², ΣY², ΣXY.
    const char* sums[5] = {"CW", "S8", "CCW2", "SS8", "CS2"};
    for (int l = 0; l < 5; ++l) reg->addWidget(shown(QString::fromLatin1(sums[l])), l + 2, 7);
    auto* results = new QHBoxLayout;
    for (const auto& [text, value] :
         {std::pair{"S(XX)=", "SXX"}, {"S(XY)=", "SXY"}, {"S(YY)=", "SYY"}, {"b=", "B"}, {"r=", "R"}}) {
        results->addWidget(caption(QString::fromUtf8(text)));
        results->addWidget(shown(QString::fromLatin1(value)), 1);
    }
    reg->addLayout(results, 7, 0, 1, 8);
    // "Y=      C/W +      " and "W/C=       /(F/K+       )" with their numbers in the gaps.
    auto* line = new QHBoxLayout;
    line->addWidget(caption(QStringLiteral("Y=")));
    line->addWidget(shown(QStringLiteral("B_LINE")), 1);
    line->addWidget(caption(QStringLiteral("C/W +")));
    line->addWidget(shown(QStringLiteral("BBC")), 1);
    line->addSpacing(16);
    line->addWidget(caption(QStringLiteral("W/C=")));
    line->addWidget(shown(QStringLiteral("A")), 1);
    line->addWidget(caption(QStringLiteral("/(F/K+")));
    line->addWidget(shown(QStringLiteral("BJ")), 1);
    line->addWidget(caption(QStringLiteral(")")));
    reg->addLayout(line, 8, 0, 1, 8);
    for (int c = 1; c <= 7; ++c) reg->setColumnStretch(c, 1);

    // The readings of each step.
    auto* in = table(3, 1);
    // The W/C of a step is taken when its box is clicked, not when it is left.
    EntryKind wc_kind;
    wc_kind.recomputes = false;
    wc_kind.on_click = true;
    wc_kind.selects = false;
    in->addWidget(caption(QStringLiteral("물-시멘트비(%)")), 0, 0, 1, 2);
    for (int j = 0; j < 6; ++j) in->addWidget(entry(step("WC", j), wc_kind), 0, j + 2);
    in->addWidget(vertical(QStringLiteral("측정치")), 1, 0, 3, 1);
    const char* measured[3][2] = {{"슬럼프", "SL"}, {"공기량", "AR"}, {"온  도", "ON"}};
    for (int l = 0; l < 3; ++l) {
        in->addWidget(caption(QString::fromUtf8(measured[l][0])), 1 + l, 1);
        for (int j = 0; j < 6; ++j) in->addWidget(entry(step(measured[l][1], j)), 1 + l, j + 2);
    }
    const char* ages[2][2] = {{"7 일\n강 도", "S7"}, {"28 일\n강 도", "S8"}};
    for (int a = 0; a < 2; ++a) {
        const int r = 4 + 3 * a;
        in->addWidget(caption(QString::fromUtf8(ages[a][0])), r, 0, 3, 1);
        for (int n = 0; n < 3; ++n) {
            in->addWidget(caption(QStringLiteral("No. %1").arg(n + 1)), r + n, 1);
            for (int j = 0; j < 6; ++j) in->addWidget(entry(specimen(ages[a][1], j, n)), r + n, j + 2);
        }
    }
    auto* k = new QHBoxLayout;
    k->addWidget(caption(QStringLiteral("K강도")));
    k->addWidget(entry(QStringLiteral("CEK")));
    k->addStretch(1);
    in->addLayout(k, 10, 0, 1, 8);
    in->setRowStretch(11, 1);
    for (int c = 2; c < 8; ++c) in->setColumnStretch(c, 1);
    place(header, in, 240);
    init();
}

void StipScreen::화면계산표시()
{
    Cursor& c = doc();
    if (c.eof()) {
        show_report({}, {});
        return;
    }
    QHash<QString, QString> values;
    Cursor* basis = linked_document(QStringLiteral("STTEST"), c.get(QStringLiteral("DOCUNO")).to_text());
    if (!basis)
        messages().show(
            {BoxKind::Info, QStringLiteral("확인하세요"), QStringLiteral("WC근거에 같은서류번호없음")});
    for (const auto& [field, name] : kTaken)
        values.insert(QString::fromLatin1(name),
                      basis ? field_shown(*basis, QString::fromLatin1(field)) : QString());

    Cursor& d = doc();
    WcFormulaInput in;
    for (int j = 0; j < 6; ++j) {
        in.wc[size_t(j)] = num(d, step("WC", j));
        for (int n = 0; n < 3; ++n) in.s28[size_t(j)][size_t(n)] = num(d, specimen("S8", j, n));
    }
    in.k = num(d, "CEK");
    const WcFormula f = wc_formula(in);
    for (int j = 0; j < 6; ++j) {
        const QString n = QString::number(j + 1);
        values.insert("R_WC" + n,
                      fixed(in.wc[size_t(j)] && *in.wc[size_t(j)] != 0 ? in.wc[size_t(j)] : Num(), 1));
        values.insert("R_CW" + n, fixed(f.x[size_t(j)], 3));
        values.insert("R_S8" + n, fixed(f.y[size_t(j)], 3));
        values.insert("R_XX" + n, fixed(f.xx[size_t(j)], 3));
        values.insert("R_YY" + n, fixed(f.yy[size_t(j)], 3));
        values.insert("R_XY" + n, fixed(f.xy[size_t(j)], 3));
        // The form's own names of the step's X and Y.
        values.insert("CW" + n, fixed(f.x[size_t(j)], 3));
        values.insert("S8" + n, fixed(f.y[size_t(j)], 3));
        // The readings as the form prints them: a step without its W/C was never mixed and
        // prints blank, and a strength of 0 is a specimen never broken.
        const bool mixed = in.wc[size_t(j)] && *in.wc[size_t(j)] != 0;
        for (const char* stem : {"WC", "SL", "AR", "ON"})
            values.insert(QStringLiteral("P_") + step(stem, j),
                          mixed ? fixed(num(d, step(stem, j)), 1) : QString());
        for (const char* age : {"S7", "S8"})
            for (int s = 0; s < 3; ++s) {
                const Num v = num(d, specimen(age, j, s));
                values.insert(QStringLiteral("P_") + specimen(age, j, s),
                              mixed && v && *v != 0 ? fixed(v, 1) : QString());
            }
    }
    values.insert(QStringLiteral("CW"), fixed(f.sum_x, 3));
    values.insert(QStringLiteral("S8"), fixed(f.sum_y, 3));
    values.insert(QStringLiteral("CCW2"), fixed(f.sum_xx, 3));
    values.insert(QStringLiteral("SS8"), fixed(f.sum_yy, 3));
    values.insert(QStringLiteral("CS2"), fixed(f.sum_xy, 3));
    const WcFormulaTexts t = wc_formula_texts(f);
    values.insert(QStringLiteral("SXX"), t.sxx);
    values.insert(QStringLiteral("SXY"), t.sxy);
    values.insert(QStringLiteral("SYY"), t.syy);
    values.insert(QStringLiteral("B"), t.b);
    values.insert(QStringLiteral("B_LINE"), t.b);
    values.insert(QStringLiteral("R"), t.r);
    values.insert(QStringLiteral("BBC"), t.a);
    values.insert(QStringLiteral("A"), t.A);
    values.insert(QStringLiteral("BJ"), t.BJ);
    show_report(values, f.notes);
    finish_recompute();
}

}  // namespace kv
