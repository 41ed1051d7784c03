#include "screens/trial/ymdesign1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/services.h"
#include "screens/mix/mixbrow.h"
#include "screens/mix/print_sibang.h"
#include "screens/trial/bom_upload.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/trial_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

QLabel* word(const QString& t, QWidget* parent, Qt::Alignment a = Qt::AlignCenter)
{
    auto* l = new QLabel(t, parent);
    l->setAlignment(a);
    return l;
}

QGroupBox* group(const QString& title, QWidget* parent, QGridLayout** grid)
{
    auto* g = new QGroupBox(title, parent);
    *grid = new QGridLayout(g);
    (*grid)->setHorizontalSpacing(2);
    (*grid)->setVerticalSpacing(1);
    (*grid)->setContentsMargins(4, 2, 4, 2);
    return g;
}

// A number of an array for its box: blank for none.
QString shown_number(const Value& v, int decimals)
{
    if (v.is_null()) return {};
    return num_to_text(v.to_number(), 10, decimals).trimmed();
}

Value num_or_null(trial::Num v) { return v ? Value(*v) : Value(); }

QString num_text_of(trial::Num v) { return v ? num_to_text(*v, 10, 1).trimmed() : QString(); }

// A typed number box: empty is no reading.
Value typed_number(const MaskEdit* e)
{
    if (!e || e->text().trimmed().isEmpty()) return {};
    return Value(e->number());
}

trial::Num as_num(const Value& v)
{
    if (v.is_null()) return std::nullopt;
    return v.to_number();
}

constexpr int kLevels = 4;

}  // namespace

std::function<void(const QString&, const QList<FieldDef>&, const QList<QList<Value>>&)>&
Ymdesign1Screen::file_viewer()
{
    static std::function<void(const QString&, const QList<FieldDef>&, const QList<QList<Value>>&)> f;
    return f;
}

MaskEdit* Ymdesign1Screen::typed(QWidget* parent, const QString& name, const QString& mask, int width)
{
    auto* e = new MaskEdit(mask, parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    e->set_on_leave([this] { guarded(QStringLiteral("시방배합인쇄"), [this] { 시방배합인쇄(); }); });
    fields_.insert(name, e);
    return e;
}

MaskEdit* Ymdesign1Screen::shown(QWidget* parent, const QString& name, int width)
{
    MaskEdit* e = display_box(parent, name, width);
    fields_.insert(name, e);
    return e;
}

Ymdesign1Screen::Ymdesign1Screen(QWidget* parent) : MixForm(QStringLiteral("YMDESIGN1"), parent)
{
    setWindowTitle(QStringLiteral("조 회"));
    esc_closes = false;
    build();

    // Opening: always on mix number 1, with the chart and material-code tables of its prints.
    Shell& s = shell();
    PubVar& g = s.g;
    g.msx = QStringLiteral("1");
    g.mmsx = QStringLiteral("1");
    number_ = QStringLiteral("1");
    guarded(QStringLiteral("YMDESIGN1.Load"), [&] {
        for (int k = 0; k < 3; ++k)
            areas_->use(27 + k, s.open_free_table(QStringLiteral("PDBF\\GWC%1").arg(k + 1)),
                        QStringLiteral("GWC%1").arg(k + 1));
        areas_->use(30, s.sdbf, QStringLiteral("JEPUM"), QStringLiteral("JEPUM1"));
    });
    guarded(QStringLiteral("YMDESIGN1.Init"), [&] {
        show_spec_row();
        mde_Cbo->setCurrentText(number_);
        go_mix_row(design_area(mix_area::BCH), number_);
        초기화();
        g.prt_jong = 1;
    });
}

void Ymdesign1Screen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setSpacing(3);
    top->setContentsMargins(6, 4, 6, 4);

    // Heading and the specification of the sheet.
    mde_Cbo = mix_number_combo(this, 3);
    mde_Cbo->setObjectName(QStringLiteral("mde_Cbo"));
    QHBoxLayout* head = number_heading(this, mde_Cbo, QStringLiteral("번 배합 시방배합 계산"), 4);
    head->addWidget(word(QStringLiteral("규격 코드"), this));
    MaskEdit* code = new MaskEdit(QStringLiteral("99999"), this);
    code->setObjectName(QStringLiteral("Text2"));
    code->setFixedWidth(60);
    code->setToolTip(QStringLiteral("첫번째 코드 번호를 입력 하고 엔터를 치세요!!"));
    code->set_on_leave([this] { guarded(QStringLiteral("Text2.Valid"), [this] { lookup_code(); }); });
    fields_.insert(code->objectName(), code);
    head->addWidget(code);
    head->addWidget(shown(this, QStringLiteral("Text5"), 110));
    top->addLayout(head);

    // The slump series and the rules.
    auto* rowb = new QHBoxLayout;
    top->addLayout(rowb);
    QGridLayout* g = nullptr;
    for (int series = 0; series < 2; ++series) {
        QGroupBox* box =
            group(series == 0 ? QStringLiteral("슬럼프별 S/A 동일") : QStringLiteral("슬럼프별 S/A 보정"),
                  this, &g);
        g->addWidget(word(QStringLiteral("W/C"), box), 0, 0);
        g->addWidget(shown(box, series == 0 ? QStringLiteral("wc1") : QStringLiteral("wc2"), 44), 0, 1);
        const char* heads[] = {"S/A", "W", "S.L", "AIR", "작업성"};
        for (int c = 0; c < 5; ++c) g->addWidget(word(QString::fromUtf8(heads[c]), box), 1, c + 1);
        for (int r = 1; r <= 4; ++r) {
            auto* lvl = word(QString(), box, Qt::AlignRight | Qt::AlignVCenter);
            lvl->setObjectName(QStringLiteral("slump_level%1_%2").arg(series).arg(r));
            g->addWidget(lvl, r + 1, 0);
            const QString p = series == 0 ? QString() : QStringLiteral("1");
            g->addWidget(shown(box, QStringLiteral("sa") + p + QString::number(r), 40), r + 1, 1);
            g->addWidget(shown(box, QStringLiteral("w") + p + QString::number(r), 40), r + 1, 2);
            g->addWidget(
                typed(box, QStringLiteral("ss") + p + QString::number(r), QStringLiteral("XXXX"), 40), r + 1,
                3);
            g->addWidget(
                typed(box, QStringLiteral("ar") + p + QString::number(r), QStringLiteral("XXXX"), 40), r + 1,
                4);
            g->addWidget(
                typed(box, QStringLiteral("wk") + p + QString::number(r), QStringLiteral("XXXX"), 44), r + 1,
                5);
        }
        rowb->addWidget(box);
    }
    QGroupBox* rules = group(QStringLiteral("S/A 및 단위수량"), this, &g);
    g->addWidget(word(QStringLiteral("W/C가"), rules, Qt::AlignLeft | Qt::AlignVCenter), 0, 0);
    auto* wcline = new QHBoxLayout;
    wcline->addWidget(typed(rules, QStringLiteral("Text1"), QStringLiteral("99.9"), 44));
    wcline->addWidget(word(QStringLiteral("%"), rules));
    wcline->addStretch();
    g->addLayout(wcline, 0, 1, 1, 3);
    g->addWidget(word(QStringLiteral("보다 클때 S/A"), rules, Qt::AlignLeft | Qt::AlignVCenter), 1, 0);
    g->addWidget(word(QStringLiteral("1% 증가시 W"), rules), 1, 1);
    g->addWidget(typed(rules, QStringLiteral("Text3"), QStringLiteral("99.9"), 44), 1, 2);
    g->addWidget(word(QStringLiteral("Kg증가"), rules), 1, 3);
    g->addWidget(word(QStringLiteral("보다작을때S/A"), rules, Qt::AlignLeft | Qt::AlignVCenter), 2, 0);
    g->addWidget(word(QStringLiteral("1% 감소시 W"), rules), 2, 1);
    g->addWidget(typed(rules, QStringLiteral("Text6"), QStringLiteral("99.9"), 44), 2, 2);
    g->addWidget(word(QStringLiteral("Kg증가"), rules), 2, 3);
    g->addWidget(word(QStringLiteral("슬럼프 1Cm 증가시 S/A"), rules, Qt::AlignLeft | Qt::AlignVCenter), 3, 0,
                 1, 2);
    g->addWidget(typed(rules, QStringLiteral("Text9"), QStringLiteral("99.99"), 44), 3, 2);
    g->addWidget(word(QStringLiteral("% 증가"), rules), 3, 3);
    g->addWidget(word(QStringLiteral("계절변화에 따른 물량보정"), rules, Qt::AlignLeft | Qt::AlignVCenter), 4,
                 0, 1, 2);
    g->addWidget(typed(rules, QStringLiteral("Text78"), QStringLiteral("99.9"), 44), 4, 2);
    rowb->addWidget(rules);
    rowb->addStretch();

    // The W/C series, the corrected water and the buttons.
    auto* rowc = new QHBoxLayout;
    top->addLayout(rowc);
    QGroupBox* series = group(QStringLiteral("W/C 별 S/A 및 단위수량 결정"), this, &g);
    const char* srows[] = {"W/C", "S/A", "W", "슬럼프", "공기량", "작업성"};
    for (int r = 0; r < 6; ++r) g->addWidget(word(QString::fromUtf8(srows[r]), series), r, 0);
    for (int c = 1; c <= 6; ++c) {
        // The levels are the computation's: shown, never typed.
        g->addWidget(shown(series, QStringLiteral("l_wc%1").arg(c), 44), 0, c);
        g->addWidget(shown(series, QStringLiteral("l_sa%1").arg(c), 44), 1, c);
        g->addWidget(shown(series, QStringLiteral("l_w%1").arg(c), 44), 2, c);
        g->addWidget(typed(series, QStringLiteral("l_s%1").arg(c), QStringLiteral("XXXX"), 44), 3, c);
        g->addWidget(typed(series, QStringLiteral("l_a%1").arg(c), QStringLiteral("XXXX"), 44), 4, c);
        g->addWidget(typed(series, QStringLiteral("l_wk%1").arg(c), QStringLiteral("XXXX"), 44), 5, c);
    }
    rowc->addWidget(series);
    QGroupBox* corrected = group(QStringLiteral("보정된 수량"), this, &g);
    g->addWidget(word(QStringLiteral("W/C"), corrected), 0, 0);
    for (int j = 1; j <= kLevels; ++j)
        g->addWidget(shown(corrected, QStringLiteral("b_wc%1").arg(j), 44), 0, j);
    for (int k = 1; k <= 3; ++k) {
        g->addWidget(word(trial::size_text(k - 1) + QStringLiteral("mm"), corrected), k, 0);
        for (int j = 1; j <= kLevels; ++j)
            g->addWidget(shown(corrected, QStringLiteral("b_w%1%2").arg(k).arg(j), 44), k, j);
    }
    rowc->addWidget(corrected, 0, Qt::AlignTop);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(3);
    struct Button {
        const char* name;
        const char* caption;
    };
    const Button defs[] = {{"Command5", "재료량 본사서버등록"},
                           {"계산", "계 산"},
                           {"인쇄", "인 쇄"},
                           {"Command2", "근거인쇄"},
                           {"Command3", "규격별인쇄"},
                           {"Command1", "종 료"},
                           {"Command7", "배합정리"},
                           {"Command6", "동하중용배합전송"},
                           {"조회", "조 회"},
                           {"Command4", "인쇄코드번호"}};
    for (int i = 0; i < 10; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(defs[i].caption), this);
        b->setObjectName(QString::fromUtf8(defs[i].name));
        b->setMinimumHeight(28);
        b->setMinimumWidth(140);
        buttons->addWidget(b, i / 2, i % 2);
        buttons_.insert(b->objectName(), b);
    }
    auto on = [this](const char* name, void (Ymdesign1Screen::*fn)()) {
        connect(buttons_.value(QString::fromUtf8(name)), &QPushButton::clicked, this, [this, name, fn] {
            guarded(QString::fromUtf8(name) + QStringLiteral(".Click"), [&] { (this->*fn)(); });
        });
    };
    on("Command5", &Ymdesign1Screen::click_재료량본사서버등록);
    on("계산", &Ymdesign1Screen::click_계산);
    on("인쇄", &Ymdesign1Screen::click_인쇄);
    on("Command3", &Ymdesign1Screen::click_규격별인쇄);
    on("Command2", &Ymdesign1Screen::click_근거인쇄);
    on("Command7", &Ymdesign1Screen::click_배합정리);
    on("Command6", &Ymdesign1Screen::click_동하중용배합전송);
    on("조회", &Ymdesign1Screen::click_조회);
    on("Command4", &Ymdesign1Screen::click_인쇄코드번호);
    connect(buttons_.value(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { close(); });
    rowc->addLayout(buttons);
    rowc->addStretch();

    // The strength batches.
    QGroupBox* result = group(QStringLiteral("배합 결과"), this, &g);
    for (int j = 1; j <= kLevels; ++j) {
        const int col = 1 + (j - 1) * 4;
        auto* wcl = new QHBoxLayout;
        wcl->setSpacing(2);
        wcl->addWidget(word(QStringLiteral("W/C"), result));
        wcl->addWidget(shown(result, QStringLiteral("c_wc%1").arg(j), 44));
        wcl->addWidget(word(QStringLiteral("C/W"), result));
        wcl->addWidget(shown(result, QStringLiteral("c_cw%1").arg(j), 48));
        g->addLayout(wcl, 0, col, 1, 4);
        const char* heads[] = {"슬럼프", "공기량", "작업성", "28일강도"};
        for (int c = 0; c < 4; ++c) g->addWidget(word(QString::fromUtf8(heads[c]), result), 1, col + c);
    }
    for (int k = 1; k <= 3; ++k) {
        g->addWidget(word(trial::size_text(k - 1) + QStringLiteral("mm"), result), k + 1, 0);
        for (int j = 1; j <= kLevels; ++j) {
            const int col = 1 + (j - 1) * 4;
            const QString ij = QStringLiteral("%1%2").arg(k).arg(j);
            g->addWidget(typed(result, QStringLiteral("c_s") + ij, QStringLiteral("99.9"), 40), k + 1, col);
            g->addWidget(typed(result, QStringLiteral("c_a") + ij, QStringLiteral("99.9"), 40), k + 1,
                         col + 1);
            g->addWidget(typed(result, QStringLiteral("c_wk") + ij, QStringLiteral("XXXXXX"), 52), k + 1,
                         col + 2);
            g->addWidget(typed(result, QStringLiteral("c_st") + ij, QStringLiteral("999.9"), 48), k + 1,
                         col + 3);
        }
    }
    top->addWidget(result);

    QGroupBox* lines = group(QStringLiteral("최소 자승법에 의한 직선식"), this, &g);
    const char* lnames[] = {"WC20", "wc25", "wc40"};
    for (int k = 0; k < 3; ++k) {
        auto* l = new QLabel(lines);
        l->setObjectName(QString::fromLatin1(lnames[k]));
        l->setMinimumWidth(280);
        lines_.insert(k, l);
        g->addWidget(l, 0, k);
    }
    top->addWidget(lines);

    Text7 = new QLabel(this);
    Text7->setObjectName(QStringLiteral("Text7"));
    top->addWidget(Text7);
    warning_ = new WarningLine(this);
    top->addWidget(warning_);
    top->addStretch();

    connect(mde_Cbo, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("mde_Cbo.InteractiveChange"), [&] { choose(mde_Cbo->itemText(i)); });
    });
    arrays_ = blank_saved_arrays();
}

const SavedArray& Ymdesign1Screen::array(const QString& name) const
{
    for (const SavedArray& a : arrays_)
        if (a.name == name) return a;
    throw Error(QStringLiteral("배열이 없습니다: ") + name);
}

SavedArray& Ymdesign1Screen::array_ref(const QString& name)
{
    for (SavedArray& a : arrays_)
        if (a.name == name) return a;
    throw Error(QStringLiteral("배열이 없습니다: ") + name);
}

QString Ymdesign1Screen::array_number() const
{
    // The files carry the number as the MDAT row writes it.
    Cursor& mdat = design_area(mix_area::MDAT);
    CursorPlace keep(mdat);
    if (go_mix_row(mdat, number_)) {
        const QString msx = mdat.get(QStringLiteral("MSX")).to_text().trimmed();
        if (!msx.isEmpty()) return msx;
    }
    return number_;
}

void Ymdesign1Screen::show_spec_row()
{
    Cursor& m = design_area(mix_area::MDESIGN);
    select_mix_number(m, number_);
    m.go_top();
    field(QStringLiteral("Text2"))
        ->setText(m.eof() ? QStringLiteral("0") : num_plain(m.get(QStringLiteral("CODE")).to_number()));
    field(QStringLiteral("Text5"))
        ->setText(m.eof() ? QString() : m.get(QStringLiteral("TYPE")).to_text().trimmed());
    copy_sheet_values();
}

void Ymdesign1Screen::copy_sheet_values()
{
    Cursor& m = design_area(mix_area::MDESIGN);
    ValueMap& v = sibang_values();
    struct Copy {
        const char* name;
        const char* field;
    };
    const Copy copies[] = {{"d2", "G25"},     {"d3", "G19"},    {"d4", "G40"},     {"dn", "SAND"},
                           {"dc", "SAND2"},   {"dc1", "SAND3"}, {"ct", "CEMENT"},  {"th", "CEMENT2"},
                           {"tn", "CEMENT3"}, {"wt", "WATER"},  {"wt1", "WATER2"}, {"wad", "ADM"},
                           {"wad1", "ADM1"},  {"wad2", "ADM2"}, {"wad3", "ADM3"},  {"utw1", "UTW"},
                           {"cts", "SA"},     {"ctw", "WC"}};
    for (const Copy& c : copies)
        v.set(QString::fromLatin1(c.name), m.eof() ? Value() : m.get(QString::fromLatin1(c.field)));
    v.set(QStringLiteral("d5"), m.eof() ? Value() : Value(0));
}

void Ymdesign1Screen::lookup_code()
{
    Cursor& m = design_area(mix_area::MDESIGN);
    select_mix_number(m, number_);
    const double code = field(QStringLiteral("Text2"))->number();
    m.set_order({});
    m.go_top();
    const bool found =
        m.locate([code](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_number() == code; });
    // A number without specifications has no list to choose from (the list would add a row
    // that belongs to no number).
    if (!found && m.count_visible() > 0) {
        shell().areas.select(mix_area::MDESIGN);
        mixbrow(this);
        select_mix_number(m, number_);
        field(QStringLiteral("Text2"))
            ->setText(m.eof() ? QString() : num_plain(m.get(QStringLiteral("CODE")).to_number()));
    }
    field(QStringLiteral("Text5"))
        ->setText(m.eof() ? QString() : m.get(QStringLiteral("TYPE")).to_text().trimmed());
    copy_sheet_values();
}

void Ymdesign1Screen::choose(const QString& typed_number)
{
    const QString n = valid_number(typed_number);
    if (n.isEmpty()) {
        mde_Cbo->setCurrentText(number_);
        return;
    }
    number_ = n;
    mde_Cbo->setCurrentText(n);
    globals().mmsx = n;
    show_spec_row();
    go_mix_row(design_area(mix_area::BCH), n);
    초기화();
}

void Ymdesign1Screen::초기화()
{
    Shell& s = shell();
    Cursor& bch = design_area(mix_area::BCH);
    Cursor& mdat = design_area(mix_area::MDAT);
    const bool has_bch = go_mix_row(bch, number_);
    const QString tgk2 = has_bch ? bch.get(QStringLiteral("TGK2")).to_text().trimmed() : QString();
    const bool has_mdat = go_mix_row(mdat, number_);
    field(QStringLiteral("Text9"))
        ->setText(has_mdat ? num_to_text(mdat.get(QStringLiteral("SSJ")).to_number(), 5, 2).trimmed()
                           : QString());
    field(QStringLiteral("Text78"))
        ->setText(has_mdat ? num_to_text(mdat.get(QStringLiteral("WBBW")).to_number(), 5, 1).trimmed()
                           : QString());
    arrays_ = blank_saved_arrays();
    const QStringList bad =
        read_saved_arrays(QDir(s.data_folder()).filePath(QStringLiteral("MDBF1")), array_number(), arrays_);
    field(QStringLiteral("wc1"))->setText(tgk2);
    field(QStringLiteral("wc2"))->setText(tgk2);
    show_arrays();
    // The lines of the number shown, fitted from its saved levels and strengths.
    show_lines();
    damaged_ = bad;
    keep_damaged_ = false;
    QStringList problems;
    for (const QString& b : bad)
        problems << QStringLiteral("배합 배열 파일이 손상되어 읽지 않았습니다 (그대로 둡니다): ") + b;
    warning_->show_problems(problems);
    go_mix_row(bch, number_);
}

void Ymdesign1Screen::show_arrays()
{
    const SavedArray& bsl = array(QStringLiteral("BSL"));
    const SavedArray& bai = array(QStringLiteral("BAI"));
    const SavedArray& wwb = array(QStringLiteral("WWB"));
    for (int r = 1; r <= 4; ++r) {
        const QString rs = QString::number(r);
        field(QStringLiteral("sa") + rs)->setText(shown_number(bsl.at(1, 5), 0));
        field(QStringLiteral("w") + rs)->setText(shown_number(bsl.at(r, 1), 0));
        field(QStringLiteral("ss") + rs)->setText(bsl.at(r, 2).to_text());
        field(QStringLiteral("ar") + rs)->setText(bsl.at(r, 3).to_text());
        field(QStringLiteral("wk") + rs)->setText(bsl.at(r, 4).to_text());
        field(QStringLiteral("sa1") + rs)->setText(shown_number(bsl.at(r, 5), 0));
        field(QStringLiteral("w1") + rs)->setText(shown_number(bsl.at(r, 6), 0));
        field(QStringLiteral("ss1") + rs)->setText(bsl.at(r, 7).to_text());
        field(QStringLiteral("ar1") + rs)->setText(bsl.at(r, 8).to_text());
        field(QStringLiteral("wk1") + rs)->setText(bsl.at(r, 9).to_text());
    }
    for (int c = 1; c <= 6; ++c) {
        const QString cs = QString::number(c);
        const bool level = bai.at(1, c).to_number() > 0;
        field(QStringLiteral("l_wc") + cs)->setText(shown_number(bai.at(1, c), 1));
        field(QStringLiteral("l_sa") + cs)->setText(level ? shown_number(bai.at(2, c), 0) : QString());
        field(QStringLiteral("l_w") + cs)->setText(level ? shown_number(bai.at(3, c), 0) : QString());
        field(QStringLiteral("l_s") + cs)->setText(level ? bai.at(4, c).to_text() : QString());
        field(QStringLiteral("l_a") + cs)->setText(level ? bai.at(5, c).to_text() : QString());
        field(QStringLiteral("l_wk") + cs)->setText(level ? bai.at(6, c).to_text() : QString());
    }
    const char* rules[] = {"Text1", "Text3", "Text6"};
    for (int k = 0; k < 3; ++k)
        field(QString::fromLatin1(rules[k]))->setText(shown_number(wwb.at(k + 1, 1), 1));
    const SavedArray& wcb = array(QStringLiteral("WCB"));
    const SavedArray& bwr = array(QStringLiteral("BWR"));
    const SavedArray& xx = array(QStringLiteral("XX"));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= kLevels; ++j) {
            const QString ij = QStringLiteral("%1%2").arg(i).arg(j);
            field(QStringLiteral("b_w") + ij)->setText(shown_number(bwr.at(i, j), 0));
            field(QStringLiteral("c_s") + ij)
                ->setText(shown_number(array(QStringLiteral("SLP")).at(i, j), 1));
            field(QStringLiteral("c_a") + ij)
                ->setText(shown_number(array(QStringLiteral("ARP")).at(i, j), 1));
            field(QStringLiteral("c_wk") + ij)->setText(array(QStringLiteral("WKP")).at(i, j).to_text());
            field(QStringLiteral("c_st") + ij)
                ->setText(shown_number(array(QStringLiteral("YY")).at(i, j), 1));
        }
    // The header boxes show the levels of the last size, 40 mm.
    for (int j = 1; j <= kLevels; ++j) {
        field(QStringLiteral("b_wc%1").arg(j))->setText(shown_number(wcb.at(3, j), 1));
        field(QStringLiteral("c_wc%1").arg(j))->setText(shown_number(wcb.at(3, j), 1));
        field(QStringLiteral("c_cw%1").arg(j))->setText(shown_number(xx.at(3, j), 3));
    }
    // The slump levels of the series' rows.
    Cursor& mdat = design_area(mix_area::MDAT);
    CursorPlace keep(mdat);
    const bool has = go_mix_row(mdat, number_);
    const double sm1 = has ? mdat.get(QStringLiteral("SM1")).to_number() : 0;
    const double steps[] = {0, 4, 7, 10};
    for (int series = 0; series < 2; ++series)
        for (int r = 1; r <= 4; ++r)
            if (auto* l = findChild<QLabel*>(QStringLiteral("slump_level%1_%2").arg(series).arg(r)))
                l->setText(has ? num_plain(sm1 + steps[r - 1]) + QStringLiteral("cm") : QString());
}

void Ymdesign1Screen::show_lines()
{
    const SavedArray& xx = array(QStringLiteral("XX"));
    const SavedArray& yy = array(QStringLiteral("YY"));
    for (int i = 0; i < 3; ++i) {
        std::array<trial::Num, 4> cw, st;
        for (int j = 0; j < kLevels; ++j) {
            cw[size_t(j)] = as_num(xx.at(i + 1, j + 1));
            st[size_t(j)] = as_num(yy.at(i + 1, j + 1));
        }
        lines_.value(i)->setText(trial::line_caption(i, trial::fit_line(cw, st)));
    }
}

// What is typed on the screen into the arrays it is saved in.
void Ymdesign1Screen::gather_typed()
{
    SavedArray& bsl = array_ref(QStringLiteral("BSL"));
    for (int r = 1; r <= 4; ++r) {
        const QString rs = QString::number(r);
        bsl.put(r, 2, field(QStringLiteral("ss") + rs)->text());
        bsl.put(r, 3, field(QStringLiteral("ar") + rs)->text());
        bsl.put(r, 4, field(QStringLiteral("wk") + rs)->text());
        bsl.put(r, 7, field(QStringLiteral("ss1") + rs)->text());
        bsl.put(r, 8, field(QStringLiteral("ar1") + rs)->text());
        bsl.put(r, 9, field(QStringLiteral("wk1") + rs)->text());
    }
    SavedArray& bai = array_ref(QStringLiteral("BAI"));
    for (int c = 1; c <= 6; ++c) {
        const QString cs = QString::number(c);
        bai.put(4, c, field(QStringLiteral("l_s") + cs)->text());
        bai.put(5, c, field(QStringLiteral("l_a") + cs)->text());
        bai.put(6, c, field(QStringLiteral("l_wk") + cs)->text());
    }
    SavedArray& wwb = array_ref(QStringLiteral("WWB"));
    wwb.put(1, 1, typed_number(field(QStringLiteral("Text1"))));
    wwb.put(2, 1, typed_number(field(QStringLiteral("Text3"))));
    wwb.put(3, 1, typed_number(field(QStringLiteral("Text6"))));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= kLevels; ++j) {
            const QString ij = QStringLiteral("%1%2").arg(i).arg(j);
            array_ref(QStringLiteral("SLP")).put(i, j, typed_number(field(QStringLiteral("c_s") + ij)));
            array_ref(QStringLiteral("ARP")).put(i, j, typed_number(field(QStringLiteral("c_a") + ij)));
            array_ref(QStringLiteral("WKP")).put(i, j, field(QStringLiteral("c_wk") + ij)->text());
            array_ref(QStringLiteral("YY")).put(i, j, typed_number(field(QStringLiteral("c_st") + ij)));
        }
}

void Ymdesign1Screen::시방배합인쇄()
{
    Shell& s = shell();
    s.g.mmsx = number_;
    const QString n = number_;
    WidthReport widths;

    // The two coefficients of the screen go into the design basis first.
    Cursor& mdat = design_area(mix_area::MDAT);
    make_mix_row(mdat, n);
    set_field(mdat, QStringLiteral("SSJ"), Value(field(QStringLiteral("Text9"))->number()));
    set_field(mdat, QStringLiteral("WBBW"), Value(field(QStringLiteral("Text78"))->number()));

    trial::ReportInput run;
    run.trial = read_trial_input(s.areas, n);
    run.in.trials = trial::compute_trials(run.trial);
    write_trial_notes(s.areas, n, run.in.trials);

    gather_typed();
    run.in.basis = run.trial.basis;
    const SavedArray& wwb = array(QStringLiteral("WWB"));
    run.in.wwb = {wwb.at(1, 1).to_number(), wwb.at(2, 1).to_number(), wwb.at(3, 1).to_number()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < kLevels; ++j)
            run.in.strength[size_t(i)][size_t(j)] = as_num(array(QStringLiteral("YY")).at(i + 1, j + 1));
    run.in.premiums = read_hgesu(design_area(mix_area::HGESU), n);
    run.in.shares = read_fly_m1(design_area(mix_area::FLY_M1), n);
    run.in.sand_shares = read_sand_shares(s.areas, n);
    Cursor& m = design_area(mix_area::MDESIGN);
    m.set_buffering(Buffering::Table);
    const DesignRows rows = read_design_rows(m, n);
    run.in.rows = rows.rows;
    run.result = trial::compute_specified(run.in);
    const trial::SpecifiedResult& res = run.result;
    const trial::TrialResult& tr = run.in.trials;

    // The computed parts of the arrays.
    SavedArray& bsl = array_ref(QStringLiteral("BSL"));
    for (int r = 1; r <= 4; ++r) {
        bsl.put(r, 1, num_or_null(res.slump[size_t(r - 1)].water));
        bsl.put(r, 5, num_or_null(res.slump[size_t(r - 1)].sa));
        bsl.put(r, 6, num_or_null(res.slump[size_t(r - 1)].water_sa));
    }
    SavedArray& bai = array_ref(QStringLiteral("BAI"));
    for (int c = 1; c <= 6; ++c) {
        const trial::SeriesLevel& lv = res.series[size_t(c - 1)];
        bai.put(1, c, num_or_null(lv.wc));
        bai.put(2, c, num_or_null(lv.sa));
        bai.put(3, c, num_or_null(lv.water));
        // A level at no W/C takes no batch: its typed texts are dropped.
        if (!(lv.wc && *lv.wc > 0))
            for (int k = 4; k <= 6; ++k) bai.put(k, c, QString());
    }
    for (int i = 1; i <= 3; ++i) {
        const trial::SizeLevels& lv = res.levels[size_t(i - 1)];
        for (int j = 1; j <= kLevels; ++j) {
            array_ref(QStringLiteral("WCB")).put(i, j, num_or_null(lv.wc[size_t(j - 1)]));
            array_ref(QStringLiteral("SAB")).put(i, j, num_or_null(lv.sa[size_t(j - 1)]));
            array_ref(QStringLiteral("BWR")).put(i, j, num_or_null(lv.water[size_t(j - 1)]));
            array_ref(QStringLiteral("XX")).put(i, j, num_or_null(lv.cw[size_t(j - 1)]));
        }
    }

    // The arrays are the only store of what was typed here: a failure is said at once.
    QStringList problems = tr.problems + res.problems;
    try {
        // Said first: what is not stored matters more than what could not be computed.
        QStringList kept;
        const QStringList keep = keep_or_set_aside_damaged(kept);
        problems = kept + problems;
        write_saved_arrays(QDir(s.data_folder()).filePath(QStringLiteral("MDBF1")), array_number(), arrays_,
                           keep);
    } catch (const Error& e) {
        problems.prepend(e.message());
        messages().warn(e.message());
    }

    // The specified rows this computation could compute; the others keep what they hold, and
    // the prints show them blank.
    uncomputed_.clear();
    for (int k = 0; k < rows.recnos.size(); ++k) {
        if (res.rows[k])
            write_design_row(m, rows.recnos[k], *res.rows[k]);
        else
            uncomputed_.insert(rows.recnos[k], res.row_problems.value(k));
    }

    // Shown.
    field(QStringLiteral("wc1"))->setText(num_text_of(tr.w1));
    field(QStringLiteral("wc2"))->setText(num_text_of(tr.w1));
    show_arrays();
    for (int i = 0; i < 3; ++i) lines_.value(i)->setText(res.lines[size_t(i)].caption);
    problems.removeDuplicates();
    warning_->show_problems(problems);

    run.rows = read_report_rows(m, n);
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 3; ++k) run.series_typed[size_t(c)][size_t(k)] = bai.at(4 + k, c + 1).to_text();
    run_ = run;
    // The type box shows the code's row as this computation wrote it.
    {
        CursorPlace keep(m);
        const double code = field(QStringLiteral("Text2"))->number();
        if (m.locate([code](const Cursor& r) { return r.get(QStringLiteral("CODE")).to_number() == code; }))
            field(QStringLiteral("Text5"))->setText(m.get(QStringLiteral("TYPE")).to_text().trimmed());
    }

    // The computation's writes are stored by this screen (a table another PC holds keeps
    // them pending and says so).
    commit_design_areas({mix_area::MDAT, mix_area::BCH, mix_area::MDESIGN});
    select_mix_number(m, n);
    go_mix_row(design_area(mix_area::BCH), n);
}

QStringList Ymdesign1Screen::keep_or_set_aside_damaged(QStringList& problems)
{
    QStringList keep;
    if (damaged_.isEmpty()) return keep;
    if (!keep_damaged_ &&
        messages().ask(
            QStringLiteral("손상된 배합 배열 파일이 있습니다:\r") + damaged_.join(QStringLiteral("\r")) +
                QStringLiteral("\r\r손상된 파일을 옆에 보관해 두고 지금 값으로 새로 쓰시겠습니까?\r"
                               "(아니오: 손상된 파일을 그대로 두고 그 배열은 저장하지 않습니다)"),
            QStringLiteral("배합 배열"), Answer::No)) {
        QStringList left;
        for (const QString& path : damaged_) {
            try {
                problems << QStringLiteral("손상된 배합 배열 파일을 보관했습니다: ") +
                                set_aside_saved_array(path);
            } catch (const Error& e) {
                problems << e.message();
                left << path;
            }
        }
        damaged_ = left;
    } else {
        keep_damaged_ = true;
    }
    for (const QString& path : damaged_) {
        keep << saved_array_name(path);
        problems << QStringLiteral("손상된 배합 배열 파일을 그대로 두어 이 배열의 값은 저장되지 않습니다: ") +
                        path;
    }
    return keep;
}

void Ymdesign1Screen::click_계산()
{
    if (!messages().ask(QStringLiteral("작업하시겠습니까? 재료량계산다시됩니다..."),
                        QStringLiteral("시방계산")))
        return;
    시방배합인쇄();
}

void Ymdesign1Screen::click_재료량본사서버등록()
{
    Cursor* jepum = areas_->area(30);
    if (!jepum) throw Error(QStringLiteral("재료 코드 표 JEPUM1이 열려 있지 않습니다."));
    upload_bills_of_materials(number_, *jepum, Text7);
}

void Ymdesign1Screen::closeEvent(QCloseEvent* e)
{
    if (auto* b = qobject_cast<MaskEdit*>(focusWidget()); b && !b->isReadOnly()) b->leave();
    guarded(QStringLiteral("YMDESIGN1.Unload"), [] {
        commit_design_areas_closing({mix_area::MDAT, mix_area::BCH, mix_area::MDESIGN});
    });
    e->accept();
}

}  // namespace kv
