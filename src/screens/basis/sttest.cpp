#include "screens/basis/sttest.h"

#include <QGridLayout>

#include "calc/basis/wc_steps.h"
#include "framework/field_edit.h"
#include "framework/value_fields.h"
#include "screens/basis/basis_values.h"
#include "shell/shell.h"

namespace kv {

using namespace basis;

namespace {

QString step(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i + 1); }

EntryKind keeps_caret()
{
    EntryKind k;
    k.selects = false;
    return k;
}

EntryKind read_only()
{
    EntryKind k;
    k.read_only = true;
    return k;
}

}  // namespace

QString sttest_missing_trial(const QString& docuno)
{
    return QStringLiteral("서류번호 %1의 S/A,단위수량 시험이 없어 W/C 단계를 계산하지 않습니다")
        .arg(docuno.trimmed());
}

SttestScreen::SttestScreen(QWidget* parent)
    : BasisForm({QStringLiteral("STTEST"), QStringLiteral("물_시멘트비 시험"),
                 QStringLiteral("물-시멘트비 시험보고서"), 1},
                parent)
{
    QWidget* header = nullptr;
    auto* h = header_grid(header);
    auto* date = new TestDateField(this);
    date->setObjectName(QStringLiteral("시험일자"));
    h->addWidget(date, 0, 0, 1, 3);
    // The base values are the optimum S/A trial's: shown, never typed here.
    h->addWidget(caption(QStringLiteral("기준S/A")), 0, 3);
    h->addWidget(entry(QStringLiteral("SA"), read_only()), 0, 4);
    h->addWidget(caption(QStringLiteral("단위수량")), 0, 5);
    h->addWidget(entry(QStringLiteral("WA"), read_only()), 0, 6);
    h->addWidget(caption(QStringLiteral("기준SL")), 0, 7);
    h->addWidget(entry(QStringLiteral("PSL"), read_only()), 0, 8);
    h->addWidget(caption(QStringLiteral("cm"), Qt::AlignLeft), 0, 9);

    h->addWidget(caption(QStringLiteral("W/C ±5 %")), 1, 0);
    h->addWidget(caption(QStringLiteral("S/A")), 1, 1);
    h->addWidget(entry(QStringLiteral("WWCSA"), keeps_caret()), 1, 2);
    h->addWidget(caption(QStringLiteral("%"), Qt::AlignLeft), 1, 3);
    h->addWidget(caption(QStringLiteral("시멘트강도")), 1, 5);
    h->addWidget(entry(QStringLiteral("CEK")), 1, 6);
    h->addWidget(caption(QStringLiteral("MPa"), Qt::AlignLeft), 1, 7);
    h->addWidget(caption(QStringLiteral("골재치수")), 2, 5);
    h->addWidget(entry(QStringLiteral("GGM")), 2, 6);
    h->addWidget(caption(QStringLiteral("mm"), Qt::AlignLeft), 2, 7);

    // The water rule, in two lines that both show the one threshold.
    auto* rules = table(3, 0);
    const struct {
        const char* above;
        const char* sa;
        const char* change;
        const char* wa;
        const char* name;
    } rule[2] = {{"% 보다 클때 S/A", "GSA1", "% 증가시 단위수량", "GWA1", "GWC"},
                 {"% 보다작을때S/A", "GSA2", "% 감소시 단위수량", "GWA2", "GWC_2"}};
    for (int r = 0; r < 2; ++r) {
        rules->addWidget(caption(QStringLiteral("W/C비가")), r, 0);
        rules->addWidget(
            entry(QStringLiteral("GWC"), {}, QStringLiteral("99.9"), {}, QString::fromLatin1(rule[r].name)),
            r, 1);
        rules->addWidget(caption(QString::fromUtf8(rule[r].above)), r, 2);
        rules->addWidget(entry(QString::fromLatin1(rule[r].sa)), r, 3);
        rules->addWidget(caption(QString::fromUtf8(rule[r].change)), r, 4);
        rules->addWidget(entry(QString::fromLatin1(rule[r].wa)), r, 5);
        rules->addWidget(caption(QStringLiteral("Kg 증가"), Qt::AlignLeft), r, 6);
    }
    h->addLayout(rules, 3, 0, 2, 10);
    const char* densities[4][2] = {{"C밀도", "CBIJ"}, {"S밀도", "SBIJ"}, {"G밀도", "GBIJ"}, {"AE %", "HON"}};
    for (int i = 0; i < 4; ++i) {
        h->addWidget(caption(QString::fromUtf8(densities[i][0])), 5, 2 * i);
        h->addWidget(entry(QString::fromLatin1(densities[i][1]), keeps_caret()), 5, 2 * i + 1);
    }
    h->setRowStretch(6, 1);

    // The steps: one column each, headed by its W/C.
    auto* steps = table(3, 1);
    steps->addWidget(caption(QStringLiteral("W/C(%)")), 0, 0);
    for (int i = 0; i < 6; ++i) steps->addWidget(entry(step("WC", i), keeps_caret()), 0, i + 1);
    steps->addWidget(caption(QStringLiteral("(리터)")), 1, 0);
    steps->addWidget(
        entry(QStringLiteral("SU"), keeps_caret(), {}, QStringLiteral("시방배합용적을 입력 합니다!!!")), 1,
        1);
    const char* per_m3[6][2] = {{"S/A(%)", "SA"}, {"W", "WA"}, {"C", "CE"},
                                {"S", "SS"},      {"G", "GG"}, {"AD", "AD"}};
    for (int l = 0; l < 6; ++l) {
        steps->addWidget(caption(QString::fromUtf8(per_m3[l][0])), 2 + l, 0);
        for (int i = 0; i < 6; ++i) steps->addWidget(shown(step(per_m3[l][1], i)), 2 + l, i + 1);
    }
    auto* volume = new QHBoxLayout;
    volume->addWidget(caption(QStringLiteral("용 적")));
    steps->addLayout(volume, 8, 0);
    steps->addWidget(
        entry(QStringLiteral("MMI"), keeps_caret(), {}, QStringLiteral("배치믹싱 용적을 입력 합니다!!!")), 8,
        1);
    steps->addWidget(caption(QStringLiteral("(리터)"), Qt::AlignLeft), 8, 2);
    const char* batch[5][2] = {{"W", "MWA"}, {"C", "MCE"}, {"S", "MSD"}, {"G", "MGR"}, {"AD", "MAD"}};
    for (int l = 0; l < 5; ++l) {
        steps->addWidget(caption(QString::fromUtf8(batch[l][0])), 9 + l, 0);
        for (int i = 0; i < 6; ++i) steps->addWidget(shown(step(batch[l][1], i)), 9 + l, i + 1);
    }
    for (int i = 1; i <= 6; ++i) steps->setColumnStretch(i, 1);

    // The aggregate data and the optimum trial's materials.
    auto* agg = table(3, 1);
    agg->addWidget(caption(QStringLiteral("항목")), 0, 0);
    agg->addWidget(caption(QStringLiteral("세골재")), 0, 1);
    agg->addWidget(caption(QStringLiteral("조골재")), 0, 2);
    const char* lines[4][3] = {{"조립율", "SFM", "GFM"},
                               {"흡수율", "SHU", "GHU"},
                               {"염화물", "SYM", "GYM"},
                               {"표면수", "SPY", "GPY"}};
    for (int l = 0; l < 4; ++l) {
        agg->addWidget(caption(QString::fromUtf8(lines[l][0])), 1 + l, 0);
        agg->addWidget(entry(QString::fromLatin1(lines[l][1]), keeps_caret()), 1 + l, 1);
        agg->addWidget(entry(QString::fromLatin1(lines[l][2]), keeps_caret()), 1 + l, 2);
    }
    const char* trial[4][2] = {{"시멘트제조회사", "CCJEJO"},
                               {"모래산지", "SSJEJO"},
                               {"골재산지", "GGJEJO"},
                               {"혼화제종류", "AAJEJO"}};
    for (int l = 0; l < 4; ++l) {
        agg->addWidget(caption(QString::fromUtf8(trial[l][0])), 6 + l, 0);
        QLabel* t = shown(QString::fromLatin1(trial[l][1]));
        t->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        agg->addWidget(t, 6 + l, 1, 1, 2);
    }
    agg->setRowStretch(10, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(steps, 3);
    body->addSpacing(12);
    body->addLayout(agg, 1);
    place(header, body, 180);
    init();
}

void SttestScreen::화면계산표시()
{
    Cursor& c = doc();
    if (c.eof()) {
        show_report({}, {});
        return;
    }
    const QString docuno = c.get(QStringLiteral("DOCUNO")).to_text();
    QHash<QString, QString> values;
    QStringList notes;
    Cursor* trial = linked_document(QStringLiteral("SATEST"), docuno);
    Cursor& d = doc();
    // A step without its W/C is not part of the trial: the form leaves its column blank.
    for (int i = 0; i < 6; ++i) {
        const Num wc = num(d, step("WC", i));
        values.insert(QStringLiteral("P_") + step("WC", i), wc && *wc != 0 ? fixed(wc, 1) : QString());
    }
    if (!trial) {
        // Without its trial the steps have no basis: nothing is taken over or worked out.
        notes << sttest_missing_trial(docuno);
        show_report(values, notes);
        finish_recompute();
        return;
    }
    values.insert(QStringLiteral("CCJEJO"), field_shown(*trial, QStringLiteral("CJEJO")));
    values.insert(QStringLiteral("SSJEJO"), field_shown(*trial, QStringLiteral("SJEJO")));
    values.insert(QStringLiteral("GGJEJO"), field_shown(*trial, QStringLiteral("GJEJO")));
    values.insert(QStringLiteral("AAJEJO"), field_shown(*trial, QStringLiteral("AJEJO")));
    const Num wc0 = num(*trial, "WC0");
    for (const auto& [mine, theirs] : {std::pair{"SA", "LSA"}, {"WA", "LWA"}, {"PSL", "TSL"}})
        set_field(d, QString::fromLatin1(mine), trial->get(QString::fromLatin1(theirs)));

    WcStepsInput in;
    in.su = num(d, "SU");
    in.mmi = num(d, "MMI");
    for (int i = 0; i < 6; ++i) in.wc[size_t(i)] = num(d, step("WC", i));
    in.sa = num(d, "SA");
    in.wa = num(d, "WA");
    in.wc0 = wc0;
    in.wwcsa = num(d, "WWCSA");
    in.gwc = num(d, "GWC");
    in.gsa1 = num(d, "GSA1");
    in.gwa1 = num(d, "GWA1");
    in.gsa2 = num(d, "GSA2");
    in.gwa2 = num(d, "GWA2");
    in.cbij = num(d, "CBIJ");
    in.sbij = num(d, "SBIJ");
    in.gbij = num(d, "GBIJ");
    in.hon = num(d, "HON");
    in.spy = num(d, "SPY");
    in.gpy = num(d, "GPY");
    const WcSteps s = wc_steps(in);
    for (int i = 0; i < 6; ++i) {
        const WcStep& t = s.step[size_t(i)];
        const std::pair<const char*, const QString*> texts[] = {
            {"SA", &t.SA},   {"WA", &t.WA},   {"CE", &t.CE},  {"SS", &t.S},    {"GG", &t.G},
            {"SD", &t.SD},   {"GR", &t.GR},   {"AD", &t.AD},  {"MWA", &t.MWA}, {"MCE", &t.MCE},
            {"MSD", &t.MSD}, {"MGR", &t.MGR}, {"MAD", &t.MAD}};
        for (const auto& [stem, text] : texts) values.insert(step(stem, i), *text);
    }
    show_report(values, s.notes);
    finish_recompute();
}

}  // namespace kv
