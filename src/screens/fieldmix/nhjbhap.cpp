/*
 * Runs a field-mix document screen with a matrix of specified quantities, field quantities,
 * tolerances and limits for each material slot. The constructor opens the work tables, builds the
 * controls and only then hooks up the report values and initialises the form. 화면계산표시() is the
 * centre: it reads the inputs of the current row, runs the field-mix driver and the weighing
 * window, writes the quantities back into the row and puts the limits on display. Its results stay
 * in state_, window_ and values_, and report_value() answers from the last of these. The panel for
 * the last admixtures is built late, and its limits are kept aside until then.
 */
#include "screens/fieldmix/nhjbhap.h"

#include <QFont>
#include <QPointer>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/figure_grid.h"
#include "framework/fixed_places.h"
#include "framework/mix_lookup.h"
#include "framework/panels.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/fieldmix/form_header.h"
#include "screens/fieldmix/grading_ratio_panel.h"
#include "screens/fieldmix/panel_boxes.h"
#include "screens/fieldmix/surface_log_pick.h"
#include "screens/focus_order.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {
namespace {

const QString kName = QStringLiteral("NHJBHAP");
// The print work table: the rows of one document padded to full pages by the print engine.
const QString kPrintTable = QStringLiteral("PDBF\\NHJBHAP");
const QString kPrintAlias = QStringLiteral("NHJBHAP_PRT");

// Takes the zero-based slot: 0 gives G1, 11 gives W2, 12 gives AD1 and 17 gives AD6. Field and
// figure names count from one, so the same AD6 is SI18 in the table.
QString slot_caption(int s)
{
    static const char* names[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1", "W2"};
    return s < 12 ? QString::fromLatin1(names[s]) : QStringLiteral("AD%1").arg(s - 11);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at, Qt::Alignment align = Qt::AlignCenter)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align);
    l->setGeometry(at);
    return l;
}

}  // namespace

// Defines the document row and, through the registration below, the print work table too. The
// numbered names are put together again as text in build(), computed_fields() and the recompute,
// so a renamed field must change in all of them.
TableDef nhjbhap_table()
{
    QList<FieldDef> f{{"DOCUNO", 'C', 10, 0},  {"USE_CHK", 'N', 1, 0}, {"TDATE", 'D', 8, 0},
                      {"NAP_CODE", 'C', 4, 0}, {"NAP", 'C', 40, 0},    {"M_CODE", 'C', 4, 0},
                      {"MAN", 'C', 20, 0},     {"TYPE", 'C', 20, 0},   {"TIME", 'C', 5, 0}};
    f.append(field_mix_input_fields());
    for (int i = 1; i <= 22; ++i) f.append({QStringLiteral("AR%1").arg(i), 'N', 5, 1});
    // The quantities are character fields, so an empty text can stand for "no quantity"; the
    // recompute writes exactly that when no field mix exists. A numeric field would show a zero
    // there.
    for (int i = 1; i <= 22; ++i) f.append({QStringLiteral("SI%1").arg(i), 'C', 6, 0});
    for (int i = 1; i <= 22; ++i) f.append({QStringLiteral("HJ%1").arg(i), 'C', 6, 0});
    for (int i = 1; i <= 4; ++i) {
        f.append({QStringLiteral("AD_CHK%1").arg(i), 'C', 2, 0});
        f.append({QStringLiteral("P_SI%1").arg(i), 'C', 6, 0});
        f.append({QStringLiteral("P_HJ%1").arg(i), 'C', 6, 0});
        f.append({QStringLiteral("P_AR%1").arg(i), 'N', 5, 1});
    }
    return {kName, f};
}

NhjbhapScreen::NhjbhapScreen(QWidget* parent) : BaseForm(kName, parent)
{
    // Clears the shared skip flag so that a choice left by another screen does not carry over;
    // each recompute then sets it again from BP.
    globals().입도계산안함 = 0;
    load(2, 2);
    setWindowTitle(QStringLiteral("현장배합2"));
    set_window_kind(Window::Modeless);
    maximized = true;
    guarded(QStringLiteral("USE PDBF\\NHJBHAP IN 7 EXCLUSIVE"), [] {
        Cursor& work = shell().areas.use(7, shell().open_free_table(kPrintTable), kName, kPrintAlias,
                                         OpenMode::Exclusive);
        // The work table is emptied whenever the screen opens, so rows left from an earlier print
        // cannot mix with the new ones.
        work.set_buffering(Buffering::None);
        work.zap();
    });
    guarded(QStringLiteral("USE PYO1 IN 20"), [] { open_surface_log(shell().areas, shell().kdbf); });
    shell().areas.select(1);
    build();
    install_values();
    init();
}

// Counterpart of install_values(), which passed out a pointer to this screen; the two must stay
// paired.
NhjbhapScreen::~NhjbhapScreen() { release_screen_values(this); }

void NhjbhapScreen::build()
{
    build_form_header(this, QStringLiteral("현 장 배 합 계 산"), QRect(4, 70, 340, 250), search, number,
                      list);
    입도율1 = new GradingRatioPanel(this);
    입도율1->setObjectName(QStringLiteral("입도율1"));
    입도율1->setGeometry(4, 326, 340, 314);

    auto* 납품처칸 = new SupplierLookup(this);
    납품처칸->setGeometry(350, 70, 345, 26);
    auto* 시험자칸 = new TesterLookup(this);
    시험자칸->setGeometry(700, 70, 346, 26);
    auto* 시험일자칸 = new TestDateField(this);
    시험일자칸->setGeometry(350, 100, 200, 26);
    배합명 = new MixLookup(this);
    배합명->setGeometry(556, 100, 490, 26);

    auto* 용량칸 = new VolumeField(this);
    용량칸->setGeometry(350, 130, 146, 26);
    표면수1 = new SurfaceWaterPanel(this);
    표면수1->setObjectName(QStringLiteral("표면수1"));
    표면수1->setGeometry(500, 130, 236, 26);

    label(this, QStringLiteral("시간"), QRect(742, 130, 34, 26));
    시간 = new PanelBox(QStringLiteral("TIME"), this, {}, true, true);
    시간->setObjectName(QStringLiteral("시간"));
    시간->setGeometry(778, 130, 60, 26);
    label(this, QStringLiteral("입도계산"), QRect(844, 130, 56, 26));
    입도계산 = new PanelBox(QStringLiteral("BP"), this, QStringLiteral("9"), true, true);
    입도계산->setObjectName(QStringLiteral("입도계산"));
    입도계산->setGeometry(902, 130, 24, 26);
    label(this, QStringLiteral("(0=계산,1=계산안함)"), QRect(928, 130, 118, 26),
          Qt::AlignLeft | Qt::AlignVCenter);

    label(this, QStringLiteral("슬러지고형분율"), QRect(350, 160, 96, 26));
    슬러지 = new PanelBox(QStringLiteral("SLUG"), this, QStringLiteral("9.9"), true, true);
    슬러지->setObjectName(QStringLiteral("슬러지고형분율"));
    슬러지->setGeometry(448, 160, 40, 26);
    label(this, QStringLiteral("%"), QRect(490, 160, 16, 26));
    Check2 = new QCheckBox(QStringLiteral("표면수불러오기"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(520, 160, 130, 26);
    // clicked comes from the user only, not from setChecked(). The handler can therefore clear the
    // box at its end without starting itself again.
    connect(Check2, &QCheckBox::clicked, this, [this](bool on) {
        if (on) guarded(QStringLiteral("Check2.Click"), [this] { 표면수불러오기(); });
    });
    연속입력단추 = new QPushButton(QStringLiteral("연속입력"), this);
    연속입력단추->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
    연속입력단추->setGeometry(660, 160, 100, 26);
    connect(연속입력단추, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("연속입력.Click"), [this] { 연속입력(); }); });
    혼화제단추 = new QPushButton(QStringLiteral("혼화제(AD7~AD10)"), this);
    혼화제단추->setGeometry(770, 160, 140, 26);
    connect(혼화제단추, &QPushButton::clicked, this, [this] { toggle_admixtures(); });

    label(this, QStringLiteral("< 혼화제 희석율 >"), QRect(350, 190, 696, 18));
    희석율 = new DilutionPanel(this);
    희석율->setObjectName(QStringLiteral("희석율"));
    희석율->setGeometry(350, 208, 696, 80);

    // The slot matrix, columns G1 ... AD6.
    const int x0 = 350, cap_w = 48, col_w = 36, y0 = 296, row_h = 26;
    QFont matrix_font = font();
    matrix_font.setPointSizeF(matrix_font.pointSizeF() - 1);
    const char* rows[] = {"구분", "시방", "현장", "오차", "상한", "하한"};
    for (int r = 0; r < 6; ++r)
        label(this, QString::fromUtf8(rows[r]), QRect(x0, y0 + r * row_h, cap_w, row_h - 2));
    // The quantities and limits are the recompute's and never typed: each row is painted by
    // one control, as the boxes they were. The quantities are the document's fields, in the
    // matrix's type as drawn; the limits are what the recompute shows, in the matrix's type.
    const FigureLook look{Qt::AlignRight | Qt::AlignVCenter, false, false};
    수량 = new FigureGrid(this, look);
    수량->setObjectName(QStringLiteral("수량"));
    set_drawn_font(수량, matrix_font);
    한계 = new FigureGrid(this, look);
    한계->setObjectName(QStringLiteral("한계"));
    한계->setFont(matrix_font);
    // The matrix shows 18 of the 22 slots, up to AD6. For that last one s is 17, so x = 350 + 48 +
    // 17 × 36 = 1010 and the bound fields are SI18, HJ18 and AR18.
    for (int s = 0; s < 18; ++s) {
        const int x = x0 + cap_w + s * col_w;
        const int n = s + 1;
        구분[s] = label(this, slot_caption(s), QRect(x, y0, col_w - 2, row_h - 2));
        const auto place = [&](int r) { return QRect(x, y0 + r * row_h, col_w - 2, row_h - 2); };
        수량->add(QStringLiteral("시방%1").arg(n), QStringLiteral("SI%1").arg(n), place(1));
        수량->add(QStringLiteral("현장%1").arg(n), QStringLiteral("HJ%1").arg(n), place(2));
        // The box takes the matrix's type as it is made, before it shows its field.
        오차[s] = new PanelBox(QStringLiteral("AR%1").arg(n), this, {}, true, true, &matrix_font);
        오차[s]->setTextMargins(0, 0, 0, 0);
        오차[s]->setObjectName(QStringLiteral("오차%1").arg(n));
        오차[s]->setGeometry(place(3));
        // The empty field name leaves the limits unbound: no table field holds them, and they
        // change only through show_text() in the recompute.
        한계->add(QStringLiteral("상한%1").arg(n), {}, place(4));
        한계->add(QStringLiteral("하한%1").arg(n), {}, place(5));
    }
    수량->refresh();

    // The block of the admixture panel AD6-AD10 with its column headings, hidden until asked
    // for; the panel and the headings are built when it is first shown or reached.
    ad_block = new QWidget(this);
    // Right-aligned with the matrix: 1046 − 372 = 674, and its top is 296 + 6 × 26 + 6 = 458, just
    // under the last matrix row.
    ad_block->setGeometry(1046 - 372, y0 + 6 * row_h + 6, 372, 150);
    ad_block->setAutoFillBackground(true);
    ad_block->hide();
    ad_font_ = ad_block->font();

    경고 = new QLabel(this);
    경고->setObjectName(QStringLiteral("경고"));
    경고->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
    경고->setWordWrap(true);
    경고->setGeometry(350, 600, 696, 40);

    bar = new ActionBar(this);
    bar->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

// Names the 62 fields that count as results: WC and SA, 22 pairs of SI and HJ, and four print
// groups of four. The tolerances AR1 to AR22 are left out because they are typed in, while P_AR1
// to P_AR4 are copies made by the recompute.
QStringList NhjbhapScreen::computed_fields() const
{
    QStringList f{QStringLiteral("WC"), QStringLiteral("SA")};
    for (int i = 1; i <= 22; ++i) f << QStringLiteral("SI%1").arg(i) << QStringLiteral("HJ%1").arg(i);
    for (int i = 1; i <= 4; ++i)
        f << QStringLiteral("AD_CHK%1").arg(i) << QStringLiteral("P_SI%1").arg(i)
          << QStringLiteral("P_HJ%1").arg(i) << QStringLiteral("P_AR%1").arg(i);
    return f;
}

// Recomputes the current row from its stored fields. It ends in one of two complete states, all
// results written or all of them blanked, so that quantities, limits and report values belong to
// the same run.
void NhjbhapScreen::화면계산표시()
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    // The row the list made current; the print engine recomputes it once per document.
    const int at = int(g.현레코드위치.to_number());
    // A position of zero or beyond the last record is ignored and the cursor stays where it is;
    // the comparison with recno() spares a needless move.
    if (at >= 1 && at <= c.reccount() && at != c.recno()) c.go_to(at);
    if (c.eof()) {
        show_current();
        return;
    }
    const double M3 = c.get(QStringLiteral("M3")).to_number();
    const double SLUG = c.get(QStringLiteral("SLUG")).to_number();
    const double UTW = c.get(QStringLiteral("UTW")).to_number();
    g.sslug = SLUG;
    g.ssusu = UTW;
    std::array<double, slot::count> AR{};
    for (int i = 0; i < slot::count; ++i) AR[i] = c.get(QStringLiteral("AR%1").arg(i + 1)).to_number();

    // The print groups are blanked first because the loop that fills them skips those without an
    // AD_CHK. Otherwise an admixture taken out of the mix would stay on the row and be printed.
    for (int j = 1; j <= 4; ++j) {
        set_field(c, QStringLiteral("AD_CHK%1").arg(j), QString());
        set_field(c, QStringLiteral("P_SI%1").arg(j), QString());
        set_field(c, QStringLiteral("P_HJ%1").arg(j), QString());
        set_field(c, QStringLiteral("P_AR%1").arg(j), 0.0);
    }
    // Only a 1 in BP skips the grading calculation; 0 and every other digit calculate. The result
    // goes to the global and to the driver settings, so both agree.
    const int skip = c.get(QStringLiteral("BP")).to_number() == 1 ? 1 : 0;
    g.입도계산안함 = skip;

    // The method is this screen's own choice on every call: left to the global, the field
    // mix would depend on which screen was recomputed before.
    std::optional<FieldMixState> st;
    QString failure;
    // An Error from the driver is an expected outcome here: st stays empty and the message takes
    // the place of the warnings on the screen.
    try {
        st = run_field_mix(s.areas, DriverSettings{skip, 0, UTW, SLUG});
    } catch (const Error& e) {
        failure = e.message();
    }
    // Stands after the try block so that area 1 is selected again whether the driver finished or
    // failed.
    s.areas.select(1);
    state_ = st;
    if (st) {
        const WeighingWindow w = weighing_window(*st, AR, M3, SLUG);
        window_ = w;
        for (int i = 0; i < slot::count; ++i) {
            set_field(c, QStringLiteral("SI%1").arg(i + 1), w.SI[i]);
            set_field(c, QStringLiteral("HJ%1").arg(i + 1), w.HJ[i]);
        }
        for (int j = 0; j < 4; ++j) {
            if (w.print[j].AD_CHK.isEmpty()) continue;
            set_field(c, QStringLiteral("AD_CHK%1").arg(j + 1), w.print[j].AD_CHK);
            set_field(c, QStringLiteral("P_SI%1").arg(j + 1), w.print[j].P_SI);
            set_field(c, QStringLiteral("P_HJ%1").arg(j + 1), w.print[j].P_HJ);
            set_field(c, QStringLiteral("P_AR%1").arg(j + 1), w.print[j].P_AR);
        }
        for (int i = 0; i < 18; ++i) {
            한계->show_text(QStringLiteral("상한%1").arg(i + 1), w.upper[i]);
            한계->show_text(QStringLiteral("하한%1").arg(i + 1), w.lower[i]);
        }
        // Starts at index 17, not 18: AD6 has a column in the matrix and a row in the panel, so
        // its limits are set in both. The blanking loop below overlaps in the same way, counting
        // from one.
        for (int i = 17; i < slot::count; ++i) {
            assign_admixture(QStringLiteral("상한%1").arg(i + 1), w.upper[i]);
            assign_admixture(QStringLiteral("하한%1").arg(i + 1), w.lower[i]);
        }
        경고->setText(st->warnings.join(QStringLiteral("\n")));
    } else {
        // No field mix exists for these inputs: no quantities or limits rather than wrong
        // ones, also none left from an earlier recompute of the row.
        window_.reset();
        for (int i = 1; i <= slot::count; ++i) {
            set_field(c, QStringLiteral("SI%1").arg(i), QString());
            set_field(c, QStringLiteral("HJ%1").arg(i), QString());
        }
        for (int i = 1; i <= 18; ++i) {
            한계->show_text(QStringLiteral("상한%1").arg(i), QString());
            한계->show_text(QStringLiteral("하한%1").arg(i), QString());
        }
        for (int i = 18; i <= slot::count; ++i) {
            assign_admixture(QStringLiteral("상한%1").arg(i), QString());
            assign_admixture(QStringLiteral("하한%1").arg(i), QString());
        }
        경고->setText(failure);
    }

    // The report values are rebuilt from nothing, so a failed run leaves no figures of the row
    // before. Keys are stored in upper case to match the lookup in report_value().
    values_.clear();
    if (state_)
        for (const auto& [name, v] : named_values(*state_)) values_.insert(name.toUpper(), v);
    if (window_)
        for (int i = 0; i < slot::count; ++i) {
            values_.insert(QStringLiteral("상한%1").arg(i + 1), window_->upper[i]);
            values_.insert(QStringLiteral("하한%1").arg(i + 1), window_->lower[i]);
        }
    // These two come from the row itself, so a report gets them even when no field mix could be
    // calculated.
    values_.insert(QStringLiteral("MM3"), M3);
    values_.insert(QStringLiteral("TTIME"), c.get(QStringLiteral("TIME")));
    store_and_show();
}

// Upper or lower case in the name makes no difference. An unknown name gives nullopt, which a
// caller can tell apart from a known value that is empty.
std::optional<Value> NhjbhapScreen::report_value(const QString& name) const
{
    auto it = values_.constFind(name.toUpper());
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

void NhjbhapScreen::install_values() { install_report_values(this); }

// Loads the surface water for the time of the document, then recomputes, since the field
// quantities depend on it. The box acts as a push button: it is cleared at the end, also when
// there is no row to load into.
void NhjbhapScreen::표면수불러오기()
{
    Cursor& c = doc();
    if (!c.eof()) {
        load_surface_water(c, minutes_of_time(c.get(QStringLiteral("TIME")).to_text()), state_);
        refresh_bound(입도율1);
    }
    Check2->setChecked(false);
    recompute();
    if (DocumentList* l = document_list()) l->take_focus();
}

void NhjbhapScreen::연속입력()
{
    doc();
    yun_input();
    show_current();
}

AdmixturePanel* NhjbhapScreen::build_ad_panel()
{
    // Sized in the font the block had when the screen was built, before any fitting shrank
    // it, then placed as drawn and fitted with the rest of the screen.
    QWidget measure;
    measure.setFont(ad_font_);
    auto* panel = new NhjAdPanel(&measure);
    Nhj_ad1.adopt(panel);
    panel->setObjectName(QStringLiteral("Nhj_ad1"));
    // Measures the first box of row 18, with 60 as the width if that row has none. The headings
    // step by box width plus 3, so at 60 the third one begins at cap + 129.
    const int box_w = panel->row_boxes(18).value(0) ? panel->row_boxes(18)[0]->width() : 60;
    const int cap = panel->caption(18)->sizeHint().width();
    // The panel has to leave the local measuring widget before this method returns, because Qt
    // deletes the children of a widget that is destroyed.
    panel->setParent(ad_block);
    panel->setGeometry(0, 20, 372, 128);
    const char* heads[] = {"시방", "현장", "오차", "상한", "하한"};
    for (int c = 0; c < 5; ++c)
        label(ad_block, QString::fromUtf8(heads[c]), QRect(cap + 3 + c * (box_w + 3), 0, box_w, 18));
    // Its place in the tab order is after the matrix.
    Nhj_ad1.finish(this, ad_block, document_screen_size(screen_name()));
    return panel;
}

// Before the panel exists the text is only kept under its name, so a recompute never has to build
// the panel just to set limits.
void NhjbhapScreen::assign_admixture(const QString& name, const QString& text)
{
    // Only display boxes are assigned here: a bound box would store its value at once.
    if (Nhj_ad1.built())
        Nhj_ad1->assign(name, text);
    else
        Nhj_ad1.keep(name, text);
}

void NhjbhapScreen::toggle_admixtures()
{
    // Builds the panel while the block is still hidden. Qt shows children together with their
    // parent, whereas labels added to a block already on display would need a show() of their own.
    Nhj_ad1.get();
    // isHidden() asks about the block alone; isVisible() would also be false whenever the screen
    // around it is not shown.
    const bool show = ad_block->isHidden();
    ad_block->setVisible(show);
    // The block reaches down to 458 + 150 = 608 and the warning label, created later, begins at
    // 600, so the block is raised to lie on top.
    if (show) ad_block->raise();
    // The columns AD3 to AD6 give way while the block is open and come back when it closes. Slots
    // count from zero but figure names from one, hence s + 1.
    for (int s = slot::AD(3); s <= slot::AD(6); ++s) {
        구분[s]->setVisible(!show);
        for (const char* word : {"시방", "현장"})
            수량->set_figure_hidden(QString::fromUtf8(word) + QString::number(s + 1), show);
        for (const char* word : {"상한", "하한"})
            한계->set_figure_hidden(QString::fromUtf8(word) + QString::number(s + 1), show);
    }
}

void register_fieldmix_screens()
{
    declare_fieldmix_tables(Schemas::instance());
    Schemas::instance().add(Store::KDBF, nhjbhap_table());
    // The print work table takes the same definition as the document table, so a field added there
    // reaches both.
    Schemas::instance().add_free({kPrintTable, nhjbhap_table(), {}});
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new NhjbhapScreen(parent); });
}

}  // namespace kv
