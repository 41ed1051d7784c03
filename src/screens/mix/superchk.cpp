#include "screens/mix/superchk.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/paths.h"
#include "calc/fieldmix/fieldmix.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/per_number.h"
#include "shell/schemas.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The field mix of the chosen specification, from the row of the number's own file, with
// the document's ratios and surface water as the screen handed them over.
FieldMixQuantities field_mix_of(const FieldMixRequest& fm)
{
    FieldMixInput in;
    // The document's ratios are corrected for, as on the field-mix screens.
    in.입도계산안함 = 0;
    in.record.MSX = fm.msx;
    in.record.SNO = fm.code;
    in.record.HON = fm.hon;
    const int gs[6][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}};  // G1S1 G2S1 G1S2 G2S2 G3S1 G3S2
    for (int i = 0; i < 6; ++i) in.record.aggregates.GS[gs[i][0]][gs[i][1]] = fm.ratios[i];
    const int sg[6][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};  // S1G1 S2G1 S1G2 S2G2 S1G3 S2G3
    for (int i = 0; i < 6; ++i) in.record.aggregates.SG[sg[i][0]][sg[i][1]] = fm.ratios[6 + i];
    in.record.aggregates.PS = {fm.ps[0], fm.ps[1], 0};
    in.record.aggregates.PG = {fm.pg[0], fm.pg[1], fm.pg[2], 0};
    // The diluted admixtures bring their water, which the balance takes off the mixing water.
    in.record.HMULT.fill(1);
    for (int i = 0; i < 3; ++i) in.record.HMULT[i] = fm.mult[i];
    const int n = per_number_of(fm.msx);
    std::unique_ptr<Cursor> md =
        open_per_number(per_number_path(mdbf_folder(shell().program_folder()), QStringLiteral("MDESIGN"), n),
                        QStringLiteral("mdesign_fm"));
    const double code = fm.code;
    if (md->locate([code](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_number() == code; })) {
        SpecRow row;
        row.CODE = code;
        row.GMAX = md->get(QStringLiteral("GMAX")).to_text();
        row.HCGD = num_field(*md, QStringLiteral("HCGD"));
        row.SLMP = num_field(*md, QStringLiteral("SLMP"));
        row.WC = fm.wwc;
        row.SA = fm.ssa;
        const char* f[] = {"G25",   "G40",    "G19",     "G13",     "SAND",  "SAND2",
                           "SAND3", "CEMENT", "CEMENT2", "CEMENT3", "WATER", "WATER2"};
        for (int i = 0; i < 12; ++i) row.qty[i] = num_field(*md, QString::fromLatin1(f[i]));
        for (int i = 0; i < 10; ++i)
            row.qty[slot::AD(i + 1)] =
                num_field(*md, i == 0 ? QStringLiteral("ADM") : QStringLiteral("ADM%1").arg(i));
        in.row = row;
    }
    const FieldMixState st = hsujung(in);
    FieldMixQuantities q;
    q.wg = {st.H1_Sibang[slot::G1], st.H1_Sibang[slot::G2], st.H1_Sibang[slot::G3]};
    q.ws = {st.H1_Sibang[slot::S1], st.H1_Sibang[slot::S2]};
    q.aaw = {st.H1_Sibang[slot::W1], st.H1_Sibang[slot::W2]};
    return q;
}

}  // namespace

SuperchkScreen::SuperchkScreen(QWidget* parent) : MixForm(QStringLiteral("superchk"), parent)
{
    setWindowTitle(QStringLiteral("계량 허용오차"));
    auto* top = new QVBoxLayout(this);
    auto* in = new QGridLayout;
    top->addLayout(in);
    const char* names[][3] = {{"mx", "배합번호", "XX"},
                              {"ssno", "규격코드", "99999"},
                              {"hhon", "골재기준 (1 표건, 2 습윤)", "9"},
                              {"lube", "배치량 (㎥)", "99.99"}};
    for (int i = 0; i < 4; ++i) {
        in->addWidget(new QLabel(QString::fromUtf8(names[i][1]), this), 0, i * 2);
        auto* e = new MaskEdit(QString::fromLatin1(names[i][2]), this);
        e->setObjectName(QString::fromLatin1(names[i][0]));
        e->setFixedWidth(64);
        in->addWidget(e, 0, i * 2 + 1);
        inputs_.insert(QString::fromLatin1(names[i][0]), e);
    }
    auto* run = new QPushButton(QStringLiteral("계 산"), this);
    in->addWidget(run, 0, 8);
    connect(run, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("s_gaesan"), [this] { s_gaesan(); }); });

    auto* type = new QLabel(this);
    type->setObjectName(QStringLiteral("gugyk"));
    QFont tf = type->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 3);
    type->setFont(tf);
    labels_.insert(QStringLiteral("gugyk"), type);
    top->addWidget(type);

    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const char* heads[] = {"재  료", "시방 (kg/㎥)", "현장 (kg/㎥)", "상한 (kg)", "하한 (kg)"};
    for (int c = 0; c < 5; ++c) {
        auto* h = new QLabel(QString::fromUtf8(heads[c]), this);
        h->setAlignment(Qt::AlignCenter);
        h->setStyleSheet(QStringLiteral("background:#dde4ee;border:1px solid #8090a8;padding:3px"));
        grid->addWidget(h, 0, c);
    }
    const char* rows[][2] = {{"G1", "g1"}, {"G2", "g2"}, {"G3", "g3"}, {"S1", "s1"},
                             {"S2", "s2"}, {"C1", "c1"}, {"C2", "c2"}, {"W1", "w1"},
                             {"W2", "w2"}, {"A1", "a1"}, {"A2", "a2"}, {"A3", "a3"}};
    int r = 1;
    for (const auto& row : rows) {
        auto* m = new QLabel(QString::fromLatin1(row[0]), this);
        m->setAlignment(Qt::AlignCenter);
        grid->addWidget(m, r, 0);
        int c = 1;
        for (const char* p : {"si", "hy", "sa", "ha"}) {
            const QString name = QString::fromLatin1(p) + QString::fromLatin1(row[1]);
            auto* l = new QLabel(this);
            l->setObjectName(name);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setStyleSheet(QStringLiteral("border:1px solid #b0b8c8;padding:2px;font-family:monospace"));
            l->setMinimumWidth(90);
            grid->addWidget(l, r, c++);
            labels_.insert(name, l);
        }
        ++r;
    }
}

bool SuperchkScreen::s_gaesan()
{
    Shell& s = shell();
    WeighingRequest req;
    req.mx = input(QStringLiteral("mx"))->text().trimmed();
    req.ssno = input(QStringLiteral("ssno"))->number();
    req.hhon = input(QStringLiteral("hhon"))->number();
    req.lube = input(QStringLiteral("lube"))->number();
    // The document whose surface water and ratios apply: work area 1, else the latest
    // field-mix record of the program folder.
    std::unique_ptr<Cursor> own;
    const Cursor* doc = s.areas.area(1);
    if (!doc) {
        own = open_per_number(
            find_path_ci(QDir(s.program_folder()).filePath(QStringLiteral("SDBF/HJBHAP") + kTableFileExt)),
            QStringLiteral("hjbhap_doc"));
        own->go_bottom();
        doc = own.get();
    }
    const WeighingResult r = kv::s_gaesan(*doc, s.g.msx, s.g.ssno, s.program_folder(), req, field_mix_of);
    if (!r.shown) {
        if (MaskEdit* e = input(r.focus)) e->setFocus();
        return false;
    }
    for (auto it = r.labels.begin(); it != r.labels.end(); ++it)
        if (QLabel* l = label(it.key())) l->setText(it.value());
    update();
    return true;
}

}  // namespace kv
