/*
 * Builds the entry screen for the ten per-number design tables and keeps each one open in a work
 * area owned by the screen. Boxes and grids are given a function that looks their cursor up,
 * because picking a number closes the area's file and puts another in its place. The header number
 * goes through pick_header(), which moves all ten areas, while the combo of a single table goes
 * through pick(). Both end in open_area(), which opens the file and redraws what shows it. Names
 * of files not found collect in missing_ until tell_missing() reports them after the pick.
 */
#include "screens/mix/mda1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/per_number.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The position in this list is the area number less one: area 3 is DEWCIP. global_of() and the
// areas passed to make_grid() follow the same numbering, so another order here would put the wrong
// file behind a grid.
const char* kTables[] = {"MDATA",  "MIXDATA", "DEWCIP",  "TEWCIP", "BDGS",
                         "DESLW2", "TESLW2",  "DEAIRON", "FLY",    "TEAIRON"};
const QString kInsertTip =
    QStringLiteral("여기서 Insert 키 혹은 마우스  오른쪽을 누르면 공란이 추가 됩니다.!!!");
const QString kBandTip = QStringLiteral("해당값을 할증계수처럼 골재별,강도별로 다르게 입력 할수 있음!!!");

}  // namespace

QString Mda1Screen::table_of(int area)
{
    return area >= 1 && area <= 10 ? QString::fromLatin1(kTables[area - 1]) : QString();
}

// The reference leads into the shell-wide globals, so a number assigned through it outlives the
// screen. The area indexes the list directly and must be 1 to 10.
QString& Mda1Screen::global_of(int area)
{
    PubVar& g = globals();
    QString* v[] = {&g.msx1, &g.msx2, &g.msx3, &g.msx4, &g.msx5,
                    &g.msx6, &g.msx7, &g.msx8, &g.msx9, &g.msx10};
    return *v[area - 1];
}

// The widgets are made first, the combos connected next and the files opened last, because opening
// a number sets the combos and redraws boxes and grids that must exist by then.
Mda1Screen::Mda1Screen(QWidget* parent) : MixForm(QStringLiteral("MDA"), parent)
{
    setWindowTitle(QStringLiteral("배합설계자료 입력"));
    setWindowModality(Qt::ApplicationModal);
    esc_closes = false;
    picks_background = false;

    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    scroll->setWidget(page);
    auto* top = new QVBoxLayout(page);

    auto* head = new QHBoxLayout;
    mda_Cbo = mix_number_combo(page);
    mda_Cbo->setObjectName(QStringLiteral("mda_Cbo"));
    head->addWidget(mda_Cbo);
    head->addWidget(new QLabel(QStringLiteral("번 배합 설계 데이타 입력"), page));
    head->addSpacing(30);
    auto* pmda = mix_number_combo(page);
    pmda->setObjectName(QStringLiteral("PMDA_CBO"));
    // PMDA_CBO is entered under area 2, so the loop that connects combos_ serves it like the
    // combos above the grids. The header combo stays out of the map because its choice concerns
    // every area.
    combos_.insert(2, pmda);
    head->addWidget(pmda);
    head->addWidget(new QLabel(QStringLiteral("번 배합설계 기본 데이타 입력"), page));
    head->addStretch();
    top->addLayout(head);

    // Design conditions: the first row of the MDATA file of area 1.
    auto* cond = new QGridLayout;
    top->addLayout(cond);
    // One step of c takes two layout columns, the caption in c * 2 and the box in c * 2 + 1: c = 3
    // fills columns 6 and 7. The box must also go into boxes_, where refresh_area() and box() look
    // for it.
    auto add = [&](int r, int c, const QString& cap, const QString& field, const QString& mask) {
        auto* b = new BoundEdit(1, field, mask, page);
        // The cursor is looked up when it is needed, since open_area() replaces it whenever a
        // number is picked; a stored pointer would outlive its file.
        b->cursor_fn = [this] { return areas_.area(1); };
        b->selects_on_entry = false;
        b->setFixedWidth(mask.isEmpty() ? 100 : 60);
        if (!cap.isEmpty()) cond->addWidget(new QLabel(cap, page), r, c * 2);
        cond->addWidget(b, r, c * 2 + 1);
        boxes_ << b;
    };
    add(0, 0, QStringLiteral("설계년월일"), QStringLiteral("SDATE"), {});
    for (int i = 1; i <= 3; ++i) {
        add(i, 0, {}, QStringLiteral("GJONG%1").arg(i), QStringLiteral("99"));
        // The size box has no caption and stands in column 1, so this label and the density box
        // take columns 2 and 3 directly, the pair that c = 1 would use.
        cond->addWidget(new QLabel(QStringLiteral("mm골재밀도"), page), i, 2);
        auto* d = new BoundEdit(1, QStringLiteral("GBIJU%1").arg(i), QStringLiteral("9.99"), page);
        d->cursor_fn = [this] { return areas_.area(1); };
        d->selects_on_entry = false;
        d->setFixedWidth(60);
        cond->addWidget(d, i, 3);
        boxes_ << d;
    }
    for (int i = 1; i <= 3; ++i) {
        add(i - 1, 2, QStringLiteral("S%1 사용량%").arg(i), QStringLiteral("S%1PRO").arg(i),
            QStringLiteral("999"));
        add(i - 1, 3, QStringLiteral("S%1 밀도").arg(i), QStringLiteral("SBIJU%1").arg(i),
            QStringLiteral("9.99"));
        add(i - 1, 4, QStringLiteral("S%1 조립율").arg(i), QStringLiteral("S%1FM").arg(i),
            QStringLiteral("9.99"));
    }
    add(3, 3, QStringLiteral("모래합성밀도"), QStringLiteral("SBIJU"), QStringLiteral("9.99"));
    add(3, 4, QStringLiteral("모래합성조립율"), QStringLiteral("SFM"), QStringLiteral("9.99"));
    add(0, 5, QStringLiteral("C1 밀  도"), QStringLiteral("CBIJ"), QStringLiteral("9.99"));
    add(1, 5, QStringLiteral("C2 밀  도"), QStringLiteral("CBIJ2"), QStringLiteral("9.99"));
    add(2, 5, QStringLiteral("C3 밀  도"), QStringLiteral("CBIJ3"), QStringLiteral("9.99"));
    add(3, 5, QStringLiteral("W2 사용량%"), QStringLiteral("WATER2"), {});
    add(3, 2, QStringLiteral("설계공기량%"), QStringLiteral("VV"), QStringLiteral("9.9"));
    for (int i = 1; i <= 4; ++i) {
        // The first admixture has no digit in its field name and the others count one behind: i =
        // 1 is ADQ, i = 2 is ADQ1 and i = 4 is ADQ3. MULT follows the same pattern.
        add(i - 1, 6, QStringLiteral("혼화제%1 사용량%").arg(i),
            i == 1 ? QStringLiteral("ADQ") : QStringLiteral("ADQ%1").arg(i - 1), QStringLiteral("9.99"));
        add(i - 1, 7, QStringLiteral("혼화제%1 희석율%").arg(i),
            i == 1 ? QStringLiteral("MULT") : QStringLiteral("MULT%1").arg(i - 1), QStringLiteral("9.9"));
    }

    // Makes one captioned grid on an area and enters it in grids_ by name and in grids_of_area_ by
    // area; refresh_area() needs the second map to redraw each grid of a table. The lambda holds
    // the constructor's locals by reference and runs only inside the constructor, whereas the
    // functions it hands to the grid are called later and so capture by value.
    auto make_grid = [&](const QString& name, int area, QList<GridColumn> cols, const QString& caption,
                         QGridLayout* into, int r, int c, bool with_combo, const QString& combo_name) {
        auto* box = new QVBoxLayout;
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(caption, page);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        h->addWidget(l);
        h->addStretch();
        if (with_combo) {
            auto* cb = mix_number_combo(page);
            cb->setObjectName(combo_name);
            combos_.insert(area, cb);
            h->addWidget(cb);
        }
        box->addLayout(h);
        auto* model = new CursorGridModel([this, area] { return areas_.area(area); }, cols, this);
        auto* g = new CursorGrid(model, page);
        g->setObjectName(name);
        g->horizontalHeader()->setDefaultSectionSize(54);
        g->setMinimumHeight(150);
        g->append_on_down = true;
        g->on_insert = [this, area] {
            // The area may have no cursor, as after picking a number whose file does not exist;
            // Insert then does nothing.
            if (Cursor* cur = areas_.area(area)) cur->append_blank();
        };
        box->addWidget(g);
        into->addLayout(box, r, c);
        grids_.insert(name, g);
        grids_of_area_[area] << name;
        return g;
    };
    // The grids of areas 3 to 10 begin with these three columns, the aggregate size and a band
    // headed 이상 (from) and 미만 (below): by its headings a row with 18 and 24 takes in 18 but not
    // 24. The columns special to the table follow.
    auto range_cols = [](QList<GridColumn> more, bool band_tips) {
        QList<GridColumn> cols{
            {QStringLiteral("골재"), QStringLiteral("SIZE"), {}, kInsertTip},
            {QStringLiteral("이상"), QStringLiteral("IHGD"), {}, band_tips ? kBandTip : QString()},
            {QStringLiteral("미만"), QStringLiteral("MHGD"), {}, band_tips ? kBandTip : QString()}};
        return cols + more;
    };

    auto* base = new QGridLayout;
    top->addLayout(base);
    const QString tip = QStringLiteral("여기서 Insert 키를 치면 빈칸이 추가 됩니다.!!!");
    // Grid1 and Grid2 are two views of the same MIXDATA rows in area 2, split only by columns.
    // SIZE leads both, so a row can be recognised in either.
    CursorGrid* g1 = make_grid(QStringLiteral("Grid1"), 2,
                               {{QStringLiteral("골재mm"), QStringLiteral("SIZE"), {}, tip},
                                {QStringLiteral("이상(강도)"), QStringLiteral("IHGD")},
                                {QStringLiteral("미만(강도)"), QStringLiteral("MHGD")},
                                {QStringLiteral("W/C%"), QStringLiteral("PWC")},
                                {QStringLiteral("조립율"), QStringLiteral("PFM")},
                                {QStringLiteral("S/A%"), QStringLiteral("PSA")},
                                {QStringLiteral("단위수량"), QStringLiteral("PWA")},
                                {QStringLiteral("슬럼프"), QStringLiteral("PSL")}},
                               QStringLiteral("기준 데이타 입력"), base, 0, 0, false, {});
    QList<GridColumn> c2{{QStringLiteral("골재mm"), QStringLiteral("SIZE"), {}, tip}};
    // The space in a caption becomes a line break below, so "FM S/A%" is shown as "FM" over "S/A%"
    // and fits a narrow column.
    for (auto [h, f] :
         std::initializer_list<std::pair<const char*, const char*>>{{"슬럼프1CM S/A%", "SSJ"},
                                                                    {"슬럼프1CM 물량%", "SS"},
                                                                    {"FM S/A%", "MFM"},
                                                                    {"공기량1% S/A%", "AIR1"},
                                                                    {"공기량1% 물량%", "AIR"},
                                                                    {"W/C S/A%", "MUL"},
                                                                    {"S/A 물량kg", "JAN"},
                                                                    {"쇄석사용 S/A%", "NC1"},
                                                                    {"쇄석사용 물량kg", "NC"},
                                                                    {"쇄사사용 S/A%", "SC1"},
                                                                    {"쇄사사용 물량kg", "SC"},
                                                                    {"워커빌리티 S/A%", "KC1"},
                                                                    {"워커빌리티 물량kg", "KC"}})
        c2 << GridColumn{QString::fromUtf8(h).replace(QLatin1Char(' '), QLatin1Char('\n')),
                         QString::fromLatin1(f)};
    CursorGrid* g2 =
        make_grid(QStringLiteral("Grid2"), 2, c2, QStringLiteral("보정항목"), base, 0, 1, false, {});
    // These two grids take no right-click insert, and their tip accordingly names the Insert key
    // alone. The on_insert functions set below replace the ones from make_grid(), which know
    // nothing of a second view.
    for (CursorGrid* g : {g1, g2}) g->insert_on_right_click = false;
    // Insert in the first column of Grid1 or Grid2 redraws the other; Insert in the last
    // column of Grid2 appends too, leaving Grid1 as drawn.
    g1->on_insert = [this, g2] {
        areas_.area(2)->append_blank();
        g2->grid_model()->reset();
    };
    g2->on_insert = [this, g1] {
        areas_.area(2)->append_blank();
        g1->grid_model()->reset();
    };
    g2->on_insert_in_last_column = [this] { areas_.area(2)->append_blank(); };

    auto* ranges = new QGridLayout;
    top->addLayout(ranges);
    // The arguments run header, field, tip, mask, while GridColumn takes the mask before the tip.
    // Only the G4 column gives a mask, and it passes an empty tip to reach that place.
    auto col = [](const char* h, const char* f, const char* t = "", const char* m = "") {
        return GridColumn{QString::fromUtf8(h), QString::fromLatin1(f), QString::fromLatin1(m),
                          QString::fromUtf8(t)};
    };
    // For the formula in the tip, W/C = 0.61 / (F/K + 0.34), a row holds K in CC, 0.34 in AA and
    // 0.61 in BB.
    make_grid(QStringLiteral("Grid3"), 3,
              range_cols({col("K강도", "CC", "시멘트 강도를 입력함!!!"),
                          col("분모", "AA",
                              "예를들면 건축공식에서  W/C= 0.61 / (F/K+0.34)에서 분모는 \"0.34\" , 분자는 "
                              "0.61을 입력함!!!"),
                          col("분자", "BB")},
                         true),
              QStringLiteral(" W/C비공식(건축)"), ranges, 0, 0, true, QStringLiteral("Combo1"));
    make_grid(
        QStringLiteral("Grid4"), 4,
        range_cols(
            {col("-A", "AA",
                 "예를 들면 \"F(28일강도)=-218 +178C/W\"에서 -A는 '-'는 빼고 218만 입력, B는 178을 입력!!"),
             col("BxC/W", "BB")},
            true),
        QStringLiteral("W/C비공식(토목)"), ranges, 0, 1, true, QStringLiteral("Combo2"));
    make_grid(QStringLiteral("Grid5"), 5, range_cols({col("할증계수", "HJGS")}, false),
              QStringLiteral("할증계수"), ranges, 0, 2, true, QStringLiteral("Combo3"));
    // From here the grid numbers and the area numbers part: Grid8 shows area 6, Grid6 area 7 and
    // Grid7 area 8. The digit in a grid's name must not be taken for its area.
    make_grid(QStringLiteral("Grid8"), 6, range_cols({col("보정", "AA")}, true), QStringLiteral("슬럼프보정"),
              ranges, 0, 3, true, QStringLiteral("Combo9"));
    make_grid(QStringLiteral("Grid6"), 7,
              range_cols({col("G1", "AA", "여기는 G1,G2,G3,G4사용량을 %로 입력!!!"), col("G2", "BB"),
                          col("G3", "CC"), col("G4", "DD", "", "999.9")},
                         true),
              QStringLiteral("G1,G2,G3사용량"), ranges, 1, 0, true, QStringLiteral("Combo5"));
    make_grid(QStringLiteral("Grid7"), 8,
              range_cols({col("W/SA", "AA", "여기는 공기량 1%당 W및 S/A보정하는 공기량을 입력!!!"),
                          col("체적", "BB", "여기는 체적보정용 공기량을 입력함!!!")},
                         true),
              QStringLiteral("공기량보정"), ranges, 1, 1, true, QStringLiteral("Combo6"));
    make_grid(QStringLiteral("Grid9"), 9, range_cols({col("C2", "FLYC2"), col("C3", "FLYC3")}, true),
              QStringLiteral("C2,C3사용량"), ranges, 1, 2, true, QStringLiteral("Combo7"));
    make_grid(QStringLiteral("Grid10"), 10, range_cols({col("보정", "AA")}, true), QStringLiteral("온도보정"),
              ranges, 1, 3, true, QStringLiteral("Combo8"));

    // Qt sends activated for a choice made by the user and not for setCurrentText(), so the texts
    // that pick_header() puts into the combos do not start further picks.
    connect(mda_Cbo, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("mda_Cbo.InteractiveChange"), [&] {
            pick_header(mda_Cbo->itemText(i));
            tell_missing();
        });
    });
    for (auto it = combos_.begin(); it != combos_.end(); ++it) {
        const int area = it.key();
        QComboBox* cb = it.value();
        // The area and the combo are copied into the lambda, since the loop's variables are gone
        // by the time the user picks.
        connect(cb, &QComboBox::activated, this, [this, area, cb](int i) {
            guarded(QStringLiteral("Combo.InteractiveChange"), [&] {
                pick(area, cb->itemText(i));
                tell_missing();
            });
        });
    }

    // Opening: each table on the number its global holds, then the header number for all.
    for (int a = 1; a <= 10; ++a) open_area(a, global_of(a));
    const QString m1 = globals().msx1.trimmed();
    // Only a number above 1 is taken over from msx1: "3" opens number 3, and a text that does not
    // give more than 1 opens number 1. pick_header() then writes that number to all ten globals,
    // replacing the separate numbers used in the loop above.
    pick_header(text_value(m1) > 1 ? QString::number(int(text_value(m1))) : QStringLiteral("1"));
    resize(1040, 700);
    tell_missing();
}

// With nothing missing this returns without a message, so callers can call it after any pick. The
// list is emptied before the message is shown, and a later pick starts from an empty one.
void Mda1Screen::tell_missing()
{
    if (missing_.isEmpty()) return;
    const QString files = missing_.join(QStringLiteral(", "));
    missing_.clear();
    messages().info(QStringLiteral("배합 화일이 없어 빈 칸으로 보입니다: ") + files);
}

Mda1Screen::~Mda1Screen() = default;

// The constructor gives the field names in capitals, so the name asked for is raised to capitals
// first: "sdate" finds SDATE. A field without a box gives null, which the caller must test.
BoundEdit* Mda1Screen::box(const QString& field) const
{
    for (BoundEdit* b : boxes_)
        if (b->field() == field.toUpper()) return b;
    return nullptr;
}

void Mda1Screen::open_area(int area, const QString& number)
{
    // The old file is closed even if the new one turns out to be missing; otherwise the screen
    // would go on showing and editing the rows of the previous number.
    areas_.close(area);
    const QString table = table_of(area);
    guarded(QStringLiteral("USE %1").arg(table), [&] {
        const QString path =
            per_number_path(mdbf_folder(shell().program_folder()), table, per_number_of(number));
        // A number never designed in the per-number layout has no files (a fresh installation
        // has none): its grids stay empty, and the user is told once for all of them.
        if (!QFileInfo::exists(path)) {
            const QString name = QStringLiteral("MDBF\\%1%2").arg(table.toUpper(), number.trimmed());
            // The same name can come up twice, because the constructor opens an area on its own
            // global and then again on the header number. The return leaves only the lambda, so
            // refresh_area() still runs and redraws the area without a file.
            if (!missing_.contains(name)) missing_ << name;
            return;
        }
        std::unique_ptr<Cursor> c = open_per_number(path, table);
        // The boxes of area 1 show whatever row the cursor stands on, so it is put on the first
        // row before the area takes it over.
        c->go_top();
        areas_.put(area, std::move(c));
    });
    refresh_area(area);
}

// Area 1 has no grid and is shown by the boxes alone. For area 2 the map gives two names, so Grid1
// and Grid2 are both reset.
void Mda1Screen::refresh_area(int area)
{
    if (area == 1) {
        for (BoundEdit* b : boxes_) b->refresh();
        return;
    }
    for (const QString& g : grids_of_area_.value(area)) grids_.value(g)->grid_model()->reset();
}

// Moves one table to another number and leaves the others where they are. The global, the combo
// and the file change together so that all three name the same number; area 1 has no entry in
// combos_, hence the test.
void Mda1Screen::pick(int area, const QString& number)
{
    global_of(area) = number.trimmed();
    if (QComboBox* cb = combos_.value(area)) cb->setCurrentText(number.trimmed());
    open_area(area, number);
}

// Puts all ten tables on one number, overriding any number picked for a single table. Area 1 is
// handled apart from pick() because its combo is the header itself, and the focus ends on the
// design date.
void Mda1Screen::pick_header(const QString& number)
{
    const QString n = number.trimmed();
    globals().msx1 = n;
    mda_Cbo->setCurrentText(n);
    for (int a : {2, 3, 4, 5, 7, 8, 9, 10, 6}) pick(a, n);
    open_area(1, n);
    if (BoundEdit* d = box(QStringLiteral("SDATE"))) d->setFocus();
}

// Closing the window need not take the focus out of a box first, so the box in focus is written
// explicitly. That has to happen before close_all(), because the box reaches its row through the
// cursor that close_all() ends.
void Mda1Screen::closeEvent(QCloseEvent* e)
{
    // Only the screen's own files close; the shell's fixed work areas stay as they were.
    if (auto* b = qobject_cast<BoundEdit*>(focusWidget())) b->write();
    areas_.close_all();
    e->accept();
}

}  // namespace kv
