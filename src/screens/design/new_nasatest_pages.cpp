// The frame and the six pages of new_nasatest, laid out to fit the main window's workspace.
#include <QCheckBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <array>
#include <functional>

#include "base/numtext.h"
#include "framework/generated_mark.h"
#include "screens/design/new_nasatest.h"
#include "screens/design/new_nasatest_tables.h"
#include "screens/fresh/fresh_chart.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/messages.h"

namespace kv {

using design::Num;

namespace {

// A page of the page frame: a mouse press on its free area is a click on the page.
class Page : public QWidget {
public:
    // The handler may be empty; the press handler tests it before calling.
    Page(std::function<void()> on_click, QWidget* parent) : QWidget(parent), on_click_(std::move(on_click)) {}

protected:
    // The base handler leaves the event ignored, and the page's own action follows it. Captions
    // are plain labels that pass a press on to their parent, so a click on a caption counts as a
    // click on the page too, while an edit box or a grid keeps its presses to itself. Buttons
    // other than the left one do nothing here.
    void mousePressEvent(QMouseEvent* e) override
    {
        QWidget::mousePressEvent(e);
        if (e->button() == Qt::LeftButton && on_click_) on_click_();
    }

private:
    std::function<void()> on_click_;
};

// A memo box bound to a memo field of a row: leaving it writes what was typed.
class MemoBox : public QPlainTextEdit {
public:
    // The cursor comes as a function and is asked for anew at each refresh and each leave, so the
    // box holds no pointer that could go stale when the document changes. The function may return
    // null when there is no row.
    MemoBox(std::function<Cursor*()> cursor, QString field, std::function<void()> after, QWidget* parent)
        : QPlainTextEdit(parent),
          cursor_(std::move(cursor)),
          field_(std::move(field)),
          after_(std::move(after))
    {
    }
    // Without a row the box goes empty. The text is set only when it differs, because setPlainText
    // moves the caret to the start and clears the undo history even for the same text.
    void refresh()
    {
        Cursor* c = cursor_();
        const QString t = c && !c->eof() ? c->get(field_).to_text() : QString();
        if (toPlainText() != t) setPlainText(t);
    }

protected:
    // Leaving compares the box with the field as it stands now, so passing through with the Tab
    // key writes nothing and does not run after_. With no row, or at eof, what was typed is not
    // written. The whole step runs inside guarded, under the field's name.
    void focusOutEvent(QFocusEvent* e) override
    {
        QPlainTextEdit::focusOutEvent(e);
        guarded(QStringLiteral("%1.LostFocus").arg(field_), [&] {
            Cursor* c = cursor_();
            if (!c || c->eof() || c->get(field_).to_text() == toPlainText()) return;
            c->set(field_, Value::memo(toPlainText()));
            if (after_) after_();
        });
    }

private:
    std::function<Cursor*()> cursor_;
    QString field_;
    std::function<void()> after_;
};

const QString 기준 = nasa::설계기준자료;

// The fields of a density, a mass or a slump: no reading of them is below 0.
bool never_negative(const QString& field)
{
    static const QStringList fields = {
        QStringLiteral("밀도"),      QStringLiteral("슬럼프"),     QStringLiteral("기준슬럼프"),
        QStringLiteral("slump"),     QStringLiteral("단위수량"),   QStringLiteral("w"),
        QStringLiteral("시멘트"),    QStringLiteral("플라이애시"), QStringLiteral("잔골재1"),
        QStringLiteral("잔골재2"),   QStringLiteral("굵은골재1"),  QStringLiteral("굵은골재2"),
        QStringLiteral("부순골재1"), QStringLiteral("부순골재2"),  QStringLiteral("혼화제1"),
        QStringLiteral("혼화제2")};
    return fields.contains(field, Qt::CaseInsensitive);
}

// Why `v` typed into the box `box` is refused: a density, a mass or a slump below 0.
QString negative_refusal(const QString& box, const Value& v)
{
    if (v.is_null() || v.to_number() >= 0) return {};
    return QStringLiteral(
               "'%1'에는 0보다 작은 값(%2)을 넣을 수 없습니다.\r밀도, 질량과 슬럼프는 0 이상입니다.")
        .arg(box, num_plain(v.to_number()));
}

// A grid column of such a field refuses a value below 0, naming its heading.
GridColumn checked(GridColumn c)
{
    if (never_negative(c.field))
        c.refuse = [box = c.header](const Value& v) { return negative_refusal(box, v); };
    return c;
}

}  // namespace

// The page owns the label. It is returned so that the caller can add a frame, an alignment or word
// wrap; the rectangle is in the page's own coordinates.
QLabel* NewNasatestScreen::text_at(QWidget* page, const QString& text, const QRect& at, bool bold)
{
    auto* l = new QLabel(text, page);
    l->setGeometry(at);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// Ties a box to one field of one table: cursor_fn finds the row whenever the box needs it, the
// leave handler checks and stores, and the entry in bindings_ lets the screen find the box again.
// An empty `changed` means that no calculation of the caller follows the edit.
BoundEdit* NewNasatestScreen::bind(QWidget* page, const QString& t, const QString& field, const QRect& at,
                                   const QString& mask, std::function<void()> changed, bool always)
{
    auto* b = new BoundEdit(0, field, mask, page);
    b->setGeometry(at);
    // The table name is captured by value because the closure outlives this call. Null stands for
    // no row. For a child table go_first picks the row, so the box does not follow the row
    // selected in a grid of the same table.
    b->cursor_fn = [this, t]() -> Cursor* {
        Cursor& c = table(t);
        // The design basis stands on the document shown; a child table's box is its first row.
        if (t == nasa::설계기준자료) return c.eof() || docuno_.isEmpty() ? nullptr : &c;
        return go_first(c) ? &c : nullptr;
    };
    // The check for a negative value comes before leave_bound. When it refuses, the user is told,
    // the box is refreshed and the handler returns, so neither the write nor `changed` is reached.
    b->set_on_leave([this, b, changed = std::move(changed), always] {
        act(b->field() + QStringLiteral(".LostFocus"), [&] {
            if (never_negative(b->field())) {
                const QString why = negative_refusal(b->field(), typed_number(b->text()));
                if (!why.isEmpty()) {
                    messages().warn(why);
                    b->refresh();
                    return;
                }
            }
            leave_bound(b, changed, always);
        });
    });
    // Kept as a list of boxes and not as a map by field, because one field can have several boxes:
    // 토목a is bound twice on page 2, once to type in and once to show in the formula.
    bindings_.append({t, field, b});
    return b;
}

// The caller chooses the map, one for each page, because object names repeat between pages:
// "Text17" is a box on page 4 and another on page 6. Within one map a name must be unique, since a
// second insert would replace the first box and leave it on the page but out of reach.
MaskEdit* NewNasatestScreen::unbound_box(QWidget* page, QHash<QString, MaskEdit*>& into, const QString& name,
                                         const QRect& at, const QString& mask)
{
    auto* b = new MaskEdit(mask, page);
    b->setObjectName(name);
    b->setGeometry(at);
    b->setAlignment(Qt::AlignRight);
    into.insert(name, b);
    return b;
}

// The name is the key in both grids_ and grid_tables_, so it must differ from the names of the
// other grids. The model looks its table up on each call and does not keep a cursor.
CursorGrid* NewNasatestScreen::make_grid(QWidget* page, const QString& name, const QString& t,
                                         QList<GridColumn> columns, const QRect& at)
{
    // The checks have to be attached before the columns are moved into the model on the next line.
    for (GridColumn& c : columns) c = checked(c);
    auto* model = new CursorGridModel([this, t]() -> Cursor* { return &table(t); }, std::move(columns), page);
    auto* g = new CursorGrid(model, page);
    g->setObjectName(name);
    g->setGeometry(at);
    g->verticalHeader()->setDefaultSectionSize(20);
    grids_.insert(name, g);
    grid_tables_.insert(name, t);
    // The model asks here before it writes a cell. The answer depends on the grid, the table, the
    // record and the field, so the rules for locked cells stay together in grid_cell_writable.
    model->before_write = [this, name, t](int recno, const QString& field) {
        return grid_cell_writable(name, t, recno, field);
    };
    // The body is empty on purpose: the cell is written by the model, and what has to follow any
    // edit is left to act. The grids of pages 4 and 6 add their own work through on_field_edit.
    model->on_edit = [this](int) { act(QStringLiteral("grid.Valid"), [] {}); };
    return g;
}

// Builds the fixed parts first, then the pages, then widens the columns, because that last step
// walks grids_, which the page builders fill.
void NewNasatestScreen::build_frame()
{
    // The places are fixed, so the size is also the minimum: the tab widget ends at 4 + 952 = 956
    // across and 156 + 500 = 656 down, which leaves a margin of 4 on both sides.
    resize(960, 660);
    setMinimumSize(960, 660);

    // 1.설계규격: the design specification of the current document.
    auto* head = new QGroupBox(QStringLiteral("1.설계규격"), this);
    head->setGeometry(4, 2, 300, 150);
    text_at(head, QStringLiteral("구  분"), QRect(12, 20, 150, 20), true);
    text_at(head, QStringLiteral("배합비"), QRect(186, 20, 100, 20), true);
    const struct {
        const char *caption, *field, *mask;
        bool recompute;
    } heads[] = {{"골재최대치수(mm)", "골재최대치", "999", false},
                 {"설계기준강도(MPa)", "설계기준강도", "999.9", true},
                 {"슬럼프(mm)", "슬럼프", "999", true}};
    int y = 44;
    for (const auto& h : heads) {
        text_at(head, QString::fromUtf8(h.caption), QRect(12, y, 170, 24));
        // Stays empty for the aggregate size, so a change there starts no calculation. The
        // strength and the slump both lead to 배합강도결정.
        std::function<void()> run;
        if (h.recompute) run = [this] { 배합강도결정(true); };
        bind(head, 기준, QString::fromUtf8(h.field), QRect(186, y, 100, 24), QString::fromLatin1(h.mask),
             run);
        y += 32;
    }

    // The document list, in entry order.
    CursorGrid* list =
        make_grid(this, QStringLiteral("list"), 기준,
                  {GridColumn(QStringLiteral("서류번호"), QStringLiteral("docuno"), {}, {}, false),
                   GridColumn(QStringLiteral("골재치수"), QStringLiteral("골재최대치"), {}, {}, false),
                   GridColumn(QStringLiteral("설계강도"), QStringLiteral("설계기준강도"), {}, {}, false),
                   GridColumn(QStringLiteral("슬럼프"), QStringLiteral("슬럼프"), {}, {}, false)},
                  QRect(310, 8, 420, 144));
    // The object name is changed after make_grid, but the key in grids_ and grid_tables_ remains
    // "list". Code that uses the maps needs "list", and a search by object name needs "grid1".
    list->setObjectName(QStringLiteral("grid1"));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is for picking a document: without edit triggers neither a key nor a double click
    // opens a cell editor.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->horizontalHeader()->resizeSection(0, 110);
    // Reacts to the keyboard as well as to the mouse. An invalid index arrives when the list loses
    // its current row, for example when it is emptied, and is passed over. The connection hangs on
    // the present selection model, which a later setModel on the grid would replace.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (now.isValid()) list_moved(now.row());
            });

    bar_ = new NasaButtonBar(*this, this);
    bar_->setGeometry(738, 4, 220, 46);
    notes_label_ = new QLabel(this);
    notes_label_->setObjectName(QStringLiteral("notes"));
    notes_label_->setGeometry(738, 54, 218, 98);
    notes_label_->setWordWrap(true);
    notes_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes_label_->setStyleSheet(QStringLiteral("color:#a00000"));

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageFrame1"));
    pages_->setGeometry(4, 156, 952, 500);
    const char* captions[] = {"설계적용기준",       "배합강도결정",     "잔골재율및단위수량결정",
                              "시험배치산출및시험", "시방배합산출근거", "그래프작성"};
    // The order must match the captions above: the same index picks the builder, the caption and
    // the page number. Page numbers are 1-based in page_clicked, in the object names and in the
    // keys of simulated_.
    const std::array<std::function<void(QWidget*)>, 6> builders = {
        [this](QWidget* p) { build_page1(p); }, [this](QWidget* p) { build_page2(p); },
        [this](QWidget* p) { build_page3(p); }, [this](QWidget* p) { build_page4(p); },
        [this](QWidget* p) { build_page5(p); }, [this](QWidget* p) { build_page6(p); }};
    for (int i = 0; i < 6; ++i) {
        auto* p = new Page([this, i] { page_clicked(i + 1); }, pages_);
        p->setObjectName(QStringLiteral("Page%1").arg(i + 1));
        builders[std::size_t(i)](p);
        pages_->addTab(p, QString::fromUtf8(captions[i]));
    }
    // Every grid heading shows whole: a column is never narrower than its heading.
    for (CursorGrid* g : std::as_const(grids_)) {
        QHeaderView* h = g->horizontalHeader();
        const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
        for (int c = 0; c < h->count(); ++c) {
            const QString text = g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const int need = h->fontMetrics().horizontalAdvance(text) + margin;
            if (h->sectionSize(c) < need) h->resizeSection(c, need);
        }
    }
    // A mouse click on a tab runs the page's calculations; a keyboard change runs nothing.
    connect(pages_->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) page_clicked(i + 1);
    });
}

// The eight boxes step by 26 from 54, so the last one ends at 54 + 7 * 26 + 24 = 260, level with
// the lower edge of the memo beside them. A ninth row would run into the heading of the material
// grid at 268.
void NewNasatestScreen::build_page1(QWidget* p)
{
    text_at(p, QStringLiteral("2.설계적용기준"), QRect(10, 6, 300, 20), true);
    text_at(p, QStringLiteral("항  목"), QRect(10, 30, 150, 22), true);
    text_at(p, QStringLiteral("기준치"), QRect(170, 30, 80, 22), true);
    text_at(p, QStringLiteral("비   고"), QRect(270, 30, 400, 22), true);
    const char* rows[][2] = {{"잔 골재 율(S/A) %", "잔골재율"},    {"물  결 합 재 비 %", "물시멘트비"},
                             {"단 위  수 량 kg/m3", "단위수량"},   {"잔 골재 조 립 율 %", "조립율"},
                             {"기  준  공 기 량 %", "기준공기량"}, {"용  적  공 기 량 %", "용적공기량"},
                             {"설  계  공 기 량 %", "설계공기량"}, {"혼화제(AD)사용량 %", "혼화제사용"}};
    int y = 54;
    for (const auto& r : rows) {
        text_at(p, QString::fromUtf8(r[0]), QRect(10, y, 150, 24));
        bind(p, 기준, QString::fromUtf8(r[1]), QRect(170, y, 80, 24));
        y += 26;
    }
    // This memo reads the design basis itself, while the memos of page 2 read the first row of a
    // child table. MemoBox has already written the field when the callback runs, so the body of
    // act is empty.
    auto* memo = new MemoBox([this]() -> Cursor* { return &design_basis(); }, QStringLiteral("비고"),
                             [this] { act(QStringLiteral("비고.LostFocus"), [] {}); }, p);
    memo->setObjectName(QStringLiteral("비고"));
    memo->setGeometry(270, 54, 666, 206);
    // Memos are not made by bind and so are missing from bindings_; this entry is what lets the
    // screen refresh them.
    refreshers_ << [memo] { memo->refresh(); };

    text_at(p, QStringLiteral("3.재료 시험 결과"), QRect(10, 268, 300, 20), true);
    CursorGrid* g = make_grid(p, QStringLiteral("재료시험결과"), nasa::재료시험결과,
                              {GridColumn(QStringLiteral("재료명"), QStringLiteral("재료명")),
                               GridColumn(QStringLiteral("종  류"), QStringLiteral("종류")),
                               GridColumn(QStringLiteral("밀  도"), QStringLiteral("밀도")),
                               GridColumn(QStringLiteral("조립율"), QStringLiteral("조립율")),
                               GridColumn(QStringLiteral("흡수율(%)"), QStringLiteral("흡수율")),
                               GridColumn(QStringLiteral("사용비율(%)"), QStringLiteral("사용비율")),
                               GridColumn(QStringLiteral("제조사(산지)"), QStringLiteral("제조사산지"))},
                              QRect(10, 290, 926, 176));
    for (int c : {0, 1, 6}) g->horizontalHeader()->resizeSection(c, c == 6 ? 220 : 150);
    // A row added at the end belongs to the document on the screen.
    g->on_insert = [this] {
        if (docuno_.isEmpty()) {
            messages().info(QStringLiteral("먼저 입력단추로 배합설계 서류를 만드십시오"));
            return;
        }
        Cursor& c = table(nasa::재료시험결과);
        c.append_blank();
        c.set(QStringLiteral("docuno"), docuno_);
        store();
    };
    g->append_on_down = true;
}

void NewNasatestScreen::build_page2(QWidget* p)
{
    const QString t = nasa::배합강도결정;
    // The helper itself may capture by reference, since it is used only while the page is being
    // built. The functions it hands to the memo box live on with the box and therefore copy the
    // table and the field name.
    auto memo = [&](const QString& field, const QRect& at) {
        auto* m = new MemoBox(
            [this, t]() -> Cursor* {
                Cursor& c = table(t);
                return go_first(c) ? &c : nullptr;
            },
            field, [this, field] { act(field + QStringLiteral(".LostFocus"), [] {}); }, p);
        m->setObjectName(field);
        m->setGeometry(at);
        refreshers_ << [m] { m->refresh(); };
    };
    text_at(p, QStringLiteral("4.배합강도의 결정"), QRect(10, 6, 450, 20), true);
    memo(QStringLiteral("전반설명1"), QRect(10, 28, 456, 64));
    text_at(p, QStringLiteral("5.물-결합재비(W/B)의결정: 콘크리트표준시방서 해설"), QRect(10, 100, 456, 20),
            true);
    text_at(p, QStringLiteral("(1) 압축강도에 의한 물-결합재비 결정"), QRect(10, 124, 456, 20));
    memo(QStringLiteral("wb결정1"), QRect(10, 146, 456, 64));
    text_at(p, QStringLiteral("A. 해당강도의 경우 적용수치는   a ="), QRect(10, 220, 220, 24));
    // Shared by the two coefficient boxes, so a change of either a or b works out the ratio again.
    auto run_wc = [this] { wc계산(true); };
    // The intercept a is kept as a text; the box takes a number only, as every number box.
    bind(p, t, QStringLiteral("토목a"), QRect(232, 220, 70, 24), QStringLiteral("9999.999"), run_wc);
    text_at(p, QStringLiteral(", b ="), QRect(306, 220, 40, 24));
    bind(p, t, QStringLiteral("토목b"), QRect(348, 220, 70, 24), QStringLiteral("999.999"), run_wc);
    // The formula lines only show.
    auto shown = [&](const QString& field, const QRect& at) {
        BoundEdit* b = bind(p, t, field, at);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    // The second line is the first one solved for W/B, which is why its last term is -a. With a =
    // -10, b = 20 and a strength of 30, B/W is (30 + 10) / 20 = 2, and W/B is 20 / (30 + 10) =
    // 0.5, that is 50 %.
    text_at(p, QStringLiteral("Fcr ="), QRect(10, 256, 40, 24));
    shown(QStringLiteral("토목a"), QRect(52, 256, 60, 24));
    text_at(p, QStringLiteral("+"), QRect(116, 256, 14, 24));
    shown(QStringLiteral("토목b"), QRect(132, 256, 60, 24));
    text_at(p, QStringLiteral("x  B /W  ="), QRect(196, 256, 70, 24));
    shown(QStringLiteral("배합강도"), QRect(268, 256, 60, 24));
    text_at(p, QStringLiteral("MPa"), QRect(332, 256, 40, 24));
    text_at(p, QStringLiteral(" W/B = "), QRect(10, 288, 46, 24));
    shown(QStringLiteral("토목b"), QRect(58, 288, 60, 24));
    text_at(p, QStringLiteral("/ ("), QRect(122, 288, 24, 24));
    shown(QStringLiteral("배합강도"), QRect(148, 288, 60, 24));
    text_at(p, QStringLiteral("+"), QRect(212, 288, 14, 24));
    minus_a_ =
        unbound_box(p, p4_, QStringLiteral("minus_a"), QRect(228, 288, 60, 24), QStringLiteral("9999.99"));
    // unbound_box has just put the box into p4_, the map of the batch boxes of page 4. It is taken
    // out again, so that code working through p4_ does not meet a box of page 2; minus_a_ is the
    // way to reach it.
    p4_.remove(QStringLiteral("minus_a"));
    minus_a_->setReadOnly(true);
    minus_a_->setFocusPolicy(Qt::NoFocus);
    text_at(p, QStringLiteral(") ="), QRect(292, 288, 26, 24));
    shown(QStringLiteral("최종물비"), QRect(320, 288, 60, 24));
    text_at(p, QStringLiteral("%"), QRect(384, 288, 20, 24));

    // (2) The frost-resistance reference table.
    auto* t2 = text_at(
        p,
        QStringLiteral("(2)내동해성에 소요되는 물-결합재비의 결정(콘크리트표준 시방서해설 p.102의 표2.14)"),
        QRect(480, 6, 456, 36), true);
    t2->setWordWrap(true);
    text_at(p, QStringLiteral(" p.98-104의 2.4.3항 기준"), QRect(480, 42, 456, 20));
    auto boxed = [&](const QString& text, const QRect& at) {
        QLabel* l = text_at(p, text, at);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    boxed(QStringLiteral("기상조건"), QRect(480, 66, 152, 74));
    boxed(QStringLiteral("구조물의 노출"), QRect(632, 66, 304, 20));
    boxed(QStringLiteral("1)계속해서 또는 종종 물로\n포함되는 경우 주(1)"), QRect(632, 86, 152, 34));
    boxed(QStringLiteral("2)계속해서 또는 종종 물로\n포함되는 경우"), QRect(784, 86, 152, 34));
    const char* sections[] = {"얇은 경우 주(2)", "보통의경우 주(3)", "얇은 경우 주(2)", "보통의경우 주(3)"};
    // Four cells of 76 fill the 304 pixels of the heading above, two under each exposure class of
    // 152.
    for (int i = 0; i < 4; ++i) boxed(QString::fromUtf8(sections[i]), QRect(632 + 76 * i, 120, 76, 20));
    boxed(QStringLiteral("기상작용이 심한 경우 또는\n동결융해가 종종 반복되는 경우"),
          QRect(480, 140, 152, 44));
    boxed(QStringLiteral("기상작용이 심하지 않은 경우\n빙점이하의 기온으로 되는 일이드문 경우"),
          QRect(480, 184, 152, 44));
    // Rows are the weather classes and columns the four section cells above, so the order here
    // decides which field stands under which heading. The boxes are centred in their cells: 8
    // pixels from each side of 76, and 10 from the top of 44. No calculation is attached to them.
    const char* frost[2][4] = {{"se_wa_ya", "se_wa_bo", "se_air_ya", "se_air_bo"},
                               {"no_wa_ya", "no_wa_bo", "no_air_ya", "no_air_bo"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            bind(p, t, QString::fromLatin1(frost[r][c]), QRect(640 + 76 * c, 150 + 44 * r, 60, 24),
                 QStringLiteral("99.9"));

    text_at(p, QStringLiteral("(3)  물-결합재비 결정"), QRect(480, 240, 456, 20), true);
    memo(QStringLiteral("wb결정2"), QRect(480, 262, 456, 120));
    text_at(p, QStringLiteral("결정  W/B = "), QRect(480, 392, 90, 24));
    // The same field as the result of the formula on the left. It is typed on page 6, in the box
    // for the target W/B.
    shown(QStringLiteral("최종물비"), QRect(572, 392, 70, 24));
    text_at(p, QStringLiteral("%"), QRect(646, 392, 20, 24));
}

// Each row sets the standard mix beside the mix condition, then the correction rule, then the
// results for S/A and for water. The boxes of the first three groups are bound to tables, while
// the results are unbound boxes in p3_. Edits in the standard, condition and rule boxes all lead
// to 보정량계산; the range boxes further down do not.
void NewNasatestScreen::build_page3(QWidget* p)
{
    const QString rules = nasa::보정조건, cond = nasa::배합기준자료;
    auto head = [&](const QString& text, const QRect& at) {
        QLabel* l = text_at(p, text, at, true);
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
    };
    head(QStringLiteral("항 목"), QRect(10, 6, 110, 40));
    head(QStringLiteral("기준배합"), QRect(122, 6, 72, 40));
    head(QStringLiteral("배합조건"), QRect(196, 6, 72, 40));
    head(QStringLiteral("잔골재율보정(S/A)"), QRect(604, 6, 164, 20));
    head(QStringLiteral("계산"), QRect(604, 26, 82, 20));
    head(QStringLiteral("조정치"), QRect(686, 26, 82, 20));
    head(QStringLiteral("단위수량보정(물)"), QRect(770, 6, 166, 20));
    head(QStringLiteral("계산"), QRect(770, 26, 83, 20));
    head(QStringLiteral("조정치"), QRect(853, 26, 83, 20));

    auto run = [this] { 보정량계산(); };
    auto rule = [&](const char* field, int x, int y, const char* mask = "999.99") {
        bind(p, rules, QString::fromUtf8(field), QRect(x, y, 52, 24), QString::fromLatin1(mask), run, true);
    };
    // A result box has no field behind it; its name is the key by which the calculation finds it
    // in p3_. With `runs`, given for c_WB and c_AIR, leaving the box calculates again, whether or
    // not its text changed.
    auto result = [&](const QString& name, int x, int y, const QString& unit, bool runs = false) {
        MaskEdit* b = unbound_box(p, p3_, name, QRect(x, y, 60, 24), QStringLiteral("9999.9"));
        text_at(p, unit, QRect(x + 62, y, 20, 24));
        if (runs)
            b->set_on_leave([this] { act(QStringLiteral("보정량.LostFocus"), [this] { 보정량계산(); }); });
        return b;
    };
    auto none = [&](int x, int y) { text_at(p, QStringLiteral("보정하지 않음"), QRect(x, y, 160, 24)); };
    auto item = [&](const QString& a, const QString& b, int y, int h) {
        QLabel* l = text_at(p, b.isEmpty() ? a : a + QLatin1Char('\n') + b, QRect(10, y, 110, h));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    // Left comes the value of the design basis, right that of the mix conditions. The two tables
    // name the same quantity differently, as in "조립율" and "잔골재조립", so both names are passed.
    // Either box starts the calculation.
    auto pair = [&](const char* base, const char* mix, int y, const char* mask) {
        bind(p, nasa::설계기준자료, QString::fromUtf8(base), QRect(122, y, 66, 24), QString::fromLatin1(mask),
             run, true);
        bind(p, cond, QString::fromUtf8(mix), QRect(196, y, 66, 24), QString::fromLatin1(mask), run, true);
    };

    int y = 52;
    item(QStringLiteral("잔골재조립율"), {}, y, 24);
    pair("조립율", "잔골재조립", y, "9.99");
    text_at(p, QStringLiteral("조립율변동값"), QRect(270, y, 82, 24));
    rule("조립율변동", 352, y);
    text_at(p, QStringLiteral("x"), QRect(408, y, 14, 24));
    rule("조립율sa", 424, y);
    result(QStringLiteral("c_FM"), 604, y, QStringLiteral("%"));
    none(770, y);

    y += 32;
    item(QStringLiteral("물-결합재비"), {}, y, 24);
    pair("물시멘트비", "물결합재비", y, "99.99");
    text_at(p, QStringLiteral("W/B변동값"), QRect(270, y, 82, 24));
    rule("wb변동", 352, y);
    text_at(p, QStringLiteral("x"), QRect(408, y, 14, 24));
    rule("sa_변동", 424, y);
    result(QStringLiteral("c_WB"), 604, y, QStringLiteral("%"), true);
    none(770, y);

    y += 32;
    item(QStringLiteral("슬  럼  프"), {}, y, 24);
    pair("기준슬럼프", "슬럼프", y, "999");
    text_at(p, QStringLiteral("슬럼프변동값"), QRect(270, y, 82, 24));
    rule("slump_보정", 352, y, "999");
    text_at(p, QStringLiteral("x W x"), QRect(408, y, 40, 24));
    rule("슬럼프wa", 450, y);
    none(604, y);
    result(QStringLiteral("w_SL"), 770, y, QStringLiteral("kg"));

    y += 32;
    item(QStringLiteral("공  기  량"), {}, y, 52);
    // The row is 52 high because it holds two rules, one for S/A and one for water; the offset (52
    // - 24) / 2 = 14 centres the pair between them.
    pair("기준공기량", "공기량", y + 14, "99.9");
    text_at(p, QStringLiteral("공기량변동값"), QRect(270, y, 82, 24));
    rule("공기량변동", 352, y);
    text_at(p, QStringLiteral("x"), QRect(408, y, 14, 24));
    // The air rules are kept as texts; their boxes take a number only, as every number box.
    bind(p, rules, QStringLiteral("공기량sa"), QRect(424, y, 52, 24), QStringLiteral("999.99"), run, true);
    text_at(p, QStringLiteral("공기량변동값"), QRect(270, y + 28, 82, 24));
    // The same field as in the line above: the step of the air content is one value, used by the
    // S/A rule and by the water rule. Changing it in either box changes it for both.
    rule("공기량변동", 352, y + 28);
    text_at(p, QStringLiteral("x W x"), QRect(408, y + 28, 40, 24));
    bind(p, rules, QStringLiteral("공기량wa"), QRect(450, y + 28, 52, 24), QStringLiteral("999.99"), run,
         true);
    result(QStringLiteral("c_AIR"), 604, y, QStringLiteral("%"), true);
    result(QStringLiteral("w_AIR"), 770, y + 28, QStringLiteral("kg"));

    y += 60;
    item(QStringLiteral("잔골재율(S/A)"), {}, y, 24);
    pair("잔골재율", "잔골재울", y, "99.9");
    text_at(p, QStringLiteral("S/A변동값"), QRect(270, y, 82, 24));
    rule("spa_sa", 352, y);
    text_at(p, QStringLiteral("x"), QRect(408, y, 14, 24));
    rule("잔골재율wa", 424, y);
    none(604, y);
    result(QStringLiteral("w_SA"), 770, y, QStringLiteral("kg"));

    // The limits of a recommended range are stored but start no calculation, so no callback is
    // passed. The adjustment itself is typed in the rule box on the right, under 조정치, and that box
    // does calculate.
    auto range = [&](const char* label, const char* a, const char* b, const char* words, int yy) {
        text_at(p, QString::fromUtf8(label), QRect(270, yy, 40, 24));
        bind(p, rules, QString::fromUtf8(a), QRect(312, yy, 46, 24), QStringLiteral("99.9"));
        text_at(p, QStringLiteral("-"), QRect(360, yy, 10, 24));
        bind(p, rules, QString::fromUtf8(b), QRect(372, yy, 46, 24), QStringLiteral("99.9"));
        text_at(p, QString::fromUtf8(words), QRect(422, yy, 70, 24));
    };
    y += 32;
    item(QStringLiteral("굵은골재"), QStringLiteral("자갈 사용시"), y, 52);
    range("S/A", "굵은골재s2", "굵은골재s3", "민큼작게", y);
    range("물", "굵은골재w2", "굵은골재w3", "민큼작게", y + 28);
    rule("굵은골재sa", 690, y + 14);
    rule("굵은골재wa", 857, y + 14);

    y += 60;
    item(QStringLiteral("부순잔골재"), QStringLiteral("부순잔골재사용시"), y, 52);
    range("S/A", "부순골재s2", "부순골재s3", "민큼크게", y);
    range("물", "부순골재w2", "부순골재w3", "민큼크게", y + 28);
    rule("부순골재sa", 690, y + 14);
    rule("부순골재wa", 857, y + 14);

    y += 60;
    item(QStringLiteral("합    계"), {}, y, 24);
    text_at(p, QStringLiteral("보정치 합"), QRect(270, y, 100, 24));
    result(QStringLiteral("sum_S"), 604, y, QStringLiteral("%"));
    result(QStringLiteral("sum_W"), 770, y, QStringLiteral("kg"));

    y += 32;
    item(QStringLiteral("수정 설계치"), {}, y, 24);
    text_at(p, QStringLiteral("잔골재율(S/A) %:"), QRect(486, y, 116, 24))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result(QStringLiteral("S"), 604, y, QStringLiteral("%"));
    text_at(p, QStringLiteral("단위수량(w) Kg:"), QRect(676, y, 92, 24))
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result(QStringLiteral("W"), 770, y, QStringLiteral("kg"));

    auto* to_batch = new QPushButton(QStringLiteral("제1 시험배치에 적용"), p);
    to_batch->setObjectName(QStringLiteral("제1시험배치적용"));
    // Placed from the running y, so an added row pushes the button down. With the present rows y
    // ends at 392 and the button covers 426 to 452.
    to_batch->setGeometry(10, y + 34, 150, 26);
    to_batch->setToolTip(QStringLiteral("수정 설계치를 제1 시험배치의 잔골재율과 단위수량으로 씁니다"));
    connect(to_batch, &QPushButton::clicked, this, [this] { apply_to_batch1(); });
}

namespace {

// The columns of a grid of mixes (the trial batches, the series): the tables name the W/B,
// the coarse aggregates and the verdict differently.
QList<GridColumn> mix_columns(const QString& wb, const QString& coarse, const QString& verdict)
{
    return {GridColumn(QStringLiteral("배치번호"), QStringLiteral("배치순서")),
            GridColumn(QStringLiteral("물시멘트비"), wb),
            GridColumn(QStringLiteral("잔골재율"), QStringLiteral("잔골재율")),
            GridColumn(QStringLiteral("단위수량"), QStringLiteral("단위수량")),
            GridColumn(QStringLiteral("슬럼프"), QStringLiteral("slump"), QStringLiteral("999")),
            GridColumn(QStringLiteral("공기량"), QStringLiteral("air")),
            GridColumn(QStringLiteral("용량"), QStringLiteral("배치용량")),
            GridColumn(QStringLiteral("C1"), QStringLiteral("시멘트")),
            GridColumn(QStringLiteral("C2"), QStringLiteral("플라이애시")),
            GridColumn(QStringLiteral("S1"), QStringLiteral("잔골재1")),
            GridColumn(QStringLiteral("S2"), QStringLiteral("잔골재2")),
            GridColumn(QStringLiteral("G1"), coarse + QLatin1Char('1')),
            GridColumn(QStringLiteral("G2"), coarse + QLatin1Char('2')),
            GridColumn(QStringLiteral("A1"), QStringLiteral("혼화제1")),
            GridColumn(QStringLiteral("A2"), QStringLiteral("혼화제2")),
            GridColumn(QStringLiteral("판정"), verdict),
            simulated_column(nasa::kMark)};
}

}  // namespace

void NewNasatestScreen::build_page4(QWidget* p)
{
    text_at(p, QStringLiteral("7.시험배합의 산출및 시험"), QRect(10, 4, 400, 20), true);
    const QList<GridColumn> cols =
        mix_columns(QStringLiteral("wc비"), QStringLiteral("부순골재"), QStringLiteral("pan"));
    CursorGrid* g =
        make_grid(p, QStringLiteral("배치시험결과"), nasa::배치시험결과, cols, QRect(10, 26, 926, 112));
    g->horizontalHeader()->setDefaultSectionSize(50);
    g->horizontalHeader()->resizeSection(16, 72);
    // A slump or air typed into a batch's row is a reading: its share of the mark goes.
    g->grid_model()->on_field_edit = [this](int recno, const QString& field) {
        const int i = field == QLatin1String("slump") ? 0 : field == QLatin1String("air") ? 1 : -1;
        if (i < 0) return;
        act(field + QStringLiteral(".Valid"), [&] {
            Cursor& c = table(nasa::배치시험결과);
            // The table has one cursor, which the bound boxes and calculations share, so it is put
            // on the edited record before the mark is changed.
            c.go_to(recno);
            note_typed(c, i, 2, nasa::kMark);
        });
    };
    text_at(p, QStringLiteral("7.1 제1 시험배치"), QRect(10, 144, 300, 20), true);

    // Leaving a batch box runs the derivation only when its value changed.
    auto derive_on_change = [this](MaskEdit* b, const QString& caption = {}) {
        b->set_on_leave([this, b, caption] {
            if (b->text() == shown_.value(b)) return;
            if (!caption.isEmpty()) {
                const QString why = negative_refusal(caption, typed_number(b->text()));
                if (!why.isEmpty()) {
                    messages().warn(why);
                    b->setText(shown_.value(b));
                    return;
                }
            }
            act(b->objectName() + QStringLiteral(".LostFocus"), [this, b] {
                shown_[b] = b->text();
                배치시험데이타입력();
            });
        });
    };
    // `names` and `typed` need four entries each, in the order of the captions: slump, S/A, water,
    // air. A box that is not typed is computed, so it is read-only and takes no focus. The title
    // is trimmed for the message because the first one begins with a blank.
    auto batch = [&](int x, const QString& title, const QStringList& names, const QList<bool>& typed,
                     const char* air_caption = "공기량(%)") {
        auto* frame = text_at(p, QString(), QRect(x, 166, 138, 134));
        frame->setFrameShape(QFrame::Box);
        text_at(p, title, QRect(x + 4, 168, 130, 20), true);
        const char* caps[] = {"슬럼프(mm)", "S/A(%)", "수량(kg/m3)", air_caption};
        const char* masks[] = {"999", "99.9", "999.9", "99.99"};
        for (int i = 0; i < 4; ++i) {
            const int yy = 192 + 26 * i;
            text_at(p, QString::fromUtf8(caps[i]), QRect(x + 4, yy, 78, 24));
            MaskEdit* b =
                unbound_box(p, p4_, names[i], QRect(x + 82, yy, 52, 24), QString::fromLatin1(masks[i]));
            // The slump and the water of a batch are never below 0; S/A and air are checked
            // by nothing here (a box without a reading of its own).
            if (typed[i])
                derive_on_change(b, i == 0 || i == 2
                                        ? title.trimmed() + QLatin1Char(' ') + QString::fromUtf8(caps[i])
                                        : QString());
            else {
                b->setReadOnly(true);
                b->setFocusPolicy(Qt::NoFocus);
            }
        }
    };
    // Draws the correction table to the right of a batch: five rows, with a column for S/A and one
    // for water. "-" in a list marks a correction that does not exist there; it gets a dash and no
    // entry in p4_.
    auto block = [&](int x, const QStringList& sa, const QStringList& w) {
        auto* frame = text_at(p, QString(), QRect(x, 166, 165, 134));
        frame->setFrameShape(QFrame::Box);
        text_at(p, QStringLiteral("S/A보정"), QRect(x + 73, 168, 47, 20), true);
        text_at(p, QStringLiteral(" W 보정"), QRect(x + 120, 168, 44, 20), true);
        const char* caps[] = {"슬럼프 보정", "S/A  보정", "공기량 보정", "작업성 보정", "합 계"};
        for (int i = 0; i < 5; ++i) {
            const int yy = 190 + 22 * i;
            text_at(p, QString::fromUtf8(caps[i]), QRect(x + 4, yy, 74, 20));
            for (int c = 0; c < 2; ++c) {
                const QString n = c == 0 ? sa[i] : w[i];
                const QRect at(x + 78 + 42 * c, yy, 40, 20);
                if (n == QLatin1String("-")) {
                    text_at(p, QStringLiteral("-"), at)->setAlignment(Qt::AlignCenter);
                    continue;
                }
                MaskEdit* b = unbound_box(p, p4_, n, at, QStringLiteral("999.9"));
                // The three corrections that are typed by hand: the workability correction of S/A
                // for batches 1 and 2, and the S/A correction of the water for batch 3. They pass
                // no caption, so a negative correction is accepted. The other boxes of a block are
                // computed.
                if (n == QLatin1String("Text18") || n == QLatin1String("Text6") ||
                    n == QLatin1String("Text21"))
                    derive_on_change(b);
                else {
                    b->setReadOnly(true);
                    b->setFocusPolicy(Qt::NoFocus);
                }
            }
        }
    };
    batch(10, QStringLiteral(" 제1 시험배치"), {"Text5", "Text10", "Text13", "Text25"},
          {true, true, true, true});
    block(152, {"-", "-", "Text29", "Text18", "Text1"}, {"Text17", "Text19", "Text28", "-", "Text2"});
    // Nothing is typed in the second batch: its slump, S/A, water and air are all filled by the
    // program, and the button below draws the air.
    batch(321, QStringLiteral("제2 시험배치"), {"Text3", "Text11", "Text14", "Text26"},
          {false, false, false, false});
    block(463, {"-", "-", "Text31", "Text6", "Text9"}, {"Text4", "Text8", "Text30", "-", "Text16"});
    // Batch 3 is worked out at the target air of the mix conditions: no air is measured.
    batch(632, QStringLiteral("제3 시험배치"), {"Text7", "Text12", "Text15", "Text27"},
          {true, true, true, false}, "목표공기량(%)");
    block(774, {"-", "-", "Text23", "-", "-"}, {"Text20", "Text21", "Text22", "-", "-"});

    auto* air = new QPushButton(QStringLiteral("공기량생성"), p);
    air->setObjectName(QStringLiteral("공기량생성"));
    air->setGeometry(10, 310, 100, 26);
    air->setToolTip(
        QStringLiteral("제2 시험배치의 공기량을 목표 공기량 가까이에서 무작위로 정합니다 (모의 데이터)"));
    connect(air, &QPushButton::clicked, this, [this] { draw_batch_air(); });
    // The key is the page number, as on pages 5 and 6, so the label that marks simulated data can
    // be found for the page concerned.
    simulated_.insert(4,
                      place_simulated_label(p, QRect(120, 310, 120, 26), QStringLiteral("GeneratedMark4")));
}

void NewNasatestScreen::build_page5(QWidget* p)
{
    text_at(p, QStringLiteral("8.시방배합의 산출및 시험"), QRect(10, 4, 400, 20), true);
    const QList<GridColumn> cols =
        mix_columns(QStringLiteral("물시멘트비"), QStringLiteral("굵은골재"), QStringLiteral("panjung"));
    // The series stands in a table of its own, with other names than the trial batches for the
    // W/B, the coarse aggregates and the verdict; those three names are the arguments of
    // mix_columns.
    CursorGrid* g = make_grid(p, QStringLiteral("시방배합산출결과"), nasa::시방배합산출결과, cols,
                              QRect(10, 26, 926, 170));
    g->horizontalHeader()->setDefaultSectionSize(50);
    g->horizontalHeader()->resizeSection(16, 72);
    auto* gen = new QPushButton(QStringLiteral("시방배합생성"), p);
    gen->setObjectName(QStringLiteral("시방배합생성"));
    gen->setGeometry(10, 204, 110, 26);
    gen->setToolTip(
        QStringLiteral("시방배합의 중심 물시멘트비와 공기량, 슬럼프를 무작위로 정합니다 (모의 데이터)"));
    connect(gen, &QPushButton::clicked, this, [this] { draw_series(); });
    simulated_.insert(5,
                      place_simulated_label(p, QRect(130, 204, 120, 26), QStringLiteral("GeneratedMark5")));
}

void NewNasatestScreen::build_page6(QWidget* p)
{
    const QString s = nasa::강도시험결과, d = nasa::배합강도결정;
    QList<GridColumn> cols{
        GridColumn(QStringLiteral("배치번호"), QStringLiteral("배치순서")),
        GridColumn(QStringLiteral("물시멘트비"), QStringLiteral("wb")),
        GridColumn(QStringLiteral("잔골재율"), QStringLiteral("잔골재율")),
        GridColumn(QStringLiteral("단위수량"), QStringLiteral("단위수량")),
        GridColumn(QStringLiteral("슬럼프"), QStringLiteral("slump"), QStringLiteral("999")),
        GridColumn(QStringLiteral("공기량"), QStringLiteral("air")),
        GridColumn(QStringLiteral("1 회"), QStringLiteral("강도1"), QStringLiteral("99.9")),
        GridColumn(QStringLiteral("2회"), QStringLiteral("강도2"), QStringLiteral("99.9")),
        GridColumn(QStringLiteral("3회"), QStringLiteral("강도3"), QStringLiteral("99.9")),
        GridColumn(QStringLiteral("평균"), QStringLiteral("평균"), {}, {}, false),
        simulated_column(nasa::kMark)};
    CursorGrid* g = make_grid(p, QStringLiteral("강도시험결과"), s, cols, QRect(10, 6, 566, 112));
    g->horizontalHeader()->setDefaultSectionSize(40);
    g->horizontalHeader()->resizeSection(10, 70);
    // Strengths edited here are typed readings: the mean, the line, the chart and the final
    // mix follow them.
    g->grid_model()->on_field_edit = [this](int recno, const QString& field) {
        act(field + QStringLiteral(".Valid"), [&] {
            const QStringList names{QStringLiteral("강도1"), QStringLiteral("강도2"),
                                    QStringLiteral("강도3")};
            const int i = names.indexOf(field);
            if (i < 0) return;
            Cursor& c = table(nasa::강도시험결과);
            c.go_to(recno);
            note_typed(c, i, 3, nasa::kMark);
            std::array<Num, 3> v;
            for (int k = 0; k < 3; ++k) {
                const Value x = c.get(names[k]);
                // A strength not yet entered becomes an empty Num and not 0, which would count as
                // a reading and pull the mean down.
                v[size_t(k)] = x.is_null() ? Num() : Num(x.to_number());
            }
            // When no mean can be formed the field is emptied, so that an old mean does not stay
            // beside changed readings.
            set_field(c, QStringLiteral("평균"),
                      design::strength_mean(v).ok() ? Value(design::strength_mean(v).value()) : Value());
            회기분석(true);
            그래프데이타작성();
            최종재료량산출();
        });
    };
    // Both indexes must be valid: the first selection after the grid was filled has no cell before
    // it and does not start the calculation. Moving to another column of the same row does.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                if (now.isValid() && before.isValid() && now != before)
                    act(QStringLiteral("강도시험결과.AfterRowColChange"), [this] { 배치시험3_w_sa구하기(); });
            });

    // Used by both target boxes, the strength and the W/B, so the chart and its line are brought
    // up to date together whichever of them was edited.
    auto chart_then_line = [this] {
        엑셀();
        그래프표시();
    };
    text_at(p, QStringLiteral("목표강도"), QRect(10, 126, 58, 24));
    bind(p, d, QStringLiteral("목표강도"), QRect(70, 126, 60, 24), QStringLiteral("999.9"), chart_then_line,
         true);
    text_at(p, QStringLiteral("목표WB"), QRect(140, 126, 52, 24));
    bind(p, d, QStringLiteral("최종물비"), QRect(194, 126, 60, 24), QStringLiteral("99.99"), chart_then_line,
         true);
    text_at(p, QStringLiteral("변동폭"), QRect(264, 126, 46, 24));
    // No callback here: a new value is stored, but nothing is calculated or redrawn on leaving the
    // box.
    bind(p, d, QStringLiteral("변동폭"), QRect(312, 126, 50, 24), QStringLiteral("99.9"));
    strength_check_ = new QCheckBox(QStringLiteral("강도생성"), p);
    strength_check_->setObjectName(QStringLiteral("강도생성"));
    strength_check_->setGeometry(374, 126, 90, 24);
    strength_check_->setToolTip(
        QStringLiteral("세 배치의 강도를 강도식에서 무작위로 만듭니다 (모의 데이터)"));
    // clicked is sent for the user's action and not for setChecked, so the program can set or
    // clear the box without generating strengths.
    connect(strength_check_, &QCheckBox::clicked, this, [this] { strength_check_clicked(); });
    simulated_.insert(6,
                      place_simulated_label(p, QRect(466, 126, 106, 24), QStringLiteral("GeneratedMark6")));

    msg_ = new QLabel(p);
    msg_->setObjectName(QStringLiteral("msg"));
    msg_->setGeometry(10, 156, 562, 104);
    msg_->setFrameShape(QFrame::Box);
    msg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system's fixed font is the fallback when the first family is not installed. Either way
    // the characters have equal widths, so text lined up with blanks stays in columns.
    mono.setFamilies({QStringLiteral("NanumGothicCoding"), mono.family()});
    mono.setPointSize(8);
    msg_->setFont(mono);

    text_at(p, QStringLiteral("1 회"), QRect(96, 266, 66, 20), true);
    text_at(p, QStringLiteral("2회"), QRect(170, 266, 66, 20), true);
    text_at(p, QStringLiteral("3회"), QRect(244, 266, 66, 20), true);
    // Rows are batches and columns are the three readings. The numbers skip from 19 to 22, so a
    // name cannot be worked out from row and column and is looked up here.
    const char* names[3][3] = {
        {"Text17", "Text18", "Text19"}, {"Text22", "Text23", "Text24"}, {"Text25", "Text26", "Text27"}};
    for (int r = 0; r < 3; ++r) {
        text_at(p, QStringLiteral("배치 %1").arg(r + 1), QRect(10, 288 + 26 * r, 80, 24));
        for (int c = 0; c < 3; ++c) {
            MaskEdit* b = unbound_box(p, p6_, QString::fromLatin1(names[r][c]),
                                      QRect(90 + 74 * c, 288 + 26 * r, 70, 24), QStringLiteral("99.999"));
            b->set_on_leave([this, b] {
                if (b->text() == shown_.value(b)) return;
                act(b->objectName() + QStringLiteral(".Valid"), [this, b] {
                    const Num v = box_num(b);
                    // A number of 0 is refused, and the text shown before comes back without a
                    // redraw. An empty box is not caught by this test when it gives no number,
                    // since ok is asked first.
                    if (v.ok() && v.is_zero()) {
                        messages().info(QStringLiteral("0 은 안됩니다!!"));
                        b->setText(shown_.value(b));
                        return;
                    }
                    그래프재작성();
                });
            });
        }
    }

    // Twelve boxes at steps of 76 from 10: the last one starts at 846 and ends at 916, just inside
    // the group box of 926. They are bound to the strength table and so show its first row, not
    // the row selected in the grid.
    auto* fin = new QGroupBox(QStringLiteral("최종 시방배합 재료량"), p);
    fin->setGeometry(10, 370, 926, 96);
    const struct {
        const char *caption, *field, *mask;
    } finals[] = {{"WB(%)", "최종wb", "99.99"}, {"SA(%)", "최종sa", "99.9"}, {"W", "w", "999.9"},
                  {"C1", "C1", "9999.9"},       {"C2", "C2", "9999.9"},      {"S1", "S1", "9999.99"},
                  {"S2", "S2", "9999.99"},      {"G1", "G1", "9999.9"},      {"G2", "G2", "9999.9"},
                  {"A1", "A1", "999.99"},       {"A2", "A2", "999.99"},      {"배치번호", "배치순서", "9"}};
    int x = 10;
    for (const auto& f : finals) {
        text_at(fin, QString::fromUtf8(f.caption), QRect(x, 24, 70, 20))->setAlignment(Qt::AlignCenter);
        const QString field = QString::fromUtf8(f.field);
        std::function<void()> run;
        // S/A and water are the two final values that can be typed. They start the same
        // calculation as a move in the strength grid. The name "w" is also on the list of
        // never_negative, so a negative water content is refused on leaving.
        if (field == QStringLiteral("최종sa") || field == QLatin1String("w"))
            run = [this] { 배치시험3_w_sa구하기(); };
        BoundEdit* b = bind(fin, s, field, QRect(x, 46, 70, 24), QString::fromLatin1(f.mask), run);
        // The final W/B is the target W/B the series copies; the quantities are computed.
        if (!run) {
            b->setReadOnly(true);
            b->setFocusPolicy(Qt::NoFocus);
        }
        x += 76;
    }

    chart_view_ = new ChartView(QStringLiteral("gen1"), p);
    chart_view_->setGeometry(580, 6, 356, 356);
}

}  // namespace kv
