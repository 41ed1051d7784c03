#include "screens/trial/ymda.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/trial/trial_mix.h"
#include "shell/error_handler.h"
#include "shell/input_rule.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/trial_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

QLabel* word(const QString& t, QWidget* parent, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(t, parent);
    l->setAlignment(a);
    return l;
}

QGroupBox* group(const QString& title, QWidget* parent, QGridLayout** grid)
{
    auto* g = new QGroupBox(title, parent);
    *grid = new QGridLayout(g);
    (*grid)->setSpacing(3);
    (*grid)->setContentsMargins(5, 4, 5, 4);
    return g;
}

}  // namespace

YmdaScreen::YmdaScreen(QWidget* parent) : MixForm(QStringLiteral("YMDA"), parent)
{
    setWindowTitle(QStringLiteral("배합설계자료 입력"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    auto* top = new QVBoxLayout(page);
    top->setSpacing(4);

    mda_Cbo = mix_number_combo(page, 3);
    mda_Cbo->setObjectName(QStringLiteral("mda_Cbo"));
    top->addLayout(number_heading(page, mda_Cbo, QStringLiteral("번 배합 설계 기준데이타 입력"), 5));

    auto bound = [this](QWidget* in, const char* field, const QString& mask, int width = 52) {
        auto* b = new BoundEdit(mix_area::MDAT, QString::fromLatin1(field), mask, in);
        b->setFixedWidth(width);
        b->set_on_leave([this, b] {
            guarded(QStringLiteral("YMDA.Valid"), [&] {
                // What is typed right after opening, for a number without its row, is kept.
                Cursor& mdat = design_area(mix_area::MDAT);
                if (b->isModified() && !go_mix_row(mdat, number_)) make_mix_row(mdat, number_);
                go_mix_row(mdat, number_);
                b->write();
                b->setModified(false);
                // KGD1 stands in two boxes: both show what was stored.
                for (BoundEdit* other : bound_)
                    if (other != b && other->field() == b->field()) other->refresh();
            });
        });
        bound_ << b;
        return b;
    };

    auto* cols = new QHBoxLayout;
    top->addLayout(cols);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    cols->addLayout(left);
    cols->addLayout(right);
    cols->addStretch();

    // Header, densities, cement, formulas.
    QGridLayout* g = nullptr;
    QGroupBox* basis = group(QStringLiteral("설계 기준"), page, &g);
    int r = 0;
    g->addWidget(word(QStringLiteral("설계년월일"), basis), r, 0);
    g->addWidget(bound(basis, "SDATE", {}, 96), r, 1);
    g->addWidget(word(QStringLiteral("배합설계자"), basis), r, 2);
    BoundEdit* man = bound(basis, "S_MAN", {}, 110);
    man->setAttribute(Qt::WA_InputMethodEnabled);
    g->addWidget(man, r++, 3);
    g->addWidget(word(QStringLiteral("모래합성밀도"), basis), r, 0);
    BoundEdit* sbij = bound(basis, "SBIJ", QStringLiteral("9.99"));
    sbij->selects_on_entry = false;
    g->addWidget(sbij, r, 1);
    g->addWidget(word(QStringLiteral("모래합성조립율"), basis), r, 2);
    BoundEdit* sfm = bound(basis, "SFM", QStringLiteral("9.99"));
    sfm->selects_on_entry = false;
    g->addWidget(sfm, r++, 3);
    g->addWidget(word(QStringLiteral("굵은골재"), basis), r++, 0);
    const char* gd[][2] = {
        {"20mm골재밀도", "GBIJ20"}, {"25mm골재밀도", "GBIJ25"}, {"40mm골재밀도", "GBIJ40"}};
    const char* cd[][2] = {{"C1 밀 도", "CBIJ"}, {"C2 밀 도", "HSY"}, {"C3 밀 도", "CBIJ3"}};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(word(QString::fromUtf8(gd[i][0]), basis), r, 0);
        g->addWidget(bound(basis, gd[i][1], QStringLiteral("9.99")), r, 1);
        g->addWidget(word(QString::fromUtf8(cd[i][0]), basis), r, 2);
        g->addWidget(bound(basis, cd[i][1], QStringLiteral("9.99")), r++, 3);
    }
    g->addWidget(word(QStringLiteral("시멘트 강도"), basis), r, 0);
    g->addWidget(bound(basis, "KGD1", {}), r, 1);
    g->addWidget(word(QStringLiteral("W2 사용량%"), basis), r, 2);
    g->addWidget(bound(basis, "W2PRO", {}), r++, 3);
    left->addWidget(basis);

    QGroupBox* formulas = group(QStringLiteral("공 식"), page, &g);
    auto* f1 = new QHBoxLayout;
    f1->setSpacing(2);
    f1->addWidget(word(QStringLiteral("δ28 = -"), formulas));
    f1->addWidget(bound(formulas, "T_GE1", {}));
    f1->addWidget(word(QStringLiteral("+"), formulas));
    f1->addWidget(bound(formulas, "T_GE2", {}));
    f1->addWidget(word(QStringLiteral("C/W "), formulas));
    f1->addStretch();
    g->addLayout(f1, 0, 0);
    auto* f2 = new QHBoxLayout;
    f2->setSpacing(2);
    f2->addWidget(word(QStringLiteral("표준물시멘트공식=100 X"), formulas));
    f2->addWidget(bound(formulas, "KSU1", {}));
    f2->addWidget(word(QStringLiteral("/ (F/"), formulas));
    f2->addWidget(bound(formulas, "KGD1", {}));
    f2->addWidget(word(QStringLiteral("+"), formulas));
    f2->addWidget(bound(formulas, "KSU2", {}));
    f2->addWidget(word(QStringLiteral(")"), formulas));
    f2->addStretch();
    g->addLayout(f2, 1, 0);
    left->addWidget(formulas);

    // Temperature, air, slump.
    QGroupBox* cond = group(QStringLiteral("조 건"), page, &g);
    struct Cond {
        const char* caption;
        const char* field;
        const char* tip;
    };
    const Cond conds[] = {{"타설후 4주 예정평균기온", "TOD", ""},
                          {"혼화재 사용에 따른 보정 (%)", "KSY", ""},
                          {"설계콘크리트내의 체적", "VV", "설계 공기량 (%): 공기량 보정의 기준"},
                          {"설계콘크리트내의 설계체적", "VV1", "체적 계산에 넣는 공기량 (%)"},
                          {"평균온도보정", "AOD", ""}};
    r = 0;
    for (const Cond& c : conds) {
        g->addWidget(word(QString::fromUtf8(c.caption), cond), r, 0);
        BoundEdit* b = bound(cond, c.field, {});
        if (c.tip[0]) b->setToolTip(QString::fromUtf8(c.tip));
        g->addWidget(b, r++, 1, 1, 3);
    }
    g->addWidget(word(QStringLiteral("설계슬럼프"), cond), r, 0);
    g->addWidget(bound(cond, "SM1", {}), r, 1);
    g->addWidget(word(QStringLiteral("~"), cond, Qt::AlignCenter), r, 2);
    g->addWidget(bound(cond, "SM2", {}), r, 3);
    left->addWidget(cond);

    // The sand data of the base-data screen, to read.
    QGroupBox* sands = group(QStringLiteral("모 래"), page, &g);
    for (int i = 1; i <= 3; ++i) {
        struct Sd {
            const char* caption;
            const char* field;
        };
        const Sd sd[] = {{"S%1 사용량%", "SY%1"}, {"S%1 밀도", "SB%1"}, {"S%1 조립율", "SM%1"}};
        for (int k = 0; k < 3; ++k) {
            g->addWidget(word(QString::fromUtf8(sd[k].caption).arg(i), sands), i - 1, k * 2);
            MaskEdit* e = display_box(sands, QString::fromLatin1(sd[k].field).arg(i), 48);
            g->addWidget(e, i - 1, k * 2 + 1);
            sand_.insert(e->objectName(), e);
        }
    }
    left->addWidget(sands);
    left->addStretch();

    // The standard S/A and water table per size, with the optimum values.
    QGroupBox* table = group(QStringLiteral("< 잔골재율 및 단위수량 값 >"), page, &g);
    g->addWidget(word(QStringLiteral("최대치수\n(mm)"), table, Qt::AlignCenter), 0, 0, 2, 1);
    g->addWidget(word(QStringLiteral("단위굵은\n골재용적\n(%)"), table, Qt::AlignCenter), 0, 1, 2, 1);
    g->addWidget(word(QStringLiteral("공기량\n(%)"), table, Qt::AlignCenter), 0, 2, 2, 1);
    g->addWidget(word(QStringLiteral("양질의 AE제를 사용"), table, Qt::AlignCenter), 0, 3, 1, 2);
    g->addWidget(word(QStringLiteral("잔골재율\nSA"), table, Qt::AlignCenter), 1, 3);
    g->addWidget(word(QStringLiteral("단위수량\nW(㎏/㎥)"), table, Qt::AlignCenter), 1, 4);
    g->addWidget(word(QStringLiteral("양질의 AE감수제를 사용"), table, Qt::AlignCenter), 0, 5, 1, 2);
    g->addWidget(word(QStringLiteral("잔골재율\nSA(%)"), table, Qt::AlignCenter), 1, 5);
    g->addWidget(word(QStringLiteral("단위수량\nW(㎏/㎥)"), table, Qt::AlignCenter), 1, 6);
    for (int i = 0; i < trial::kSizes; ++i) {
        const QByteArray s = trial::size_text(i).toLatin1();
        g->addWidget(word(QString::fromLatin1(s), table, Qt::AlignCenter), i + 2, 0);
        g->addWidget(bound(table, ("YG" + s).constData(), {}), i + 2, 1);
        g->addWidget(bound(table, ("AV" + s).constData(), {}), i + 2, 2);
        g->addWidget(bound(table, ("S_" + s).constData(), {}), i + 2, 3);
        g->addWidget(bound(table, ("W_" + s).constData(), {}), i + 2, 4);
        for (int w = 0; w < 2; ++w) {
            auto* e = new MaskEdit(w == 0 ? QStringLiteral("99.9") : QStringLiteral("999.9"), table);
            e->setObjectName((w == 0 ? QStringLiteral("CHS") : QStringLiteral("UWAT")) +
                             QString::fromLatin1(s));
            e->setFixedWidth(52);
            e->set_on_leave([this] { guarded(QStringLiteral("최적saw"), [this] { 최적saw(); }); });
            g->addWidget(e, i + 2, 5 + w);
            optimum_ << e;
        }
    }
    right->addWidget(table);

    QGroupBox* corr = group(QStringLiteral("< SA 및 단위수량 보정 >"), page, &g);
    g->addWidget(word(QStringLiteral("잔골재율"), corr, Qt::AlignCenter), 0, 0, 1, 2);
    g->addWidget(word(QStringLiteral("단 위 수 량"), corr, Qt::AlignCenter), 0, 2, 1, 2);
    const char* sa[][2] = {{"모래 조립율 0.1증감", "MFM"},
                           {"슬럼프 1cm 증감", "SSJ"},
                           {"WC 5% 증감", "MUL"},
                           {"공기량 1% 증감", "AIR1"}};
    const char* wa[][2] = {{"슬럼프 1cm 증감", "SS"}, {"공기량 1% 증감", "AIR"}, {"SA 1% 증감", "JAN"}};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(word(QString::fromUtf8(sa[i][0]), corr), i + 1, 0);
        g->addWidget(bound(corr, sa[i][1], {}), i + 1, 1);
        if (i < 3) {
            g->addWidget(word(QString::fromUtf8(wa[i][0]), corr), i + 1, 2);
            g->addWidget(bound(corr, wa[i][1], {}), i + 1, 3);
        }
    }
    right->addWidget(corr);

    QGroupBox* crushed = group(QStringLiteral("골재구분"), page, &g);
    g->addWidget(word(QStringLiteral("부순자갈"), crushed, Qt::AlignCenter), 0, 1, 1, 2);
    g->addWidget(word(QStringLiteral("부순모래"), crushed, Qt::AlignCenter), 0, 3, 1, 2);
    const char* cheads[] = {"SA", "W", "SA", "W"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(word(QString::fromLatin1(cheads[c]), crushed, Qt::AlignCenter), 1, c + 1);
    for (int i = 0; i < trial::kSizes; ++i) {
        const QByteArray s = trial::size_text(i).toLatin1();
        g->addWidget(word(QString::fromLatin1(s) + QStringLiteral("mm"), crushed), i + 2, 0);
        g->addWidget(bound(crushed, ("JS" + s).constData(), {}), i + 2, 1);
        g->addWidget(bound(crushed, ("JW" + s).constData(), {}), i + 2, 2);
        g->addWidget(bound(crushed, ("SS" + s).constData(), {}), i + 2, 3);
        g->addWidget(bound(crushed, ("SW" + s).constData(), {}), i + 2, 4);
    }
    g->addWidget(word(QStringLiteral("SA(%)"), crushed, Qt::AlignCenter), 5, 1);
    g->addWidget(word(QStringLiteral("W(㎏/㎥)"), crushed, Qt::AlignCenter), 5, 2);
    right->addWidget(crushed);
    right->addStretch();

    connect(mda_Cbo, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("mda_Cbo.Click"), [&] { choose(mda_Cbo->itemText(i)); });
    });
    // The whole basis in view where the main window's workspace holds it; scroll bars else.
    const QSize want = page->sizeHint() + QSize(24, 24);
    resize(std::min(want.width(), 960), std::min(want.height(), 660));

    // Opening: the current number; its missing size rows are made (stored with the next
    // commit), its sand data shown, its MDAT row shown when it has one.
    number_ = opening_number();
    mda_Cbo->setCurrentText(number_);
    guarded(QStringLiteral("YMDA.Init"), [this] {
        size_rows(false);
        show_sand();
        go_mix_row(design_area(mix_area::MDAT), number_);
        refresh();
    });
}

namespace {

// An optimum S/A or unit water as its box shows it: blank for one never typed (an empty
// field, or the 0 a new size row or an older installation holds, which is no optimum).
void show_optimum(MaskEdit* box, const Value& stored)
{
    if (stored.is_null() || stored.to_number() == 0)
        box->clear();
    else
        box->set_number(stored.to_number());
}

}  // namespace

BoundEdit* YmdaScreen::box(const QString& field, bool second) const
{
    bool seen = false;
    for (BoundEdit* b : bound_)
        if (b->field() == field.toUpper()) {
            if (!second || seen) return b;
            seen = true;
        }
    return nullptr;
}

MaskEdit* YmdaScreen::optimum(int size, bool water) const
{
    const int i = size * 2 + (water ? 1 : 0);
    return i >= 0 && i < optimum_.size() ? optimum_[i] : nullptr;
}

void YmdaScreen::size_rows(bool commit)
{
    Cursor& gsa = design_area(mix_area::GSA);
    for (int i = 0; i < trial::kSizes; ++i) {
        const QString s = trial::size_text(i);
        if (!go_size_row(gsa, number_, QStringLiteral("SIZE"), s)) {
            gsa.append_blank();
            gsa.set(QStringLiteral("MSX"), Value(number_));
            gsa.set(QStringLiteral("SIZE"), Value(s));
            gsa.set(QStringLiteral("HKGD"), Value(21));
            gsa.set(QStringLiteral("SL"), Value(8));
        }
        show_optimum(optimum(i, false), gsa.get(QStringLiteral("CHS")));
    }
    if (commit) commit_design_areas({mix_area::GSA});
    go_size_row(gsa, number_, QStringLiteral("SIZE"), QStringLiteral("40"));
    KKGD = gsa.get(QStringLiteral("HKGD")).to_number();
    SSL = gsa.get(QStringLiteral("SL")).to_number();
    Cursor& gw = design_area(mix_area::GW);
    for (int i = 0; i < trial::kSizes; ++i) {
        const QString s = trial::size_text(i);
        if (!go_size_row(gw, number_, QStringLiteral("GSIZE"), s)) {
            gw.append_blank();
            gw.set(QStringLiteral("MSX"), Value(number_));
            gw.set(QStringLiteral("GSIZE"), Value(s));
            gw.set(QStringLiteral("KGD"), Value(KKGD));
            gw.set(QStringLiteral("SLS"), Value(SSL));
        }
        show_optimum(optimum(i, true), gw.get(QStringLiteral("UWAT")));
    }
    if (commit) commit_design_areas({mix_area::GW});
}

void YmdaScreen::show_sand()
{
    Cursor& bch = design_area(mix_area::BCH);
    const bool has = go_mix_row(bch, number_);
    for (auto it = sand_.begin(); it != sand_.end(); ++it)
        it.value()->setText(has ? bch.get(it.key()).to_text().trimmed() : QString());
}

void YmdaScreen::refresh()
{
    go_mix_row(design_area(mix_area::MDAT), number_);
    for (BoundEdit* b : bound_) b->refresh();
}

void YmdaScreen::choose(const QString& typed)
{
    const QString n = valid_number(typed);
    if (n.isEmpty()) {
        mda_Cbo->setCurrentText(number_);
        return;
    }
    number_ = n;
    globals().msx1 = n;
    mda_Cbo->setCurrentText(n);
    size_rows(true);
    make_mix_row(design_area(mix_area::BCH), n);
    commit_design_areas({mix_area::BCH});
    show_sand();
    make_mix_row(design_area(mix_area::MDAT), n);
    // Also stores what was typed for the number shown before.
    commit_design_areas({mix_area::MDAT});
    refresh();
    if (BoundEdit* d = box(QStringLiteral("SDATE"))) d->setFocus();
}

void YmdaScreen::최적saw()
{
    Cursor& gsa = design_area(mix_area::GSA);
    for (int i = 0; i < trial::kSizes; ++i) {
        const QString s = trial::size_text(i);
        if (!go_size_row(gsa, number_, QStringLiteral("SIZE"), s)) continue;
        set_field(gsa, QStringLiteral("SIZE"), Value(s));
        set_field(gsa, QStringLiteral("HKGD"), Value(KKGD));
        set_field(gsa, QStringLiteral("SL"), Value(SSL));
        // An emptied box stores no reading, not a 0.
        set_field(gsa, QStringLiteral("CHS"), typed_number(optimum(i, false)->text()));
    }
    commit_design_areas({mix_area::GSA});
    Cursor& gw = design_area(mix_area::GW);
    for (int i = 0; i < trial::kSizes; ++i) {
        const QString s = trial::size_text(i);
        if (!go_size_row(gw, number_, QStringLiteral("GSIZE"), s)) continue;
        set_field(gw, QStringLiteral("GSIZE"), Value(s));
        set_field(gw, QStringLiteral("KGD"), Value(KKGD));
        set_field(gw, QStringLiteral("SLS"), Value(SSL));
        set_field(gw, QStringLiteral("UWAT"), typed_number(optimum(i, true)->text()));
    }
    commit_design_areas({mix_area::GW});
    go_mix_row(design_area(mix_area::BCH), number_);
    refresh();
}

void YmdaScreen::closeEvent(QCloseEvent* e)
{
    if (auto* b = qobject_cast<MaskEdit*>(focusWidget())) b->leave();
    guarded(QStringLiteral("YMDA.Unload"), [] {
        commit_design_areas_closing({mix_area::MDAT, mix_area::BCH, mix_area::GSA, mix_area::GW});
    });
    e->accept();
}

}  // namespace kv
