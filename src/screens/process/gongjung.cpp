/*
 * Builds the process-control log's screen and keeps the current document's computed fields in step
 * with its inputs. The constructor opens the print and tolerance tables, draws the controls,
 * publishes report values and then initialises the form. The loaders and several controls write
 * fields of the document in work area 1 and then call 화면계산표시, which runs the field mix, derives
 * set values, errors, verdicts and durations, writes them back, and stores and shows the result.
 * Work areas and globals are shared with other screens, so methods select area 1 before using the
 * document. The last mix result is kept in state_ for the automatic grading split, and report-only
 * values in values_.
 */
#include "screens/process/gongjung.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "base/error.h"
#include "base/numtext.h"
#include "calc/process/process_log.h"
#include "framework/action_bar.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/figure_grid.h"
#include "framework/input_box.h"
#include "framework/mix_lookup.h"
#include "framework/panels.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/services.h"
#include "framework/value_fields.h"
#include "screens/fieldmix/admixture_panels.h"
#include "screens/fieldmix/form_header.h"
#include "screens/fieldmix/grading_ratio_panel.h"
#include "screens/process/batch_import.h"
#include "screens/process/process_tables.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/messages.h"
#include "shell/periphery/shipping_summary.h"
#include "shell/print/print_output.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kName = QStringLiteral("GONGJUNG");

// Joins a stem and a 1-based slot number into a field name: F("SIL", 3) gives SIL3. Arrays here
// are 0-based, so the value of field number i sits at index i - 1.
QString F(const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); }

// Takes the 0-based row index. The first 12 captions come from the table, the rest are numbered: i
// = 12 gives AD1 and i = 17, the last row drawn, gives AD6.
QString slot_caption(int i)
{
    static const char* names[] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1", "C2", "C3", "W1", "W2"};
    return i < 12 ? QString::fromLatin1(names[i]) : QStringLiteral("AD%1").arg(i - 11);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at, Qt::Alignment align = Qt::AlignCenter)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(align);
    l->setGeometry(at);
    return l;
}

// Field positions count from 1, and 0 means the table has no such field. A missing field and a
// cursor past its last row both read as 0, so a caller cannot tell them from a stored zero.
double number_of(const Cursor& c, const QString& field)
{
    const int pos = c.structure().position(field);
    return pos == 0 || c.eof() ? 0.0 : c.get(pos).to_number();
}

// Gives an empty text for a missing field or a cursor past its last row. The text is not trimmed
// here, so code that compares or tests it trims it first.
QString text_of(const Cursor& c, const QString& field)
{
    const int pos = c.structure().position(field);
    return pos == 0 || c.eof() ? QString() : c.get(pos).to_text();
}

// Does nothing when the table lacks the field or the cursor is past its last row. That lets the
// loaders and the recompute write a fixed list of fields without checking the table's structure
// each time.
void put(Cursor& c, const QString& field, const Value& v)
{
    if (c.structure().position(field) && !c.eof()) set_field(c, field, v);
}

// The tolerance row of the PC (an empty table: every tolerance 0).
process::Tolerances tolerances()
{
    process::Tolerances t;
    Cursor* d = shell().areas.area(gongjung_area::dong1);
    if (!d) return t;
    // The tolerance boxes are bound to this same work area, so the row is remembered and put back
    // after reading from the top. A remembered position outside 1 to reccount is not restored,
    // since no row stands there.
    const int at = d->recno();
    d->go_top();
    if (!d->eof())
        for (int i = 1; i <= slot::count; ++i) {
            t.lower[size_t(i - 1)] = number_of(*d, F("AL", i));
            t.upper[size_t(i - 1)] = number_of(*d, F("AR", i));
        }
    if (at >= 1 && at <= d->reccount()) d->go_to(at);
    return t;
}

// The row of `c` the user chooses from a list of its rows (`rows` given, or all); the
// cursor stands on it. False when there was none to choose or the list was left empty.
bool choose_row(Cursor& c, const QString& title, const QStringList& headers, const QStringList& fields,
                const std::function<bool(const Cursor&)>& only = {})
{
    // Scans the cursor from the top and offers the rows that pass `only`. Headers and fields must
    // be given in the same order, as they pair up by position. After a false return the scan has
    // already moved the cursor, so its earlier row is lost and the caller must not read from it.
    BrowseRequest req;
    req.title = title;
    req.headers = headers;
    for (int i = 0; i < headers.size(); ++i) req.widths << 12;
    // Record numbers run parallel to the offered rows, because a filter makes list index and
    // record number differ. If only records 2 and 5 pass, a choice of 1 goes to recnos[1], record
    // 5.
    QList<int> recnos;
    for (c.go_top(); !c.eof(); c.skip()) {
        if (only && !only(c)) continue;
        QStringList row;
        for (const QString& f : fields) row << text_of(c, f).trimmed();
        req.rows.append(row);
        recnos.append(c.recno());
    }
    if (req.rows.isEmpty() || !framework_services().browse) return false;
    const int chosen = framework_services().browse(req);
    // An index outside the list, such as a negative one, counts as no choice.
    if (chosen < 0 || chosen >= recnos.size()) return false;
    c.go_to(recnos[chosen]);
    return true;
}

// Runs `on_click` when the watched box is clicked.
class ClickWatch : public QObject {
public:
    // The parent owns the watcher, so giving the watched box as parent makes both end together.
    ClickWatch(QObject* parent, std::function<void()> on_click)
        : QObject(parent), on_click_(std::move(on_click))
    {
    }

protected:
    // The callback runs before the box handles the press. The base class returns false, so the
    // event goes on and the box still takes focus and places its cursor.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && on_click_) on_click_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> on_click_;
};

// Leaves the cursor on the first row with this number, or past the last row when there is none.
// Only the stored number is trimmed here, so `docuno` must come in already trimmed or it will not
// match.
bool locate_docuno(Cursor& c, const QString& docuno)
{
    for (c.go_top(); !c.eof(); c.skip())
        if (text_of(c, QStringLiteral("DOCUNO")).trimmed() == docuno) return true;
    return false;
}

}  // namespace

GongjungScreen::GongjungScreen(QWidget* parent) : BaseForm(kName, parent)
{
    // Under the header its controls are drawn to the header's extent.
    fit_fonts_ahead(form_header_extent(document_screen_size(kName)));
    // These flags are program-wide, so opening the screen clears what an earlier screen left. The
    // recompute later sets 입도계산안함 to 1 on each run, while 플로우값사용 follows its check box.
    PubVar& g = globals();
    g.입도계산안함 = 0;
    g.플로우값사용 = 0;
    load(2, 2);
    setWindowTitle(QStringLiteral("공정관리"));
    set_window_kind(Window::Modeless);
    maximized = true;
    guarded(QStringLiteral("USE PDBF\\GONGJUN IN 7 EXCLUSIVE"), [] {
        Shell& s = shell();
        for (const auto& [area, path, alias] :
             {std::tuple{gongjung_area::print1, kGongjunPrint1, QStringLiteral("GONGJUN")},
              std::tuple{gongjung_area::print2, kGongjunPrint2, QStringLiteral("GONGJUN1")}}) {
            // The two print work tables keep their own areas for as long as the screen uses them.
            // Code that needs another table for a moment, such as 표면수 and data_load, opens a
            // separate cursor so as not to disturb them.
            Cursor& w = s.areas.use(area, s.open_free_table(path), alias, alias, OpenMode::Exclusive);
            w.set_buffering(Buffering::None);
        }
        Cursor& d = s.areas.use(gongjung_area::dong1, s.open_free_table(kDong1Table), QStringLiteral("DONG1"),
                                QStringLiteral("dong1"), OpenMode::Exclusive);
        d.set_buffering(Buffering::None);
        d.go_top();
        // The boxes edit the PC's one row in place; a table left without it gets it back.
        if (d.eof()) d.append_blank();
    });
    // build() reads the current document for the unit list and binds the tolerance boxes to the
    // dong1 area. The tables must therefore be open, and area 1 selected, before it runs.
    shell().areas.select(1);
    build();
    install_values();
    init();
}

GongjungScreen::~GongjungScreen() { release_screen_values(this); }

// Places the controls by fixed pixel positions, with x0 as the left edge of the part right of the
// header. section_box fills `boxes` on the way, so the loops over that map come after the last box
// is made; a box added below them would miss their settings.
void GongjungScreen::build()
{
    build_form_header(this, QStringLiteral("공  정  관  리  일  지"), QRect(4, 70, 340, 300), search, number,
                      list);
    const int x0 = 350;
    auto* 일자 = new TestDateField(this);
    일자->setGeometry(x0, 70, 200, 26);
    auto* 현장 = new SiteLookup(this);
    현장->setGeometry(x0 + 204, 70, 300, 26);
    auto* 시험자칸 = new TesterLookup(this);
    시험자칸->setGeometry(x0 + 508, 70, 188, 26);
    배합명 = new MixLookup(this);
    배합명->setGeometry(x0, 98, 400, 26);
    auto* 표면수칸 = new SurfaceWaterPanel(this);
    표면수칸->setGeometry(x0 + 404, 98, 200, 26);

    // Leaving such a box starts a recompute, so the derived figures follow each input without a
    // button.
    auto recomputing = [this](ValueBox* b) {
        b->set_on_leave([this] { recompute(); });
        return b;
    };
    // The field name serves as binding, object name and key in `boxes`, so one field can have only
    // one box here. Pass false for `recomputes` where the box shows a result: leaving it changes
    // no input.
    auto section_box = [&](const QString& field, const QString& mask, int x, int y, int w,
                           bool recomputes = true) {
        auto* b = new ValueBox(field, this, mask);
        b->setObjectName(field);
        b->setGeometry(x, y, w, 21);
        if (recomputes) recomputing(b);
        boxes.insert(field, b);
        return b;
    };

    // The weighing table: slots 1-18 with the PC's tolerances beside them.
    const int ty = 130, rh = 20;
    const QList<QPair<QString, int>> heads{{"구 분", 34}, {"설정치", 54}, {"계량치", 54}, {"오차율", 42},
                                           {"판 정", 42}, {"하  한", 40}, {"상  한", 40}};
    // The set values, errors and verdicts are the recompute's, shown and never typed: one
    // control paints them, as the read-only boxes they were.
    계산값 = new FigureGrid(this, {Qt::AlignLeft | Qt::AlignVCenter, false, true});
    계산값->setObjectName(QStringLiteral("계산값"));
    int hx = x0;
    for (const auto& [h, w] : heads) {
        label(this, h, QRect(hx, ty, w, rh));
        hx += w + 2;
    }
    for (int i = 0; i < 18; ++i) {
        const int y = ty + rh * (i + 1);
        // The steps across a row are the head widths plus 2: 36, 56, 56, 44, 44, then 42 for each
        // bound. A width changed in `heads` needs the same change here, or the columns drift away
        // from their captions.
        int x = x0;
        label(this, slot_caption(i), QRect(x, y, 34, rh - 1));
        x += 36;
        const int n = i + 1;
        계산값->add(F("SIL", n), F("SIL", n), QRect(x, y, 54, rh - 1), true);
        x += 56;
        // The weighed values are texts of 6 characters holding a number: whole kilograms,
        // the admixtures' with two decimals, as the loaders write them.
        계량치[size_t(i)] =
            section_box(F("SIR", n), n <= 12 ? QStringLiteral("999999") : QStringLiteral("999.99"), x, y, 54);
        x += 56;
        계산값->add(F("OC", n), F("OC", n), QRect(x, y, 42, rh - 1), true);
        x += 44;
        계산값->add(F("PA", n), F("PA", n), QRect(x, y, 42, rh - 1), true);
        x += 44;
        // One pass makes the lower bound (AL) and the next the upper (AR). The pointers are kept
        // in 하한 and 상한 because refresh_tolerances must reload these boxes itself.
        for (auto [stem, arr] : {std::pair{"AL", &하한}, std::pair{"AR", &상한}}) {
            auto* b = new BoundEdit(gongjung_area::dong1, F(stem, n), QStringLiteral("99.9"), this);
            b->setObjectName(F(stem, n));
            b->setGeometry(x, y, 40, rh - 1);
            // The bound goes into the tolerance row on leaving the box, and tolerances() reads it
            // from there at the next recompute.
            b->set_on_leave([b] { b->write(); });
            (*arr)[size_t(i)] = b;
            x += 42;
        }
        // section_box makes boxes 21 high, but rows here lie 20 apart. Cutting the height to 19
        // keeps neighbouring rows from overlapping.
        계량치[size_t(i)]->setFixedHeight(rh - 1);
    }
    // One head row and 18 slot rows take 19 times 20 pixels, so with 4 to spare this line starts
    // at 130 + 380 + 4 = 514.
    const int sy = ty + rh * 19 + 4;
    label(this, QStringLiteral("슬러지고형분율"), QRect(x0, sy, 100, 22), Qt::AlignLeft | Qt::AlignVCenter);
    section_box(QStringLiteral("SLUG"), QStringLiteral("9.9"), x0 + 100, sy, 40);
    label(this, QStringLiteral("%"), QRect(x0 + 142, sy, 16, 22));

    // The sections of the log, 22 pixels a line, so that the last one ends above the
    // dilution factors.
    const int sx = x0 + 326;
    int y = 130;
    // `y` is captured by reference, so a caption lands on the line current at the time of the
    // call. Advance y only after all captions and boxes of a line are placed.
    auto caption_at = [&](const QString& text, int x, int w) {
        label(this, text, QRect(x, y, w, 22), Qt::AlignLeft | Qt::AlignVCenter);
    };
    caption_at(QStringLiteral("  1. 잔골재의 표면수  (기준 : 0 ~ 10%)"), sx, 300);
    y += 22;
    caption_at(QStringLiteral("시 간"), sx, 40);
    section_box(QStringLiteral("TI1"), QStringLiteral("99:99"), sx + 42, y, 56);
    caption_at(QStringLiteral("측정치"), sx + 110, 44);
    section_box(QStringLiteral("CH1"), {}, sx + 156, y, 50);
    y += 24;
    caption_at(QStringLiteral("2. 잔류율 및 통과율"), sx, 200);
    y += 22;
    caption_at(QStringLiteral("잔류율"), sx, 44);
    section_box(QStringLiteral("FM1"), {}, sx + 46, y, 50);
    caption_at(QStringLiteral("통과율"), sx + 110, 44);
    section_box(QStringLiteral("FM2"), {}, sx + 156, y, 50);
    y += 24;
    caption_at(QStringLiteral("3. 혼합량 및 혼합시간"), sx, 200);
    y += 22;
    caption_at(QStringLiteral("배 합 명"), sx, 56);
    section_box(QStringLiteral("TYP1"), {}, sx + 54, y, 110);
    caption_at(QStringLiteral("납 품 처"), sx + 168, 52);
    section_box(QStringLiteral("NAP1"), {}, sx + 220, y, 148);
    y += 22;
    caption_at(QStringLiteral("개시시간"), sx, 56);
    ValueBox* ti5 = section_box(QStringLiteral("TI5"), QStringLiteral("99:99:99"), sx + 58, y, 70);
    caption_at(QStringLiteral("완료시간"), sx + 136, 56);
    ValueBox* sec1 = section_box(QStringLiteral("SEC1"), QStringLiteral("99:99:99"), sx + 194, y, 70);
    y += 22;
    caption_at(QStringLiteral("혼합량"), sx, 56);
    section_box(QStringLiteral("M3"), QStringLiteral("99.99"), sx + 58, y, 50);
    caption_at(QStringLiteral("㎥"), sx + 110, 20);
    caption_at(QStringLiteral("측  정"), sx + 136, 56);
    // The seconds come from TI5 and SEC1, so the box is read-only and leaving it starts no
    // recompute. TI17 below is treated alike, being derived from TI9 and TI13.
    section_box(QStringLiteral("SEC9"), {}, sx + 194, y, 50, false)->setReadOnly(true);
    caption_at(QStringLiteral("초"), sx + 246, 20);
    y += 24;
    caption_at(QStringLiteral("4. 운반공정"), sx, 200);
    y += 22;
    caption_at(QStringLiteral("차량No"), sx, 56);
    section_box(QStringLiteral("CAR1"), {}, sx + 58, y, 100);
    caption_at(QStringLiteral("출발시간"), sx + 166, 56);
    ValueBox* ti9 = section_box(QStringLiteral("TI9"), QStringLiteral("99:99"), sx + 224, y, 56);
    y += 22;
    caption_at(QStringLiteral("완료시간"), sx, 56);
    ValueBox* ti13 = section_box(QStringLiteral("TI13"), QStringLiteral("99:99"), sx + 58, y, 56);
    caption_at(QStringLiteral("소요시간"), sx + 166, 56);
    section_box(QStringLiteral("TI17"), {}, sx + 224, y, 56, false)->setReadOnly(true);
    caption_at(QStringLiteral("분"), sx + 282, 20);
    y += 24;
    caption_at(QStringLiteral("5. 콘크리트 온도 및 염화물량"), sx, 260);
    y += 22;
    caption_at(QStringLiteral("배 합 명"), sx, 56);
    section_box(QStringLiteral("TYP2"), {}, sx + 54, y, 110);
    caption_at(QStringLiteral("납 품 처"), sx + 168, 52);
    section_box(QStringLiteral("NAP2"), {}, sx + 220, y, 148);
    y += 22;
    caption_at(QStringLiteral("차량No."), sx, 56);
    section_box(QStringLiteral("CAR2"), {}, sx + 58, y, 100);
    caption_at(QStringLiteral("측정시간"), sx + 166, 56);
    section_box(QStringLiteral("TI21"), QStringLiteral("99:99"), sx + 224, y, 56);
    y += 22;
    caption_at(QStringLiteral("온도"), sx, 30);
    section_box(QStringLiteral("ONDO"), {}, sx + 30, y, 44);
    caption_at(QStringLiteral("염화물량"), sx + 78, 52);
    section_box(QStringLiteral("YUM"), {}, sx + 130, y, 52);
    caption_at(QStringLiteral("공기량"), sx + 186, 40);
    section_box(QStringLiteral("AIR"), {}, sx + 226, y, 40);
    caption_at(QStringLiteral("슬럼프"), sx + 272, 40);
    section_box(QStringLiteral("SL"), {}, sx + 314, y, 50);
    y += 24;
    caption_at(QStringLiteral("통보자"), sx, 44);
    section_box(QStringLiteral("MAN1"), {}, sx + 46, y, 110);
    caption_at(QStringLiteral("접수자"), sx + 166, 44);
    section_box(QStringLiteral("MAN5"), {}, sx + 212, y, 110);
    y += 22;
    caption_at(QStringLiteral("조   치"), sx, 44);
    section_box(QStringLiteral("JO1"), {}, sx + 46, y, 320);
    // This brings y to 514, so the last line ends at 536, 4 pixels above the dilution panel at
    // 540. One more line of 22 would run into that panel.
    y += 22;
    caption_at(QStringLiteral("비    고"), sx, 44);
    section_box(QStringLiteral("BI1"), {}, sx + 46, y, 320);
    // Qt delivers composed text such as Hangul only to widgets with this attribute, so it is set
    // on the masked boxes as well.
    for (const QString& f : boxes.keys()) boxes.value(f)->setAttribute(Qt::WA_InputMethodEnabled, true);
    // What the recompute writes is shown, not typed: it would overwrite what was typed.
    for (const QString& f : computed_fields())
        if (ValueBox* b = boxes.value(f)) b->setReadOnly(true);
    // A click into a time box shows the durations of what the boxes hold.
    for (ValueBox* t : {ti5, sec1, ti9, ti13})
        t->installEventFilter(new ClickWatch(t, [this] { show_durations(); }));

    // Grading ratios and surface water, dilution factors; the AD7-AD10 panel, which the
    // screen keeps hidden, is made only when asked for.
    입도율 = new GradingRatioPanel(this);
    입도율->setObjectName(QStringLiteral("입도율"));
    입도율->setGeometry(4, 376, 340, 250);
    // Starts at 514 + 26 = 540 and, being 80 high, ends at 620, just above the check boxes at 622.
    auto* 희석 = new DilutionPanel(this);
    희석->setObjectName(QStringLiteral("희석율"));
    희석->setGeometry(x0, sy + 26, 696, 80);

    // The check boxes and lists under the sheet.
    const int cy = 622;
    불러오기 = new QCheckBox(QStringLiteral("중간검사,재료계량 불러오기"), this);
    불러오기->setGeometry(x0, cy, 200, 22);
    connect(불러오기, &QCheckBox::clicked, this, [this] {
        guarded(QStringLiteral("중간검사,재료계량 불러오기.Click"), [this] { data_load(); });
        list->setFocus();
    });
    입도불러오기 = new QCheckBox(QStringLiteral("입도불러오기"), this);
    입도불러오기->setGeometry(x0 + 204, cy, 110, 22);
    connect(입도불러오기, &QCheckBox::clicked, this, [this] {
        guarded(QStringLiteral("입도불러오기.Click"), [this] {
            // 표면수 only writes the aggregate fields, so the recompute has to follow it to bring the
            // set values and verdicts in line. data_load needs no such call after it, as it ends
            // with its own.
            표면수();
            화면계산표시();
        });
        list->setFocus();
    });
    입도율자동 = new QCheckBox(QStringLiteral("입도율자동계산"), this);
    입도율자동->setToolTip(QStringLiteral("여기를 선택하면 특별양식으로만 인쇄 됩니다!!!"));
    입도율자동->setGeometry(x0 + 318, cy, 120, 22);
    connect(입도율자동, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("입도율자동계산.Click"), [this] { 입도율자동계산(); }); });
    플로우값 = new QCheckBox(QStringLiteral("플로우값사용"), this);
    플로우값->setToolTip(QStringLiteral("여기를 선택하면 특별양식으로만 인쇄 됩니다!!!"));
    플로우값->setGeometry(x0 + 442, cy, 110, 22);
    connect(플로우값, &QCheckBox::clicked, this, [this](bool on) {
        // The flag is global. The recompute copies it into values_, where a report can read it by
        // name.
        globals().플로우값사용 = on ? 1 : 0;
        recompute();
    });
    호기 = new QComboBox(this);
    호기->setObjectName(QStringLiteral("호기"));
    호기->addItems({QStringLiteral("1호기"), QStringLiteral("2호기")});
    호기->setGeometry(x0 + 610, 98, 86, 24);
    {
        Cursor& c = doc();
        호기->setCurrentIndex(!c.eof() && number_of(c, QStringLiteral("BP")) == 1 ? 0 : 1);
    }
    // `activated` fires only when the user picks an entry, so setting the index from code does not
    // write to the document. The index is stored plus one (0 as unit 1, 1 as unit 2) and committed
    // before the recompute.
    connect(호기, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("호기.Click"), [this, i] {
            Cursor& c = doc();
            put(c, QStringLiteral("BP"), i == 0 ? 1 : 2);
            commit_or_keep(c);
            화면계산표시();
        });
    });
    입도계산 = new QComboBox(this);
    입도계산->setObjectName(QStringLiteral("입도계산"));
    입도계산->addItems({QStringLiteral("입도계산  함"), QStringLiteral("입도계산안함")});
    입도계산->setGeometry(580, 664, 110, 24);
    입도계산->setCurrentIndex(0);
    connect(입도계산, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("입도계산.Click"), [this, i] {
            Cursor& c = doc();
            // AD holds the list index itself: 0 computes the grading, 1 leaves it out. data_load
            // writes the same two values from the weighing report.
            put(c, QStringLiteral("AD"), i == 0 ? 0 : 1);
            commit_or_keep(c);
            화면계산표시();
        });
    });
    label(this, QStringLiteral("출하데이타 입력"), QRect(696, 664, 96, 24));
    출하데이타 = new QComboBox(this);
    출하데이타->setObjectName(QStringLiteral("출하데이타 입력"));
    출하데이타->addItems({QStringLiteral("송  장 입력"), QStringLiteral("동하중 입력")});
    // With no entry current the list works as a menu: a pick starts an import and is not a setting
    // of the document. 출하데이타입력 clears the index again on each run.
    출하데이타->setCurrentIndex(-1);
    출하데이타->setGeometry(792, 664, 110, 24);
    connect(출하데이타, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("출하데이타 입력.Click"), [this, i] { 출하데이타입력(i); });
    });
    auto* 연속 = new QPushButton(QStringLiteral("연속입력"), this);
    연속->setObjectName(QStringLiteral("연속입력"));
    연속->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
    연속->setGeometry(910, 662, 90, 28);
    connect(연속, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("연속입력.Click"), [this] { 연속입력(); }); });

    // The bar keeps its buttons' width when the screen is fitted to a smaller workspace:
    // the lists beside it start well clear of it.
    bar = new ActionBar(this);
    bar->setGeometry(4, 648, 530, 50);
    resize(1050, 700);
}

// Names the fields whose values are results, so that build() can make their boxes read-only. Keep
// it in step with what the recompute writes: an editable result would lose the typed text at the
// next run. Names without a box, such as SIL1, which the figure grid paints, are simply passed
// over there.
QStringList GongjungScreen::computed_fields() const
{
    QStringList f{"NAP1", "NAP2", "TYP1", "TYP2", "SEC9", "TI17", "WC", "SA"};
    for (int i = 1; i <= slot::count; ++i) f << F("SIL", i) << F("OC", i) << F("PA", i);
    for (int j = 1; j <= 4; ++j)
        f << F("AD_CHK", j) << F("P_SIL", j) << F("P_SIR", j) << F("P_OC", j) << F("P_PA", j) << F("P_GI", j);
    return f;
}

// Works on the current document of area 1 and writes its results back into the same row, so inputs
// must be in the fields before it is called. Without a document it only refreshes the display and
// leaves values_ and state_ as they were. The order matters: the mix run gives the set quantities,
// recompute_row compares them with the weighed ones, and only then is the row stored and shown.
void GongjungScreen::화면계산표시()
{
    Shell& s = shell();
    PubVar& g = s.g;
    s.areas.select(1);
    Cursor& c = doc();
    if (c.eof()) {
        show_current();
        return;
    }
    const QString nap = text_of(c, QStringLiteral("NAP")), type = text_of(c, QStringLiteral("TYPE"));
    // Sections 3 and 5 of the log each show the customer and mix name. Both pairs are copied from
    // NAP and TYPE, so the document's own fields are the only place to change them.
    put(c, QStringLiteral("NAP1"), nap);
    put(c, QStringLiteral("NAP2"), nap);
    put(c, QStringLiteral("TYP1"), type);
    put(c, QStringLiteral("TYP2"), type);
    const QDate d = c.get(QStringLiteral("TDATE")).to_date();
    // The date parts are right-aligned texts: 5 March 2024 gives " 2024", " 3" and " 5". An
    // invalid date gives empty texts, so the names stay known to a report. Keys must be in upper
    // case, as report_value looks them up that way.
    values_.insert(QStringLiteral("CAL1"), d.isValid() ? QStringLiteral("%1").arg(d.year(), 5) : QString());
    values_.insert(QStringLiteral("CAL2"), d.isValid() ? QStringLiteral("%1").arg(d.month(), 2) : QString());
    values_.insert(QStringLiteral("CAL3"), d.isValid() ? QStringLiteral("%1").arg(d.day(), 2) : QString());

    // The set values never carry the cross-grading correction on this log.
    const double slug = number_of(c, QStringLiteral("SLUG")), utw = number_of(c, QStringLiteral("UTW"));
    g.입도계산안함 = 1;
    g.sslug = slug;
    g.ssusu = utw;
    const FieldMixState st = run_field_mix(s.areas, DriverSettings{1, int(g.특별양식), utw, slug});
    // The current work area is shared state, so area 1 is selected again after a step that works
    // on other tables, here and after the tolerances are read.
    s.areas.select(1);
    // Kept for 입도율자동계산, which needs the O_Sibang of the latest run to split the ratios.
    state_ = st;

    process::RowInput in;
    in.O = st.O_Sibang;
    in.H1 = st.H1_Sibang;
    in.hmult = st.HMULT;
    in.slug = slug;
    in.V = number_of(c, QStringLiteral("M3"));
    for (int i = 1; i <= slot::count; ++i) {
        // The weighed values are handed over as the text the field holds, while GI goes in as a
        // number.
        in.SIR[size_t(i - 1)] = text_of(c, F("SIR", i));
        in.GI[size_t(i - 1)] = number_of(c, F("GI", i));
    }
    in.tol = tolerances();
    s.areas.select(1);
    in.TI5 = text_of(c, QStringLiteral("TI5"));
    in.SEC1 = text_of(c, QStringLiteral("SEC1"));
    in.TI9 = text_of(c, QStringLiteral("TI9"));
    in.TI13 = text_of(c, QStringLiteral("TI13"));
    const process::RowResult r = process::recompute_row(in);
    for (int i = 1; i <= slot::count; ++i) {
        put(c, F("SIL", i), r.SIL[size_t(i - 1)]);
        put(c, F("OC", i), r.OC[size_t(i - 1)]);
        put(c, F("PA", i), r.PA[size_t(i - 1)]);
    }
    put(c, QStringLiteral("SEC9"), r.SEC9);
    put(c, QStringLiteral("TI17"), r.TI17);
    for (int j = 1; j <= 4; ++j) {
        const process::SummaryEntry& e = r.summary[size_t(j - 1)];
        put(c, F("AD_CHK", j), e.AD_CHK);
        put(c, F("P_SIL", j), e.P_SIL);
        put(c, F("P_SIR", j), e.P_SIR);
        put(c, F("P_OC", j), e.P_OC);
        put(c, F("P_PA", j), e.P_PA);
        put(c, F("P_GI", j), e.P_GI);
    }
    values_.insert(QStringLiteral("플로우값사용"), g.플로우값사용);
    store_and_show();
    refresh_tolerances();
    s.areas.select(1);
}

void GongjungScreen::refresh_tolerances()
{
    // The tolerance boxes show the PC's row, which no document binding refreshes.
    for (BoundEdit* b : 하한) b->refresh();
    for (BoundEdit* b : 상한) b->refresh();
}

// Makes the panel on the first call and returns the same one afterwards. The screen owns it as its
// parent, and it starts hidden, so a caller that wants it seen has to show it.
GongAdPanel* GongjungScreen::gong_ad()
{
    if (!gong_ad_) {
        gong_ad_ = new GongAdPanel(this);
        gong_ad_->setObjectName(QStringLiteral("gong_ad"));
        gong_ad_->hide();
    }
    return gong_ad_;
}

// Refreshes only the two durations, from the times in the document's fields. It skips the mix run
// and the tolerances, which keeps a click into a time box light; the other results wait for the
// next recompute.
void GongjungScreen::show_durations()
{
    shell().areas.select(1);
    Cursor& c = doc();
    if (c.eof()) return;
    put(c, QStringLiteral("SEC9"),
        process::mixing_seconds(text_of(c, QStringLiteral("TI5")), text_of(c, QStringLiteral("SEC1"))));
    put(c, QStringLiteral("TI17"),
        process::transport_minutes(text_of(c, QStringLiteral("TI9")), text_of(c, QStringLiteral("TI13"))));
    show_current();
}

// Names match in any letter case because the key is raised to upper case first. An unknown name
// gives nullopt, which differs from a known name whose value is empty, such as CAL1 without a
// date.
std::optional<Value> GongjungScreen::report_value(const QString& name) const
{
    auto it = values_.constFind(name.toUpper());
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

// The resolver is held by the shell and may be called after the screen is gone. The QPointer turns
// null when the screen is deleted, so such a call gives nullopt and touches no dead object. Names
// with an index are declined too, as values_ holds single values only.
void GongjungScreen::install_values()
{
    QPointer<GongjungScreen> self(this);
    shell().names.set_screen_values(
        [self](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            if (!self || !idx.isEmpty()) return std::nullopt;
            return self->report_value(name);
        });
}

// Fills the log's aggregate fields from the surface-water log PYO1. It does not recompute, so the
// caller has to.
void GongjungScreen::표면수()
{
    Shell& s = shell();
    s.areas.select(1);
    Cursor& c = doc();
    // The check box serves as a button and is unticked at once, whatever follows. setChecked does
    // not emit `clicked`, so the handler is not entered again.
    입도불러오기->setChecked(false);
    if (c.eof() || !s.kdbf || !s.kdbf->has_table(QStringLiteral("PYO1"))) return;
    const int minutes = process::minutes_of(text_of(c, QStringLiteral("TI1")));
    // A cursor of its own: the print work tables of the screen stay as they are.
    Cursor log(s.kdbf, QStringLiteral("PYO1"), QStringLiteral("pyo1_gong"));
    const QString docuno = text_of(c, QStringLiteral("DOCUNO")).trimmed();
    // A row with the document's own number is taken without asking, and the list opens only when
    // there is none. Either way the cursor then stands on the row to read. An empty choice returns
    // before anything is written.
    if (!locate_docuno(log, docuno) &&
        !choose_row(log, QStringLiteral(" >  표면수 및 입도 관리 일보  < "),
                    {QStringLiteral(" 서류번호 "), QStringLiteral(" 일    자 "), QStringLiteral(" G1표면수 "),
                     QStringLiteral(" G2표면수 "), QStringLiteral(" G3표면수 "), QStringLiteral(" S1표면수 "),
                     QStringLiteral(" S2표면수 ")},
                    {"DOCUNO", "NDATE", "GHY1", "GHY3", "GHY5", "HY1", "HY3"}))
        return;
    process::SurfaceLogSet set;
    for (int k = 1; k <= 6; ++k) set.HY[size_t(k - 1)] = number_of(log, F("HY", k));
    for (int k = 1; k <= 8; ++k) set.GHY[size_t(k - 1)] = number_of(log, F("GHY", k));
    for (int k = 1; k <= 14; ++k) set.JP[size_t(k - 1)] = number_of(log, F("JP", k));
    s.areas.select(1);
    write_aggregates(c, process::surface_water_for_log(set, minutes));
}

// Loads from two independent sources, the inspection report CUNIT and the weighing report WCON. A
// missing table or an empty choice leaves that source's fields alone and does not stop the other.
// The recompute at the end runs in each case where a document exists.
void GongjungScreen::data_load()
{
    Shell& s = shell();
    s.areas.select(1);
    Cursor& c = doc();
    불러오기->setChecked(false);
    if (c.eof()) return;
    const QString docuno = text_of(c, QStringLiteral("DOCUNO")).trimmed();
    if (s.kdbf && s.kdbf->has_table(QStringLiteral("CUNIT"))) {
        Cursor cu(s.kdbf, QStringLiteral("CUNIT"), QStringLiteral("cunit_gong"));
        if (locate_docuno(cu, docuno) ||
            choose_row(
                cu, QStringLiteral(" >    중간검사성적서    < "),
                {QStringLiteral(" 서류번호 "), QStringLiteral(" LOT번호 "), QStringLiteral(" 시험일자 "),
                 QStringLiteral("납 품 처 "), QStringLiteral("차번호 "), QStringLiteral("슬럼프"),
                 QStringLiteral("공기량"), QStringLiteral("염화물량"), QStringLiteral("온도")},
                {"DOCUNO", "TNO", "TDATE", "NAP", "CNO", "SL", "AIR", "AVE", "ON"})) {
            // One vehicle number fills both the transport section (CAR1) and the temperature and
            // chloride section (CAR2).
            const QString cno = text_of(cu, QStringLiteral("CNO"));
            put(c, QStringLiteral("CAR1"), cno);
            put(c, QStringLiteral("CAR2"), cno);
            put(c, QStringLiteral("ONDO"), number_of(cu, QStringLiteral("ON")));
            put(c, QStringLiteral("YUM"), number_of(cu, QStringLiteral("AVE")));
            put(c, QStringLiteral("AIR"), number_of(cu, QStringLiteral("AIR")));
            put(c, QStringLiteral("SL"), text_value(text_of(cu, QStringLiteral("SL"))));
        }
    }
    if (s.kdbf && s.kdbf->has_table(QStringLiteral("WCON"))) {
        Cursor w(s.kdbf, QStringLiteral("WCON"), QStringLiteral("wcon_gong"));
        // Unlike CUNIT, the list opens here even when the document's number is found, but it then
        // shows only the rows with that number. Without a match all rows are offered. choose_row
        // rescans from the top, so where this search left the cursor does not matter.
        const bool has_own = locate_docuno(w, docuno);
        const auto own = [docuno](const Cursor& r) {
            return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == docuno;
        };
        if (choose_row(w, QStringLiteral(" >    재료계량성적서    < "),
                       {QStringLiteral(" 서류번호 "), QStringLiteral(" 규 격 명 "),
                        QStringLiteral("납 품 처 "), QStringLiteral(" 시  간 ")},
                       {"DOCUNO", "TYPE", "NAP", "TIME"},
                       has_own ? std::function<bool(const Cursor&)>(own) : nullptr)) {
            for (int k = 1; k <= 3; ++k) put(c, ps_field(k), number_of(w, ps_field(k)));
            for (int j = 1; j <= 4; ++j) put(c, pg_field(j), number_of(w, pg_field(j)));
            // The weighing report's ratio of a pair goes to the mirrored field of the log.
            for (int j = 1; j <= 4; ++j)
                for (int k = 1; k <= 3; ++k) {
                    // For j = 2 and k = 1 the log's gs_field(2, 1) takes the report's sg_field(1,
                    // 2), and the next line fills sg_field(1, 2) from gs_field(2, 1). Source and
                    // target are different tables, so neither write spoils the other's input.
                    put(c, gs_field(j, k), number_of(w, sg_field(k, j)));
                    put(c, sg_field(k, j), number_of(w, gs_field(j, k)));
                }
            put(c, QStringLiteral("CH1"), num_to_text(number_of(w, QStringLiteral("PS1")), 4, 1));
            put(c, QStringLiteral("FM1"), num_to_text(number_of(w, QStringLiteral("G1S1")), 4, 1));
            put(c, QStringLiteral("FM2"), num_to_text(number_of(w, QStringLiteral("S1G1")), 4, 1));
            for (int n = 1; n <= 10; ++n) put(c, hmult_field(n), number_of(w, hmult_field(n)));
            // NAP and TYPE must be in the row before the closing recompute, which copies them into
            // the captions of sections 3 and 5.
            for (const char* f : {"NAP_CODE", "NAP", "MSX", "TYPE"})
                put(c, QString::fromLatin1(f), text_of(w, QString::fromLatin1(f)));
            for (const char* f : {"SLUG", "SNO", "M3"})
                put(c, QString::fromLatin1(f), number_of(w, QString::fromLatin1(f)));
            // The report's grading choice is this log's grading choice; the plant unit stays.
            put(c, QStringLiteral("AD"), number_of(w, QStringLiteral("AJ")) == 1 ? 1 : 0);
            // The order is the slot order, so entry i goes to SIR number i + 1: S to SIR5, FLY to
            // SIR9, AD to SIR13. The report's numbering of admixtures is therefore one behind the
            // slots': its AD1 is the slot captioned AD2. The list must have an entry for each of
            // the slot::count slots.
            static const char* weighed[] = {"G1",  "G2",  "G3",  "G4",  "S",   "S2",  "S3",  "C",
                                            "FLY", "C3",  "W1",  "W2",  "AD",  "AD1", "AD2", "AD3",
                                            "AD4", "AD5", "AD6", "AD7", "AD8", "AD9"};
            for (int i = 0; i < slot::count; ++i) {
                const double v = number_of(w, QString::fromLatin1(weighed[i]));
                put(c, F("SIR", i + 1), i < slot::AD1 ? num_to_text(v, 6, 0) : num_to_text(v, 6, 2));
            }
        }
    }
    s.areas.select(1);
    show_current();
    화면계산표시();
}

// Splits the row's ratios by the mix result of the last recompute. Before a first run state_ is
// empty; the split is then skipped and only the display and the recompute follow.
void GongjungScreen::입도율자동계산()
{
    // A click on a ticked box would untick it. Setting it again keeps the option on, so a repeated
    // click just splits once more.
    입도율자동->setChecked(true);
    shell().areas.select(1);
    Cursor& c = doc();
    // The totals are the row's ratios as loaded: the recompute keeps its own working ratios
    // at 0, so splitting those would only zero the row's.
    if (!c.eof() && state_) write_aggregates(c, 입도율자동분배(state_->O_Sibang, read_aggregates(c)));
    show_current();
    화면계산표시();
}

void GongjungScreen::연속입력()
{
    doc();
    yun_input();
    if (list) list->setFocus();
    show_current();
}

// Entry 0 imports the invoice picked in the shipping summary, any other entry the summed batches.
// The day and mix number are read first, while the document is still at hand, because the imports
// work in other areas. Area 1 is selected again on both ways out.
void GongjungScreen::출하데이타입력(int entry)
{
    Shell& s = shell();
    s.areas.select(1);
    Cursor& c = doc();
    const QDate day = c.eof() ? QDate() : c.get(QStringLiteral("TDATE")).to_date();
    // Without a document the mix number is 1. The shipping summary also gets 1 when the field is
    // blank.
    const QString msx = c.eof() ? QStringLiteral("1") : text_of(c, QStringLiteral("MSX")).trimmed();
    출하데이타->setCurrentIndex(-1);
    if (entry == 0) {
        출하현황(s, day.isValid() ? std::optional<QDate>(day) : std::nullopt,
                 msx.isEmpty() ? QStringLiteral("1") : msx);
        // The summary leaves its cursor in the current work area, so it must be picked up before
        // area 1 is selected again. With no row under it there is nothing to import.
        Cursor* hyun = s.areas.current();
        if (hyun && !hyun->eof()) data_입력(this, 0);
        s.areas.select(1);
        return;
    }
    if (!c.eof() && number_of(c, QStringLiteral("BP")) == 0) {
        put(c, QStringLiteral("BP"), 1);
        commit_or_keep(c);
    }
    // New documents are made only when the choice left rows in GUBUN2. The unit is the list index
    // plus one, so 1 or 2.
    if (동하중입력(this, 호기->currentIndex() + 1, day, msx)) data_입력(this, 1);
    s.areas.select(1);
}

// Only a factory is registered under the screen's name, so no table is opened and no control made
// until the registry calls it. The print program is registered by its own name beside it.
void register_gongjung_screen()
{
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new GongjungScreen(parent); });
    set_print_program(QStringLiteral("prt_gong"), prt_gong);
}

}  // namespace kv
