#include "screens/reports/baehap.h"

#include <QPointer>

#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_number.h"
#include "framework/lot_header.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/fieldmix/form_header.h"
#include "screens/reports/report_widgets.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {
namespace {
const QString kName = QStringLiteral("BAEHAP");
}

TableDef baehap_table()
{
    QList<FieldDef> f{
        {"DOCUNO", 'C', 10, 0}, {"USE_CHK", 'N', 1, 0}, {"TDATE", 'D', 8, 0},   {"NAP_CODE", 'C', 4, 0},
        {"NAP", 'C', 40, 0},    {"H_CODE", 'C', 4, 0},  {"HMAN", 'C', 20, 0},   {"MSX", 'C', 2, 0},
        {"SNO", 'N', 4, 0},     {"TYPE", 'C', 20, 0},   {"TNO", 'C', 20, 0},    {"GORAE", 'C', 40, 0},
        {"YUM", 'N', 7, 4},     {"GMC", 'C', 60, 0},    {"JUSO", 'C', 60, 0},   {"NDATE", 'C', 30, 0},
        {"YDATE", 'C', 30, 0},  {"CONT", 'C', 40, 0},   {"CO", 'C', 30, 0},     {"GJ", 'C', 30, 0},
        {"AD", 'C', 30, 0},     {"ON1", 'N', 3, 0},     {"ON2", 'N', 3, 0},     {"JDAY", 'N', 3, 0},
        {"PYAIR", 'N', 2, 0},   {"PYAIR1", 'N', 2, 0},  {"SPLUS", 'N', 3, 0},   {"H2O", 'C', 30, 0},
        {"BIGO", 'C', 80, 0},   {"UWET", 'N', 6, 0},    {"SANGWC", 'N', 6, 1},  {"SANGCE", 'N', 6, 0},
        {"WC", 'N', 5, 1},      {"SA", 'N', 5, 1},      {"CJ", 'C', 30, 0},     {"BI1", 'C', 10, 0},
        {"JS", 'C', 30, 0},     {"JS1", 'C', 30, 0},    {"JBI", 'N', 3, 0},     {"JBI1", 'N', 3, 0},
        {"SFM", 'N', 3, 0},     {"SFM1", 'N', 3, 0},    {"GS2", 'C', 30, 0},    {"GS4", 'C', 30, 0},
        {"GBI2", 'N', 3, 0},    {"GBI4", 'N', 3, 0},    {"JR2", 'N', 3, 0},     {"JR4", 'N', 3, 0},
        {"ADJ1", 'C', 30, 0},   {"ADJ2", 'C', 30, 0},   {"ADJ1_1", 'C', 30, 0}, {"ADJ2_2", 'C', 30, 0},
        {"JAD", 'N', 6, 0}};
    return {kName, f};
}

BaehapScreen::BaehapScreen(QWidget* parent) : BaseForm(kName, parent)
{
    load(1, 2);
    setWindowTitle(QStringLiteral("배합보고서"));
    set_window_kind(Window::Modeless);
    maximized = true;
    build();
    QPointer<BaehapScreen> self(this);
    shell().names.set_screen_values(
        [self](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            if (!self || !idx.isEmpty()) return std::nullopt;
            return self->report_value(name);
        });
    init();
    지정사항->setChecked(false);
}

BaehapScreen::~BaehapScreen() { release_screen_values(this); }

void BaehapScreen::build()
{
    build_form_header(this, QStringLiteral("레미콘 배합 보고서"), QRect(4, 70, 340, 570), search, number,
                      list);

    const int x = 350, h = 24, cw = 86;
    auto* 시험일자칸 = new TestDateField(this);
    시험일자칸->setGeometry(x, 70, 200, 26);
    auto* 현장명칸 = new SiteLookup(this);
    현장명칸->setGeometry(x + 206, 70, 490, 26);
    auto* 확인자칸 = new CheckerLookup(this);
    확인자칸->setGeometry(x, 100, 300, 26);
    auto* 배합명칸 = new MixLookup(this);
    배합명칸->setGeometry(x + 306, 100, 390, 26);
    auto* 로트번호칸 = new LotNumberField(this);
    로트번호칸->setGeometry(x, 130, 300, 26);
    auto* 염화물량칸 = new ChlorideField(this);
    염화물량칸->setGeometry(x + 306, 130, 260, 26);

    // The bound boxes of this form only store their values; the list and the print recompute.
    struct Line {
        const char *caption, *name, *field, *mask;
        int col, row, w;
    };
    const Line lines[] = {
        {"공사명칭", "공사명칭", "GMC", "", 0, 0, 440},
        {"소 재 지", "소재지", "JUSO", "", 446, 0, 290},
        {"납품예정기간", "납품예정기간", "NDATE", "", 0, 1, 300},
        {"배합적용기간", "배합적용기간", "YDATE", "", 306, 1, 250},
        {"타설부위", "타설부위", "CONT", "", 562, 1, 174},
        {"시멘트종류", "시멘트종류", "CO", "", 0, 2, 240},
        {"골재종류", "골재종류", "GJ", "", 246, 2, 240},
        {"혼화제종류", "혼화제종류", "AD", "", 492, 2, 244},
        {"콘크리트온도", "온도1", "ON1", "999", 0, 3, 130},
        {"", "온도2", "ON2", "999", 136, 3, 50},
        {"보증재령", "보증재령", "JDAY", "999", 200, 3, 130},
        {"공기량", "공기량", "PYAIR", "99", 340, 3, 126},
        {"", "공기량1", "PYAIR1", "99", 470, 3, 40},
        {"슬럼프증대량", "슬럼프증대량", "SPLUS", "999", 520, 3, 130},
        {"물 구 분", "물구분", "H2O", "", 0, 4, 300},
        {"비     고", "비고", "BIGO", "", 306, 4, 430},
        {"시멘트제조사명", "시멘트제조사명", "CJ", "", 0, 5, 300},
        {"밀도", "비중", "BI1", "", 306, 5, 140},
        {"잔골재염분", "잔골재염분", "JAD", "999999", 452, 5, 180},
        {"산지", "산지", "JS", "", 0, 6, 240},
        {"품명", "품명", "JS1", "", 246, 6, 200},
        {"절건밀도", "비중1", "JBI", "999", 452, 6, 140},
        {"표건밀도", "비중2", "JBI1", "999", 598, 6, 138},
        {"조립율", "조립율", "SFM", "999", 0, 7, 140},
        {"", "조립율1", "SFM1", "999", 146, 7, 60},
        {"산지", "산지1", "GS2", "", 0, 8, 240},
        {"품명", "품명1", "GS4", "", 246, 8, 200},
        {"절건밀도", "비중3", "GBI2", "999", 452, 8, 140},
        {"표건밀도", "비중4", "GBI4", "999", 598, 8, 138},
        {"조립율", "조립율2", "JR2", "999", 0, 9, 140},
        {"", "조립율3", "JR4", "999", 146, 9, 60},
        {"혼화제", "제품명", "ADJ1", "", 0, 10, 300},
        {"또는", "제품명1", "ADJ2", "", 306, 10, 300},
        {"혼화제 구분", "종류", "ADJ1_1", "", 0, 11, 300},
        {"", "종류1", "ADJ2_2", "", 306, 11, 300},
    };
    const int y = 162;
    for (const Line& l : lines) {
        const QString cap = QString::fromUtf8(l.caption);
        // The block is drawn on a grid of 736 points and fits the 696 beside the list.
        const int lx = x + l.col * 189 / 200, ly = y + l.row * 28, lw = l.w * 189 / 200;
        const int c = cap.isEmpty() ? 0 : cw;
        if (c) report_label(this, cap, QRect(lx, ly, cw, h));
        report_box(this, QString::fromUtf8(l.name), QString::fromLatin1(l.field),
                   QRect(lx + c, ly, lw - c, h), QString::fromLatin1(l.mask), false);
    }

    const int y3 = y + 12 * 28 + 4;
    report_label(this, QStringLiteral("단위질량"), QRect(x, y3, cw, h));
    단위질량 = shown_box(this, QStringLiteral("단위질량"), QRect(x + cw, y3, 60, h));
    report_label(this, QStringLiteral("W/C비 상한치"), QRect(x + 160, y3, cw, h));
    상한치 = shown_box(this, QStringLiteral("상한치"), QRect(x + 160 + cw, y3, 50, h));
    report_label(this, QStringLiteral("시멘트량한도"), QRect(x + 310, y3, cw, h));
    시멘트량 = shown_box(this, QStringLiteral("시멘트량"), QRect(x + 310 + cw, y3, 60, h));
    지정사항 = new QCheckBox(QStringLiteral("지정사항"), this);
    지정사항->setGeometry(x + 480, y3, 120, h);
    connect(지정사항, &QCheckBox::clicked, this, [this](bool on) {
        if (on) guarded(QStringLiteral("지정사항.Click"), [this] { clear_designated(); });
    });

    QStringList caps{"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1", "W2"};
    for (int i = 1; i <= 10; ++i) caps << QStringLiteral("A%1").arg(i);
    caps << QStringLiteral("SA") << QStringLiteral("WC");
    const int y4 = y3 + 30, bw = 52;
    for (int i = 0; i < caps.size(); ++i) {
        const int bx = x + (i % 12) * (bw + 5), by = y4 + (i / 12) * 46;
        report_label(this, caps[i], QRect(bx, by, bw, 18));
        시방.insert(caps[i], shown_box(this, QStringLiteral("시방") + caps[i], QRect(bx, by + 18, bw, 24)));
    }
    bar = new ActionBar(this);
    bar->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

QStringList BaehapScreen::computed_fields() const
{
    return {QStringLiteral("UWET"), QStringLiteral("SANGWC"), QStringLiteral("SANGCE"), QStringLiteral("WC"),
            QStringLiteral("SA")};
}

void BaehapScreen::clear_designated()
{
    Cursor& c = doc();
    단위질량->setText(QStringLiteral("0"));
    상한치->setText(QStringLiteral("0"));
    시멘트량->setText(QStringLiteral("0"));
    if (c.eof()) return;
    for (const char* f : {"UWET", "SANGWC", "SANGCE"}) set_field(c, QString::fromLatin1(f), 0.0);
}

void BaehapScreen::화면계산표시()
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    const int at = int(g.현레코드위치.to_number());
    if (at >= 1 && at <= c.reccount() && at != c.recno()) c.go_to(at);
    if (c.eof()) {
        values_ = mix_report_values(std::nullopt, 0, false);
        show_current();
        return;
    }
    g.현레코드위치 = c.recno();
    const QString msx = c.get(QStringLiteral("MSX")).to_text().trimmed();
    const double sno = c.get(QStringLiteral("SNO")).to_number();
    std::optional<SpecRow> row;
    Cursor* md = s.areas.area(area::MDESIGN);
    Cursor* pp = s.areas.area(area::PP);
    if (md && pp) {
        row = position_spec_row(*md, msx, sno, read_column_map(*pp));
        if (row && (md->eof() || md->get(QStringLiteral("CODE")).to_number() != sno)) row.reset();
    }
    s.areas.select(1);
    values_ = mix_report_values(row, 0, false);
    const MixReportValues& v = values_;
    auto show = [this](const QString& cap, double value, int dec) {
        if (QLineEdit* b = 시방.value(cap)) b->setText(num_plain(round_half_away(value, dec)));
    };
    for (int i = 0; i < 4; ++i) show(QStringLiteral("G%1").arg(i + 1), v.SIG[i], 0);
    for (int i = 0; i < 3; ++i) {
        show(QStringLiteral("S%1").arg(i + 1), v.SIS[i], 0);
        show(QStringLiteral("C%1").arg(i + 1), v.SIC[i], 0);
    }
    show(QStringLiteral("W1"), v.SIW1, 0);
    show(QStringLiteral("W2"), v.SIW2, 0);
    for (int i = 0; i < 10; ++i) show(QStringLiteral("A%1").arg(i + 1), v.siad[i], 2);
    show(QStringLiteral("SA"), v.SSA, 1);
    show(QStringLiteral("WC"), v.WWC, 1);
    const double C = v.SIC[0] + v.SIC[1] + v.SIC[2];
    단위질량->setText(num_plain(v.UUTW));
    상한치->setText(num_plain(v.WWC));
    시멘트량->setText(num_plain(C));
    set_field(c, QStringLiteral("UWET"), v.UUTW);
    set_field(c, QStringLiteral("SANGWC"), v.WWC);
    set_field(c, QStringLiteral("SANGCE"), C);
    set_field(c, QStringLiteral("WC"), v.WWC);
    set_field(c, QStringLiteral("SA"), v.SSA);
    set_field(c, QStringLiteral("USE_CHK"), 1);
    commit_document_now(this);
    지정사항->setChecked(false);
    show_current();
}

std::optional<Value> BaehapScreen::report_value(const QString& name) const
{
    return mix_report_value(values_, name);
}

void register_baehap_screen()
{
    Schemas::instance().add(Store::KDBF, baehap_table());
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new BaehapScreen(parent); });
}

}  // namespace kv
