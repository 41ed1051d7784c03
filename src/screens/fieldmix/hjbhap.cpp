/*
 * Edits a field-mix document, recomputes its quantities and sends them to the screen, to a
 * workbook or to printed pages. Edits go into the document in area 1, and 화면계산표시 then runs the mix
 * calculation on it and refreshes the quantity grid, state_, ads_ and values_. Report layouts read
 * values_ by name, and the workbook is filled from the document together with those results, so a
 * recompute has to come before either output. Printing walks the same cursor and recomputes
 * through the current screen for each document, then puts the screen back on the document it
 * started from.
 */
#include "screens/fieldmix/hjbhap.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPointer>
#include <QUrl>
#include <cmath>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/figure_grid.h"
#include "framework/lot_header.h"
#include "framework/mix_lookup.h"
#include "framework/panels.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "report/render.h"
#include "report/source.h"
#include "screens/fieldmix/form_header.h"
#include "screens/fieldmix/panel_boxes.h"
#include "screens/fieldmix/surface_log_pick.h"
#include "sheet/workbook.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/print/document_rows.h"
#include "shell/print/print_output.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_hooks.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {
namespace {

const QString kName = QStringLiteral("HJBHAP");
constexpr int kHonhwaArea = 8;

QString slot_caption(int s)
{
    // Slots count from 0 and the first twelve have fixed captions. From 12 on they are admixtures:
    // slot 12 gives "A1" and slot 21 gives "A10".
    static const char* names[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1", "W2"};
    return s < 12 ? QString::fromLatin1(names[s]) : QStringLiteral("A%1").arg(s - 11);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at, Qt::Alignment align = Qt::AlignCenter)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align);
    l->setGeometry(at);
    return l;
}

double round2(double v) { return round_half_away(v, 2); }

// The specified and field texts of slot i, as the sheet shows them.
QString specified_text(const FieldMixState& st, int i)
{
    // Admixture doses are small, so they keep two decimals; the other slots are shown as whole
    // numbers.
    return i >= slot::AD1 ? num_to_text(st.O_Sibang[i], 5, 2) : num_to_text(st.O_Sibang[i], 5, 0);
}

QString field_text(const FieldMixState& st, int i)
{
    // An admixture's field quantity is its specified dose times its own multiplier, and HMULT
    // starts at 0 for AD1. A dose of 1.5 with a multiplier of 3 shows as 4.50.
    if (i >= slot::AD1) return num_to_text(st.O_Sibang[i] * st.HMULT[i - slot::AD1], 5, 2);
    if (i >= slot::C1 && i <= slot::C3) return num_to_text(st.O_Sibang[i], 5, 0);  // binders as specified
    if (i == slot::W1 || i == slot::W2) return num_to_text(st.H1_Sibang[i], 4, 0);
    return num_to_text(st.H1_Sibang[i], 5, 0);
}

}  // namespace

TableDef hjbhap_table()
{
    QList<FieldDef> f{
        {"DOCUNO", 'C', 10, 0}, {"USE_CHK", 'N', 1, 0}, {"JDATE", 'D', 8, 0},   {"NAP_CODE", 'C', 4, 0},
        {"NAP", 'C', 40, 0},    {"M_CODE", 'C', 4, 0},  {"MAN", 'C', 20, 0},    {"H_CODE", 'C', 4, 0},
        {"HMAN", 'C', 20, 0},   {"TNO", 'C', 20, 0},    {"TYPE", 'C', 20, 0},   {"SAIR", 'N', 4, 1},
        {"HAIR", 'N', 4, 1},    {"HW_CODE", 'C', 4, 0}, {"ADJONG", 'C', 30, 0}, {"T_HH", 'C', 2, 0},
        {"T_MM", 'C', 2, 0},    {"BIGO", 'C', 60, 0},   {"BIGO1", 'C', 60, 0}};
    // The inputs of the mix calculation are appended from a shared list, after the fields that
    // belong to this document itself.
    f.append(field_mix_input_fields());
    return {kName, f};
}

// Packs the non-zero admixtures to the front, in slot order, and stops after four. With AD1 = 2,
// AD2 = 0 and AD3 = 1.5, the first two entries are AD1 and AD3. If HMULT[2] is 2, the second entry
// has P_AD 1.5 and P_AD1 3.0. Entries left over keep the defaults of AdmixtureList.
AdmixtureList admixture_list(const FieldMixState& st)
{
    AdmixtureList l;
    int next = 0;
    for (int n = 1; n <= 10 && next < 4; ++n) {
        const double q = st.O_Sibang[slot::AD(n)];
        if (q == 0) continue;
        l.P_AT[next] = QStringLiteral("AD%1").arg(n);
        l.P_AD[next] = q;
        l.P_AD1[next] = round2(q * st.HMULT[n - 1]);
        ++next;
    }
    return l;
}

// Opens the tables first, then builds the widgets, installs the report values and starts the
// screen. The order matters: build() reads the admixture codes from area 8, and a recompute writes
// into widgets that build() creates.
HjbhapScreen::HjbhapScreen(QWidget* parent) : BaseForm(kName, parent)
{
    PubVar& g = globals();
    g.입도계산안함 = 0;
    g.특별양식 = 0;
    load(1, 2);
    setWindowTitle(QStringLiteral("현장배합보고서1"));
    set_window_kind(Window::Modeless);
    maximized = true;
    guarded(QStringLiteral("USE HONHWA IN 8"), [] {
        Cursor& h =
            shell().areas.use(kHonhwaArea, shell().sdbf, QStringLiteral("HONHWA"), QStringLiteral("HONHWA"));
        // The order key is the trimmed code, the same form in which choose_admixture and
        // rename_admixture compare codes.
        h.define_order(QStringLiteral("코드별"),
                       [](const Cursor& c) { return c.get(QStringLiteral("CODE")).to_text().trimmed(); });
        h.set_order(QStringLiteral("코드별"));
    });
    guarded(QStringLiteral("USE PYO1 IN 20"), [] { open_surface_log(shell().areas, shell().kdbf); });
    // Opening the other tables may leave a different area selected, and the rest of the screen
    // works on the document in area 1.
    shell().areas.select(1);
    // An empty solids concentration shows as 0.
    Cursor& c = doc();
    if (!c.eof() && c.get(QStringLiteral("SLUG")).is_null()) c.set(QStringLiteral("SLUG"), 0.0);
    build();
    install_values();
    init();
}

// The lookup installed by install_values reads this screen's values_, so it is withdrawn as the
// screen goes.
HjbhapScreen::~HjbhapScreen() { release_screen_values(this); }

// Creates the controls at fixed pixel places, from top to bottom. Many places are offsets from x0
// or from a block's own top (qy, ry, sy, oy), so a block can be moved by changing one number as
// long as it stays clear of its neighbours.
void HjbhapScreen::build()
{
    build_form_header(this, QStringLiteral("현 장 배 합 설 계 표"), QRect(4, 70, 300, 580), search, number,
                      list);

    const int x0 = 310;
    auto* 현장명칸 = new SiteLookup(this);
    현장명칸->setGeometry(x0, 70, 370, 26);
    auto* 시험자칸 = new TesterLookup(this);
    시험자칸->setGeometry(x0 + 376, 70, 360, 26);
    배합명 = new MixLookup(this);
    배합명->setGeometry(x0, 100, 480, 26);
    auto* 확인자칸 = new CheckerLookup(this);
    확인자칸->setGeometry(x0 + 486, 100, 250, 26);
    auto* 작성일자칸 = new WritingDateField(this);
    작성일자칸->setGeometry(x0, 130, 220, 26);
    auto* 로트 = new LotNumberField(this);
    로트->setGeometry(x0 + 226, 130, 260, 26);

    // The quantity table: specified and field quantity of the 22 slots.
    const int qy = 162, cap = 40, cw = 31;
    label(this, QStringLiteral("구분"), QRect(x0, qy, cap, 22));
    label(this, QStringLiteral("시방"), QRect(x0, qy + 24, cap, 22));
    label(this, QStringLiteral("현장"), QRect(x0, qy + 48, cap, 22));
    // The table has to fit 22 slots of 31 pixels beside a caption of 40, which is 722 pixels. The
    // smaller font lets the figures fit in such narrow cells.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() - 1.5);
    // The quantities are the recompute's and never typed: one control paints them, as the
    // boxes they were.
    수량 = new FigureGrid(this, {Qt::AlignRight, false, false});
    수량->setObjectName(QStringLiteral("수량"));
    수량->setFont(small);
    // The cell names count from 1 while slots count from 0, so slot 0 is 시방1 and 현장1. 화면계산표시
    // addresses the cells by these names, and both places must use the same shift.
    for (int s = 0; s < slot::count; ++s) {
        const int x = x0 + cap + s * cw;
        label(this, slot_caption(s), QRect(x, qy, cw - 1, 22))->setFont(small);
        수량->add(QStringLiteral("시방%1").arg(s + 1), {}, QRect(x, qy + 24, cw - 1, 22));
        수량->add(QStringLiteral("현장%1").arg(s + 1), {}, QRect(x, qy + 48, cw - 1, 22));
    }

    // Cross-grading ratios.
    const int ry = 240;
    auto ratio = [&](const QString& field, int x, int y) {
        auto* b = new PanelBox(field, this, QStringLiteral("9.9"), true, true);
        b->setObjectName(field);
        b->setGeometry(x, y, 44, 22);
        ratio_boxes.append(b);
        return b;
    };
    for (int k = 1; k <= 3; ++k)
        label(this, QStringLiteral("S%1").arg(k), QRect(x0 + 170 + (k - 1) * 48, ry, 44, 20));
    // Here each row is a gravel and each column a sand, so row j, column k edits gs_field(j, k).
    // The block to the right turns this round, with sands as rows and gravels as columns, and
    // edits sg_field(k, j).
    for (int j = 1; j <= 4; ++j) {
        label(this, QStringLiteral("잔류율(잔골재속의G%1%)").arg(j), QRect(x0, ry + 22 * j, 168, 20),
              Qt::AlignLeft | Qt::AlignVCenter);
        for (int k = 1; k <= 3; ++k) ratio(gs_field(j, k), x0 + 170 + (k - 1) * 48, ry + 22 * j);
    }
    const int px = x0 + 330;
    for (int j = 1; j <= 4; ++j)
        label(this, QStringLiteral("G%1").arg(j), QRect(px + 170 + (j - 1) * 48, ry, 44, 20));
    for (int k = 1; k <= 3; ++k) {
        label(this, QStringLiteral("통과율(굵은골재속의S%1%)").arg(k), QRect(px, ry + 22 * k, 168, 20),
              Qt::AlignLeft | Qt::AlignVCenter);
        for (int j = 1; j <= 4; ++j) ratio(sg_field(k, j), px + 170 + (j - 1) * 48, ry + 22 * k);
    }

    // Surface water.
    const int sy = 378;
    label(this, QStringLiteral("표    면   수"), QRect(x0, sy, 90, 22), Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList sw{"PG1", "PG2", "PG3", "PG4", "PS1", "PS2", "PS3"};
    const QStringList swc{"G1", "G2", "G3", "G4", "S1", "S2", "S3"};
    // Index 0-3 are the gravels and 4-6 the sands. The captions in swc must stay in step with the
    // fields in sw.
    for (int i = 0; i < 7; ++i) {
        label(this, swc[i], QRect(x0 + 92 + i * 48, sy - 20, 44, 20));
        표면수[i] = new PanelBox(sw[i], this, QStringLiteral("9.9"), true, true);
        표면수[i]->setObjectName(sw[i]);
        표면수[i]->setGeometry(x0 + 92 + i * 48, sy, 44, 22);
    }
    표면수1 = new SurfaceWaterPanel(this);
    표면수1->setObjectName(QStringLiteral("표면수1"));
    표면수1->setGeometry(x0 + 440, sy, 250, 26);
    label(this, QStringLiteral("표면수측정시간"), QRect(x0, sy + 28, 96, 22),
          Qt::AlignLeft | Qt::AlignVCenter);
    시간 = new ValueBox(QStringLiteral("T_HH"), this);
    시간->setGeometry(x0 + 98, sy + 28, 30, 22);
    label(this, QStringLiteral(":"), QRect(x0 + 128, sy + 28, 10, 22));
    분 = new ValueBox(QStringLiteral("T_MM"), this);
    분->setGeometry(x0 + 138, sy + 28, 30, 22);
    표면수불러오기단추 = new QCheckBox(QStringLiteral("표면수불러오기"), this);
    표면수불러오기단추->setGeometry(x0 + 180, sy + 28, 130, 22);
    // clicked is sent for the user's click but not for setChecked, so 표면수불러오기 can clear the tick
    // afterwards without starting a second load.
    connect(표면수불러오기단추, &QCheckBox::clicked, this, [this](bool on) {
        if (on) guarded(QStringLiteral("표면수불러오기.Click"), [this] { 표면수불러오기(); });
    });

    label(this, QStringLiteral("희석율"), QRect(x0, sy + 54, 60, 18), Qt::AlignLeft | Qt::AlignVCenter);
    희석율 = new DilutionPanel(this);
    희석율->setObjectName(QStringLiteral("희석율"));
    희석율->setGeometry(x0, sy + 70, 736, 80);

    const int oy = sy + 154;
    // The caption doubles as the object name, so changing a caption here also changes the name by
    // which the box can be found.
    auto num = [&](const QString& caption, const QString& field, const QString& mask, int x, int w) {
        auto* l = label(this, caption, QRect(x, oy, w, 22), Qt::AlignRight | Qt::AlignVCenter);
        Q_UNUSED(l);
        auto* b = new PanelBox(field, this, mask, true, true);
        b->setObjectName(caption);
        b->setGeometry(x + w + 2, oy, 40, 22);
        return b;
    };
    회수수비 = num(QStringLiteral("회수수비"), QStringLiteral("UTW"), QStringLiteral("99.9"), x0, 60);
    회수수농도 =
        num(QStringLiteral("회수수농도"), QStringLiteral("SLUG"), QStringLiteral("99.9"), x0 + 106, 70);
    입도계산 = num(QStringLiteral("입도계산"), QStringLiteral("BP"), QStringLiteral("9"), x0 + 222, 60);
    label(this, QStringLiteral("공기량"), QRect(x0 + 330, oy, 46, 22));
    시방공기 = num(QStringLiteral("시방"), QStringLiteral("SAIR"), QStringLiteral("99.9"), x0 + 376, 30);
    현장공기 = num(QStringLiteral("현장"), QStringLiteral("HAIR"), QStringLiteral("99.9"), x0 + 450, 30);

    label(this, QStringLiteral("혼화제종류"), QRect(x0, oy + 26, 70, 22));
    혼화제종류 = new QComboBox(this);
    혼화제종류->setObjectName(QStringLiteral("혼화제종류"));
    혼화제종류->setGeometry(x0 + 72, oy + 26, 180, 22);
    fill_admixture_codes();
    // activated comes from a choice by the user, not from filling the list. fill_admixture_codes
    // can therefore rebuild the items without writing an admixture into the document. The item's
    // data carries the bare code, since its text also contains the name.
    connect(혼화제종류, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("혼화제종류.Click"),
                [this, i] { choose_admixture(혼화제종류->itemData(i).toString()); });
    });
    혼화제종류->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the list moves to the name box, where the chosen admixture can be renamed.
    connect(혼화제종류, &QWidget::customContextMenuRequested, this, [this] { 혼화제명->setFocus(); });
    혼화제명 = new ValueBox(QStringLiteral("ADJONG"), this);
    혼화제명->setGeometry(x0 + 256, oy + 26, 200, 22);
    혼화제명->set_on_leave([this] {
        guarded(QStringLiteral("혼화제명.Valid"), [this] { rename_admixture(혼화제명->text()); });
    });

    label(this, QStringLiteral("비 고"), QRect(x0, oy + 52, 40, 22));
    비고 = new ValueBox(QStringLiteral("BIGO"), this);
    비고->setGeometry(x0 + 42, oy + 52, 690, 22);
    label(this, QStringLiteral("비 고"), QRect(x0, oy + 76, 40, 22));
    비고1 = new ValueBox(QStringLiteral("BIGO1"), this);
    비고1->setGeometry(x0 + 42, oy + 76, 690, 22);
    for (ValueBox* b : {비고, 비고1}) b->setAttribute(Qt::WA_InputMethodEnabled, true);

    const int cy = oy + 100;
    특별양식인쇄 = new QCheckBox(QStringLiteral("특별양식 인쇄"), this);
    특별양식인쇄->setToolTip(QStringLiteral("여기를 선택하면 특별양식으로만 인쇄 됩니다!!!"));
    특별양식인쇄->setGeometry(x0, cy, 130, 22);
    특별양식인쇄->setChecked(globals().특별양식 == 1);
    // The setting is one of the inputs handed to run_field_mix, so the quantities must be computed
    // again when it changes.
    connect(특별양식인쇄, &QCheckBox::clicked, this, [this](bool on) {
        globals().특별양식 = on ? 1 : 0;
        recompute();
    });
    입도율자동 = new QCheckBox(QStringLiteral("입도율자동계산"), this);
    입도율자동->setGeometry(x0 + 140, cy, 130, 22);
    // The slot ignores the new check state: a click runs the distribution whether it ticks or
    // clears the box, and 입도율자동계산 sets the tick itself.
    connect(입도율자동, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("입도율자동계산.Click"), [this] { 입도율자동계산(); }); });
    엑셀 = new QCheckBox(QStringLiteral("엑셀인쇄"), this);
    엑셀->setGeometry(x0 + 280, cy, 100, 22);
    connect(엑셀, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("엑셀인쇄.Click"), [this] { 엑셀인쇄(); }); });

    bar = new ActionBar(this);
    bar->setGeometry(4, 658, 1042, 50);
    resize(1050, 710);
}

// Rebuilds the list from the code table, one item per row, with the code and name as text and the
// code alone as data. Without area 8 the list stays empty.
void HjbhapScreen::fill_admixture_codes()
{
    혼화제종류->clear();
    Cursor* h = shell().areas.area(kHonhwaArea);
    if (!h) return;
    // The loop below moves the table's cursor, so its row is remembered and restored at the end.
    const int at = h->recno();
    for (h->go_top(); !h->eof(); h->skip()) {
        const QString code = h->get(QStringLiteral("CODE")).to_text().trimmed();
        혼화제종류->addItem(code + QStringLiteral("  ") + h->get(QStringLiteral("NAME")).to_text().trimmed(),
                            code);
    }
    // At end of file, or in an empty table, the remembered number may name no row, and then the
    // cursor is left where the loop ended.
    if (at >= 1 && at <= h->reccount()) h->go_to(at);
}

QStringList HjbhapScreen::computed_fields() const { return {QStringLiteral("WC"), QStringLiteral("SA")}; }

// The screen's recompute. It reads the settings from the current document, runs the mix
// calculation, shows the quantities and rebuilds the values the layouts read by name. If the
// calculation fails, the cells are blanked and the error goes on to the caller.
void HjbhapScreen::화면계산표시()
{
    Shell& s = shell();
    PubVar& g = s.g;
    s.areas.select(1);
    Cursor& c = doc();
    // Cleared before any exit, so an empty table or a failed calculation does not leave the
    // previous document's admixtures behind.
    ads_ = AdmixtureList{};
    if (c.eof()) {
        show_current();
        return;
    }
    // Kept as members because 표면수불러오기 uses the time of the last recompute, not the text now in the
    // document.
    t_hh1 = c.get(QStringLiteral("T_HH")).to_text();
    t_mm1 = c.get(QStringLiteral("T_MM")).to_text();
    const double slug = c.get(QStringLiteral("SLUG")).to_number();
    const double utw = c.get(QStringLiteral("UTW")).to_number();
    g.sslug = slug;
    g.ssusu = utw;
    // Exactly 1 in BP turns the grading calculation off; 0 and other numbers leave it on. The
    // global and the driver settings receive the same result.
    const int skip = c.get(QStringLiteral("BP")).to_number() == 1 ? 1 : 0;
    g.입도계산안함 = skip;

    std::optional<FieldMixState> st;
    try {
        st = run_field_mix(s.areas, DriverSettings{skip, int(g.특별양식), utw, slug});
    } catch (const Error&) {
        // The calculation can stop while another area is selected, so area 1 is selected again
        // before the error leaves.
        s.areas.select(1);
        // An empty state_ marks that there is no valid result. 입도율자동계산 checks it and then
        // distributes nothing, instead of using the figures of an earlier document.
        state_.reset();
        for (int i = 1; i <= slot::count; ++i) {
            수량->show_text(QStringLiteral("시방%1").arg(i), QString());
            수량->show_text(QStringLiteral("현장%1").arg(i), QString());
        }
        throw;
    }
    s.areas.select(1);
    state_ = st;
    for (int i = 0; i < slot::count; ++i) {
        수량->show_text(QStringLiteral("시방%1").arg(i + 1), specified_text(*st, i));
        수량->show_text(QStringLiteral("현장%1").arg(i + 1), field_text(*st, i));
    }
    ads_ = admixture_list(*st);

    values_.clear();
    // Keys are stored in upper case because report_value converts the requested name the same way.
    // A name inserted in any other case could not be found.
    for (const auto& [name, v] : named_values(*st)) values_.insert(name.toUpper(), v);
    for (int i = 0; i < slot::count; ++i) {
        // These are the finished texts, not numbers, so a layout prints the same rounding as the
        // grid. Slot 0 becomes SI1 and HJ1.
        values_.insert(QStringLiteral("SI%1").arg(i + 1), specified_text(*st, i));
        values_.insert(QStringLiteral("HJ%1").arg(i + 1), field_text(*st, i));
    }
    for (int j = 0; j < 4; ++j) {
        values_.insert(QStringLiteral("P_AT%1").arg(j + 1), ads_.P_AT[j]);
        values_.insert(QStringLiteral("P_AD%1").arg(j + 1), ads_.P_AD[j]);
        // The digit after P_AD1 is the list place: P_AD11 to P_AD14 are the field doses, while
        // P_AD1 to P_AD4 from the line above are the specified ones.
        values_.insert(QStringLiteral("P_AD1%1").arg(j + 1), ads_.P_AD1[j]);
    }
    values_.insert(QStringLiteral("T_HH1"), t_hh1);
    values_.insert(QStringLiteral("T_MM1"), t_mm1);
    // The measurement time as the forms print it ("10:30"; nothing when none was typed).
    const QString hh = t_hh1.trimmed(), mm = t_mm1.trimmed();
    // One part is enough to give a text: hours "10" without minutes give "10:".
    values_.insert(QStringLiteral("TTIME"),
                   hh.isEmpty() && mm.isEmpty() ? QString() : hh + QLatin1Char(':') + mm);
    values_.insert(QStringLiteral("입도보정"), 0);
    // G1-G4: the MDESIGN fields the column map puts in the gravel slots (G25, G19 ...).
    if (Cursor* pp = s.areas.area(88))
        if (Cursor* md = s.areas.area(50)) {
            const ColumnMap map = read_column_map(*pp);
            for (int j = 0; j < 4; ++j) {
                // Positions count from 1. A slot whose position is 0 or beyond the last field of
                // the table gets an empty name.
                const int pos = map[slot::G1 + j];
                const QString name =
                    pos >= 1 && pos <= md->structure().count() ? md->structure().field(pos).name : QString();
                values_.insert(QStringLiteral("G%1").arg(j + 1), name);
            }
            s.areas.select(1);
        }
    values_.insert(QStringLiteral("HONTEXT"), surface_water_word(c.get(QStringLiteral("HON")).to_number()));
    // Comes last, when the grid and the named values already belong to this document and area 1 is
    // selected again.
    store_and_show();
}

// An unknown name gives no value rather than 0, so the caller can tell a missing name from a
// computed zero. fill_workbook reads the same table but takes 0 for a missing name.
std::optional<Value> HjbhapScreen::report_value(const QString& name) const
{
    auto it = values_.constFind(name.toUpper());
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

void HjbhapScreen::install_values() { install_report_values(this); }

// Loads the surface water for the measurement time, passed as minutes of the day: hours "10" and
// minutes "30" give 630, and two blank parts give 0. state_ may be empty here if the last
// calculation failed. The recompute at the end applies what was loaded.
void HjbhapScreen::표면수불러오기()
{
    Cursor& c = doc();
    if (!c.eof()) {
        // The time of the last recompute, as the sheet's loading has always taken it.
        load_surface_water(
            c, int(t_hh1.trimmed().left(2).toDouble() * 60 + t_mm1.trimmed().right(2).toDouble()), state_);
    }
    표면수불러오기단추->setChecked(false);
    recompute();
}

void HjbhapScreen::입도율자동계산()
{
    입도율자동->setChecked(true);
    Cursor& c = doc();
    // The distribution starts from the specified quantities of the last calculation, so it needs
    // one that succeeded. Otherwise the document's ratios stay as they are and the recompute
    // simply runs again.
    if (!c.eof() && state_) {
        AggregateInputs a = 입도율자동분배(state_->O_Sibang, working_aggregates(*state_));
        write_aggregates(c, a);
    }
    // The ratios were written straight into the document, past the boxes, so the boxes have to be
    // refreshed to show them.
    show_current();
    recompute();
}

// Puts the chosen admixture into the document, both its code and its name. If the code is no
// longer in the table, the document stays unchanged and no recompute runs.
void HjbhapScreen::choose_admixture(const QString& code)
{
    Cursor* h = shell().areas.area(kHonhwaArea);
    Cursor& c = doc();
    if (!h || c.eof()) return;
    h->set_order(QStringLiteral("코드별"));
    if (!h->locate([code](const Cursor& r) {
            return r.get(QStringLiteral("CODE")).to_text().trimmed() == code.trimmed();
        }))
        return;
    // The name is copied into the document, so renaming a code later does not by itself alter
    // other documents that use it.
    set_field(c, QStringLiteral("ADJONG"), h->get(QStringLiteral("NAME")).to_text().trimmed());
    set_field(c, QStringLiteral("HW_CODE"), code.trimmed());
    shell().areas.select(1);
    recompute();
}

// Changes the name in two places: in the code table's row for the document's HW_CODE, and in the
// document. When the document has no code, or the code is not in the table, just the document is
// changed.
void HjbhapScreen::rename_admixture(const QString& name)
{
    Cursor* h = shell().areas.area(kHonhwaArea);
    Cursor& c = doc();
    if (c.eof()) return;
    const QString code = c.get(QStringLiteral("HW_CODE")).to_text().trimmed();
    if (h && !code.isEmpty() && h->locate([code](const Cursor& r) {
            return r.get(QStringLiteral("CODE")).to_text().trimmed() == code;
        })) {
        h->set(QStringLiteral("NAME"), name);
        // With buffering on, the new name would otherwise stay pending in the table's buffer.
        if (h->buffering() != Buffering::None) commit_or_keep(*h);
    }
    set_field(c, QStringLiteral("ADJONG"), name);
    shell().areas.select(1);
    // The items contain the names as text, so the list must be rebuilt to show the new one.
    fill_admixture_codes();
    recompute();
}

QString HjbhapScreen::workbook_path()
{
    return QDir(shell().program_folder()).filePath(QStringLiteral("excel/현장배합.xlsx"));
}

// Returns a reference to one function object shared by all callers, so the way a workbook is
// opened can be replaced by assigning to it. Assigning an empty function turns the opening off,
// which 엑셀인쇄 checks for.
std::function<void(const QString&)>& HjbhapScreen::open_workbook()
{
    static std::function<void(const QString&)> f = [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return f;
}

// Writes the current document and its last calculation into fixed cells of sheet1. Row 9 takes the
// specified quantities and row 10 the field quantities, followed by the ratios, the surface water
// and the correction steps. The cell addresses must match the layout of the form file.
void HjbhapScreen::fill_workbook(Workbook& book) const
{
    // doc() is not const, hence the cast; the cursor is only read here.
    const Cursor& c = const_cast<HjbhapScreen*>(this)->doc();
    const QString sh = QStringLiteral("sheet1");
    auto put = [&](const char* cell, const Value& v) { book.set(sh, QString::fromLatin1(cell), v); };
    auto text = [&](const char* f) { return c.get(QString::fromLatin1(f)).to_text().trimmed(); };
    auto num = [&](const char* f) { return c.get(QString::fromLatin1(f)).to_number(); };
    auto named = [&](const char* n) { return values_.value(QString::fromLatin1(n).toUpper(), Value(0)); };
    // Without a valid calculation a default state stands in, so the cells are still written and do
    // not keep figures from an earlier document.
    const FieldMixState st = state_.value_or(FieldMixState{});

    put("E3", text("NAP"));
    put("E4", QStringLiteral("품질관리 실장"));
    const QDate d = c.get(QStringLiteral("JDATE")).to_date();
    // Month and day are padded to two places with a space, not with a zero.
    put("Z4", d.isValid() ? QStringLiteral("%1-%2-%3").arg(d.year(), 4).arg(d.month(), 2).arg(d.day(), 2)
                          : QString());
    put("Z5", text("MAN"));
    put("E5", text("TYPE") + QStringLiteral(" ( ") + text("ADJONG") + QStringLiteral(" )"));
    put("G9", num("WC"));
    put("I9", num("SA"));
    // The quantities go in as numbers, without the rounding of the grid, so how they look depends
    // on the cell formats. The sheet takes S1, S2, G1 to G3 and the first two entries of ads_.
    put("K9", st.O_Sibang[slot::C1]);
    put("M9", st.O_Sibang[slot::C2]);
    put("O9", st.O_Sibang[slot::C3]);
    put("Q9", 0);
    put("S9", st.O_Sibang[slot::W1]);
    put("U9", st.O_Sibang[slot::W2]);
    put("W9", st.O_Sibang[slot::S1]);
    put("Y9", st.O_Sibang[slot::S2]);
    put("AA9", st.O_Sibang[slot::G1]);
    put("AC9", st.O_Sibang[slot::G2]);
    put("AE9", st.O_Sibang[slot::G3]);
    put("AG9", ads_.P_AD[0]);
    put("AI9", ads_.P_AD[1]);
    put("AG6", st.uutw);
    // Binders are the same in both rows, as in field_text: the field correction does not change
    // them.
    put("K10", st.O_Sibang[slot::C1]);
    put("M10", st.O_Sibang[slot::C2]);
    put("O10", st.O_Sibang[slot::C3]);
    put("Q10", 0);
    put("S10", st.H1_Sibang[slot::W1]);
    put("U10", st.H1_Sibang[slot::W2]);
    put("W10", st.H1_Sibang[slot::S1]);
    put("Y10", st.H1_Sibang[slot::S2]);
    put("AA10", st.H1_Sibang[slot::G1]);
    put("AC10", st.H1_Sibang[slot::G2]);
    put("AE10", st.H1_Sibang[slot::G3]);
    put("AG10", ads_.P_AD1[0]);
    put("AI10", ads_.P_AD1[1]);
    // The ratios come from the document's own fields, not from the calculation. The order follows
    // the cells of the form, so G1S1 and S1G1 must not be swapped.
    put("B13", num("G1S1"));
    put("G13", num("G1S2"));
    put("L13", num("S1G1"));
    put("Q13", num("S2G1"));
    put("V13", num("S1G2"));
    put("Z13", num("S2G2"));
    put("AD13", num("S1G3"));
    put("AH13", num("S2G3"));
    put("B15", st.PPS[0]);
    put("G15", st.PPS[1]);
    put("L15", st.PPG[0]);
    put("Q15", st.PPG[1]);
    put("V15", st.PPG[2]);
    put("AA15", st.sslug);
    put("AF15", st.ssusu);
    put("M17", named("S11BO"));
    put("Z17", named("S21BO"));
    put("Z19", named("SUJUNG_S1"));
    put("M20", named("S12BO"));
    put("Z20", named("S22BO"));
    put("Z22", named("SUJUNG_S2"));
    put("M23", named("G11BO"));
    put("Z23", named("G21BO"));
    put("Z25", named("SUJUNG_G1"));
    // S1 after the surface-water step beside S2 and G1 of the same step.
    put("Z27", named("P_SUJUNG_S1"));
    put("Z28", named("P_SUJUNG_S2"));
    put("Z29", named("P_SUJUNG_G1"));
    // W1 after the surface-water step (net of the aggregates' surface water and the dilution
    // water), before the recovered-water step splits the mixing water (Z32, Z33).
    put("Z31", st.SANo[7]);
    put("Z32", st.v_susu);
    put("Z33", st.v_chungsu);
    put("Z35", st.v_slugj_il);
    put("Z36", st.v_chungsu1);
    put("Z38", st.v_jangol);
    const NamedValues& names = shell().names;
    // These names belong to the shell and not to this screen; one that is not defined leaves an
    // empty text.
    put("A46", names.value(QStringLiteral("YANG1")).value_or(Value(QString())).to_text());
    put("O46", names.value(QStringLiteral("TFORM7")).value_or(Value(QString())).to_text());
}

// Fills the form file in place, saves it and opens it. The result is stored over the form, so each
// run has to write every cell that changes from document to document, including those that are
// blank this time.
void HjbhapScreen::엑셀인쇄()
{
    shell().areas.select(1);
    const QString path = workbook_path();
    // Checked first, so a missing form is reported with its path before anything is opened or
    // written.
    if (!QFileInfo::exists(path)) throw Error(QStringLiteral("엑셀 양식 파일이 없습니다: ") + path);
    Workbook book = Workbook::open(path);
    fill_workbook(book);
    book.save();
    if (open_workbook()) open_workbook()(path);
}

// Prints the documents numbered from req.ss_docu to req.ll_docu. It starts at the row where area 1
// stands and does not search for the first number, so the cursor must already be on it.
void prt_hjb(int mode, const PrintRequest& req)
{
    Shell& s = shell();
    PubVar& g = s.g;
    // The document on the screen, which the screen stands on again afterwards.
    Cursor* startp = s.areas.area(1);
    const Value start_docuno = startp && !startp->eof() ? startp->get(QStringLiteral("DOCUNO")) : g.ddocuno;
    // Its destructor runs on every way out, including an error in the middle of printing, and
    // returns the shared settings and the cursor to the starting document. It is declared before
    // the layout is prepared so that it covers a failure there too.
    struct Restore {
        Shell& s;
        Value docuno;
        ~Restore()
        {
            s.g.finame = QStringLiteral("HJBHAP");
            s.g.특별양식 = 0;
            s.g.ddocuno = docuno;
            s.areas.select(1);
            if (Cursor* d = s.areas.area(1)) locate_document(*d, docuno.to_text());
        }
    } restore{s, start_docuno};

    const Layout layout = prepare_print_layout(QStringLiteral("HJBHAP1"));
    Cursor* docp = s.areas.area(1);
    if (!docp) throw Error(QStringLiteral("인쇄할 서류가 없습니다"));
    Cursor& doc = *docp;
    const QString first = req.ss_docu.trimmed(), last = req.ll_docu.trimmed();
    PrintOutput out(mode, req);
    auto docuno = [&] { return doc.get(QStringLiteral("DOCUNO")).to_text(); };
    // A document number with a dash ends the run, as the end of the table does.
    auto stop = [&] { return doc.eof() || docuno_has_dash(docuno()); };
    while (!doc.eof()) {
        const QString no = docuno().trimmed();
        // The numbers are compared as text, character by character, so the range follows numeric
        // order only for numbers of equal length: "10" comes before "9". The first number outside
        // the range stops the loop rather than being skipped.
        if (no < first || no > last || stop()) break;
        // The recompute and the gathering of rows may move the cursor. The row number is used to
        // come back before the rows are read, and again before stepping to the next document.
        const int here = doc.recno();
        g.ddocuno = doc.get(QStringLiteral("DOCUNO"));
        // Each document's own computed values beside its own fields.
        ScreenHooks* screen = hooks_of(g.form_name.data());
        if (!screen) throw Error(QStringLiteral("인쇄할 서류 화면이 없습니다"));
        // Refills the screen's named values for this document. Without it, each page would carry
        // the quantities of the document computed before.
        screen->화면계산표시();
        s.areas.select(1);
        doc.go_to(here);
        CursorRows rows(doc, document_rows(doc, no), doc.alias());
        ReportSource src;
        src.rows = &rows;
        src.values = s.names.resolver();
        // A document is composed once and put out as often as copies are asked for, so its copies
        // follow one another. With a count of 0 or less nothing is composed, but the loop still
        // moves on.
        if (req.p_copy > 0) {
            const ReportDocument d = compose(layout, src);
            for (int i = 0; i < req.p_copy; ++i) out.put(d);
            clear_picture_cache();
        }
        doc.go_to(here);
        doc.skip(1);
    }
    out.finish();
    // The screen shows its own document's quantities again, not those of the last page.
    const QString start = start_docuno.to_text().trimmed();
    g.finame = QStringLiteral("HJBHAP");
    g.특별양식 = 0;
    s.areas.select(1);
    // If the starting document is no longer found, no recompute runs for it.
    if (locate_number(doc, start)) {
        g.ddocuno = start_docuno;
        if (ScreenHooks* screen = hooks_of(g.form_name.data())) screen->화면계산표시();
    }
}

// The tables are declared along with the screen, and prt_hjb is registered under its own name, by
// which the print side finds it.
void register_hjbhap_screens()
{
    declare_fieldmix_tables(Schemas::instance());
    Schemas::instance().add(Store::KDBF, hjbhap_table());
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new HjbhapScreen(parent); });
    set_print_program(QStringLiteral("prt_hjb"), prt_hjb);
}

}  // namespace kv
