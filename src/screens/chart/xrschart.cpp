/*
 * Runs the chart document screen of a family: it shows the header record, lets the user pick kind
 * and grouping, brings in inspection rows and keeps a derived working copy of them in a grid.
 * Values pass from the header record through read_header into the shared ChartState, and from the
 * stored ROWS area through 데이타정리 into the WORKING area that the grid displays. Typed cells travel
 * the other way, from WORKING back to the stored row they came from. The statistics and generator
 * screens work on the same state and areas, so working_changed refreshes them, and they are closed
 * before the areas go.
 */
#include "screens/chart/xrschart.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>

#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/date_picker.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/record_list.h"
#include "framework/screen_teardown.h"
#include "framework/search_box.h"
#include "screens/chart/area_grid.h"
#include "screens/chart/chart_print.h"
#include "screens/chart/chart_stats.h"
#include "screens/chart/ga_xrs.h"
#include "screens/fieldmix/form_header.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

// Hands out the slot itself by reference, so the constructor can fill it and the destructor can
// empty it. XRs has slot 0 and any other family value falls into slot 1, so a third family would
// need a larger array and its own index.
ChartDocumentScreen*& open_screen_of(spc::Family f)
{
    static ChartDocumentScreen* open[2] = {nullptr, nullptr};
    return open[f == spc::Family::XRs ? 0 : 1];
}

QLabel* label(QWidget* parent, const QString& text, const QRect& at)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(at);
    return l;
}

// The chart values are typed only where they go back to readings; elsewhere the next
// derivation would overwrite what was typed.
QList<GridColumn> grid_columns(bool values_typed)
{
    // Headings are Korean and are decoded as UTF-8, while field names are plain Latin-1. The last
    // flag decides whether the column can be edited.
    auto c = [](const char* h, const char* f, bool edit) {
        return GridColumn(QString::fromUtf8(h), QString::fromLatin1(f), {}, {}, edit);
    };
    return {c("번호", "NO", false),
            c("시험번호", "DOCUNO", false),
            c("시험일자", "TDATE", false),
            c("규격", "G", false),
            c("데이타1", "SS281", values_typed),
            c("데이타2", "SS282", values_typed),
            c("데이타3", "SS283", values_typed),
            c("평  균", "XXAVE", false),
            simulated_column()};
}

}  // namespace

ChartDocumentScreen* ChartDocumentScreen::open_for(spc::Family f) { return open_screen_of(f); }

ChartDocumentScreen::ChartDocumentScreen(const ChartFamily& family, QWidget* parent)
    : BaseForm(family.header, parent), state_(std::make_unique<ChartState>(family))
{
    // Registered before anything is loaded, so open_for already finds this screen while the rest
    // of the constructor runs. A second screen of the same family would take the slot over.
    open_screen_of(family.family) = this;
    load(false, 2);
    setWindowTitle(QStringLiteral("Quarnel(주)"));
    set_window_kind(Window::Modeless);
    maximized = true;
    // The header is handed over as a function and not as a stored cursor, so the state asks doc()
    // each time it needs the record.
    state_->header = [this]() -> Cursor& { return doc(); };
    guarded(QStringLiteral("관리도 작업 테이블"), [&] {
        open_chart_areas(family, *state_->areas);
        Cursor& limits = state_->area(chart_area::LIMITS);
        limits.go_top();
        // With an empty limits table UUL and LLL keep the values ChartState started with. They are
        // only starting values: read_header replaces them with UL and LL of the document.
        if (!limits.eof()) {
            state_->UUL = limits.get(QStringLiteral("G_UUU")).to_number();
            state_->LLL = limits.get(QStringLiteral("G_LLL")).to_number();
        }
    });
    shell().areas.select(1);
    // 화면계산표시 uses kind_text, grouping_text and grid, which are null until build() has run, so
    // nothing that can reach it may come earlier.
    build();
    init();
}

ChartDocumentScreen::~ChartDocumentScreen()
{
    // The grids read the family's work areas, which go with this part of the screen.
    begin_teardown(this, Leaving::Handlers);
    // Deleted without being closed: the family's screens and pending rows are settled here,
    // while the family's work areas still exist.
    if (!released_)
        guarded(QStringLiteral("Unload"), [&] {
            close_family_screens();
            store_pending_rows();
        });
    // Empties the slot only if it still points here; a later screen of the same family that took
    // it over stays registered.
    if (open_screen_of(family().family) == this) open_screen_of(family().family) = nullptr;
}

// Creates the widgets at fixed positions and connects them; it reads no document data. The field
// boxes and the period row share one running y: nine boxes from 70 in steps of 25 put the
// coefficients at 295 and the period at 320, which ends at 342, just above the import buttons at
// 350. Another box in the list would push the period row into them.
void ChartDocumentScreen::build()
{
    const ChartFamily& f = family();
    build_form_header(this, f.heading, QRect(4, 70, 440, 250), search, number, list);
    if (f.family == spc::Family::XRs) search->Label1->setText(QStringLiteral("(예:20020418)"));

    // The header of the chart document.
    struct Box {
        const char* caption;
        const char* field;
        bool recompute;
    };
    const QString gy_label = f.gy_label;
    // The empty caption of GY stands for the family's own gy_label. The flag goes to
    // set_recomputes, and CJ is the one field here that passes false.
    const QList<Box> boxes{{"", "GY", true},
                           {"품 질 특 성", "PJ", true},
                           {"측 정 단 위", "CJ", false},
                           {"상  한", "UL", true},
                           {"하  한", "LL", true},
                           {"로 트  번 호", "TNO", true},
                           {"로 트  크 기", "GI", true},
                           {"시료 크기", "SK", true},
                           {"시료 간격", "SG", true}};
    int y = 70;
    for (const Box& b : boxes) {
        const QString caption =
            QString::fromUtf8(b.caption).isEmpty() ? gy_label : QString::fromUtf8(b.caption);
        label(this, caption, QRect(452, y, 80, 22));
        auto* e = new FieldEdit(QString::fromLatin1(b.field), this);
        e->setObjectName(QString::fromLatin1(b.field));
        e->setGeometry(534, y, 150, 22);
        e->set_recomputes(b.recompute);
        y += 25;
    }
    label(this, QStringLiteral("계수(X/Rs)"), QRect(452, y, 80, 22));
    for (int i = 0; i < 2; ++i) {
        auto* e = new FieldEdit(i == 0 ? QStringLiteral("GESU1") : QStringLiteral("GESU2"), this);
        e->setObjectName(e->field());
        e->setGeometry(534 + i * 76, y, 72, 22);
        // Three decimals: a box of two would cut the published D4 of 3.267 on entering it.
        if (f.family == spc::Family::XRs) e->setInputMask(QStringLiteral("9.999"));
    }
    y += 25;
    // The date boxes need their full width for "yyyy.mm.dd" and the drop-down button, so the
    // period row starts left of the other boxes and keeps clear of the import buttons below.
    label(this, QStringLiteral("기    간"), QRect(452, y, 44, 22));
    for (int i = 0; i < 2; ++i) {
        auto* d = new DateBox(this);
        d->setObjectName(i == 0 ? QStringLiteral("기간1") : QStringLiteral("기간2"));
        d->bind_field(i == 0 ? QStringLiteral("GG1") : QStringLiteral("GG2"));
        d->setGeometry(496 + i * 99, y, 96, 22);
    }
    auto* tester = new TesterLookup(this);
    tester->setGeometry(700, 70, 300, 30);
    auto* checker = new CheckerLookup(this);
    checker->setGeometry(700, 104, 300, 30);

    // What the current work is.
    label(this, QStringLiteral("현재작업은"), QRect(700, 150, 70, 22));
    kind_text = new QLineEdit(this);
    kind_text->setReadOnly(true);
    kind_text->setGeometry(770, 150, 110, 22);
    label(this, QStringLiteral("의"), QRect(884, 150, 16, 22));
    grouping_text = new QLineEdit(this);
    grouping_text->setReadOnly(true);
    grouping_text->setGeometry(900, 150, 110, 22);
    label(this, QStringLiteral("작업 입니다.!!"), QRect(1012, 150, 90, 22));

    static const char* const kinds[] = {"슬럼프관리도", "공기량관리도", "조립율관리도", "강 도 관리도"};
    for (int k = 1; k <= 4; ++k) {
        auto* b = new QPushButton(QString::fromUtf8(kinds[k - 1]), this);
        b->setGeometry(700 + (k - 1) * 100, 180, 96, 26);
        // k is captured by value because the loop variable is gone by the time of a click. Kinds
        // count from 1 as in the header field NNUM1, while kind_buttons counts from 0.
        connect(b, &QPushButton::clicked, this, [this, k] { choose_kind(k); });
        kind_buttons[size_t(k - 1)] = b;
    }
    label(this, QStringLiteral("검사항목예"), QRect(820, 212, 80, 20));
    label(this, QStringLiteral("관리특성"), QRect(910, 212, 60, 20));
    for (int g = 1; g <= 7; ++g) {
        const int gy = 234 + (g - 1) * 26;
        auto* b = new QPushButton(spc::grouping_button(g), this);
        b->setGeometry(700, gy, 110, 24);
        connect(b, &QPushButton::clicked, this, [this, g] { choose_grouping(g); });
        grouping_buttons[size_t(g - 1)] = b;
        label(this, spc::grouping_example(f.rules(), g), QRect(820, gy, 80, 24));
        // One mark per kind, in the order of the four kind buttons: kind 1 stands at x 910 and
        // kind 4 at 982. The marks only inform; a grouping marked X can still be clicked, and
        // read_header then shows the kImpossible caption.
        for (int k = 1; k <= 4; ++k)
            label(this, spc::chart_possible(k, g) ? QStringLiteral("O") : QStringLiteral("X"),
                  QRect(910 + (k - 1) * 24, gy, 20, 24))
                ->setAlignment(Qt::AlignCenter);
    }
    label(this, QStringLiteral("O=관리도 작성 가능!"), QRect(700, 418, 140, 20));
    label(this, QStringLiteral("X =관리도 작성 불가!"), QRect(850, 418, 140, 20));

    제품검사1 = new QPushButton(QStringLiteral("제품검사1"), this);
    제품검사1->setToolTip(QStringLiteral("제품검사 1 의 데이타를 연결 합니다!!!"));
    제품검사2 = new QPushButton(QStringLiteral("제품검사2"), this);
    제품검사2->setToolTip(QStringLiteral("제품검사 2 의 데이타를 연결 합니다!!!"));
    중간검사 = new QPushButton(QStringLiteral("중간검사"), this);
    int x = 452;
    for (QPushButton* b : {제품검사1, 제품검사2, 중간검사}) {
        b->setGeometry(x, 350, 76, 28);
        x += 80;
    }
    connect(제품검사1, &QPushButton::clicked, this, [this] { import_from(ImportSource::RCHK); });
    connect(제품검사2, &QPushButton::clicked, this, [this] { import_from(ImportSource::RCHK2); });
    connect(중간검사, &QPushButton::clicked, this, [this] { import_from(ImportSource::RCHK3); });

    데이타입력 = new QPushButton(QStringLiteral("데이타입력/인쇄"), this);
    데이타입력->setToolTip(QStringLiteral("데이타 조회및 인쇄를 실행 합니다!!!"));
    데이타입력->setGeometry(452, 384, 120, 30);
    connect(데이타입력, &QPushButton::clicked, this, [this] { open_statistics(); });
    help = new QPushButton(QStringLiteral("HELP"), this);
    help->setToolTip(QStringLiteral("관리도 데이타를 작성 합니다!!!"));
    help->setGeometry(580, 384, 100, 30);
    // The chart-data generator is a screen of its own; the button waits for it.
    help->setEnabled(ScreenRegistry::has(f.generator));
    connect(help, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("HELP"), [&] { open_screen(family().generator, Window::Modeless); });
    });

    // Rows made by the generator are no measurements: the screen says so while it shows them.
    generated_mark = place_simulated_label(this, QRect(452, 420, 200, 22));

    // The grid looks the working area up through a function instead of holding a pointer to it.
    // The value columns start out editable, and derive_current sets them anew for the kind and
    // grouping at hand.
    grid = new AreaGrid([this] { return state_->areas->area(chart_area::WORKING); }, grid_columns(true),
                        {40, 90, 85, 90, 70, 70, 70, 70, 76}, this);
    grid->setObjectName(QStringLiteral("Grid1"));
    grid->setGeometry(4, 446, 700, 250);
    grid->on_reload = [this] { show_generated_mark(); };
    connect(grid, &QTableView::clicked, this, [this] { grid_click(); });
    // The two edit hooks share the work: cell_typed notes in the working row which value was
    // typed, and cell_left carries the row's values and mark back to the stored row.
    grid->on_cell_left = [this](int recno) { cell_left(recno); };
    grid->grid_model()->on_field_edit = [this](int recno, const QString& field) {
        guarded(QStringLiteral("Grid1"), [&] { cell_typed(recno, field); });
    };

    bar = new AnalysisBar(this);
    bar->setGeometry(4, 700, 700, bar->sizeHint().height());
    resize(1110, 760);
}

void ChartDocumentScreen::show_captions()
{
    kind_text->setText(state_->kind_caption);
    grouping_text->setText(state_->grouping_caption);
}

namespace {

// The chart state of the header row as it is stored.
void read_header(ChartState& st, const Cursor& h)
{
    st.계수1 = h.get(QStringLiteral("GESU1")).to_number();
    st.계수2 = h.get(QStringLiteral("GESU2")).to_number();
    st.ddocuno = h.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    st.START_DATE = h.get(QStringLiteral("GG1")).to_date();
    st.END_DATE = h.get(QStringLiteral("GG2")).to_date();
    st.GGY = h.get(QStringLiteral("GY")).to_text().trimmed();
    st.UUL = h.get(QStringLiteral("UL")).to_number();
    st.LLL = h.get(QStringLiteral("LL")).to_number();
    st.PPJ = h.get(QStringLiteral("PJ")).to_text().trimmed();
    st.CCJ = h.get(QStringLiteral("CJ")).to_text().trimmed();
    st.ttno = h.get(QStringLiteral("TNO")).to_text().trimmed();
    st.ggi = h.get(QStringLiteral("GI")).to_text().trimmed();
    st.MMAN = h.get(QStringLiteral("MAN")).to_text().trimmed();
    st.HHMAN = h.get(QStringLiteral("HMAN")).to_text().trimmed();
    st.EED = h.get(QStringLiteral("ED")).to_number();
    st.NUM2 = int(h.get(QStringLiteral("NNUM2")).to_number());
    const int kind = int(h.get(QStringLiteral("NNUM1")).to_number());
    // A kind outside 1..4 leaves NUM, J and the kind caption as they were, so the lookups below
    // are not asked about an unknown kind.
    if (kind >= 1 && kind <= 4) {
        st.NUM = kind;
        st.J = spc::value_decimals(kind);
        st.kind_caption = spc::kind_caption(kind);
    }
    // The kind must be read before this, because the caption depends on the pair. With NNUM1 = 2
    // and NNUM2 = 3, NUM becomes 2, NUM1 and KK1 become 3, gan becomes 2 and chart_possible(2, 3)
    // picks the caption. Grouping 1 alone gives gan 1. A value outside 1..7 is still kept in NUM2
    // but changes nothing else.
    if (st.NUM2 >= 1 && st.NUM2 <= 7) {
        st.NUM1 = st.KK1 = st.NUM2;
        st.gan = st.NUM2 == 1 ? 1 : 2;
        st.grouping_caption =
            spc::chart_possible(st.NUM, st.NUM2) ? spc::grouping_caption(st.NUM2) : spc::kImpossible;
    }
}

}  // namespace

// Reads the header record into the state, stores and shows it, and derives the rows when the
// document number differs from the last one derived. For the same document only the header part
// runs, so code that changed the rows has to call derive_current itself.
void ChartDocumentScreen::화면계산표시()
{
    ChartState& st = *state_;
    Cursor& h = doc();
    // Without a record only the document number is cleared; import_from relies on that empty
    // number to refuse the import.
    if (h.eof()) {
        st.ddocuno.clear();
        show_current();
        return;
    }
    read_header(st, h);
    globals().ddocuno = h.get(QStringLiteral("DOCUNO"));
    store_and_show();
    show_captions();
    // A change of document: its kind and grouping stored again, its rows derived.
    if (derived_for_ != st.ddocuno && !deriving_) {
        // Noted before the steps below, so a nested call for the same document finds the numbers
        // equal and does not start the derivation again.
        derived_for_ = st.ddocuno;
        작업선택(st, h);
        // What the kind wrote into the header (its quality item and unit) is the state the
        // prints read, now and not only at the next recompute.
        read_header(st, h);
        store_and_show();
        show_captions();
        derive_current();
    }
}

// Rebuilds the working copy from the stored rows and shows it in the open screens of the family.
// deriving_ stays true throughout, which keeps 화면계산표시 from starting another derivation in the
// middle of this one.
void ChartDocumentScreen::derive_current()
{
    deriving_ = true;
    struct Done {
        bool& b;
        // The destructor resets the flag even when a step throws; a flag left true would stop
        // later documents from being derived.
        ~Done() { b = false; }
    } done{deriving_};
    데이타정리(*state_, state_->area(chart_area::ROWS), state_->area(chart_area::WORKING));
    const ChartState& st = *state_;
    // Whether the values may be typed depends on kind and grouping, so the columns are set before
    // working_changed reloads the grid.
    grid->grid_model()->set_columns(
        grid_columns(!edited_reading_fields(st.rules(), st.NUM, st.NUM1).isEmpty()));
    working_changed();
    shell().areas.select(1);
}

void ChartDocumentScreen::show_generated_mark()
{
    // The area can be null when it is not open, and the mark is then left as it is.
    if (Cursor* w = state_->areas->area(chart_area::WORKING))
        show_simulated(generated_mark, any_generated(*w));
}

void ChartDocumentScreen::working_changed()
{
    grid->reload();
    // stats_ is a QPointer and turns null when the closed statistics screen is deleted; the
    // generator is looked up afresh, so neither can be reached after it is gone.
    if (stats_) stats_->show_working();
    if (GeneratorScreen* g = GeneratorScreen::open_for(family().family)) g->show_working();
}

void ChartDocumentScreen::choose_kind(int kind)
{
    guarded(QStringLiteral("관리도 종류"), [&] {
        // The choice goes into the state first, because 작업선택 gets only the state and the header
        // record. 화면계산표시 then reads the header back, so what the user sees is what the record
        // holds.
        state_->NUM = kind;
        작업선택(*state_, doc());
        화면계산표시();
        show_captions();
    });
}

void ChartDocumentScreen::choose_grouping(int grouping)
{
    guarded(QStringLiteral("관리 특성"), [&] {
        state_->NUM1 = grouping;
        작업선택(*state_, doc());
        화면계산표시();
        show_captions();
    });
}

void ChartDocumentScreen::import_from(ImportSource source)
{
    guarded(QStringLiteral("자료 연결"), [&] {
        // Brings the state in line with the current header before the import uses it, and yields
        // the document number tested next.
        화면계산표시();
        if (state_->ddocuno.isEmpty()) {
            messages().info(QStringLiteral("시험번호를 입력 하세요!!"));
            return;
        }
        import_rows(*state_, source, state_->area(chart_area::ROWS));
        state_->ddocuno = doc().get(QStringLiteral("DOCUNO")).to_text().trimmed();
        // Called directly, since 화면계산표시 derives only on a change of document and the number is
        // usually the same here.
        derive_current();
    });
}

void ChartDocumentScreen::grid_click()
{
    guarded(QStringLiteral("Grid1.Click"), [&] { derive_current(); });
}

void ChartDocumentScreen::cell_typed(int recno, const QString& field)
{
    static const QStringList ss{QStringLiteral("SS281"), QStringLiteral("SS282"), QStringLiteral("SS283")};
    const ChartState& st = *state_;
    const int index = int(ss.indexOf(field));
    // Only the three value fields count, and only where they stand for readings. SS282 gives index
    // 1, while a field such as NO gives -1 and is ignored.
    if (index < 0 || edited_reading_fields(st.rules(), st.NUM, st.NUM1).isEmpty()) return;
    Cursor& w = state_->area(chart_area::WORKING);
    w.go_to(recno);
    note_typed(w, index, 3);
}

// Writes the three values of a working row back to its stored row, provided the kind and grouping
// allow typing and the stored row is still the same one. Otherwise it returns without writing.
void ChartDocumentScreen::cell_left(int recno)
{
    const ChartState& st = *state_;
    const QStringList fields = edited_reading_fields(st.rules(), st.NUM, st.NUM1);
    if (fields.isEmpty()) return;
    Cursor& w = state_->area(chart_area::WORKING);
    Cursor& rows = state_->area(chart_area::ROWS);
    w.go_to(recno);
    const QString docuno = w.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    const int no = int(w.get(QStringLiteral("NO")).to_number());
    // Only the stored row this working row was loaded from takes its values: a series the
    // generator made and did not transfer, or a row added on the statistics screen, has none
    // and writes nothing.
    const int source = int(w.get(kSourceRow).to_number());
    if (docuno.isEmpty() || no <= 0 || source <= 0 || source > rows.reccount()) return;
    rows.go_to(source);
    // The record number alone is not enough, as the row may have been deleted or may now hold
    // something else. A working row with source 12 and NO 3 is written only if stored row 12 is
    // not deleted and has the same document number and NO 3.
    if (rows.is_deleted() || rows.get(QStringLiteral("DOCUNO")).to_text().trimmed() != docuno ||
        int(rows.get(QStringLiteral("NO")).to_number()) != no)
        return;
    static const char* const ss[] = {"SS281", "SS282", "SS283"};
    // The values go by position: SS281 into fields[0], SS282 into fields[1], SS283 into fields[2].
    // A non-empty list from edited_reading_fields must therefore have at least three names.
    for (int i = 0; i < 3; ++i) set_field(rows, fields[i], w.get(QString::fromLatin1(ss[i])));
    // The mark goes with the values: cleared only where the user typed every one of them.
    set_field(rows, kGeneratedMark, w.get(kGeneratedMark));
    // Leaving a cell without a change causes no commit.
    if (rows.has_changes()) commit_or_keep(rows);
    shell().areas.select(1);
}

ChartStatsScreen* ChartDocumentScreen::open_statistics()
{
    guarded(QStringLiteral("데이타입력/인쇄"), [&] {
        // One statistics screen per document screen: a second click brings the open one to the
        // front.
        if (stats_) {
            stats_->raise();
            return;
        }
        stats_ = new ChartStatsScreen(*state_, this);
        // Deletion on close is what empties stats_, so the next click creates a new screen.
        stats_->setAttribute(Qt::WA_DeleteOnClose);
        stats_->show();
    });
    return stats_;
}

void ChartDocumentScreen::close_family_screens()
{
    // Closed with this screen, the statistics screen writes nothing back: only its "종  료"
    // does. The generator works on this screen's areas and state: it does not outlive them.
    if (stats_) stats_->close();
    if (GeneratorScreen* g = GeneratorScreen::open_for(family().family)) g->close();
}

// Sets released_ before the commit, so a commit that fails is not tried again by the destructor.
// The result is dropped because the screen is closing either way.
void ChartDocumentScreen::store_pending_rows()
{
    // What is still pending in the data rows (a transfer or a deletion another PC held up).
    released_ = true;
    if (Cursor* rows = state_->areas->area(chart_area::ROWS))
        if (rows->has_changes()) (void)commit_document(*rows, CommitKind::Closing);
}

// The order matters: the family's screens close first, while the state and areas they use still
// exist, and the pending rows are committed last, after the base class has unloaded.
void ChartDocumentScreen::unload()
{
    close_family_screens();
    BaseForm::unload();
    store_pending_rows();
}

void register_chart_screens()
{
    declare_chart_tables();
    register_generator_screens();
    for (spc::Family fam : {spc::Family::XRs, spc::Family::XbarR}) {
        const ChartFamily& f = chart_family(fam);
        // The factory keeps a reference to the family record, so chart_family must return an
        // object that lives as long as the registry does.
        ScreenRegistry::add(f.header,
                            [&f](QWidget* parent) -> QWidget* { return new ChartDocumentScreen(f, parent); });
    }
    register_chart_prints();
}

}  // namespace kv
