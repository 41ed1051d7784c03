/*
 * Shows one document's working rows as value boxes, an editable grid and a single scaled drawing,
 * and starts the prints from the same shared ChartState. The show, print and class-count actions
 * go through step, which has the statistics worked out and fills the boxes; those that draw then
 * call chart_step, which recomputes the points and hands the result of chart_drawing to the
 * surface. chart_drawing takes its centre lines, scales and classes from the state, so the
 * statistics have to come before the drawing. Grid edits and new rows touch the working area, and
 * finish carries them into the document's rows, while browse_rows deletes from those rows
 * directly.
 */
#include "screens/chart/chart_stats.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numtext.h"
#include "framework/commits.h"
#include "screens/chart/area_grid.h"
#include "screens/chart/chart_print.h"
#include "screens/chart/xrschart.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

// One hook serves all screens. As a function-local static it is built at first use, so it does not
// depend on the order in which other statics are set up.
std::function<void(QDialog&, AreaGrid&)>& browse_hook()
{
    static std::function<void(QDialog&, AreaGrid&)> h;
    return h;
}

const QColor kWhite(255, 255, 255), kRed(255, 0, 0), kLimit(128, 255, 255), kBlue(0, 0, 255),
    kRange(0, 64, 0), kBar(0, 255, 255);

// A value that could not be worked out gives an empty text, so its box stays blank instead of
// showing a 0 that looks like a result. Plain doubles convert to the optional and are printed.
QString fixed(std::optional<double> v, int decimals) { return v ? num_fixed(*v, decimals) : QString(); }

}  // namespace

// Builds the drawing in fixed coordinates: the X panel from y 10 to 150, the R panel from 152 to
// 250, the histogram below. The parts are stored in painting order, so a later line covers an
// earlier one.
ChartDrawing chart_drawing(const ChartState& st, const std::vector<spc::ChartPoint>& points)
{
    ChartDrawing d;
    const int n = int(points.size());
    // A single point has no width to spread over, and step would divide by zero.
    if (n < 2) return d;
    const spc::Statistics& s = st.stats;
    // The points share the 880 pixels between x 10 and x 890. With 12 rows the step is 80: row 1
    // stands at 10, row 2 at 90 and row 12 at 890.
    const double step = 880.0 / (n - 1);
    auto px = [&](int k) { return 10 + (k - 1) * step; };  // k 1-based
    // Equal values leave no spread to scale: the points lie on the centre line.
    const double sy = s.maxX > s.minX ? 140 / (2 * (s.maxX - s.minX)) : 0;
    // The full spread of the ranges takes half the R panel's height, 49 pixels, so a range stays
    // within the panel on either side of the centre line at 201. The X scale works likewise with
    // 70 pixels around 80: values from 8 to 12 give 17.5 pixels a unit, and with a mean of 10 the
    // value 12 lies at y 45.
    const double sr = s.maxR > s.minR ? 98 / (2 * (s.maxR - s.minR)) : 0;
    for (double y : {10.0, 150.0, 152.0, 250.0}) d.lines.push_back({QLineF(10, y, 890, y), kWhite});
    d.lines.push_back({QLineF(10, 80, 890, 80), kRed});
    d.lines.push_back({QLineF(10, 201, 890, 201), kRed});
    // s.ucl only tells whether there are limits; their place is worked out again in pixels. With a
    // coefficient of 2, a mean range of 1 and 17.5 pixels a unit, the lines lie at 45 and 115.
    if (s.rbar && s.ucl) {
        // A limit beyond the panel's span (X̄ ± the spread of the points) is not drawn over
        // the R panel; with a coefficient of 0 there is none to draw.
        const double off = st.계수1 * *s.rbar * sy;
        for (double y : {80 + off, 80 - off})
            if (y >= 10 && y <= 150) d.lines.push_back({QLineF(10, y, 890, y), kLimit});
    }
    // A row without a point keeps its place and is not drawn: the line joins the points on
    // either side of it.
    auto xy = [&](int k) { return 80 - (*points[size_t(k - 1)].x - s.mean) * sy; };
    // Rows count from 1, so 0 means that no point has been met yet. The first point found draws
    // nothing and only becomes the start of the next line.
    int last = 0;
    for (int k = 1; k <= n; ++k) {
        if (!points[size_t(k - 1)].x) continue;
        if (last > 0) d.lines.push_back({QLineF(px(last), xy(last), px(k), xy(k)), kBlue});
        last = k;
    }
    // The range chart is centred on the mean range, so without one there is neither a centre to
    // measure from nor a curve.
    if (s.rbar) {
        auto ry = [&](int k) { return 201 - (*points[size_t(k - 1)].r - *s.rbar) * sr; };
        last = 0;
        for (int k = 3; k <= n; ++k) {
            if (!points[size_t(k - 1)].r) continue;
            if (last > 0) d.lines.push_back({QLineF(px(last), ry(last), px(k), ry(k)), kRange});
            last = k;
        }
    }
    // The upright lines are drawn for every row, also for one without a point, so the gap a
    // skipped row leaves can be seen.
    for (int k = 1; k <= n; ++k) {
        d.lines.push_back({QLineF(px(k), 10, px(k), 150), kWhite});
        d.lines.push_back({QLineF(px(k), 152, px(k), 250), kWhite});
    }

    const spc::Histogram& h = st.hist;
    if (!h.ok) return d;
    const bool xrs = st.rules().family == spc::Family::XRs;
    // The other family's class positions divide by h.max, so a maximum of 0 must leave before the
    // loop. The XRs classes use a fixed 15 pixels each and do not need it.
    if (!xrs && h.max == 0) return d;
    // The width of one count. max keeps a total of 0 or 1 from dividing by zero or by a negative
    // number.
    const double per = 800.0 / std::max(1, h.total - 1);
    for (int q = 1; q <= h.k; ++q) {
        // For XRs, class 1 lies at y 355 and class 2 at 370. For the other family the place
        // depends on h.max: with 20, class 1 lies at 345 and class 2 at 365.
        const double top = xrs ? 340 + 15.0 * q : 325 + q * 400.0 / h.max;
        const int count = h.counts[size_t(q - 1)];
        d.labels.push_back({QPointF(535, top), QStringLiteral("(%1)").arg(count), kRed});
        d.labels.push_back(
            {QPointF(500, top), num_to_text(h.mid(q), 5, spc::class_decimals(st.NUM)).trimmed(), kBlue});
        // An empty class keeps its two labels but gets no bar, since the 5 added pixels would show
        // one. With a total of 41 the width per count is 20, so a count of 10 gives a bar 205
        // wide.
        if (count > 0)
            d.bars.push_back({QRectF(QPointF(570, top), QPointF(570 + count * per + 5, top + 10)), kBar});
    }
    return d;
}

namespace {

// The room the drawing takes in its own coordinates: every line, bar and label in it.
QRectF drawn_extent(const ChartDrawing& d)
{
    // Starting from a small rectangle at the origin gives even an empty drawing a size, and keeps
    // the origin inside the extent.
    QRectF r(0, 0, 1, 1);
    // A line that runs upwards has a negative height as a rectangle; normalized turns it round so
    // that the union takes in both ends.
    for (const ChartDrawing::Line& l : d.lines) r |= QRectF(l.line.p1(), l.line.p2()).normalized();
    for (const ChartDrawing::Bar& b : d.bars) r |= b.rect;
    // The text width is an estimate, 8 pixels a character plus 8, so no font has to be measured:
    // 12 characters count as 104.
    for (const ChartDrawing::Label& l : d.labels) r |= QRectF(l.at, QSizeF(8.0 * l.text.size() + 8, 14));
    return r;
}

}  // namespace

ChartSurface::ChartSurface(QWidget* parent) : QWidget(parent) { setMinimumSize(320, 200); }

// One factor for both directions keeps the proportions, and the tighter side decides. If the
// drawing reaches x 890, a surface 450 wide gives 0.5 when its height allows as much. The lower
// bound of 0.05 also keeps to_drawing from dividing by zero on a surface without size.
double ChartSurface::scale() const
{
    const QRectF r = drawn_extent(drawing_);
    const double k = std::min(width() / (r.right() + 10), height() / (r.bottom() + 10));
    return std::clamp(k, 0.05, 1.0);
}

void ChartSurface::set_drawing(ChartDrawing d)
{
    drawing_ = std::move(d);
    // update only asks for a repaint; the painting happens later, when the event loop gets to it.
    update();
}

void ChartSurface::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Filled before the scale is set, so the ground covers the whole widget and not just the
    // shrunken drawing.
    p.fillRect(rect(), QColor(0, 0, 0));
    p.scale(scale(), scale());
    for (const ChartDrawing::Line& l : drawing_.lines) {
        p.setPen(l.colour);
        p.drawLine(l.line);
    }
    QFont f = font();
    f.setPointSize(8);
    p.setFont(f);
    for (const ChartDrawing::Label& l : drawing_.labels) {
        p.setPen(l.colour);
        // The label's point is its top left corner, while drawText takes the baseline; 10 pixels
        // lower brings the text under that point.
        p.drawText(l.at + QPointF(0, 10), l.text);
    }
    // Bars are drawn as outlines only, so lines that lie beneath them stay visible.
    p.setBrush(Qt::NoBrush);
    for (const ChartDrawing::Bar& b : drawing_.bars) {
        p.setPen(b.colour);
        p.drawRect(b.rect);
    }
}

// An empty function brings the waiting dialog back, as browse_rows tests the hook each time it
// runs.
void ChartStatsScreen::set_browse_hook(std::function<void(QDialog&, AreaGrid&)> hook)
{
    browse_hook() = std::move(hook);
}

// The state is kept by reference and must outlive the screen. The owner is the Qt parent, so it
// deletes the screen with itself, while Qt::Window makes it a window of its own.
ChartStatsScreen::ChartStatsScreen(ChartState& state, ChartDocumentScreen* owner)
    : QWidget(owner, Qt::Window), st_(state), owner_(owner)
{
    setWindowTitle(QStringLiteral("Form1"));
    setObjectName(st_.family->stats_screen);
    // build creates the grid, which is null until then, so the reload has to follow it.
    build();
    grid->reload();
}

// Creates the buttons, value boxes, grid and surface and connects them. The captions and labels
// are also the keys of buttons and boxes_, so changing one changes how it is looked up.
void ChartStatsScreen::build()
{
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    struct B {
        const char* caption;
        const char* tip;
        void (ChartStatsScreen::*fn)();
    };
    const B bs[] = {
        {"그래프표시", "자료입력및 조회를 합니다.!!", &ChartStatsScreen::show_chart},
        {"그래프 인쇄", "관리도 그래프를 인쇄 합니다.!!", &ChartStatsScreen::print_chart},
        {"히스토그래프인쇄", "관리도 그래프를 인쇄 합니다.!!", &ChartStatsScreen::print_histogram},
        {"자료 인쇄", "자료를 인쇄 합니다.!!", &ChartStatsScreen::print_list},
        {"자료 입력", "자료입력및 조회를 합니다.!!", &ChartStatsScreen::new_row},
        {"자료 삭제", "자료입력및 조회를 합니다.!!", &ChartStatsScreen::browse_rows}};
    for (const B& b : bs) {
        auto* btn = new QPushButton(QString::fromUtf8(b.caption), this);
        btn->setToolTip(QString::fromUtf8(b.tip));
        // The member pointer is copied into the connection because the table it comes from is gone
        // once build returns.
        auto fn = b.fn;
        connect(btn, &QPushButton::clicked, this,
                [this, fn, btn] { guarded(btn->text(), [&] { (this->*fn)(); }); });
        buttons.insert(btn->text(), btn);
        row->addWidget(btn);
    }
    auto* end = new QPushButton(QStringLiteral("종  료"), this);
    connect(end, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("종  료"), [&] { finish(); }); });
    buttons.insert(end->text(), end);
    row->addWidget(end);
    row->addStretch();
    mark_ = place_simulated_label(this, QRect());
    mark_->setMinimumWidth(120);
    row->addWidget(mark_);
    top->addLayout(row);

    auto* values = new QGridLayout;
    const bool xrs = st_.rules().family == spc::Family::XRs;
    const QStringList labels{xrs ? QStringLiteral("X값 합:") : QStringLiteral("X 값  합:"),
                             QStringLiteral("X값 평균:"),
                             QStringLiteral("U C L:"),
                             QStringLiteral("L C L:"),
                             QStringLiteral("R 값  합:"),
                             QStringLiteral("R값 평균:"),
                             QStringLiteral("R U C L"),
                             QStringLiteral("계급수"),
                             QStringLiteral("계급폭"),
                             QStringLiteral("데이타수"),
                             QStringLiteral("표준편차"),
                             QStringLiteral("공정능력지수"),
                             QStringLiteral("공정능력"),
                             QStringLiteral("최대값"),
                             QStringLiteral("최소값")};
    for (int i = 0; i < labels.size(); ++i) {
        // Two boxes show "U C L:", but a key can stand only once in boxes_. The one for the ranges
        // is therefore kept under "R U C L" and only its visible label is changed.
        const QString shown = labels[i] == QLatin1String("R U C L") ? QStringLiteral("U C L:") : labels[i];
        auto* e = new QLineEdit(this);
        e->setReadOnly(labels[i] != QStringLiteral("계급수"));
        e->setFixedWidth(labels[i] == QStringLiteral("공정능력") ? 170 : 90);
        // Five label and box pairs to a row: index 7 goes to row 1, with its label in column 4 and
        // its box in column 5.
        values->addWidget(new QLabel(shown, this), i / 5, (i % 5) * 2);
        values->addWidget(e, i / 5, (i % 5) * 2 + 1);
        // The two families space this label differently; one key lets show_values fill the box for
        // both.
        boxes_.insert(labels[i] == QStringLiteral("X 값  합:") ? QStringLiteral("X값 합:") : labels[i], e);
    }
    class_count = boxes_.value(QStringLiteral("계급수"));
    class_count->setValidator(nullptr);
    connect(class_count, &QLineEdit::editingFinished, this,
            [this] { guarded(QStringLiteral("계급수"), [&] { leave_class_count(class_count->text()); }); });
    top->addLayout(values);

    auto* body = new QHBoxLayout;
    auto col = [](const char* h, const char* f, bool edit = true) {
        return GridColumn(QString::fromUtf8(h), QString::fromLatin1(f), {}, {}, edit);
    };
    // The number and the mean are the chart step's: typed, they would be overwritten.
    grid = new AreaGrid([this] { return st_.areas->area(chart_area::WORKING); },
                        {col("번호", "NO", false), col("시험번호", "DOCUNO"), col("시험일자", "TDATE"),
                         col(" 규 격", "G"), col("데이타1", "SS281"), col("데이타2", "SS282"),
                         col("데이타3", "SS283"), col("평  균", "XXAVE", false), simulated_column()},
                        {40, 90, 85, 90, 65, 65, 65, 65, 76}, this);
    grid->on_reload = [this] { show_simulated(mark_, any_generated(st_.area(chart_area::WORKING))); };
    grid->grid_model()->on_field_edit = [this](int recno, const QString& field) {
        static const QStringList ss{QStringLiteral("SS281"), QStringLiteral("SS282"),
                                    QStringLiteral("SS283")};
        // The position in the list is the number of the reading, 0 to 2. Any other column gives -1
        // and is passed over.
        const int index = int(ss.indexOf(field));
        // A typed chart value counts as typed where it goes back to its reading.
        if (index < 0 || edited_reading_fields(st_.rules(), st_.NUM, st_.NUM1).isEmpty()) return;
        Cursor& w = st_.area(chart_area::WORKING);
        // note_typed gets no record number, so the cursor must first stand on the row that was
        // edited.
        w.go_to(recno);
        note_typed(w, index, 3);
    };
    // The chart above the rows, across the window, which stays within the main window.
    surface_ = new ChartSurface(this);
    top->addWidget(surface_, 3);
    body->addWidget(grid, 1);
    top->addLayout(body, 2);
    resize(1040, 690);
}

// An unknown label gives an empty text, the same as an empty box.
QString ChartStatsScreen::value(const QString& label) const
{
    QLineEdit* e = boxes_.value(label);
    return e ? e->text() : QString();
}

// Has the statistics worked out from the working rows and shows them. Without a visible row it
// ends after the grid's reload: the boxes are left alone and no message comes up.
void ChartStatsScreen::step(bool recount)
{
    Cursor& header = st_.header();
    const QString msg =
        statistics_step(st_, header, st_.area(chart_area::WORKING), st_.area(chart_area::CLASSES), recount);
    grid->reload();
    if (st_.area(chart_area::WORKING).count_visible() == 0) return;
    show_values();
    if (!msg.isEmpty()) messages().info(msg, QStringLiteral("관리도"));
}

void ChartStatsScreen::show_values()
{
    const spc::Statistics& s = st_.stats;
    // Sums and extremes are shown with the measured value's decimals, means and limits with two
    // more: where the value has 1 decimal, the mean has 3.
    const int d = spc::value_decimals(st_.NUM);
    auto set = [&](const char* label, const QString& text) {
        boxes_.value(QString::fromUtf8(label))->setText(text);
    };
    set("X값 합:", fixed(s.sumX, d));
    set("X값 평균:", fixed(s.mean, d + 2));
    set("U C L:", fixed(s.ucl, d + 2));
    set("L C L:", fixed(s.lcl, d + 2));
    set("R 값  합:", s.rbar ? fixed(s.sumR, d) : QString());
    set("R값 평균:", fixed(s.rbar, d + 2));
    set("R U C L", fixed(s.r_ucl, d + 2));
    set("계급수", QString::number(st_.구간수));
    set("계급폭", st_.hist.ok ? fixed(st_.hist.width, spc::class_decimals(st_.NUM)) : QString());
    set("데이타수", QString::number(s.n));
    set("표준편차", fixed(s.sd, d + 2));
    if (st_.cap.computed) {
        set("공정능력지수", fixed(st_.cap.cp, 2));
        set("공정능력", st_.cap.phrase);
    }
    set("최대값", fixed(s.maxX, d));
    set("최소값", fixed(s.minX, d));
}

// Draws the charts from the statistics of the last step. Each refusal tells the user why and
// returns false.
bool ChartStatsScreen::chart_step()
{
    // Cleared before the checks, so a refusal leaves an empty surface and not the chart of earlier
    // data.
    surface_->set_drawing({});
    // Only both limits at 0 count as not entered; a one-sided specification, with just one of them
    // set, goes on.
    if (st_.UUL == 0 && st_.LLL == 0) {
        messages().info(QStringLiteral("상한값이나 하한값을 입력 하세요!!"), QStringLiteral("관리도"));
        return false;
    }
    if (st_.ddocuno.isEmpty()) {
        messages().info(QStringLiteral("시험번호를 입력 하세요!!"), QStringLiteral("관리도"));
        return false;
    }
    Cursor& w = st_.area(chart_area::WORKING);
    if (w.count_visible() > st_.rules().capacity) {
        messages().info(
            QStringLiteral("자료가 %1개를 넘어 그래프를 그릴 수 없습니다.").arg(st_.rules().capacity),
            QStringLiteral("관리도"));
        return false;
    }
    // The row numbers and means have to be written before the grid reloads and the points are
    // read, or both would show the state before the last edit.
    recompute_points(st_, w);
    grid->reload();
    surface_->set_drawing(chart_drawing(st_, chart_points_of(st_, w)));
    return true;
}

void ChartStatsScreen::show_chart()
{
    // The one call that passes true for recount; the prints and a typed class count pass false.
    step(true);
    chart_step();
}

void ChartStatsScreen::print_chart()
{
    // Both graph prints end in the same call, and his_gra tells them apart, so it is set before
    // anything else runs.
    st_.his_gra = 0;
    step(false);
    chart_step();
    인쇄_xgra(st_, this);
}

void ChartStatsScreen::print_histogram()
{
    st_.his_gra = 1;
    step(false);
    // Without classes there is nothing to print. This route leaves the drawing on the surface as
    // it is.
    if (histogram_data(st_, st_.area(chart_area::WORKING)).isEmpty()) return;
    인쇄_xgra(st_, this);
}

void ChartStatsScreen::print_list()
{
    step(false);
    chart_step();
    Cursor& w = st_.area(chart_area::WORKING);
    const int n = w.count_visible();
    if (n == 0) return;
    Cursor& list = st_.area(chart_area::LIST);
    // The list copy is rebuilt for each print, so nothing of an earlier document stays in it.
    list.zap();
    for (w.go_top(); !w.eof(); w.skip()) {
        list.append_blank();
        for (const FieldDef& f : w.structure().fields())
            if (list.structure().position(f.name)) list.set(f.name, w.get(f.name));
    }
    // The filler rows carry the document number and go on counting: after 7 rows, 3 fillers would
    // get the numbers 8 to 10.
    for (int i = 1; i <= spc::filler_rows(n); ++i) {
        list.append_blank();
        list.set(QStringLiteral("DOCUNO"), st_.ddocuno);
        list.set(QStringLiteral("NO"), n + i);
    }
    // The copying leaves the working cursor past its last row; both cursors go back to the top
    // before the dialog opens.
    w.go_top();
    list.go_top();
    globals().finame = st_.family->header;
    open_list_print_dialog(st_, this);
}

// Adds the row to the working copy only; it reaches the document's rows when finish writes back.
// Its number is left to the chart step.
void ChartStatsScreen::new_row()
{
    globals().finame = st_.family->header;
    Cursor& w = st_.area(chart_area::WORKING);
    w.append_blank();
    w.set(QStringLiteral("DOCUNO"), st_.ddocuno);
    grid->reload();
}

// Works on the document's own rows, not the working copy. The dialog lives on the stack, and the
// handlers that refer to rows are used only while this method runs.
void ChartStatsScreen::browse_rows()
{
    Cursor& rows = st_.area(chart_area::ROWS);
    QDialog dlg(this);
    dlg.setWindowTitle(st_.family->browse_title);
    auto* lay = new QVBoxLayout(&dlg);
    AreaGrid* g = data_rows_grid([this] { return st_.areas->area(chart_area::ROWS); }, &dlg);
    // Ctrl+Delete or the button marks the current row deleted.
    g->on_delete = [g, &rows](int recno) {
        rows.go_to(recno);
        rows.delete_row();
        g->reload();
    };
    lay->addWidget(g);
    auto* del = new QPushButton(QStringLiteral("삭제"), &dlg);
    lay->addWidget(del);
    connect(del, &QPushButton::clicked, &dlg, [g, &rows] {
        guarded(QStringLiteral("삭제"), [&] {
            const QModelIndex i = g->currentIndex();
            if (!i.isValid()) return;
            // A grid row is a position on the screen; the cursor needs the record number behind
            // it.
            rows.go_to(g->recno(i.row()));
            rows.delete_row();
            g->reload();
        });
    });
    g->reload();
    // Starts on the last row; the rows must be loaded first for it to exist.
    if (g->row_count() > 0) g->go(g->row_count() - 1, 0);
    dlg.resize(620, 500);
    if (browse_hook())
        browse_hook()(dlg, *g);
    else
        dlg.exec();
    // What the browse changed is stored; the working copy then shows the document's rows
    // as they now stand, so that closing this screen writes back what is left.
    if (rows.has_changes()) commit_or_keep(rows);
    reload_working(st_, rows, st_.area(chart_area::WORKING));
    grid->reload();
    shell().areas.select(1);
}

void ChartStatsScreen::leave_class_count(const QString& text)
{
    // The conversion to int drops decimals, so 7.8 becomes 7. step then writes the count back into
    // the box, and setText does not set off editingFinished, so this does not run again.
    st_.구간수 = int(text_value(text));
    step(false);
    chart_step();
}

void ChartStatsScreen::show_working() { grid->reload(); }

// Writes the working copy back and closes. If write_back declines, the window still closes, but
// the document screen is not told, as there is nothing new for it to derive.
void ChartStatsScreen::finish()
{
    Cursor& rows = st_.area(chart_area::ROWS);
    if (!write_back(st_, st_.area(chart_area::WORKING), rows)) {
        // A series the generator made is stored only by its "데이타넘김".
        if (holds_unstored_series(st_.area(chart_area::WORKING)))
            messages().info(
                QStringLiteral("작성한 모의 데이터는 '데이타넘김'으로만 관리도 자료에 저장됩니다.\r"
                               "관리도 자료는 바뀌지 않았습니다."),
                QStringLiteral("관리도"));
        close();
        return;
    }
    shell().areas.select(1);
    close();
    // The document screen derives the rows written back and stores them.
    if (owner_) owner_->grid_click();
}

}  // namespace kv
