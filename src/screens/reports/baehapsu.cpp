/*
 * Puts together the mix report screen: its document table, its boxes at fixed places, and the
 * recompute behind them. Leaving a recomputing box or ticking a check box leads to 화면계산표시, which
 * places the document cursor, looks up the specification row in MDESIGN and has mix_report_values
 * turn it into figures. These stay in values_, fill the 시방 boxes and, unless designated_off_ is
 * set, are written into the designated fields before the document is stored and shown. The shell
 * reads the same figures by name through report_value, so a name asked for before a recompute
 * gives the figures of the last one.
 */
#include "screens/reports/baehapsu.h"

#include <QPointer>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/fixed_places.h"
#include "framework/lot_header.h"
#include "framework/mix_lookup.h"
#include "framework/panels_origin.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/fieldmix/form_header.h"
#include "screens/reports/baehap.h"
#include "screens/reports/report_widgets.h"
#include "screens/reports/sengsan.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {
namespace {

// One constant names the table, the form and the registry entry, so the three stay equal.
const QString kName = QStringLiteral("BAEHAPSU");

// Joins a stem and a number: n_at("SIAD", 10) gives "SIAD10".
QString n_at(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i); }

}  // namespace

// Declares the fixed fields first, then one field for each row and material of the origin panels.
// The panels' definitions decide the second part, so a change to them changes this table too.
TableDef baehapsu_table()
{
    QList<FieldDef> f{
        {"DOCUNO", 'C', 10, 0},   {"USE_CHK", 'N', 1, 0},  {"TDATE", 'D', 8, 0},    {"NAP_CODE", 'C', 4, 0},
        {"NAP", 'C', 40, 0},      {"H_CODE", 'C', 4, 0},   {"HMAN", 'C', 20, 0},    {"MSX", 'C', 2, 0},
        {"SNO", 'N', 4, 0},       {"TYPE", 'C', 20, 0},    {"TNO", 'C', 20, 0},     {"GORAE", 'C', 40, 0},
        {"YUM", 'N', 7, 4},       {"GMC", 'C', 60, 0},     {"JUSO", 'C', 60, 0},    {"NDATE", 'C', 30, 0},
        {"YDATE", 'C', 30, 0},    {"CONT", 'C', 40, 0},    {"CO", 'C', 30, 0},      {"GJ", 'C', 30, 0},
        {"PYAIR", 'N', 4, 1},     {"PYAIR1", 'N', 4, 1},   {"SPLUS", 'N', 3, 0},    {"ON1", 'N', 3, 0},
        {"ON2", 'N', 3, 0},       {"JDAY", 'N', 3, 0},     {"H2O", 'C', 30, 0},     {"HSUSU", 'N', 5, 1},
        {"PH", 'N', 5, 2},        {"BIGO", 'C', 80, 0},    {"BIGO1", 'C', 80, 0},   {"UWET", 'N', 6, 0},
        {"WC", 'N', 5, 1},        {"SANGCE", 'N', 6, 0},   {"SANGCE1", 'N', 6, 0},  {"SANGWC", 'N', 10, 4},
        {"SANGWC_1", 'N', 10, 4}, {"SANGWC1", 'N', 10, 4}, {"SANGWC_2", 'N', 10, 4}};
    for (OriginGroup g : {OriginGroup::Cement, OriginGroup::Sand, OriginGroup::Gravel, OriginGroup::Mineral,
                          OriginGroup::Chemical}) {
        const OriginPanelDef& d = origin_panel_def(g);
        for (const OriginRow& r : d.rows)
            for (int i = 1; i <= d.materials; ++i) {
                // With prefix "a", stem "b" and a group of two materials, the fields are AB1 and
                // AB2. A row with a mask becomes a number of width 5 with 2 decimals, as 99.99; a
                // row without one becomes text of 30.
                const QString name = (d.prefix + r.stem + QString::number(i)).toUpper();
                if (!r.mask.isEmpty())
                    f.append({name, 'N', 5, 2});
                else
                    f.append({name, 'C', 30, 0});
            }
    }
    return {kName, f};
}

BaehapsuScreen::BaehapsuScreen(QWidget* parent) : BaseForm(kName, parent)
{
    // Both flags are cleared before the boxes exist. The flow flag lives in the shared globals and
    // would otherwise carry over from an earlier screen, while its new check box starts unticked.
    designated_off_ = 0;
    globals().플로우값사용 = 0;
    load(1, 2);
    setWindowTitle(QStringLiteral("배합보고서"));
    set_window_kind(Window::Modeless);
    maximized = true;
    build();
    // Follows build, and report_value needs only values_ and designated_off_, so names can be
    // answered from here on, also while init runs.
    install_values();
    init();
    // setChecked does not emit clicked, so this does not run set_designated_off.
    지정사항인쇄안함->setChecked(false);
}

// Ends what install_values set up, while the screen is still whole.
BaehapsuScreen::~BaehapsuScreen() { release_screen_values(this); }

// Places everything by pixel for a form of 1050 by 700. The action bar is made last on purpose:
// panel() takes a null bar as the sign that the form is still being built.
void BaehapsuScreen::build()
{
    build_form_header(this, QStringLiteral("레미콘 배합 보고서"), QRect(4, 70, 340, 384), search, number,
                      list);
    number->setObjectName(QStringLiteral("서류번호"));

    const int x = 350;
    // Of these header fields only 배합명 is kept in a member. The others live on as children of the
    // form and are reached by object name.
    auto* 시험일자칸 = new TestDateField(this);
    시험일자칸->setObjectName(QStringLiteral("시험일자"));
    시험일자칸->setGeometry(x, 70, 200, 26);
    auto* 현장명칸 = new SiteLookup(this);
    현장명칸->setObjectName(QStringLiteral("현장명"));
    현장명칸->setGeometry(x + 206, 70, 490, 26);
    auto* 확인자칸 = new CheckerLookup(this);
    확인자칸->setObjectName(QStringLiteral("확인자"));
    확인자칸->setGeometry(x, 100, 300, 26);
    배합명 = new MixLookup(this);
    배합명->setObjectName(QStringLiteral("배합명"));
    배합명->setGeometry(x + 306, 100, 390, 26);
    auto* 로트번호칸 = new LotNumberField(this);
    로트번호칸->setObjectName(QStringLiteral("로트번호"));
    로트번호칸->setGeometry(x, 130, 300, 26);
    auto* 염화물량칸 = new ChlorideField(this);
    염화물량칸->setObjectName(QStringLiteral("염화물량"));
    염화물량칸->setGeometry(x + 306, 130, 260, 26);

    // Site and delivery.
    struct Line {
        const char *caption, *field, *mask;
        QRect at;
    };
    // Lines 26 pixels apart, so that the mix boxes and the material panel below fit over the
    // action bar.
    const int y = 160, h = 24, cw = 86;
    const Line lines[] = {
        {"공사명칭", "GMC", "", QRect(x, y, 420, h)},
        {"소 재 지", "JUSO", "", QRect(x + 426, y, 270, h)},
        {"납품예정시간", "NDATE", "", QRect(x, y + 26, 280, h)},
        {"배합적용기간", "YDATE", "", QRect(x + 286, y + 26, 230, h)},
        {"치기부위", "CONT", "", QRect(x + 522, y + 26, 174, h)},
        {"물구분", "H2O", "", QRect(x, y + 52, 200, h)},
        {"회수수", "HSUSU", "999.9", QRect(x + 206, y + 52, 140, h)},
        {"PH", "PH", "99.99", QRect(x + 352, y + 52, 120, h)},
        {"보증재령", "JDAY", "999", QRect(x + 478, y + 52, 130, h)},
        {"슬럼프증대량", "SPLUS", "999", QRect(x, y + 78, 160, h)},
        {"비  고", "BIGO", "", QRect(x, y + 104, 696, h)},
    };
    // Each rectangle covers caption and box together: the caption takes the first 86 pixels and
    // the box the rest, so HSUSU with 140 pixels gets a box of 54. The field name serves as object
    // name too.
    for (const Line& l : lines) {
        report_label(this, QString::fromUtf8(l.caption), QRect(l.at.x(), l.at.y(), cw, h));
        report_box(this, QString::fromLatin1(l.field), QString::fromLatin1(l.field),
                   QRect(l.at.x() + cw, l.at.y(), l.at.width() - cw, h), QString::fromLatin1(l.mask));
    }
    report_label(this, QStringLiteral("%"), QRect(x + 346, y + 52, 0, h));
    report_box(this, QStringLiteral("BIGO1"), QStringLiteral("BIGO1"), QRect(x + cw, y + 130, 696 - cw, h));
    report_label(this, QStringLiteral("mm"), QRect(x + 160, y + 78, 24, h));
    report_label(this, QStringLiteral("일"), QRect(x + 608, y + 52, 20, h));
    // The air content with its tolerance, and the concrete temperature (not recomputed).
    report_label(this, QStringLiteral("공 기 량"), QRect(x + 190, y + 78, cw, h));
    report_box(this, QStringLiteral("PYAIR"), QStringLiteral("PYAIR"), QRect(x + 276, y + 78, 44, h),
               QStringLiteral("99.9"));
    report_label(this, QStringLiteral("±"), QRect(x + 320, y + 78, 16, h));
    report_box(this, QStringLiteral("PYAIR1"), QStringLiteral("PYAIR1"), QRect(x + 336, y + 78, 40, h),
               QStringLiteral("99.9"));
    report_label(this, QStringLiteral("%"), QRect(x + 376, y + 78, 16, h));
    report_label(this, QStringLiteral("콘크리트온도"), QRect(x + 400, y + 78, cw, h));
    report_box(this, QStringLiteral("ON1"), QStringLiteral("ON1"), QRect(x + 486, y + 78, 40, h),
               QStringLiteral("999"), false);
    report_label(this, QStringLiteral("℃∼"), QRect(x + 526, y + 78, 30, h));
    report_box(this, QStringLiteral("ON2"), QStringLiteral("ON2"), QRect(x + 556, y + 78, 40, h),
               QStringLiteral("999"), false);
    report_label(this, QStringLiteral("℃"), QRect(x + 596, y + 78, 20, h));

    // Conditions: cement and aggregate kinds.
    const int y2 = y + 160;
    report_label(this, QStringLiteral("시멘트종류"), QRect(x, y2, cw, h));
    report_box(this, QStringLiteral("시멘트종류"), QStringLiteral("CO"), QRect(x + cw, y2, 200, h));
    report_label(this, QStringLiteral("시멘트종류에\n의한 구분"), QRect(x + 292, y2 - 4, cw, h + 8));
    report_box(this, QStringLiteral("골재종류"), QStringLiteral("GJ"), QRect(x + 292 + cw, y2, 150, h));

    // Designated items.
    const int y3 = y2 + 28;
    report_label(this, QStringLiteral("단위 질량"), QRect(x, y3, cw, h));
    단위질량 = report_box(this, QStringLiteral("단위질량"), QStringLiteral("UWET"), QRect(x + cw, y3, 60, h),
                          QStringLiteral("9999"));
    report_label(this, QStringLiteral("kg/㎥"), QRect(x + cw + 60, y3, 40, h));
    report_label(this, QStringLiteral("W/C비 상한치"), QRect(x + 196, y3, cw, h));
    상한치 = report_box(this, QStringLiteral("상한치"), QStringLiteral("WC"), QRect(x + 196 + cw, y3, 50, h),
                        QStringLiteral("99.9"));
    report_label(this, QStringLiteral("%"), QRect(x + 196 + cw + 50, y3, 16, h));
    report_label(this, QStringLiteral("시멘트량한도"), QRect(x + 352, y3, cw, h));
    시멘트량 = report_box(this, QStringLiteral("시멘트량"), QStringLiteral("SANGCE"),
                          QRect(x + 352 + cw, y3, 60, h), QStringLiteral("9999"));
    report_label(this, QStringLiteral("kg/㎥"), QRect(x + 352 + cw + 60, y3, 36, h));
    지정사항인쇄안함 = new QCheckBox(QStringLiteral("지정사항인쇄안함"), this);
    지정사항인쇄안함->setGeometry(x + 540, y3, 156, h);
    // clicked comes from the user only. With toggled, the setChecked inside set_designated_off
    // could call the handler a second time.
    connect(지정사항인쇄안함, &QCheckBox::clicked, this, [this](bool on) {
        guarded(QStringLiteral("지정사항인쇄안함.Click"), [this, on] { set_designated_off(on); });
    });
    플로우값사용 = new QCheckBox(QStringLiteral("플로우값사용"), this);
    플로우값사용->setToolTip(QStringLiteral("여기를 선택하면 특별양식으로만 인쇄 됩니다!!!"));
    플로우값사용->setGeometry(x + 540, y3 - 28, 156, h);
    connect(플로우값사용, &QCheckBox::clicked, this,
            [this](bool on) { guarded(QStringLiteral("플로우값사용.Click"), [this, on] { set_flow(on); }); });

    // The specified mix, shown only.
    const int y4 = y3 + 28;
    // The captions are also the keys of 시방, and 화면계산표시 finds each box by them, so a caption
    // renamed here has to be renamed there.
    QStringList caps{"G1", "G2", "G3", "S1", "S2", "S3", "C1", "C2", "C3", "W1", "W2"};
    for (int i = 1; i <= 10; ++i) caps << QStringLiteral("A%1").arg(i);
    caps << QStringLiteral("SA") << QStringLiteral("WC");
    const int bw = 52;
    for (int i = 0; i < caps.size(); ++i) {
        // The 23 captions fall into rows of 12. The last one, WC at index 22, lands in column 10
        // of row 1, at x 350 + 10 * 57 = 920.
        const int col = i % 12, row = i / 12;
        const int bx = x + col * (bw + 5), by = y4 + row * 40;
        report_label(this, caps[i], QRect(bx, by, bw, 16));
        // These boxes are bound to no field: the mix is shown here without being stored in the
        // report.
        시방.insert(caps[i], shown_box(this, QStringLiteral("시방") + caps[i], QRect(bx, by + 16, bw, 22)));
    }

    // The material panels, one shown at a time, under the second row of mix boxes.
    const int y5 = y4 + 84;
    // Only the first panel is built now; the others when first shown (each holds a box per
    // row and material, which is most of the screen's cost to open).
    panel_top_ = y5;
    // panel() reads panel_top_ for its geometry, so the line above has to come first. Here the top
    // is 460, which leaves the panel a height of 184, ending 2 pixels above the action bar.
    panel(0);
    const char* buttons[] = {"시 멘 트", "잔 골 재", "굵은골재", "혼 화 재", "혼 화 제"};
    for (int i = 0; i < 5; ++i) {
        panel_buttons[i] = new QPushButton(QString::fromUtf8(buttons[i]), this);
        panel_buttons[i]->setGeometry(4, y5 + i * 29, 100, 26);
        connect(panel_buttons[i], &QPushButton::clicked, this, [this, i] { show_panel(i); });
    }
    show_panel(0);

    bar = new ActionBar(this);
    bar->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

// Returns the panel kept for this index or builds it, hidden, on first request; the form owns it
// as its parent. An index outside the array gives null. The number stands for the same material in
// the switch, in the object names and in the buttons, so all three keep one order.
OriginPanel* BaehapsuScreen::panel(int i)
{
    if (i < 0 || i >= int(panels.size())) return nullptr;
    if (panels[size_t(i)]) return panels[size_t(i)];
    OriginPanel* p = nullptr;
    switch (i) {
        case 0:
            p = new CementOriginPanel(this);
            break;
        case 1:
            p = new SandOriginPanel(this);
            break;
        case 2:
            p = new GravelOriginPanel(this);
            break;
        case 3:
            p = new MineralOriginPanel(this);
            break;
        default:
            p = new ChemicalOriginPanel(this);
            break;
    }
    const char* names[] = {"배합시멘1", "배합잔골1", "배합골재1", "배합혼화1", "배합ad1"};
    p->setObjectName(QString::fromUtf8(names[i]));
    p->setGeometry(110, panel_top_, 936, 646 - panel_top_ - 2);
    // Tab goes through the panels in their order and on to the panel buttons, as when every
    // panel was there from the start.
    for (int k = i - 1; k >= 0; --k)
        if (panels[size_t(k)]) {
            // The nearest earlier panel that exists comes directly before the new one. With 0 and
            // 3 built, panel 1 goes in after 0 and the order is 0, 1, 3.
            QWidget::setTabOrder(panels[size_t(k)], p);
            break;
        }
    // Without this, a panel built before the form is first shown would appear along with it;
    // show_panel decides what is seen.
    p->setVisible(false);
    panels[size_t(i)] = p;
    // A panel built after the screen was fitted to a smaller window is fitted as the rest.
    if (bar && !layout()) fit_fixed_places(this, document_screen_size(screen_name()));
    return p;
}

// Builds the wanted panel if need be, then hides the others. Panels not yet built are passed over.
// An index out of range builds nothing and leaves all panels hidden.
void BaehapsuScreen::show_panel(int i)
{
    panel(i);
    for (int k = 0; k < 5; ++k)
        if (panels[size_t(k)]) panels[size_t(k)]->setVisible(k == i);
}

// Lists the document fields that 화면계산표시 sets in its own body; a field added there belongs here
// too.
QStringList BaehapsuScreen::computed_fields() const
{
    return {QStringLiteral("UWET"),    QStringLiteral("WC"),       QStringLiteral("SANGCE"),
            QStringLiteral("SANGWC"),  QStringLiteral("SANGWC_1"), QStringLiteral("SANGWC1"),
            QStringLiteral("SANGWC_2")};
}

// The zeros hold only because designated_off_ is set before the recompute, which would otherwise
// write the mix figures straight back. Unticking restores nothing by itself: the recompute then
// refills the fields from the mix. At end of file no field is written, but the flag still changes.
void BaehapsuScreen::set_designated_off(bool off)
{
    Cursor& c = doc();
    if (off) {
        if (!c.eof())
            for (const char* f : {"UWET", "WC", "SANGWC", "SANGCE", "SANGWC1", "SANGCE1"})
                set_field(c, QString::fromLatin1(f), 0.0);
        designated_off_ = 1;
    } else {
        designated_off_ = 0;
    }
    지정사항인쇄안함->setChecked(off);
    recompute();
}

// Keeps the tick as 1 or 0 in the shared globals, not in the screen, and sets the box as well, so
// that a call from code leaves the two equal.
void BaehapsuScreen::set_flow(bool on)
{
    globals().플로우값사용 = on ? 1 : 0;
    플로우값사용->setChecked(on);
    recompute();
}

// Recomputes the current report in a fixed order: place the cursor, read the specification row,
// work out and show the mix, write the designated items, then store.
void BaehapsuScreen::화면계산표시()
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    const int at = int(g.현레코드위치.to_number());
    // Record numbers start at 1. With 12 records, a position of 0 or 13 is ignored and the cursor
    // stays where it is.
    if (at >= 1 && at <= c.reccount() && at != c.recno()) c.go_to(at);
    if (c.eof()) {
        // Without a record the figures are worked out from no row, so report_value does not go on
        // answering with those of the report before.
        values_ = mix_report_values(std::nullopt, 0);
        show_current();
        return;
    }
    // The cursor may have stayed put above, so the position actually used is written back.
    g.현레코드위치 = c.recno();
    const QString msx = c.get(QStringLiteral("MSX")).to_text().trimmed();
    const double sno = c.get(QStringLiteral("SNO")).to_number();
    const double hsusu = c.get(QStringLiteral("HSUSU")).to_number();

    std::optional<SpecRow> row;
    Cursor* md = s.areas.area(area::MDESIGN);
    Cursor* pp = s.areas.area(area::PP);
    // Both tables are needed: the column map read from PP tells how to read the MDESIGN row. If
    // either is not open, row stays empty and the figures come from no row.
    if (md && pp) {
        row = position_spec_row(*md, msx, sno, read_column_map(*pp));
        // The report's own specification only: no stand-in row when its code is missing.
        if (row && (md->eof() || md->get(QStringLiteral("CODE")).to_number() != sno)) row.reset();
        if (row) {
            // Written into the shared mix table's buffer; its own screens commit it.
            row->UTW = spec_unit_mass(row->qty);
            // Goes to the row md stands on, which the check above has matched to the report's SNO.
            md->set(QStringLiteral("UTW"), row->UTW);
        }
    }
    // Runs whether or not a row was found, because the steps that follow write and store the
    // document.
    s.areas.select(1);
    values_ = mix_report_values(row, hsusu);
    const MixReportValues& v = values_;

    // Rounds only the text: 162.5 shows as 163, while the ratios below use 162.5. A caption
    // without a box is skipped, as the hash then gives null.
    auto show = [this](const QString& cap, double value, int dec) {
        if (QLineEdit* b = 시방.value(cap)) b->setText(num_plain(round_half_away(value, dec)));
    };
    // Arrays count from 0 and captions from 1, so SIG[0] goes to G1.
    for (int i = 0; i < 3; ++i) {
        show(QStringLiteral("G%1").arg(i + 1), v.SIG[i], 0);
        show(QStringLiteral("S%1").arg(i + 1), v.SIS[i], 0);
        show(QStringLiteral("C%1").arg(i + 1), v.SIC[i], 0);
    }
    show(QStringLiteral("W1"), v.SIW1, 0);
    show(QStringLiteral("W2"), v.SIW2, 0);
    for (int i = 0; i < 10; ++i) show(QStringLiteral("A%1").arg(i + 1), v.siad[i], 2);
    show(QStringLiteral("SA"), v.SSA, 1);
    show(QStringLiteral("WC"), v.WWC, 1);

    if (designated_off_ == 0) {
        // For water of 150 and 20 and SIC of 280, 40 and 20, W is 170, C1 is 280 and C is 340.
        // SANGWC becomes 170 / 280 * 100, about 60.71, SANGWC1 becomes 50, and SANGCE takes 280.
        const double W = v.SIW1 + v.SIW2;
        const double C1 = v.SIC[0], C = v.SIC[0] + v.SIC[1] + v.SIC[2];
        set_field(c, QStringLiteral("UWET"), v.UUTW);
        set_field(c, QStringLiteral("WC"), v.WWC);
        if (C1 != 0) {
            set_field(c, QStringLiteral("SANGWC"), W / C1 * 100.0);
            set_field(c, QStringLiteral("SANGWC_1"), W / C1 * 100.0);
        } else {
            set_field(c, QStringLiteral("SANGWC"), 0.0);
        }
        // Tested apart from C1, since the first entry can be zero while the others are not: with W
        // 165 and SIC of 0, 300 and 0, SANGWC is 0 and SANGWC1 is 55.
        if (C > 0) {
            set_field(c, QStringLiteral("SANGWC1"), W / C * 100.0);
            set_field(c, QStringLiteral("SANGWC_2"), W / C * 100.0);
        } else {
            set_field(c, QStringLiteral("SANGWC1"), 0.0);
        }
        set_field(c, QStringLiteral("SANGCE"), C1);
    }
    // Comes last so that the fields just set are stored and shown together; it also runs when the
    // designated items were left alone.
    store_and_show();
}

// Shared report names are tried first and win over the names below. Case and outer blanks do not
// matter for the latter. SIAD1 to SIAD10 read siad[0] to siad[9]; SIAD0, SIAD11 and other unknown
// names give nothing.
std::optional<Value> BaehapsuScreen::report_value(const QString& name) const
{
    if (auto shared = mix_report_value(values_, name)) return shared;
    const QString n = name.trimmed().toUpper();
    const MixReportValues& v = values_;
    if (n == QLatin1String("WWC1")) return Value(v.wwc1);
    if (n == QLatin1String("WWC2")) return Value(v.wwc2);
    if (n == QStringLiteral("지정사항")) return Value(designated_off_);
    for (int i = 1; i <= 10; ++i)
        if (n == n_at("SIAD", i)) return Value(v.siad[i - 1]);
    return std::nullopt;
}

void BaehapsuScreen::install_values()
{
    // The shell keeps the function below and could call it after the screen is gone; the guarded
    // pointer is null by then and the call gives nothing.
    QPointer<BaehapsuScreen> self(this);
    shell().names.set_screen_values(
        [self](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            // A name with an index is refused, because the numbered values are asked for by their
            // full name, as SIAD3.
            if (!self || !idx.isEmpty()) return std::nullopt;
            return self->report_value(name);
        });
}

// Registers this screen with its table, then has the other two report screens register themselves.
void register_report_screens()
{
    Schemas::instance().add(Store::KDBF, baehapsu_table());
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new BaehapsuScreen(parent); });
    register_baehap_screen();
    register_sengsan_screen();
}

}  // namespace kv
