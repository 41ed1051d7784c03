/*
 * Runs the window that makes up a series of simulated control chart samples for the open chart
 * document, shows their statistics and chart, lets a clicked point be changed and moves the series
 * into the document's stored rows. Rows live in the document screen's working area: make_data()
 * fills it, statistics_step() leaves its results in the shared state st_, and chart_step() draws
 * from them, so the statistics must run before the chart. The window borrows that state, so it can
 * exist only beside the document screen and detaches itself when that screen is destroyed. Made-up
 * rows, pictures and workbooks carry the simulated mark.
 */
#include "screens/chart/ga_xrs.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <random>

#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/fixed_places.h"
#include "screens/chart/area_grid.h"
#include "screens/chart/chart_print.h"
#include "screens/chart/xrschart.h"
#include "sheet/workbook.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

// Returned by reference so that set_random_source() can put another source in its place. The
// generator is seeded once, at the first call, and then shared by both families; its draws lie in
// 0.0 ≤ u < 1.0.
spc::Draw& random_source()
{
    static spc::Draw d = [] {
        static std::mt19937 gen{std::random_device{}()};
        static std::uniform_real_distribution<double> u(0.0, 1.0);
        return spc::Draw([] { return u(gen); });
    }();
    return d;
}

// Empty until set_browse_hook() fills it; while it is empty, delete_kept() runs its dialog
// modally, and with a hook set the hook gets the dialog and its grid instead.
std::function<void(QDialog&, AreaGrid&)>& browse_hook()
{
    static std::function<void(QDialog&, AreaGrid&)> h;
    return h;
}

// One slot per family, so an X–Rs and an X̄–R generator can be open side by side but not two of
// the same family. The QPointer turns null by itself when the window is deleted.
QPointer<GeneratorScreen>& open_generator(spc::Family f)
{
    static QPointer<GeneratorScreen> xrs, xbar;
    return f == spc::Family::XRs ? xrs : xbar;
}

const QString& kSimulated = generated::kSimulated;
const QString kTitle = QStringLiteral("관리도 데이타 작성");

// The stored reading fields of a kind.
QStringList reading_fields(int kind)
{
    switch (kind) {
        case spc::Slump:
            return {"S1", "S2", "S3"};
        case spc::Air:
            return {"A1", "A2", "A3"};
        case spc::Fineness:
            return {"FM1", "FM2", "FM3"};
        default:
            return {"S281", "S282", "S283"};
    }
}

// Names the three readings of a row in the working copy, the same for every kind of test. The
// stored rows use fields that depend on the kind, and transfer() maps one set to the other through
// reading_fields().
const char* const kSS[] = {"SS281", "SS282", "SS283"};

std::array<double, 3> readings_of(const Cursor& c)
{
    return {c.get(QStringLiteral("SS281")).to_number(), c.get(QStringLiteral("SS282")).to_number(),
            c.get(QStringLiteral("SS283")).to_number()};
}

// The working copy is an unbuffered work table: a whole series goes to its file in one write.
template <class F>
void in_one_write(Cursor& c, F&& f)
{
    // The commit is reached only when f returns; if f throws, the transaction object goes out of
    // scope without it.
    DatabaseTransaction t(*c.database());
    f();
    t.commit();
}

// A missing value gives an empty text, so the box it is meant for goes blank instead of showing 0.
QString fixed(std::optional<double> v, int decimals) { return v ? num_fixed(*v, decimals) : QString(); }

const QString kSheet = QStringLiteral("sheet1");
// Where a workbook of generated values says so, beside the values (column A) and the
// results (H1..H5).
const QString kMarkCell = QStringLiteral("J1");

// Column A of a sheet from row 1 down to its first empty cell.
std::vector<double> column_a(const Workbook& w)
{
    // The first empty cell ends the series, so values below a gap are not read, and a sheet with
    // an empty A1 gives an empty vector. The other sheet functions here take their row count from
    // the same rule.
    std::vector<double> v;
    for (int row = 1;; ++row) {
        const Value x = w.get(kSheet, QStringLiteral("A%1").arg(row));
        if (x.is_null()) return v;
        v.push_back(x.to_number());
    }
}

void clear_columns(Workbook& w, const QStringList& columns)
{
    // The test reads column A of a row before that row is cleared, so A itself may be among the
    // columns: the next test looks at the next row. Cells below the first gap in A are left as
    // they are.
    for (int row = 1; !w.get(kSheet, QStringLiteral("A%1").arg(row)).is_null(); ++row)
        for (const QString& c : columns) w.set(kSheet, c + QString::number(row), Value());
}

// The coefficient of the control limits the picture draws, as the screen's chart draws
// them (CL ± coefficient × mean moving range); set by the print for its run.
double& picture_coefficient()
{
    // 0 means that no control limits are drawn. print_graph() sets it just before the picture
    // macro runs and puts it back to 0 after, because a sheet macro receives nothing but the
    // workbook.
    static double k = 0;
    return k;
}

// The chart workbook's picture beside it: the results as a line between its control lines
// (XRS), or the class counts as bars (HISTO), on axes with their scales, saved as PNG.
void save_picture(const Workbook& w)
{
    const std::vector<double> v = column_a(w);
    // The file name chooses the kind of picture: HISTO1.xlsx gives bars and XRS.xlsx gives the
    // line. Renaming a workbook in the print methods therefore changes what is drawn.
    const bool bars = QFileInfo(w.path()).baseName().startsWith(QLatin1String("HISTO"), Qt::CaseInsensitive);
    QImage img(800, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    const QRectF plot(60, 20, 720, 240);
    // What the scale spans: the points, and for the results their control lines as well.
    std::optional<double> cl, ucl, lcl;
    // H3 and H4 are results of DATA_MAKE, which must have run before. With a mean of 24, a mean
    // moving range of 1.5 and a coefficient of 2.66 the limits lie at 27.99 and 20.01; with an
    // empty H4 only the centre line remains.
    const Value mean = w.get(kSheet, QStringLiteral("H3")), mr = w.get(kSheet, QStringLiteral("H4"));
    if (!bars && !mean.is_null()) cl = mean.to_number();
    if (cl && !mr.is_null() && picture_coefficient() > 0) {
        ucl = *cl + picture_coefficient() * mr.to_number();
        lcl = *cl - picture_coefficient() * mr.to_number();
    }
    // The range must never be zero, since y() divides by it. No values leave it at 0 to 1; equal
    // values without limits, say all 24, widen it to 24 to 25 and the padding of 8 % then makes it
    // 23.92 to 25.08. Bars start at 0 and get no padding, so they stand on the axis.
    double low = 0, high = 1;
    if (!v.empty()) {
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        low = bars ? 0 : *lo;
        high = *hi;
        if (ucl) high = std::max(high, *ucl);
        if (lcl) low = std::min(low, *lcl);
        if (high - low <= 0) high = low + 1;
        const double pad = bars ? 0 : (high - low) * 0.08;
        low -= pad;
        high += pad;
    }
    // Turns a value into a pixel row: low falls on the bottom edge at 260 and high on the top edge
    // at 20, since y grows downwards in the image.
    auto y = [&](double x) { return plot.bottom() - (x - low) / (high - low) * plot.height(); };
    // The axes, the value scale at five steps and the points' numbers.
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // The pen goes to black for the number and back to grey, so that the next grid line is not
    // drawn in the text's colour.
    for (int i = 0; i <= 4; ++i) {
        const double val = low + (high - low) * i / 4;
        p.drawLine(QPointF(plot.left(), y(val)), QPointF(plot.right(), y(val)));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y(val) - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(val, 'f', bars ? 0 : 2));
        p.setPen(QPen(QColor(200, 200, 200), 1));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    const size_t n = v.size();
    // Bars stand in the middle of equal slots, while points run from edge to edge: three points
    // fall at 60, 420 and 780, four bars have their centres at 150, 330, 510 and 690. A single
    // point goes to the middle, which also avoids dividing by n - 1 = 0.
    auto x_at = [&](size_t i) {
        return bars ? plot.left() + (double(i) + 0.5) * plot.width() / double(std::max<size_t>(n, 1))
                    : plot.left() + (n > 1 ? double(i) * plot.width() / double(n - 1) : plot.width() / 2);
    };
    // Up to 40 points are all numbered; beyond that a step keeps the numbers from running into
    // each other. For 100 points it is 119 / 20 = 5, which prints 1, 6, 11 and so on up to 96,
    // twenty numbers.
    const size_t every = n > 40 ? (n + 19) / 20 : 1;
    for (size_t i = 0; i < n; i += every)
        p.drawText(QRectF(x_at(i) - 15, plot.bottom() + 2, 30, 14), Qt::AlignCenter, QString::number(i + 1));
    if (bars) {
        // Each bar is 4 pixels narrower than its slot and starts 2 pixels in, which leaves a gap
        // between neighbours.
        const double wd = plot.width() / double(std::max<size_t>(n, 1));
        for (size_t i = 0; i < n; ++i)
            p.fillRect(QRectF(plot.left() + double(i) * wd + 2, y(v[i]), wd - 4, plot.bottom() - y(v[i])),
                       QColor(0, 160, 200));
    } else {
        // The centre line and the control limits, named at their right end.
        auto control = [&](const std::optional<double>& at, const QColor& c, Qt::PenStyle style,
                           const char* name) {
            if (!at) return;
            p.setPen(QPen(c, 1.5, style));
            p.drawLine(QPointF(plot.left(), y(*at)), QPointF(plot.right(), y(*at)));
            p.drawText(QRectF(plot.right() - 160, y(*at) - 15, 158, 14), Qt::AlignRight,
                       QStringLiteral("%1 %2").arg(QString::fromLatin1(name), QString::number(*at, 'f', 3)));
        };
        control(cl, QColor(220, 0, 0), Qt::SolidLine, "CL");
        control(ucl, QColor(0, 150, 160), Qt::DashLine, "UCL");
        control(lcl, QColor(0, 150, 160), Qt::DashLine, "LCL");
        p.setPen(QPen(Qt::blue, 2));
        for (size_t i = 1; i < n; ++i)
            p.drawLine(QPointF(x_at(i - 1), y(v[i - 1])), QPointF(x_at(i), y(v[i])));
        p.setBrush(Qt::blue);
        for (size_t i = 0; i < n; ++i) p.drawEllipse(QPointF(x_at(i), y(v[i])), 2.5, 2.5);
    }
    // Painted into the picture itself, so the mark stays with the PNG when it is copied away from
    // the workbook.
    p.setPen(Qt::red);
    p.drawText(QRectF(600, 2, 180, 16), Qt::AlignRight, kSimulated);
    p.end();
    const QString name = bars ? QStringLiteral("HISTO.png") : QStringLiteral("XRS.png");
    if (!img.save(QFileInfo(w.path()).dir().filePath(name), "PNG"))
        throw Error(QStringLiteral("그림 파일을 저장할 수 없습니다: ") + name);
}

// Gives the macro names used by the two graph methods their C++ bodies. Both methods call it
// before they run a macro; the flag makes every call after the first do nothing.
void register_macros()
{
    static bool done = false;
    if (done) return;
    done = true;
    register_sheet_macro(QStringLiteral("WCFOM_CLEAR"), [](Workbook& w) {
        clear_columns(w, {QStringLiteral("A")});
        for (int i = 1; i <= 5; ++i) w.set(kSheet, QStringLiteral("H%1").arg(i), Value());
    });
    // Reads the series from column A and puts the five results into H1 to H5. A result that could
    // not be computed is written as an empty cell, so no value of an earlier run stays behind;
    // save_picture() and print_graph() test for this.
    register_sheet_macro(QStringLiteral("DATA_MAKE"), [](Workbook& w) {
        const spc::SheetCells c = spc::sheet_cells(column_a(w));
        const std::optional<double> cells[] = {c.h1, c.h2, c.h3, c.h4, c.h5};
        for (int i = 0; i < 5; ++i)
            w.set(kSheet, QStringLiteral("H%1").arg(i + 1), cells[i] ? Value(*cells[i]) : Value());
    });
    register_sheet_macro(QStringLiteral("HISTO_clear"),
                         [](Workbook& w) { clear_columns(w, {QStringLiteral("A")}); });
    // The class numbers beside their counts, for the picture's axis.
    register_sheet_macro(QStringLiteral("HISTO_GR"), [](Workbook& w) {
        const size_t k = column_a(w).size();
        for (size_t q = 1; q <= k; ++q) w.set(kSheet, QStringLiteral("B%1").arg(q), int(q));
    });
    register_sheet_macro(QStringLiteral("dhTest1"), [](Workbook& w) { save_picture(w); });
}

// The workbook of the program folder's excel folder, made when it is missing.
Workbook chart_workbook(const QString& file)
{
    // An existing workbook is opened with the values of its last run still in it, which is why
    // both graph methods run their clearing macro before writing. A shorter new series would
    // otherwise be followed by the tail of the old one.
    const QString dir = QDir(shell().program_folder()).filePath(QStringLiteral("excel"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(file);
    return QFileInfo::exists(path) ? Workbook::open(path) : Workbook::create(path, {kSheet});
}

}  // namespace

// The window is scaled to the room it gets, so the mouse position is first turned into drawing
// coordinates, the ones in which chart_step() places points and click() looks for them.
void GeneratorSurface::mousePressEvent(QMouseEvent* e)
{
    if (on_click) on_click(to_drawing(e->position()));
}

void GeneratorScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Drawn at fixed places on a form of 1110 x 820: fitted to the room the window gets.
    fit_fixed_places(this, QSize(1110, 820));
}

// Takes effect for both families at once, for new series in make_data() as well as for points
// changed in click().
void GeneratorScreen::set_random_source(spc::Draw draw) { random_source() = std::move(draw); }

void GeneratorScreen::set_browse_hook(std::function<void(QDialog&, AreaGrid&)> hook)
{
    browse_hook() = std::move(hook);
}

GeneratorScreen* GeneratorScreen::open_for(spc::Family f) { return open_generator(f).data(); }

// The document screen of the family must be open, since its state is taken here without a test;
// register_generator_screens() checks this before it builds the window. Entering itself in
// open_generator() is what lets a second request find this window.
GeneratorScreen::GeneratorScreen(const ChartFamily& family, QWidget* parent)
    : QWidget(parent, Qt::Window), family_(family), st_(ChartDocumentScreen::open_for(family.family)->state())
{
    open_generator(family.family) = this;
    setAttribute(Qt::WA_DeleteOnClose);
    // The state and work areas are the document screen's: the generator goes with it,
    // however that screen ends.
    connect(ChartDocumentScreen::open_for(family.family), &QObject::destroyed, this, [this] { detach(); });
    setWindowTitle(kTitle + QStringLiteral(" - ") + kSimulated);
    build();
}

// Lays out the form and enters its input and result boxes in boxes_ under their captions. box()
// finds them by that same text, spaces included, so a caption changed here must change in the
// calls of box() too.
void GeneratorScreen::build()
{
    auto label = [this](const QString& text, QRect r) {
        auto* l = new QLabel(text, this);
        l->setGeometry(r);
        return l;
    };
    auto* mark = label(kSimulated, QRect(820, 4, 160, 28));
    mark->setObjectName(QStringLiteral("GeneratedMark"));
    mark->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold; font-size: 16px;"));
    label(spc::kind_caption(st_.NUM), QRect(10, 4, 200, 24))->setObjectName(QStringLiteral("Label1"));
    QString grouping = spc::grouping_caption(st_.NUM1);
    if (family_.family == spc::Family::XbarR && st_.NUM1 == 5) grouping = QStringLiteral("골재/슬럼프별");
    label(grouping, QRect(220, 4, 200, 24))->setObjectName(QStringLiteral("Label2"));

    // The first row of this area keeps the inputs from one opening to the next. A box is filled
    // from it only if the row exists and the table has the field; otherwise it starts empty.
    Cursor& limits = st_.area(chart_area::LIMITS);
    limits.go_top();
    struct In {
        const char* caption;
        const char* name;
        const char* field;
    };
    static const In inputs[] = {{"규 격 명", "Text1", "go_ggy"}, {"평 균 값", "Text2", "xave"},
                                {"변동계수", "Text3", "bbn"},    {"데이타수", "Text4", "xcnt"},
                                {"시험번호", "Text5", "DOCUNO"}, {"관리상한", "Text13", "G_UUU"},
                                {"관리하한", "Text14", "G_LLL"}};
    int y = 36;
    for (const In& in : inputs) {
        const QString caption = QString::fromUtf8(in.caption), field = QString::fromLatin1(in.field);
        label(caption, QRect(10, y, 70, 24));
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(in.name));
        e->setGeometry(84, y, 120, 24);
        if (!limits.eof() && limits.structure().position(field))
            e->setText(limits.get(field).to_text().trimmed());
        // The inputs are kept for the next opening when the box is left.
        connect(e, &QLineEdit::editingFinished, this, [this, e, field] {
            // Leaving a box also fires while the window goes away, when the document screen's
            // state may no longer exist. The other handlers of this form test the same flag for
            // the same reason.
            if (detached_) return;
            guarded(field, [&] {
                Cursor& l = st_.area(chart_area::LIMITS);
                l.go_top();
                // An empty table gets its one row at the first box left; later boxes write into
                // that row.
                if (l.eof()) l.append_blank();
                if (const int pos = l.structure().position(field)) {
                    if (l.structure().field(pos).type == 'N')
                        l.set(field, text_value(e->text()));
                    else
                        l.set(field, e->text());
                }
                // These three values live in the shared state and count at once. The mean, sample
                // count, variation and specification name reach their members only through
                // take_working_values(), so a redraw without that call still uses the values taken
                // last.
                if (field == QLatin1String("G_UUU")) st_.UUL = text_value(e->text());
                if (field == QLatin1String("G_LLL")) st_.LLL = text_value(e->text());
                if (field == QLatin1String("DOCUNO")) st_.ddocuno = e->text().trimmed();
            });
        });
        boxes_.insert(caption, e);
        y += 28;
    }
    static const char* const outputs[] = {
        "C.L",  "U.C.L",    "L.C.L",  "표준편차",          "변동계수%",        "공정능력",
        "판정", "할증계수", "구간수", "수정할 DATA(이상)", "수정할 DATA(미만)"};
    y = 36;
    for (const char* o : outputs) {
        const QString caption = QString::fromUtf8(o);
        label(caption, QRect(220, y, 110, 24));
        auto* e = new QLineEdit(this);
        e->setGeometry(334, y, 150, 24);
        e->setReadOnly(caption != QLatin1String("구간수") && !caption.startsWith(QLatin1String("수정할")));
        boxes_.insert(caption, e);
        y += 28;
    }
    connect(box(QStringLiteral("구간수")), &QLineEdit::editingFinished, this, [this] {
        if (!detached_) guarded(QStringLiteral("구간수"), [&] { leave_class_count(); });
    });
    QLineEdit* below = box(QStringLiteral("수정할 DATA(미만)"));
    below->setToolTip(
        QStringLiteral("여기를 더블클릭 하거나 데이타를 입력하고 엔터를 치면 해당 데이타가 표시 됩니다!!!"));
    connect(below, &QLineEdit::editingFinished, this, [this] {
        if (!detached_) guarded(QStringLiteral("수정할 DATA"), [&] { leave_mark_box(); });
    });

    // Each button names the member function it runs. The call goes through guarded() under the
    // button's caption, as the box and mouse handlers do under theirs.
    struct Button {
        const char* caption;
        const char* tip;
        void (GeneratorScreen::*run)();
    };
    static const Button buttons[] = {
        {"데이타만듬", "관리도 데이타를 신규로 작성 합니다.!!!", &GeneratorScreen::make_data},
        {"그래프표시", "", &GeneratorScreen::show_graph},
        {"데이타넘김", "확정된 데이타를 인쇄할 관리도에 저장 합니다.!!!", &GeneratorScreen::transfer},
        {"데이타삭제", "확정된 데이타를 삭제  합니다.!!!", &GeneratorScreen::delete_kept},
        {"종  료", "", &GeneratorScreen::finish}};
    int x = 500;
    for (const Button& b : buttons) {
        auto* p = new QPushButton(QString::fromUtf8(b.caption), this);
        p->setObjectName(QString::fromUtf8(b.caption));
        p->setToolTip(QString::fromUtf8(b.tip));
        p->setGeometry(x, 36, 92, 30);
        const QString caption = p->text();
        auto run = b.run;
        connect(p, &QPushButton::clicked, this, [this, caption, run] {
            if (!detached_) guarded(caption, [&] { (this->*run)(); });
        });
        x += 96;
    }

    auto col = [](const char* h, const char* f) {
        return GridColumn(QString::fromUtf8(h), QString::fromLatin1(f));
    };
    // The grid gets a function instead of a cursor, so the work area is looked up when the grid
    // needs it and no pointer to it is kept here.
    grid = new AreaGrid([this] { return st_.areas->area(chart_area::WORKING); },
                        {col("번호", "NO"), col("시험번호", "DOCUNO"), col("시험일자", "TDATE"),
                         col(" 규 격", "G"), col("데이타1", "SS281"), col("데이타2", "SS282"),
                         col("데이타3", "SS283"), col("평  균", "XXAVE"), simulated_column()},
                        {36, 76, 80, 80, 60, 60, 60, 60, 70}, this);
    grid->setGeometry(500, 80, 600, 250);
    surface = new GeneratorSurface(this);
    surface->setGeometry(0, 350, 1110, 460);
    surface->on_click = [this](QPointF at) {
        if (!detached_) guarded(QStringLiteral("MouseDown"), [&] { click(at); });
    };
    grid->reload();
    // A window of its own no larger than the main window: the form shrinks to it.
    resize(QSize(1110, 820).scaled(1040, 690, Qt::KeepAspectRatio));
}

// Gives null for a caption that build() did not enter, and the callers use the result without a
// test.
QLineEdit* GeneratorScreen::box(const QString& label) const { return boxes_.value(label); }

void GeneratorScreen::show_working() { grid->reload(); }

// With the document screen open the change is announced there and this method leaves this window's
// grid alone; without it, only this grid is reloaded.
void GeneratorScreen::notify_working()
{
    if (auto* owner = ChartDocumentScreen::open_for(family_.family))
        owner->working_changed();
    else
        show_working();
}

// Must run before a step that relies on the boxes; make_data(), show_graph() and transfer() begin
// with it. An empty 시험번호 keeps the number already in the state, while the other boxes overwrite
// their values even when empty. The conversion to int drops a fraction of the sample count.
void GeneratorScreen::take_working_values()
{
    st_.UUL = text_value(box(QStringLiteral("관리상한"))->text());
    st_.LLL = text_value(box(QStringLiteral("관리하한"))->text());
    const QString no = box(QStringLiteral("시험번호"))->text().trimmed();
    if (!no.isEmpty()) st_.ddocuno = no;
    x1ave_ = text_value(box(QStringLiteral("평 균 값"))->text());
    x1cnt_ = int(text_value(box(QStringLiteral("데이타수"))->text()));
    bn_ = text_value(box(QStringLiteral("변동계수"))->text());
    go_ggy_ = box(QStringLiteral("규 격 명"))->text().trimmed();
}

void GeneratorScreen::make_data()
{
    take_working_values();
    // The series is computed completely before the working copy is touched. If the inputs do not
    // allow one, the message is shown and the rows already there stay.
    const spc::Generation g =
        spc::generate_series(st_.rules(), st_.NUM, x1ave_, bn_, x1cnt_, st_.계수1, random_source());
    if (!g.ok) {
        messages().info(g.message, kTitle);
        return;
    }
    Cursor& w = st_.area(chart_area::WORKING);
    // Empties the working copy, so rows loaded from the document leave it too. The new rows have
    // no source record, which is how transfer() tells them from rows of the document.
    w.zap();
    in_one_write(w, [&] {
        for (const spc::GeneratedRow& r : g.rows) {
            w.append_blank();
            w.set(QStringLiteral("DOCUNO"), st_.ddocuno);
            w.set(QStringLiteral("TDATE"), st_.START_DATE);
            w.set(QStringLiteral("G"), go_ggy_);
            for (int i = 0; i < 3; ++i) w.set(QString::fromLatin1(kSS[i]), r.ss[size_t(i)]);
            w.set(QStringLiteral("XXAVE"), r.xxave);
            mark_generated(w);
        }
    });
    w.go_top();
    // The order matters: chart_step() takes the mean, extremes, mean range and classes from st_,
    // where this call puts them. The row numbers are given by chart_step(), not here.
    statistics_step(true);
    chart_step();
    notify_working();
    grid->setFocus();
}

// Recomputes and redraws the rows as they stand, with freshly read boxes; unlike make_data() it
// makes no new ones.
void GeneratorScreen::show_graph()
{
    take_working_values();
    statistics_step(true);
    chart_step();
}

// Runs the shared statistics on the working copy with this window's limits and puts the results
// into the boxes. With recount false the class count is taken from its box; with true the box is
// rewritten from the state afterwards. An empty working copy leaves boxes and state as they were.
void GeneratorScreen::statistics_step(bool recount)
{
    Cursor& w = st_.area(chart_area::WORKING);
    if (w.count_visible() == 0) return;
    // The generator's limits are its own boxes', not the document's.
    const double ul = st_.UUL, ll = st_.LLL;
    // The capability is cleared so that its computed flag tells about this run alone. If the run
    // yields none, the earlier one is put back below, and the boxes go on showing it.
    const spc::Capability before = st_.cap;
    Cursor& none = st_.area(chart_area::CLASSES);  // any cursor at its end
    // The shared step also takes a cursor for the document. One standing past its last row offers
    // no record, so no limits of a document can come in through it; an empty table is already at
    // its end and needs no skip.
    none.go_bottom();
    if (!none.eof()) none.skip();
    st_.UUL = 0, st_.LLL = 0;
    st_.cap = {};
    const QString typed = box(QStringLiteral("구간수"))->text();
    if (!recount) st_.구간수 = int(text_value(typed));
    // Its destructor puts the two limits back when the block is left, also when the step throws,
    // so whatever the step does to them does not outlast it.
    struct Limits {
        ChartState& s;
        double ul, ll;
        ~Limits() { s.UUL = ul, s.LLL = ll; }
    };
    QString msg;
    {
        Limits keep{st_, ul, ll};
        st_.UUL = ul, st_.LLL = ll;
        in_one_write(
            w, [&] { msg = kv::statistics_step(st_, none, w, st_.area(chart_area::CLASSES), recount); });
    }
    if (!st_.cap.computed) st_.cap = before;
    const spc::Statistics& s = st_.stats;
    const int d = spc::value_decimals(st_.NUM);
    // Values are shown with two decimals more than the kind's readings have. For the limits, a
    // mean of 24, a 계수1 of 2.66 and a mean range of 1.5 give 24 + 3.99 = 27.99 and 24 - 3.99 =
    // 20.01.
    auto set = [&](const char* label, const QString& text) { box(QString::fromUtf8(label))->setText(text); };
    set("C.L", fixed(s.mean, d + 2));
    // No limits with a coefficient of 0 (the statistics say so), rather than both on C.L.
    set("U.C.L", s.rbar && s.ucl ? fixed(s.mean + st_.계수1 * *s.rbar, d + 2) : QString());
    set("L.C.L", s.rbar && s.ucl ? fixed(s.mean - st_.계수1 * *s.rbar, d + 2) : QString());
    set("표준편차", fixed(s.sd, d + 2));
    const std::optional<double> v = spc::variation(s.mean, s.sd);
    set("변동계수%", v ? fixed(round_half_away(*v, 1), 1) : QString());
    if (st_.cap.computed) {
        set("공정능력", fixed(st_.cap.cp, 2));
        set("판정", st_.cap.phrase);
    }
    // Works from the unrounded variation, not from the one-decimal figure in the box, so the
    // factor does not shift with the rounding. Without a variation there is no factor and the box
    // goes blank.
    const std::optional<double> pf = v ? spc::premium_factor(*v) : std::nullopt;
    set("할증계수", fixed(pf, 2));
    if (recount || family_.family == spc::Family::XbarR) set("구간수", QString::number(st_.구간수));
    grid->reload();
    // Shown last, so the boxes and the grid already hold the new results while the user reads the
    // message.
    if (!msg.isEmpty()) messages().info(msg, kTitle);
}

// Checks the inputs, numbers the rows, refreshes their means and draws the chart. It returns false
// only for a missing input; a series that cannot be scaled leaves an empty drawing and still
// counts as done.
bool GeneratorScreen::chart_step()
{
    // Drawing and geometry are dropped first, so after a failed check no old chart stays on view
    // and click() finds no geometry to pick from.
    surface->set_drawing({});
    geometry_.reset();
    struct Check {
        bool failed;
        const char* message;
        const char* focus;
    };
    // Tried from top to bottom, and only the first failure is reported, with the focus set to its
    // box. For the limits both must be 0 to fail, so a limit on one side alone is enough.
    const Check checks[] = {{st_.UUL == 0 && st_.LLL == 0, "상한값이나 하한값을 입력 하세요!!", "관리하한"},
                            {x1ave_ == 0, "평균값을 입력 하세요!!", "평 균 값"},
                            {x1cnt_ == 0, "데이타개수를 입력 하세요!!", "데이타수"},
                            {bn_ == 0, "변동계수를 입력 하세요!!", "변동계수"},
                            {go_ggy_.isEmpty(), "규격명을 입력 하세요!!", "규 격 명"},
                            {st_.ddocuno.isEmpty(), "시험번호를 입력 하세요!!", "시험번호"}};
    for (const Check& c : checks)
        if (c.failed) {
            messages().info(QString::fromUtf8(c.message), kTitle);
            box(QString::fromUtf8(c.focus))->setFocus();
            return false;
        }
    Cursor& w = st_.area(chart_area::WORKING);
    std::vector<double> x;
    int i = 0;
    in_one_write(w, [&] {
        for (w.go_top(); !w.eof(); w.skip()) {
            // The mean is worked out again from the three readings, so XXAVE agrees with them
            // whatever was stored there. NO follows the row order from 1, and click() later finds
            // a row by that number.
            const double v = spc::generated_mean(st_.rules(), st_.NUM, readings_of(w));
            set_field(w, QStringLiteral("XXAVE"), v);
            set_field(w, QStringLiteral("NO"), ++i);
            // v is appended to x only after this, so x.back() is still the mean of the row before.
            // The first row has no predecessor and its RR is not written.
            if (st_.rules().moving_range && !x.empty())
                set_field(w, QStringLiteral("RR"), spc::moving_range(st_.NUM, v, x.back()));
            x.push_back(v);
        }
    });
    w.go_top();
    grid->reload();
    const spc::Statistics& s = st_.stats;
    geometry_ = spc::generator_geometry(int(x.size()), s.mean, s.maxX, s.minX);
    if (!geometry_) return true;  // one row or all equal: nothing to scale
    const spc::GeneratorGeometry& g = *geometry_;
    ChartDrawing d;
    const QColor white(255, 255, 255), red(255, 0, 0), limit(128, 255, 255), blue(0, 0, 255),
        bar(0, 255, 255), marked(255, 0, 128);
    // Point 1 stands at x = 10 and each next one a step further: with a step of 20, point 3 is at
    // 50. The mean lies at y = 80 and larger values lie higher: with a mean of 24 and sy = 10, the
    // value 25 is drawn at 70.
    auto px = [&](int k) { return 10 + (k - 1) * g.step; };
    auto py = [&](double v) { return 80 - (v - g.mean) * g.sy; };
    d.lines.push_back({QLineF(10, 10, 790, 10), white});
    d.lines.push_back({QLineF(10, 150, 790, 150), white});
    for (int k = 1; k <= int(x.size()); ++k) {
        d.lines.push_back({QLineF(px(k), 10, px(k), 150), white});
        d.labels.push_back({QPointF(px(k) - 5, 160), QString::number(k), red});
    }
    d.lines.push_back({QLineF(10, 80, 790, 80), red});
    // A limit outside the frame of 10 to 150 is left out, not moved to its edge. An offset of 50
    // gives lines at 30 and 130; one of 75 would give 5 and 155, and neither is drawn.
    if (s.rbar && s.ucl)
        for (double sign : {1.0, -1.0}) {
            const double ly = 80 - sign * st_.계수1 * *s.rbar * g.sy;
            if (ly >= 10 && ly <= 150) d.lines.push_back({QLineF(10, ly, 790, ly), limit});
        }
    // k counts from 1 and x from 0, so the point before is x[k - 2] and the current one x[k - 1];
    // the first segment ends at point 2.
    for (int k = 2; k <= int(x.size()); ++k)
        d.lines.push_back({QLineF(px(k - 1), py(x[size_t(k - 2)]), px(k), py(x[size_t(k - 1)])), blue});
    // The histogram: one bar per class, counts and mid-values beside it.
    const spc::Histogram& h = st_.hist;
    if (h.ok)
        for (int q = 1; q <= h.k; ++q) {
            const double top = 300 + 15 * q;
            const int count = h.counts[size_t(q - 1)];
            d.labels.push_back({QPointF(565, top), QStringLiteral("(%1)").arg(count), red});
            d.labels.push_back({QPointF(530, top), num_fixed(h.mid(q), spc::class_decimals(st_.NUM)),
                                QColor(255, 255, 128)});
            // Lengths are scaled by the total: 5 of 21 values give 5 × 700 / 20 + 5 = 180, and the
            // added 5 keeps a small count visible. A total of 1 would divide by zero, so it gets
            // no bar; an empty class has its labels alone.
            if (count > 0 && h.total > 1)
                d.bars.push_back({QRectF(600, top, count * 700.0 / (h.total - 1) + 5, 10), bar});
        }
    // Points a ≤ X < b are marked.
    const double a = text_value(box(QStringLiteral("수정할 DATA(이상)"))->text());
    const double b = text_value(box(QStringLiteral("수정할 DATA(미만)"))->text());
    // The range is half open: from 20 to 21 a mean of 20.0 is marked and one of 21.0 is not, and
    // two equal bounds mark nothing.
    for (int k = 1; k <= int(x.size()); ++k)
        if (a <= x[size_t(k - 1)] && x[size_t(k - 1)] < b)
            d.bars.push_back({QRectF(px(k) - 3, py(x[size_t(k - 1)]) - 3, 6, 6), marked});
    d.labels.push_back({QPointF(820, 20), kSimulated, red});
    surface->set_drawing(std::move(d));
    return true;
}

// Gives the clicked point new readings that fit the value at the height of the click. The point's
// number and value come from the geometry of the last chart_step(), so picking works on the chart
// as it is displayed.
void GeneratorScreen::click(QPointF at)
{
    if (!geometry_) return;  // no chart drawn yet
    const spc::PickedPoint p = spc::pick_point(*geometry_, at.x(), at.y());
    Cursor& w = st_.area(chart_area::WORKING);
    // The locate leaves the cursor on the row it found, and the writes below rely on that. If no
    // row has the number, nothing is changed, and the statistics and chart are merely run again.
    const bool found =
        w.locate([&](const Cursor& c) { return int(c.get(QStringLiteral("NO")).to_number()) == p.point; });
    const spc::GeneratedRow edited = spc::edit_point(st_.NUM, p.value, random_source());
    if (found) {
        for (int i = 0; i < 3; ++i) w.set(QString::fromLatin1(kSS[i]), edited.ss[size_t(i)]);
        w.set(QStringLiteral("XXAVE"), edited.xxave);
        // A measured row given made-up readings is no copy of its stored row any more: it
        // reaches the document only through the transfer, marked.
        if (!is_generated(w)) w.set(kSourceRow, 0);
        // Must come after the test above: once marked, the row would count as generated and would
        // keep its link to the stored measured row. A row that was already generated keeps its
        // source record.
        mark_generated(w);
    }
    statistics_step(true);
    chart_step();
    notify_working();
    grid->setFocus();
}

// Passes false so that the class count in the box is used for the new histogram, where the other
// handlers have it determined anew.
void GeneratorScreen::leave_class_count()
{
    statistics_step(false);
    chart_step();
}

// The marks are set while the chart is drawn, so showing another range takes a full redraw.
void GeneratorScreen::leave_mark_box()
{
    statistics_step(true);
    chart_step();
}

// Writes the made-up series into the document's stored rows and its limits into the header, then
// hands over to the document screen. The rows are built while label_chk_ is 0; a later call in the
// same window adds none, but commits what is still buffered.
void GeneratorScreen::transfer()
{
    take_working_values();
    if (st_.ddocuno.isEmpty()) {
        messages().info(QStringLiteral("시험번호를 입력 하세요!!"), kTitle);
        return;
    }
    Cursor& rows = st_.area(chart_area::ROWS);
    Cursor& w = st_.area(chart_area::WORKING);
    if (label_chk_ == 0) {
        // What is transferred is the series made here: never rows the working copy holds
        // from the document itself, which would come back marked as made up.
        if (!holds_unstored_series(w)) {
            messages().info(QStringLiteral("넘길 모의 데이터가 없습니다. '데이타만듬'으로 먼저 만드십시오."),
                            kTitle);
            return;
        }
        const QString no = st_.ddocuno;
        auto of_document = [&](const Cursor& c) {
            return c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no;
        };
        // The X–Rs family replaces the document's rows by the working copy: its series, and
        // the rows it still holds from the document as they are. The X̄–R family appends the
        // series after the rows the document has.
        const bool replaces = family_.family == spc::Family::XRs;
        auto made_here = [](const Cursor& c) { return c.get(kSourceRow).to_number() <= 0; };
        if (replaces) {
            // Counts the measured rows that would be lost: those stored for the document, less
            // those the working copy still holds and writes back. With 10 stored and 4 held the
            // question names 6; with all 10 held nothing is asked. The refresh comes first so the
            // count rests on current rows, and a refusal returns before anything is written.
            int measured = 0;
            rows.refresh();
            for (rows.go_top(); !rows.eof(); rows.skip())
                if (of_document(rows) && !is_generated(rows)) ++measured;
            for (w.go_top(); !w.eof(); w.skip())
                if (!made_here(w) && !is_generated(w)) --measured;  // written again as it is
            w.go_top();
            if (measured > 0 &&
                !messages().ask(QStringLiteral("서류번호 %1의 측정한 관리도 자료 %2개를 지우고 모의 데이터로 "
                                               "바꿉니다.\r계속 하시겠습니까?")
                                    .arg(no)
                                    .arg(measured),
                                QStringLiteral("데이타넘김"), Answer::No))
                return;
        }
        Cursor& header = st_.header();
        // A document number without a header row gets one here, so the rows written below belong
        // to a document that exists. The same test on DOCUNO serves the header and the data rows.
        if (!header.locate(of_document)) {
            header.append_blank();
            header.set(QStringLiteral("DOCUNO"), no);
        }
        header.set(QStringLiteral("UL"), st_.UUL);
        header.set(QStringLiteral("LL"), st_.LLL);
        if (header.has_changes())
            (void)commit_document(header, CommitKind::Running);  // else the screen's next
        // Collects the rows that are both made here and marked. Rows made here without the mark
        // are not part of the series: the X–Rs family writes them back as ordinary rows, while the
        // X̄–R family does not transfer them.
        QList<int> series;
        for (w.go_top(); !w.eof(); w.skip())
            if (made_here(w) && is_generated(w)) series << w.recno();
        if (replaces) {
            // Must come before the writing: the new rows get the same document number, and a later
            // delete would take them as well.
            rows.delete_where(of_document);
            // Rows the working copy holds from the document, or typed on the statistics
            // screen, are written as the statistics screen writes them back.
            for (w.go_top(); !w.eof(); w.skip())
                if (!series.contains(w.recno())) write_row_back(st_, w, rows);
        }
        // The readings of the kind, and the first reading also where the family's
        // derivation reads it (the X–Rs slump and air charts chart SL and AIR first).
        QStringList fields = reading_fields(st_.NUM);
        QString first;
        if (st_.NUM == spc::Slump) first = st_.rules().first_slump;
        if (st_.NUM == spc::Air) first = st_.rules().first_air;
        // If the rules name the field that already takes the first reading, it need not be written
        // a second time.
        if (first == fields[0]) first.clear();
        for (int recno : series) {
            w.go_to(recno);
            rows.append_blank();
            rows.set(QStringLiteral("DOCUNO"), no);
            rows.set(QStringLiteral("G"), go_ggy_);
            rows.set(QStringLiteral("TDATE"), st_.START_DATE);
            for (int i = 0; i < 3; ++i) rows.set(fields[i], w.get(QString::fromLatin1(kSS[i])));
            if (!first.isEmpty()) rows.set(first, w.get(QString::fromLatin1(kSS[0])));
            // Marks each stored row of the series, which is what makes imports and product
            // inspections leave it out.
            mark_generated(rows);
        }
        w.go_top();
    }
    // Counted before the commit, so after a busy table a further press tries to store the buffered
    // rows again and does not append the series twice.
    ++label_chk_;
    // A busy table keeps the rows buffered; the document screen stores them at its next
    // commit or at its close, and the user is told they are not stored yet.
    if (rows.has_changes() && commit_document(rows, CommitKind::Running) == CommitOutcome::Pending)
        messages().info(QStringLiteral("다른 PC가 관리도 자료를 사용 중이어서 아직 저장되지 않았습니다."),
                        kTitle);
    shell().areas.select(1);
    if (auto* owner = ChartDocumentScreen::open_for(family_.family)) owner->grid_click();
}

// Lets the user pick a kept row and, after a question, deletes every kept row with the same
// document number, not just the one picked.
void GeneratorScreen::delete_kept()
{
    Cursor& ga = st_.area(chart_area::GA_ROWS);
    QDialog dlg(this);
    dlg.setWindowTitle(QStringLiteral(" >   Xrs 관리 도 DATA       < "));
    auto* lay = new QVBoxLayout(&dlg);
    AreaGrid* g = data_rows_grid([this] { return st_.areas->area(chart_area::GA_ROWS); }, &dlg);
    lay->addWidget(g);
    g->reload();
    // The last row starts out selected, so a list with rows gives a valid choice even if the user
    // touches nothing.
    if (g->row_count() > 0) g->go(g->row_count() - 1, 0);
    dlg.resize(620, 500);
    if (browse_hook())
        browse_hook()(dlg, *g);
    else
        dlg.exec();
    // How the dialog was closed is not looked at: the current row counts in either case, and the
    // question below is where the user can still back out.
    const QModelIndex at = g->currentIndex();
    if (!at.isValid()) return;
    ga.go_to(g->recno(at.row()));
    const QString no = ga.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    if (!messages().ask(QStringLiteral("삭제하시겠습니까?"), QStringLiteral("삭제"), Answer::No)) return;
    ga.delete_where(
        [&](const Cursor& c) { return c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no; });
    if (ga.has_changes()) (void)commit_document(ga, CommitKind::Running);  // unbuffered: already stored
}

// Copies the working rows into the print area, fills it up with blank rows and prints it. The
// document number in the state is replaced by that of the first row, so the print follows the rows
// and not the box.
void GeneratorScreen::print_list()
{
    Cursor& w = st_.area(chart_area::WORKING);
    const int n = w.count_visible();
    if (n == 0) return;
    w.go_top();
    st_.ddocuno = w.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    // Read while the cursor is still on the first row; the copy loop ends past the last one, and
    // the filler rows need both values.
    const Value date = w.get(QStringLiteral("TDATE")), g = w.get(QStringLiteral("G"));
    Cursor& list = st_.area(chart_area::LIST);
    list.zap();
    in_one_write(list, [&] {
        for (w.go_top(); !w.eof(); w.skip()) {
            list.append_blank();
            // Fields are matched by name, so one the print table lacks, such as a field of the
            // working copy alone, is passed over.
            for (const FieldDef& f : w.structure().fields())
                if (list.structure().position(f.name)) list.set(f.name, w.get(f.name));
        }
        // Filler rows continue the numbering and repeat number, date and specification, but have
        // no readings. With 23 samples and two fillers they become rows 24 and 25.
        for (int i = 1; i <= spc::filler_rows(n); ++i) {
            list.append_blank();
            list.set(QStringLiteral("NO"), n + i);
            list.set(QStringLiteral("DOCUNO"), st_.ddocuno);
            list.set(QStringLiteral("TDATE"), date);
            list.set(QStringLiteral("G"), g);
        }
    });
    w.go_top();
    list.go_top();
    인쇄_gxrs(st_, this);
}

// Takes the series through the workbook: clear, write the means to column A, compute H1 to H5,
// draw the picture, save, print. The order is fixed, since the picture reads both the column and
// the results.
void GeneratorScreen::print_graph()
{
    Cursor& w = st_.area(chart_area::WORKING);
    if (w.count_visible() == 0) return;
    register_macros();
    Workbook book = chart_workbook(QStringLiteral("XRS.xlsx"));
    run_sheet_macro(QStringLiteral("WCFOM_CLEAR"), book);
    int row = 0;
    for (w.go_top(); !w.eof(); w.skip())
        book.set(kSheet, QStringLiteral("A%1").arg(++row), w.get(QStringLiteral("XXAVE")).to_number());
    w.go_top();
    run_sheet_macro(QStringLiteral("DATA_MAKE"), book);
    picture_coefficient() = st_.계수1;
    run_sheet_macro(QStringLiteral("dhTest1"), book);
    picture_coefficient() = 0;
    // The mark stands in J1, apart from the values in A and the results in H, so it is not read as
    // data and the clearing macro does not touch it.
    book.set(kSheet, kMarkCell, generated::kSimulated);
    book.save();
    // STD_VAL, SUM_VAL, AVR_VAL, RAVR_VAL, RSUM_VAL as the workbook computed them.
    auto cell = [&](int i) { return book.get(kSheet, QStringLiteral("H%1").arg(i)); };
    // The print uses the workbook's results in place of those of statistics_step(). An empty cell
    // leaves the old figure, except for the mean range, which becomes empty so that no limits are
    // made from an earlier one.
    spc::Statistics& s = st_.stats;
    if (!cell(1).is_null()) s.sd = cell(1).to_number();
    if (!cell(2).is_null()) s.sumX = cell(2).to_number();
    if (!cell(3).is_null()) s.mean = cell(3).to_number();
    s.rbar = cell(4).is_null() ? std::nullopt : std::optional<double>(cell(4).to_number());
    if (!cell(5).is_null()) s.sumR = cell(5).to_number();
    // The chart page prints this run: the page loop feeds the chart tables from the series.
    st_.his_gra = 0;
    인쇄_gxgr(st_, this);
}

void GeneratorScreen::histogram_graph()
{
    Cursor& w = st_.area(chart_area::WORKING);
    if (w.count_visible() == 0) return;
    // Passes false to keep the class count from the box. If no classes come out of it, the method
    // ends before the workbook is opened, and the last one stays unchanged.
    statistics_step(false);
    if (!st_.hist.ok) return;
    register_macros();
    Workbook book = chart_workbook(QStringLiteral("HISTO1.xlsx"));
    run_sheet_macro(QStringLiteral("HISTO_clear"), book);
    for (int q = 1; q <= st_.hist.k; ++q)
        book.set(kSheet, QStringLiteral("A%1").arg(q), st_.hist.counts[size_t(q - 1)]);
    run_sheet_macro(QStringLiteral("HISTO_GR"), book);
    run_sheet_macro(QStringLiteral("dhTest1"), book);
    book.set(kSheet, kMarkCell, generated::kSimulated);
    book.save();
}

// Puts the header on the row of the current document before closing, so the document screen finds
// it there. A number without a header row is not treated as an error.
void GeneratorScreen::finish()
{
    Cursor& header = st_.header();
    const QString no = st_.ddocuno;
    header.locate([&](const Cursor& c) { return c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no; });
    close();
}

// Runs when the document screen is destroyed. It hides and deletes the window without close(), so
// closeEvent() does not reach for work areas that are going away. The flag is set before hide(),
// because hiding can move the focus and fire a box's handler; a second call stops at the flag.
void GeneratorScreen::detach()
{
    if (open_generator(family_.family) == this) open_generator(family_.family) = nullptr;
    if (detached_) return;
    detached_ = true;
    hide();
    deleteLater();
}

void GeneratorScreen::closeEvent(QCloseEvent* e)
{
    // The slot is freed at once, not when the deletion takes place, so a request made in between
    // opens a new window and does not raise the closing one.
    open_generator(family_.family) = nullptr;
    // The kept inputs are stored whatever closes the screen.
    if (!detached_)
        guarded(QStringLiteral("종  료"), [&] {
            // The area may already be closed, so the pointer is tested here. An error is caught by
            // guarded(), and the window closes even if the inputs could not be stored.
            if (Cursor* l = st_.areas->area(chart_area::LIMITS))
                if (l->has_changes() && !l->commit_all())
                    messages().info(QStringLiteral("입력값을 저장하지 못했습니다."), kTitle);
        });
    // A box left as the window goes (its focus moving away) must not reach the state again.
    detached_ = true;
    QWidget::closeEvent(e);
}

// Registers one opener per family. Without the family's document screen it shows a message and
// returns null; a generator already open is raised and returned; otherwise a new one is built. The
// openers hold a reference to the ChartFamily, which therefore has to live as long as they do.
void register_generator_screens()
{
    for (spc::Family fam : {spc::Family::XRs, spc::Family::XbarR}) {
        const ChartFamily& f = chart_family(fam);
        ScreenRegistry::add(f.generator, [&f](QWidget* parent) -> QWidget* {
            if (!ChartDocumentScreen::open_for(f.family)) {
                messages().info(QStringLiteral("관리도 화면을 먼저 여십시오!!"), kTitle);
                return nullptr;
            }
            if (GeneratorScreen* open = GeneratorScreen::open_for(f.family)) {
                open->raise();
                return open;
            }
            return new GeneratorScreen(f, parent);
        });
    }
}

}  // namespace kv
