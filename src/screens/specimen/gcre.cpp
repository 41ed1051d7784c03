/*
 * Shows and edits a period of the specimen register kept in a view of the shipping database,
 * working on a local mirror table in work area 1. Typed values stay in the mirror until store()
 * commits them to the view, and once the screen is open the mirror is read again only after such a
 * commit has succeeded. The global ddocuno carries the current document number across each reread,
 * so the row is found again by number and not by record position. New rows come from a copy of the
 * current row, or from inspection and certificate documents opened in areas 20 and 21. Code that
 * walks another area selects area 1 again afterwards.
 */
#include "screens/specimen/gcre.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "calc/specimen/specimen.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/code_lookup.h"
#include "framework/cursor_grid.h"
#include "framework/date_picker.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "screens/specimen/specimen_register.h"
#include "shell/commits.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/periphery/periphery.h"
#include "shell/print/document_rows.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

// Left edge of the boxes and captions right of the document list (4 + 340 wide).
constexpr int kBoxesLeft = 350;
// Lines of boxes 26 pixels apart: the people under them end above the pages of lists.
constexpr int kRowPitch = 26;

// The one name picks the variant's captions, goes with the mirror's work area and the print table,
// and is the key under which the screen is registered.
const QString kName = QStringLiteral("GCRE");
const QString kMirror = QStringLiteral("PDBF\\GCREV");
constexpr int kInspectionArea = 20;
constexpr int kCertificateArea = 21;

// The static inside the function is built on first use, so the hook can be set before any screen
// exists. It is returned by reference so that the setter can replace it. While it is empty, find()
// opens its own dialog.
std::function<QString(const QList<QPair<QString, QString>>&)>& find_hook()
{
    static std::function<QString(const QList<QPair<QString, QString>>&)> h;
    return h;
}
// The two strings are passed by reference: the hook may change the first and last number of the
// range, and its return value decides whether the deletion goes ahead.
std::function<bool(QString&, QString&)>& delete_hook()
{
    static std::function<bool(QString&, QString&)> h;
    return h;
}

// Register field := source field, for the two kinds of document copied into the register.
using FieldMap = QList<QPair<const char*, const char*>>;
// In each pair the register field comes first and the source field second, so {"SAHO", "NAP"}
// fills SAHO from NAP. copy_document reads the pairs in that order.
const FieldMap& inspection_map()
{
    static const FieldMap m = {
        {"DOCUNO", "DOCUNO"}, {"MSX", "MSX"},   {"SNO", "SNO"},     {"SAHO", "NAP"},    {"CDATE", "CDATE"},
        {"TYPE", "TYPE"},     {"SLUMP", "SL"},  {"YUM", "YUM"},     {"AIR", "AIR"},     {"CONDO", "ONDO"},
        {"STR71", "S71"},     {"STR72", "S72"}, {"STR73", "S73"},   {"STR281", "S281"}, {"STR282", "S282"},
        {"STR283", "S283"},   {"LOT", "LOT"},   {"REMK", "SIJANG"}, {"MAN", "CMAN"}};
    return m;
}
// A certificate keeps its 28-day strengths in S21 to S23, where an inspection has S281 to S283,
// and REMK comes from TASL instead of SIJANG. The two kinds of document therefore need separate
// maps.
const FieldMap& certificate_map()
{
    static const FieldMap m = {{"DOCUNO", "DOCUNO"}, {"MSX", "MSX"},    {"SNO", "SNO"},    {"SAHO", "NAP"},
                               {"CDATE", "CDATE"},   {"TYPE", "TYPE"},  {"SL", "SL"},      {"YUM", "YUM"},
                               {"AIR", "AIR"},       {"CONDO", "ONDO"}, {"STR71", "S71"},  {"STR72", "S72"},
                               {"STR73", "S73"},     {"STR281", "S21"}, {"STR282", "S22"}, {"STR283", "S23"},
                               {"LOT", "LOT"},       {"REMK", "TASL"},  {"CMAN", "CMAN"}};
    return m;
}

// Trimming lets a field padded with blanks compare equal to typed text; the comparisons of numbers
// and codes below rely on it. The name is read as UTF-8 because some fields, such as 법인코드, have
// Korean names.
QString text_field(const Cursor& c, const char* f) { return c.get(QString::fromUtf8(f)).to_text().trimmed(); }

// The casting date as the view keeps it: a date and time (a date alone is its midnight).
Value casting_value(const Value& v)
{
    // A plain date of 18 April 2005 becomes 2005-04-18 00:00. An invalid date, or a value that
    // already has a time, passes through unchanged.
    if (v.type() == ValueType::Date && v.to_date().isValid())
        return Value(QDateTime(v.to_date(), QTime(0, 0)));
    return v;
}

}  // namespace

// The hook is shared by every instance of the screen. Passing an empty function brings the dialog
// back.
void GcreScreen::set_find_hook(std::function<QString(const QList<QPair<QString, QString>>&)> hook)
{
    find_hook() = std::move(hook);
}
void GcreScreen::set_delete_hook(std::function<bool(QString&, QString&)> hook)
{
    delete_hook() = std::move(hook);
}

// The order matters: view_ must exist before the mirror is queried, and the mirror is in area 1
// and filled before build() creates the boxes that are bound to that area.
GcreScreen::GcreScreen(QWidget* parent) : BaseForm(kName, parent)
{
    load(2, 2);
    setWindowTitle(specimen_variant(kName).caption);
    set_window_kind(Window::Modeless);
    try {
        view_ = std::make_unique<RegisterView>(shell().vask);
    } catch (const Error& e) {
        // After a failed read view_ still points to a RegisterView, one without a database, so the
        // rest of the screen can call it without testing the pointer.
        messages().warn(QStringLiteral("출하 데이터베이스의 공시체대장을 읽을 수 없습니다.\r") + e.message());
        view_ = std::make_unique<RegisterView>(nullptr);
    }
    if (!view_->available() && !shell().vask)
        messages().info(QStringLiteral("출하 시스템의 데이터베이스가 없어 공시체 대장을 볼 수 없습니다."));
    open_specimen_print_table(kName);
    Shell& s = shell();
    for (const auto& [area, table] : {std::pair{kInspectionArea, QStringLiteral("RCHK")},
                                      std::pair{kCertificateArea, QStringLiteral("STREP2")}}) {
        // A table that is absent leaves its area unopened. Later code therefore tests the pointer
        // it gets from areas.area() before using it.
        if (!s.kdbf || !s.kdbf->has_table(table)) continue;
        guarded(QStringLiteral("USE %1 IN %2 SHARED").arg(table).arg(area), [&] {
            s.areas.use(area, s.kdbf, table, table, OpenMode::Shared).set_buffering(Buffering::None);
        });
    }
    // Both ends of the period start at today. They are set before build() because the date boxes
    // are bound to the addresses of these two members.
    const QDate today = fw_today();
    start_date = Value(today);
    end_date = Value(today);
    Cursor& c = place_mirror();
    view_->query(c, today, today);
    c.go_bottom();
    // The last row read becomes the current document. Its number is what 화면계산표시 looks for after
    // the next reread.
    s.g.ddocuno = c.get(QStringLiteral("DOCUNO"));
    s.g.현레코드위치 = Value(c.recno());
    build();
    init();
}

GcreScreen::~GcreScreen() = default;

// Puts the mirror table in area 1 and returns its cursor. It can be called again while the screen
// is open, so a cursor reference taken earlier should not be kept across the call.
Cursor& GcreScreen::place_mirror()
{
    Shell& s = shell();
    // Another document may still occupy area 1, and use() below takes the area over, so its
    // pending edits are committed first. The mirror itself is left out of this by the comparison
    // of table names, which ignores case.
    if (Cursor* old = s.areas.area(1);
        old && old->table().compare(QLatin1String("GCREV"), Qt::CaseInsensitive) != 0)
        (void)commit_document(*old, CommitKind::Closing, recomputed_fields(*old));
    Cursor& c = s.areas.use(1, s.open_free_table(kMirror), QStringLiteral("GCREV"), kName, OpenMode::Shared);
    c.set_buffering(Buffering::Table);
    s.g.finame = kName;
    return c;
}

Cursor& GcreScreen::open_own_document_area()
{
    // The mirror keeps what was typed and not yet in the view: it is placed again, not read.
    return place_mirror();
}

// Creates the widgets at fixed pixel positions and connects them. The handlers fetch their cursor
// when they run, through doc() or areas.area(), and do not capture one here, so they keep working
// after the mirror has been placed again.
void GcreScreen::build()
{
    auto* banner = new HeaderBanner(this);
    banner->setGeometry(0, 0, 1050, 40);
    auto* heading = new QLabel(specimen_variant(kName).heading, this);
    heading->setAlignment(Qt::AlignCenter);
    QFont hf = heading->font();
    hf.setPointSize(16);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setGeometry(300, 40, 450, 30);

    auto label = [this](const QString& text, const QRect& r) {
        auto* l = new QLabel(text, this);
        l->setGeometry(r);
        return l;
    };
    label(QStringLiteral("조회일자"), QRect(4, 74, 60, 24));
    시작일자 = new DateBox(this);
    시작일자->setObjectName(QStringLiteral("시작일자"));
    시작일자->bind_variable(&start_date);
    시작일자->setGeometry(66, 74, 110, 24);
    label(QStringLiteral("~"), QRect(180, 74, 12, 24));
    종료일자 = new DateBox(this);
    종료일자->setObjectName(QStringLiteral("종료일자"));
    종료일자->bind_variable(&end_date);
    종료일자->setGeometry(194, 74, 110, 24);
    // Leaving either date asks for a recompute, in which 화면계산표시 stores what is pending and reads
    // the new period.
    for (DateBox* d : {시작일자, 종료일자}) d->set_on_leave([this] { recompute(); });

    label(QStringLiteral("찾는 서류번호"), QRect(4, 102, 90, 24));
    찾기 = new QLineEdit(this);
    찾기->setObjectName(QStringLiteral("찾기"));
    찾기->setPlaceholderText(QStringLiteral("(예 : 20050418 )"));
    찾기->setGeometry(96, 102, 208, 24);
    connect(찾기, &QLineEdit::returnPressed, this,
            [this] { guarded(QStringLiteral("찾기.KeyPress"), [this] { find(찾기->text()); }); });

    // The document list takes its own fixed width (340); the boxes start clear of it.
    list = new RecordList(this);
    list->setGeometry(4, 130, 340, 300);

    const int x = kBoxesLeft, lw = 110, h = 24;
    // One input box: col chooses the left or right half, row the line, width the box in pixels. An
    // empty caption continues the cell of the box before it, as str72 and str73 follow str71 in
    // column 0, row 2.
    struct Box {
        const char *caption, *name, *field;
        int col, row, width;
        bool recomputes;
        const char* mask;
    };
    const Box boxes[] = {
        {"공시체  번  호", "공시체번호", "DOCUNO", 0, 0, 150, true, ""},
        {"제    작   일", "채취일", "CDATE", 1, 0, 150, true, ""},
        {"7 일 강도시험일", "day7", "CDAT7", 0, 1, 150, true, ""},
        {"28일 강도시험일", "day28", "CDATE28", 1, 1, 150, true, ""},
        {"7  일    강   도", "str71", "STR71", 0, 2, 60, true, ""},
        {"", "str72", "STR72", 0, 2, 60, true, ""},
        {"", "str73", "STR73", 0, 2, 60, true, ""},
        {"28 일    강   도", "str281", "STR281", 1, 2, 60, true, ""},
        {"", "str282", "STR282", 1, 2, 60, true, ""},
        {"", "str283", "STR283", 1, 2, 60, true, ""},
        {"공 시 체 수 량(개)", "공시체수량", "SINUM", 0, 3, 60, true, ""},
        {"로트크기(㎥)", "로트크기", "LOT", 1, 3, 100, true, ""},
        {"거 래 처", "거래처", "SAHO", 0, 4, 200, false, ""},
        {"현 장 명", "납품처", "HYUN", 1, 4, 200, false, ""},
        {"채취위치", "채취위치", "POSI1", 0, 5, 200, false, ""},
        {"비   고", "비고", "REMK", 1, 5, 200, false, ""},
        {"공기량(%)", "공기량", "CAIR", 0, 6, 60, false, "9.9"},
        {"콘크,대기온도", "온도", "CONDO", 1, 6, 60, false, ""},
        {"", "대기온도", "AONDO", 1, 6, 60, false, ""},
        {"염화물(kg/m3)", "염화물", "YUM", 0, 7, 80, false, ""},
        {"슬럼프(mm)", "슬럼프", "SLUMP", 1, 7, 80, false, ""},
        {"출하량(m3)", "출하량", "CLUBE", 0, 8, 80, false, ""},
        {"시료개수", "시료개수", "SINUM", 1, 8, 80, false, ""},
        {"차번호", "차번호", "CNO", 0, 9, 120, false, ""},
        {"적재루베(m3)", "적재루베", "LUBE", 1, 9, 80, false, ""},
        {"송장시간", "송장시간", "TIME", 0, 10, 120, false, ""},
        {"기사명", "기사명", "NAME", 1, 10, 120, false, ""},
    };
    // Holds, for each cell "col,row", the x position where its next box goes.
    QHash<QString, int> next_x;
    for (const Box& b : boxes) {
        // Column 1, row 3 starts at x = 350 + 370 = 720 and y = 74 + 3 * 26 = 152.
        const int bx = x + b.col * 370, by = 74 + b.row * kRowPitch;
        const QString key = QStringLiteral("%1,%2").arg(b.col).arg(b.row);
        // The first box of a cell starts after the caption, later ones 4 pixels after their
        // neighbour. In column 0, row 2 the three 60-pixel boxes stand at 464, 528 and 592.
        int at = next_x.value(key, bx + lw + 4);
        const QString cap = QString::fromUtf8(b.caption);
        if (!cap.isEmpty()) label(cap, QRect(bx, by, lw, h));
        auto* e = new FieldEdit(QString::fromLatin1(b.field), this, 1, QString::fromLatin1(b.mask));
        e->setObjectName(QString::fromUtf8(b.name));
        e->setGeometry(at, by, b.width, h);
        if (!b.recomputes) e->set_recomputes(false);
        next_x.insert(key, at + b.width + 4);
        // These two members are found by object name, so a name changed in the table above must be
        // changed here too, or the pointer is never assigned.
        if (e->objectName() == QLatin1String("공시체번호")) 공시체번호 = e;
        if (e->objectName() == QLatin1String("비고")) 비고 = e;
    }
    auto* mix = new MixLookup(this);
    mix->setObjectName(QStringLiteral("배합명1"));
    mix->setGeometry(x, 74 + 11 * kRowPitch, 500, 30);
    build_people();

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFrameShape(QFrame::Box);
    Image2->setScaledContents(true);
    // The photo starts at x 830, just right of the pages of lists, which end at 824. It ends at y
    // 582 and the message box follows at 586.
    Image2->setGeometry(830, 74 + 13 * kRowPitch, 210, 170);
    msg = new QLineEdit(this);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setGeometry(830, 74 + 13 * kRowPitch + 174, 210, 24);
    connect(msg, &QLineEdit::editingFinished, this, [this] { recompute(); });

    auto* logo = new QToolButton(this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setText(QStringLiteral("HOME"));
    logo->setGeometry(4, 440, 60, 24);
    connect(logo, &QToolButton::clicked, this,
            [] { guarded(QStringLiteral("Image1.Click"), [] { intnet(shell().settings.home_page); }); });
    label(QStringLiteral("DATE : ") + fw_today().toString(QStringLiteral("yyyy.MM.dd")),
          QRect(70, 440, 200, 24));

    출하량입력 = new QCheckBox(QStringLiteral("출하량입력"), this);
    출하량입력->setObjectName(QStringLiteral("출하량입력"));
    출하량입력->setGeometry(x, 74 + 12 * kRowPitch + 4, 120, 24);
    connect(출하량입력, &QCheckBox::clicked, this, [this](bool on) {
        if (on) guarded(QStringLiteral("출하량입력.Click"), [this] { write_shipped_quantity(); });
        // The check box works as a push button: it unticks itself after the action. setChecked()
        // does not emit clicked, so this handler is not entered a second time.
        출하량입력->setChecked(false);
    });

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Pageframe1"));
    pages->setGeometry(4, 470, 820, 170);
    auto source_grid = [this, pages](int area, const QString& page, const QList<GridColumn>& cols,
                                     Source kind) {
        // The page behind the first lists its rows when it is first shown; each list reads
        // its table's rows as it is scrolled.
        auto* model = new CursorGridModel(
            [this, area]() -> Cursor* {
                // Without a cursor the model has no rows to list, which puts off reading the
                // certificates until their page is first opened.
                if (area == kCertificateArea && !certificates_listed_) return nullptr;
                return shell().areas.area(area);
            },
            cols, this, true);
        auto* g = new CursorGrid(model, pages);
        g->setObjectName(page);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->on_insert = [this, area, kind] {
            Cursor* c = shell().areas.area(area);
            if (!c || c->eof()) return;
            // The number is taken before the copy starts, because copy_document walks this same
            // cursor from the top.
            const QString no = text_field(*c, "DOCUNO");
            guarded(QStringLiteral("Grid.RightClick"), [&] { copy_document(kind, no); });
        };
        pages->addTab(g, page);
        return g;
    };
    제품검사 = source_grid(kInspectionArea, QStringLiteral("제품검사데이타"),
                           {GridColumn(QStringLiteral("서류번호"), QStringLiteral("DOCUNO")),
                            GridColumn(QStringLiteral("검사일자 "), QStringLiteral("TDATE")),
                            GridColumn(QStringLiteral("공기"), QStringLiteral("AIR")),
                            GridColumn(QStringLiteral("슬럼"), QStringLiteral("SL")),
                            GridColumn(QStringLiteral("염화"), QStringLiteral("YUM")),
                            GridColumn(QStringLiteral("온 도"), QStringLiteral("ONDO"))},
                           Source::Inspection);
    압축강도 = source_grid(kCertificateArea, QStringLiteral("압축강도데이타"),
                           {GridColumn(QStringLiteral("서류번호"), QStringLiteral("DOCUNO")),
                            GridColumn(QStringLiteral("채취일자"), QStringLiteral("CDATE")),
                            GridColumn(QStringLiteral("현장명"), QStringLiteral("NAP")),
                            GridColumn(QStringLiteral("규  격"), QStringLiteral("TYPE"))},
                           Source::Certificate);
    // Page 0 lists the inspections and the other page the certificates. The list goes to its last
    // row before its model is reset.
    connect(pages, &QTabWidget::currentChanged, this, [this](int page) {
        const int area = page == 0 ? kInspectionArea : kCertificateArea;
        CursorGrid* g = page == 0 ? 제품검사 : 압축강도;
        // This must be set before the reset below; otherwise the model would still be given no
        // cursor and the page would stay empty.
        if (page != 0) certificates_listed_ = true;
        if (Cursor* c = shell().areas.area(area)) c->go_bottom();
        g->grid_model()->reset();
        shell().areas.select(1);
    });
    for (int area : {kInspectionArea, kCertificateArea})
        if (Cursor* c = shell().areas.area(area)) c->go_bottom();

    bar = new ActionBar(this);
    bar->setObjectName(QStringLiteral("작업버튼1"));
    bar->setGeometry(4, 646, 1042, 50);
    // Swaps the action of a button on the bar. disconnect() drops every connection the button
    // already has, so this must run after the ActionBar has been built; a button the bar does not
    // have is skipped.
    auto replace = [this](const char* button, std::function<void()> action) {
        if (QToolButton* b = bar->button(QString::fromUtf8(button))) {
            b->disconnect();
            connect(b, &QToolButton::clicked, this, [button, action] {
                guarded(QString::fromUtf8(button) + QStringLiteral(".Click"), action);
            });
        }
    };
    replace("작업", [this] { new_row(); });
    replace("Command5", [this] { save(); });
    replace("정리", [this] {
        Cursor& c = doc();
        // The range starts out as the current document alone, both ends holding its number, so
        // confirming without typing concerns just that number.
        QString from = c.eof() ? QString() : text_field(c, "DOCUNO"), to = from;
        bool go = false;
        if (delete_hook()) {
            go = delete_hook()(from, to);
        } else {
            QDialog d(this);
            d.setWindowTitle(QStringLiteral("삭제"));
            auto* form = new QFormLayout(&d);
            auto* a = new QLineEdit(from, &d);
            auto* b = new QLineEdit(to, &d);
            form->addRow(QStringLiteral("몇번부터"), a);
            form->addRow(QStringLiteral("몇번까지"), b);
            auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
            form->addRow(buttons);
            connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
            connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
            go = d.exec() == QDialog::Accepted;
            from = a->text();
            to = b->text();
        }
        if (go) delete_rows(from, to);
    });
    resize(1050, 700);
}

// Builds the two lines for the sampler and the checker. They start at y = 74 + 13 * 26 = 412 and
// the second ends at 462, clear of the pages at 470; another line of boxes above would push them
// into the pages.
void GcreScreen::build_people()
{
    const int x = kBoxesLeft, y = 74 + 13 * kRowPitch;
    auto* l1 = new QLabel(QStringLiteral("채 취 자"), this);
    l1->setGeometry(x, y, 80, 24);
    채취자번호 = new QComboBox(this);
    채취자번호->setObjectName(QStringLiteral("채취자번호"));
    채취자번호->setGeometry(x + 84, y, 70, 24);
    채취자 = new QLineEdit(this);
    채취자->setObjectName(QStringLiteral("채취자"));
    채취자->setGeometry(x + 158, y, 140, 24);
    auto* l2 = new QLabel(QStringLiteral("확  인  자"), this);
    l2->setGeometry(x, y + kRowPitch, 80, 24);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(x + 84, y + kRowPitch, 70, 24);
    확인자 = new QLineEdit(this);
    확인자->setObjectName(QStringLiteral("확인자"));
    확인자->setGeometry(x + 158, y + kRowPitch, 140, 24);
    auto* add = new QToolButton(this);
    add->setObjectName(QStringLiteral("채취자추가"));
    add->setText(QStringLiteral("+"));
    add->setToolTip(QStringLiteral("채취자 코드 추가"));
    add->setGeometry(x + 302, y, 24, 24);
    connect(add, &QToolButton::clicked, this,
            [this] { guarded(QStringLiteral("채취자번호.RightClick"), [this] { add_sampler_code(); }); });
    fill_people_lists();
    // activated is emitted only for a choice made by the user. Refilling the list, or the
    // setCurrentIndex() in 화면계산표시, therefore does not write a person into the row.
    connect(채취자번호, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        guarded(QStringLiteral("채취자번호.InteractiveChange"),
                [this, i] { choose_sampler(채취자번호->itemData(i).toString()); });
    });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        guarded(QStringLiteral("Combo1.InteractiveChange"),
                [this, i] { choose_checker(Combo1->itemData(i).toString()); });
    });
    // Lets a name be typed that is not in the list: the trimmed text goes to the given field of
    // the current row. With the cursor at the end of the file there is no row to write to and
    // nothing happens.
    auto leave_name = [this](QLineEdit* box, const char* field) {
        connect(box, &QLineEdit::editingFinished, this, [this, box, field] {
            guarded(QStringLiteral("LostFocus"), [this, box, field] {
                Cursor& c = doc();
                if (c.eof()) return;
                set_field(c, QString::fromLatin1(field), Value(box->text().trimmed()));
                recompute();
            });
        });
    };
    leave_name(채취자, "CMAN");
    leave_name(확인자, "HMAN");
}

// Rebuilds both lists from the MAN table. Each item shows code and name but carries the code alone
// as its data, which is what itemData() and findData() work with elsewhere. Without an open MAN
// table the lists stay empty.
void GcreScreen::fill_people_lists()
{
    채취자번호->clear();
    Combo1->clear();
    Cursor* man = shell().areas.area(area::MAN);
    if (!man) return;
    const int here = man->recno();
    QList<QPair<QString, QString>> people;
    for (man->go_top(); !man->eof(); man->skip(1))
        people.append({text_field(*man, "CODE"), text_field(*man, "NAME")});
    // The walk above moved the shared cursor of the MAN table, so its position is put back.
    man->go_to_or_last(here);
    // The pairs sort by code and then by name, and codes compare as text: "10" comes before "9".
    std::sort(people.begin(), people.end());
    for (const auto& [code, name] : people) {
        채취자번호->addItem(code + QStringLiteral(" ") + name, code);
        Combo1->addItem(code + QStringLiteral(" ") + name, code);
    }
    shell().areas.select(1);
}

// Copies the person with this code into the box and the current row, then stores the row. Sampler
// and checker share it; a null code_field means that only the name is written.
void GcreScreen::choose_person(const QString& code, QLineEdit* box, const char* name_field,
                               const char* code_field)
{
    Cursor* man = shell().areas.area(area::MAN);
    Cursor& c = doc();
    if (!man || c.eof()) return;
    // A code that is not in the table leaves the box and the row as they were.
    if (!man->locate([&code](const Cursor& m) { return text_field(m, "CODE") == code; })) return;
    const QString name = text_field(*man, "NAME");
    shell().areas.select(1);
    box->setText(name);
    set_field(c, QString::fromLatin1(name_field), Value(name));
    if (code_field) set_field(c, QString::fromLatin1(code_field), Value(code));
    // A refused lock keeps the choice in the mirror for the next commit.
    (void)store();
    show_current();
}

void GcreScreen::choose_sampler(const QString& code) { choose_person(code, 채취자, "CMAN", "C_CODE"); }

// No checker code is kept: the register has a field for the name only.
void GcreScreen::choose_checker(const QString& code) { choose_person(code, 확인자, "HMAN", nullptr); }

// Appends a person row that has only its code filled, then selects it and puts the cursor in the
// name box. All existing codes are read first because next_code() picks the new one from them; an
// empty answer means none is left and nothing is appended.
void GcreScreen::add_sampler_code()
{
    Cursor* man = shell().areas.area(area::MAN);
    if (!man) return;
    QStringList codes;
    for (man->go_top(); !man->eof(); man->skip(1)) codes.append(text_field(*man, "CODE"));
    const QString code = next_code(codes);
    if (code.isEmpty()) {
        messages().warn(QStringLiteral("채취자 코드가 9999까지 모두 쓰였습니다."));
        return;
    }
    man->append_blank();
    man->set(QStringLiteral("CODE"), Value(code));
    (void)commit_or_keep(*man);
    fill_people_lists();
    // The refill cleared the list and sorted it again, so the new entry is looked up by its code
    // and not by its position.
    채취자번호->setCurrentIndex(채취자번호->findData(code));
    채취자->setFocus();
}

// False means that the view did not take the edits and they remain in the mirror. Whoever calls
// view_->query() next must check this result, since a reread would replace rows that were never
// sent.
bool GcreScreen::store()
{
    Cursor& c = doc();
    return view_->commit(c);
}

// Brings the view, the mirror and the widgets into step: derived dates and a changed number first,
// then the commit, the reread of the period, the search for the current number, and last the photo
// and the people.
void GcreScreen::화면계산표시()
{
    Shell& s = shell();
    Cursor& c = doc();
    // A row newly current: its test dates follow its casting date (typed dates stay while
    // the row stays current).
    auto test_dates = [this, &c] {
        // shown_id_ is the ID of the row shown last. While it matches, the dates are left alone,
        // so a test date typed by hand survives the recompute; once another row is current they
        // are worked out from CDATE again.
        if (c.eof() || c.get(QStringLiteral("ID")).to_number() == shown_id_) return;
        const specimen::TestDates d =
            specimen::test_dates(c.get(QStringLiteral("CDATE")).to_datetime().date());
        set_field(c, QStringLiteral("CDAT7"), Value(d.day7));
        set_field(c, QStringLiteral("CDATE28"), Value(d.day28));
    };
    // Run before the commit so that the dates of a newly current row reach the view with it. It
    // runs again after the reread, which may have ended on a different row.
    test_dates();
    if (!c.eof()) {
        // A number typed over is the number of the row from now on.
        const Value no = c.get(QStringLiteral("DOCUNO"));
        // This has to come before the reread: the row is searched by ddocuno, and with the old
        // number a renumbered row would not be found.
        if (no.to_text().trimmed() != s.g.ddocuno.to_text().trimmed()) s.g.ddocuno = no;
    }
    // What was typed goes to the view before the period is read again; while the view is
    // locked the mirror keeps it and the period is not read over it.
    if (store()) {
        view_->query(c, start_date.to_date(), end_date.to_date());
        const QString wanted = s.g.ddocuno.to_text().trimmed();
        c.go_top();
        // When the number is not in the period, the cursor is moved past the last row, so the
        // screen shows no document instead of an unrelated one.
        if (!c.locate([&wanted](const Cursor& r) { return text_field(r, "DOCUNO") == wanted; }))
            c.go_bottom(), c.skip(1);
    }
    test_dates();
    // -2 stands for no row. It equals neither the 0 of a new row nor the positive ID of a stored
    // one, so the next row shown gets its test dates.
    shown_id_ = c.eof() ? -2 : c.get(QStringLiteral("ID")).to_number();
    if (!c.eof()) s.g.현레코드위치 = Value(c.recno());
    show_photo();
    // These two are plain line edits without a bound field, so they are filled by hand here.
    채취자->setText(c.eof() ? QString() : text_field(c, "CMAN"));
    확인자->setText(c.eof() ? QString() : text_field(c, "HMAN"));
    // findData() gives -1 for a code that is not listed, which leaves the list with nothing
    // selected.
    if (!c.eof()) 채취자번호->setCurrentIndex(채취자번호->findData(text_field(c, "C_CODE")));
    show_current();
}

QStringList GcreScreen::computed_fields() const { return {}; }

void GcreScreen::show_photo()
{
    // Clearing comes first, so a row without a remark, or no row at all, does not keep the photo
    // of the row before.
    Image2->clear();
    Cursor& c = doc();
    if (c.eof()) return;
    const QString remark = text_field(c, "REMK");
    if (remark.isEmpty()) return;
    PhotoScreen screen;
    // setText() does not emit editingFinished, so showing a message here does not start another
    // recompute.
    screen.set_msg = [this](const QString& t) { msg->setText(t); };
    screen.show_picture = [this](const QString& path) {
        // An empty path clears the picture. The path is also kept as a property of the label,
        // where it can be read back.
        Image2->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
        Image2->setProperty("photo", path);
    };
    show_quality_photo(remark, screen);
    shell().areas.select(1);
}

// Refills the print table with the rows of the current number. It is emptied first, so nothing of
// an earlier print remains, and the screen's cursor returns to its row at the end.
void GcreScreen::fill_print_rows(Cursor& work)
{
    // The page shows the register rows of the number as the period list holds them.
    Shell& s = shell();
    Cursor& c = doc();
    const QString no = s.g.ddocuno.to_text().trimmed();
    const int here = c.recno();
    work.zap();
    for (int r : document_rows(c, no)) {
        c.go_to(r);
        append_print_row(c, work);
    }
    c.go_to_or_last(here);
}

// Copies a document's rows from area 20 or 21 into the register, after asking. It returns false
// and adds nothing when the number is blank, the user declines, the source is not open, no row has
// the number, or the view refuses the commit or the append.
bool GcreScreen::copy_document(Source from, const QString& docuno)
{
    Shell& s = shell();
    const QString no = docuno.trimmed();
    if (no.isEmpty()) return false;
    if (!messages().ask(no + QStringLiteral("를 입력 합니까?"), QStringLiteral("종료 확인"), Answer::No))
        return false;
    Cursor* src = s.areas.area(from == Source::Inspection ? kInspectionArea : kCertificateArea);
    if (!src) return false;
    const FieldMap& map = from == Source::Inspection ? inspection_map() : certificate_map();
    // The rows are gathered in memory first, so the source cursor is back at its place before
    // anything is written.
    QList<QHash<QString, Value>> rows;
    const int here = src->recno();
    for (src->go_top(); !src->eof(); src->skip(1)) {
        // A document can have several rows, so the walk goes on to the end and each match becomes
        // a register row of its own.
        if (text_field(*src, "DOCUNO") != no) continue;
        QHash<QString, Value> row;
        for (const auto& [reg, field] : map) {
            const QString f = QString::fromLatin1(field);
            // Position 0 means the source table has no such field; the register field is then left
            // out of the row.
            if (src->structure().position(f) == 0) continue;
            Value v = src->get(f);
            if (qstrcmp(reg, "CDATE") == 0) v = casting_value(v);
            row.insert(QString::fromLatin1(reg), v);
        }
        // delete_rows compares these two codes to recognise rows made by this installation, so a
        // copy without them could not be deleted here later.
        row.insert(QStringLiteral("법인코드"), Value(s.g.V_법인코드));
        row.insert(QStringLiteral("공장코드"), Value(s.g.V_공장코드));
        rows.append(row);
    }
    src->go_to_or_last(here);
    s.areas.select(1);
    if (rows.isEmpty()) return false;
    // Edits still pending go first, so the register read back afterwards keeps them.
    if (!store() || !view_->append(rows)) return false;
    Cursor& c = doc();
    view_->query(c, start_date.to_date(), end_date.to_date());
    c.go_bottom();
    s.g.ddocuno = c.get(QStringLiteral("DOCUNO"));
    s.g.현레코드위치 = Value(c.recno());
    refresh_record_list();
    return true;
}

// Looks through the numbers and customers of the whole register, not only the period shown, and
// offers the matches. The jump to the chosen number then searches the rows held in the mirror; a
// number that is not among them leaves ddocuno unchanged.
void GcreScreen::find(const QString& text)
{
    if (!view_->available() || text.trimmed().isEmpty()) return;
    QList<QPair<QString, QString>> found;
    {
        // The block destroys this cursor before the dialog opens, so it is not held while the user
        // makes up their mind.
        std::unique_ptr<Cursor> all = shell().vask->select(
            QStringLiteral("SELECT DOCUNO, SAHO FROM \"%1\" ORDER BY DOCUNO").arg(kRegisterView), {},
            QStringLiteral("found"));
        for (all->go_top(); !all->eof(); all->skip(1))
            if (specimen::find_matches(text, text_field(*all, "DOCUNO"), text_field(*all, "SAHO")))
                found.append({text_field(*all, "DOCUNO"), text_field(*all, "SAHO")});
    }
    QString chosen;
    if (find_hook()) {
        chosen = find_hook()(found);
    } else {
        QDialog d(this);
        d.setWindowTitle(QStringLiteral(" >   데이타 조회 < "));
        auto* lay = new QVBoxLayout(&d);
        auto* t = new QTableWidget(int(found.size()), 2, &d);
        t->setHorizontalHeaderLabels({QStringLiteral("서류번호"), QStringLiteral("납품처")});
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int i = 0; i < found.size(); ++i) {
            t->setItem(i, 0, new QTableWidgetItem(found[i].first));
            t->setItem(i, 1, new QTableWidgetItem(found[i].second));
        }
        if (!found.isEmpty()) t->selectRow(0);
        lay->addWidget(t);
        d.resize(360, 300);
        // There is no OK button: the row current when the dialog closes is the choice, and row 0
        // is preselected. With no matches currentRow() is -1 and find() ends without a choice.
        d.exec();
        const int r = t->currentRow();
        if (r >= 0 && r < found.size()) chosen = found[r].first;
    }
    if (chosen.isEmpty()) return;
    찾기->setText(chosen);
    Cursor& c = doc();
    const double wanted = chosen.toDouble();
    c.go_top();
    if (!c.locate([wanted](const Cursor& r) { return text_field(r, "DOCUNO").toDouble() == wanted; }))
        c.go_bottom(), c.skip(1);
    if (!c.eof()) globals().ddocuno = c.get(QStringLiteral("DOCUNO"));
    if (DocumentList* l = document_list()) l->take_focus();
}

// Adds a row with the next number of the day, filled from the current row so that only the
// differences need typing.
void GcreScreen::new_row()
{
    Shell& s = shell();
    Cursor& c = doc();
    QStringList numbers;
    const QDate today = fw_today();
    {
        // Reads the numbers of the view that begin with today's date, such as 20050418. Without a
        // database there is no cursor and the mirror's numbers alone count.
        std::unique_ptr<Cursor> day =
            s.vask
                ? s.vask->select(QStringLiteral("SELECT DOCUNO FROM \"%1\" WHERE "
                                                "substr(DOCUNO, 1, 8) = ?")
                                     .arg(kRegisterView),
                                 {Value(today.toString(QStringLiteral("yyyyMMdd")))}, QStringLiteral("day"))
                : nullptr;
        if (day)
            for (day->go_top(); !day->eof(); day->skip(1)) numbers.append(text_field(*day, "DOCUNO"));
    }
    const int here = c.recno();
    // The mirror may hold rows that have not reached the view yet. Their numbers are added too, or
    // the same number could be given out twice.
    for (c.go_top(); !c.eof(); c.skip(1)) numbers.append(text_field(c, "DOCUNO"));
    c.go_to_or_last(here);
    const std::optional<QString> no = specimen::next_register_number(today, numbers);
    if (!no) {
        messages().warn(QStringLiteral("오늘의 공시체 번호를 더 매길 수 없습니다 (99번까지)."),
                        QStringLiteral("확인"));
        return;
    }
    // The values are taken out before append_blank(), which makes the new row current; reading
    // them afterwards would give the blank row.
    QList<QPair<QString, Value>> copy;
    if (!c.eof())
        for (const FieldDef& f : c.structure().fields()) copy.append({f.name, c.get(f.name)});
    c.append_blank();
    for (const auto& [f, v] : copy) c.set(f, v);
    // The copy brought the ID of its source along. It must become 0 again, or the new row would
    // pass for the stored one.
    c.set(QStringLiteral("ID"), Value(0));
    c.set(QStringLiteral("DOCUNO"), Value(*no));
    // A row made here bears this installation's codes, as its copies do.
    c.set(QStringLiteral("법인코드"), Value(s.g.V_법인코드));
    c.set(QStringLiteral("공장코드"), Value(s.g.V_공장코드));
    // Only a row made without a model gets today as its casting date; a copy keeps the CDATE of
    // the row it came from.
    if (copy.isEmpty()) c.set(QStringLiteral("CDATE"), Value(QDateTime(today, QTime(0, 0))));
    // Both must be set before recompute(): ddocuno so that the new row is found after the reread,
    // and shown_id_ so that its test dates are worked out even if the row before also had ID 0.
    s.g.ddocuno = Value(*no);
    shown_id_ = -2;
    recompute();
    refresh_record_list();
}

// Stores the current edits at once, without reading the period again. If the view refuses, they
// wait in the mirror for the next commit.
void GcreScreen::save()
{
    Cursor& c = doc();
    if (!c.eof()) set_field(c, QStringLiteral("USE_CHK"), Value(0));
    (void)store();
    show_current();
}

// Deletes the rows of the mirror whose numbers lie in the range, both ends included and in either
// order. Rows that do not qualify are only counted, and the count is told to the user in the
// question or the notice.
void GcreScreen::delete_rows(const QString& from, const QString& to)
{
    Shell& s = shell();
    Cursor& c = doc();
    QString lo = from.trimmed(), hi = to.trimmed();
    if (hi < lo) std::swap(lo, hi);
    QList<qint64> ids;
    int theirs = 0;
    const int here = c.recno();
    for (c.go_top(); !c.eof(); c.skip(1)) {
        const QString no = text_field(c, "DOCUNO");
        // The comparison is between texts: from 20050418 to 20050419 takes in 2005041801 but not
        // 2005041901, which sorts after the upper end.
        if (no < lo || no > hi) continue;
        const qint64 id = qint64(c.get(QStringLiteral("ID")).to_number());
        // Two conditions hold for a deletion: the row has a positive ID, by which the view removes
        // it, and its codes are those of this installation.
        if (id > 0 && specimen::copied_here(text_field(c, "법인코드"), text_field(c, "공장코드"),
                                            s.g.V_법인코드, s.g.V_공장코드))
            ids.append(id);
        else
            ++theirs;
    }
    c.go_to_or_last(here);
    const QString others =
        theirs ? QStringLiteral("\r출하실에서 만든 공시체 %1개는 지우지 않습니다.").arg(theirs) : QString();
    if (ids.isEmpty()) {
        messages().info(QStringLiteral("지울 수 있는 공시체가 없습니다.") + others,
                        QStringLiteral("삭제 확인"));
        return;
    }
    if (!messages().ask(QStringLiteral("공시체 %1개를 지웁니까?").arg(ids.size()) + others,
                        QStringLiteral("삭제 확인"), Answer::No))
        return;
    // Pending edits of other rows are committed first, because the reread below replaces the
    // contents of the mirror. If that fails, nothing is removed.
    if (!store() || !view_->remove(ids)) {
        messages().warn(QStringLiteral("출하 데이터베이스가 잠겨 있어 지우지 못했습니다."),
                        QStringLiteral("확인"));
        return;
    }
    // The rows were removed from the view only; reading the period again is what takes them out of
    // the mirror.
    view_->query(c, start_date.to_date(), end_date.to_date());
    c.go_bottom();
    s.g.ddocuno = c.get(QStringLiteral("DOCUNO"));
    refresh_record_list();
}

// Copies CLUBE into LOT on request and stores the row. LOT receives text with two decimals, so
// 12.5 is written as 12.50.
void GcreScreen::write_shipped_quantity()
{
    Cursor& c = doc();
    if (c.eof()) return;
    set_field(c, QStringLiteral("LOT"), Value(num_to_text(c.get(QStringLiteral("CLUBE")).to_number(), 7, 2)));
    (void)store();
    show_current();
}

void GcreScreen::unload()
{
    // Nothing typed is dropped at the close: while the view stays locked the user is asked.
    if (!has_shell() || !shell().areas.area(1)) return;
    // Repeats until the view accepts the edits or the user answers no, in which case the screen
    // closes without them.
    while (!store()) {
        if (!messages().ask(
                QStringLiteral("출하 데이터베이스가 잠겨 있어 공시체 대장을 저장하지 못했습니다.\r다시 "
                               "저장할까요? (아니오: 저장하지 않고 닫습니다)"),
                QStringLiteral("확인"), Answer::Yes))
            break;
    }
    globals().work = 0;
}

// Registers a factory, so no screen is built here. Each call of the factory makes a new
// GcreScreen, owned by the parent widget if it is given one.
void register_gcre_screen()
{
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new GcreScreen(parent); });
}

}  // namespace kv
