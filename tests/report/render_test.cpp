#include "report/render.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "base/error.h"
#include "pdf_text.h"
#include "report/layout.h"
#include "report/output.h"
#include "report/source.h"

using namespace kv;

namespace {

// Header 10000 high with a title and the first row's number; detail rows 2000 high;
// footer 5000 high at the foot of the paper.
const char* kForm = R"L(env expr="DEVICE=\nPAPERSIZE=9"
band objcode=1 height=10000 width=80000
band objcode=4 height=2000
band objcode=7 height=5000
text vpos=1000 hpos=5000 width=40000 height=3000 expr="시험 기록" size=16
field vpos=5000 hpos=5000 width=10000 height=2000 expr="cno"
field vpos=10500 hpos=5000 width=8000 height=1500 expr="cno"
field vpos=10500 hpos=20000 width=8000 height=1500 expr="val" dec=1 align=right
line vpos=10000 hpos=5000 width=30000 height=0
field vpos=12500 hpos=5000 width=20000 height=2000 expr="yang1"
box vpos=14000 hpos=5000 width=20000 height=2000
)L";

Layout form(const char* text = kForm, const char* name = "TESTFORM")
{
    return Layout::parse(QString::fromUtf8(text), QString::fromUtf8(name));
}

MemoryRows thirteen_rows()
{
    MemoryRows rows(QStringLiteral("RCHK"), {QStringLiteral("cno"), QStringLiteral("val")});
    for (int i = 1; i <= 13; ++i) rows.append({QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')), i * 1.5});
    return rows;
}

// The usual form over thirteen rows, with yang1 in the values. Not copied: the source points
// at the rows and the values.
struct ThirteenRowRun {
    Layout l = form();
    MemoryRows rows = thirteen_rows();
    ValueMap values;
    ReportSource src;
    ThirteenRowRun()
    {
        values.set(QStringLiteral("yang1"), QStringLiteral("QP-07"));
        src = ReportSource{&rows, {}, {}, values.resolver()};
    }
    ThirteenRowRun(const ThirteenRowRun&) = delete;
    ThirteenRowRun& operator=(const ThirteenRowRun&) = delete;
};

// Texts printed by one layout record, in the order they were placed.
QStringList texts_of(const ReportDocument& doc, int record, int page = -1)
{
    QStringList out;
    for (int p = 0; p < doc.pages.size(); ++p) {
        if (page >= 0 && p != page) continue;
        for (const ReportItem& it : doc.pages[p].items)
            if (it.record == record) out << it.text;
    }
    return out;
}

QList<const ReportItem*> items_of(const ReportDocument& doc, int record, int page = 0)
{
    QList<const ReportItem*> out;
    for (const ReportItem& it : doc.pages[page].items)
        if (it.record == record) out << &it;
    return out;
}

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000)) return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(ReportRender, RunOverThirteenRowsPrintsExactlyThoseThatPass)
{
    ThirteenRowRun run;
    auto& [l, rows, values, src] = run;
    src.condition = [](const RowSource& r) {
        return int(r.field(QStringLiteral("cno"))->to_number()) % 3 != 0;
    };

    const ReportDocument doc = compose(l, src);
    EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.rows, 9);
    EXPECT_EQ(texts_of(doc, 7), QStringList({"01", "02", "04", "05", "07", "08", "10", "11", "13"}));
    EXPECT_EQ(texts_of(doc, 8),
              QStringList({"1.5", "3.0", "6.0", "7.5", "10.5", "12.0", "15.0", "16.5", "19.5"}));
    EXPECT_EQ(texts_of(doc, 10), QStringList({"QP-07"}));
    EXPECT_TRUE(rows.eof());

    // Every row when there is no condition.
    src.condition = {};
    EXPECT_EQ(compose(l, src).rows, 13);
    // No row passes: one page with header and footer, no detail rows.
    src.condition = [](const RowSource&) { return false; };
    const ReportDocument none = compose(l, src);
    EXPECT_EQ(none.pages.size(), 1);
    EXPECT_EQ(none.rows, 0);
    EXPECT_EQ(texts_of(none, 10), QStringList({"QP-07"}));
}

TEST(ReportRender, RowsPerPageBreakPagesAndHeadersReadThePagesFirstRow)
{
    ThirteenRowRun run;
    auto& [l, rows, values, src] = run;
    RenderOptions opt;
    opt.rows_per_page = 5;
    const ReportDocument doc = compose(l, src, opt);
    ASSERT_EQ(doc.pages.size(), 3);
    EXPECT_EQ(doc.pages[0].rows, 5);
    EXPECT_EQ(doc.pages[1].rows, 5);
    EXPECT_EQ(doc.pages[2].rows, 3);
    EXPECT_EQ(texts_of(doc, 6), QStringList({"01", "06", "11"}));  // header field: the page's first row
    EXPECT_EQ(texts_of(doc, 10), QStringList({"QP-07", "QP-07", "QP-07"}));
    EXPECT_EQ(texts_of(doc, 7, 2), QStringList({"11", "12", "13"}));

    // Without a count, as many rows as fit between header and footer: (paper - 10000 - 5000) / 2000.
    const int fit = int((l.paper_units().height() - 15000) / 2000);
    EXPECT_EQ(compose(l, src).pages[0].rows, std::min(13, fit));
    MemoryRows many(QStringLiteral("RCHK"), {QStringLiteral("cno"), QStringLiteral("val")});
    for (int i = 0; i < fit + 2; ++i) many.append({QString::number(i), 1.0});
    ReportSource src2{&many, {}, {}, values.resolver()};
    const ReportDocument two = compose(l, src2);
    ASSERT_EQ(two.pages.size(), 2);
    EXPECT_EQ(two.pages[0].rows, fit);
    EXPECT_EQ(two.pages[1].rows, 2);
}

TEST(ReportRender, BandsPlaceObjectsAndTheMarginShiftMovesTheWholeForm)
{
    ThirteenRowRun run;
    auto& [l, rows, values, src] = run;
    RenderOptions opt;
    opt.rows_per_page = 3;
    const ReportDocument doc = compose(l, src, opt);
    const double paper_h = l.paper_units().height();
    // Header objects where the layout puts them; detail rows one under the other; the footer
    // at the foot of the paper.
    EXPECT_EQ(items_of(doc, 5)[0]->rect, QRectF(5000, 1000, 40000, 3000));
    const auto det = items_of(doc, 7);
    ASSERT_EQ(det.size(), 3);
    EXPECT_EQ(det[0]->rect.top(), 10500);
    EXPECT_EQ(det[1]->rect.top(), 12500);
    EXPECT_EQ(det[2]->rect.top(), 14500);
    EXPECT_EQ(items_of(doc, 9)[0]->line.y1(), 10000);
    EXPECT_EQ(items_of(doc, 9)[2]->line.y1(), 14000);
    EXPECT_DOUBLE_EQ(items_of(doc, 10)[0]->rect.top(), paper_h - 5000 + 500);
    EXPECT_DOUBLE_EQ(items_of(doc, 11)[0]->rect.top(), paper_h - 5000 + 2000);

    // Shifted by top 2000 and left 500: header and detail move up and left together; the
    // footer keeps its height from the paper's foot (the print dialog grows it when it wants
    // it to move) and moves left.
    Layout shifted = l.copy();
    shifted.shift(2000, 500);
    rows.go_top();
    const ReportDocument s = compose(shifted, src, opt);
    for (int rec : {5, 6, 7, 8}) {
        const auto a = items_of(doc, rec), b = items_of(s, rec);
        ASSERT_EQ(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) EXPECT_EQ(b[i]->rect, a[i]->rect.translated(-500, -2000)) << rec;
    }
    EXPECT_EQ(items_of(s, 10)[0]->rect, items_of(doc, 10)[0]->rect.translated(-500, 0));
    Layout grown = shifted.copy();
    grown.set_footer_height(*shifted.footer_height() + 2000);
    rows.go_top();
    const ReportDocument g = compose(grown, src, opt);
    EXPECT_EQ(items_of(g, 10)[0]->rect, items_of(doc, 10)[0]->rect.translated(-500, -2000));

    // A top margin beyond the page header's height is not bounded: the form still moves up
    // as one, partly off the paper.
    Layout far = l.copy();
    far.shift(15000, 0);
    rows.go_top();
    const ReportDocument fd = compose(far, src, opt);
    for (int rec : {5, 7, 8})
        EXPECT_EQ(items_of(fd, rec)[0]->rect, items_of(doc, rec)[0]->rect.translated(0, -15000));
}

TEST(ReportRender, ASecondSourcePrintsItsFirstRowBesideTheDetailRows)
{
    const char* text = R"L(band objcode=1 height=3000
band objcode=4 height=2000
field vpos=1000 hpos=1000 width=5000 height=1000 expr="PLOG.temp" dec=1
field vpos=3000 hpos=1000 width=5000 height=1000 expr="cno"
field vpos=3000 hpos=8000 width=5000 height=1000 expr="PLOG.temp"
field vpos=3000 hpos=15000 width=5000 height=1000 expr="RCHK.val"
)L";
    Layout l = form(text, "LOG");
    MemoryRows rows = thirteen_rows();
    MemoryRows plog(QStringLiteral("PLOG"), {QStringLiteral("temp")}, {{21.25}, {30.0}});
    plog.skip();  // wherever it stood, the print starts it at its first row
    ReportSource src;
    src.rows = &rows;
    src.beside = {&plog};
    RenderOptions opt;
    opt.rows_per_page = 13;
    const ReportDocument doc = compose(l, src, opt);
    EXPECT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();
    EXPECT_EQ(texts_of(doc, 4), QStringList({"21.3"}));
    EXPECT_EQ(texts_of(doc, 6), QStringList(13, QStringLiteral("21.25")));
    EXPECT_EQ(texts_of(doc, 7).first(), QStringLiteral("1.5"));
    EXPECT_EQ(texts_of(doc, 7).last(), QStringLiteral("19.5"));
}

TEST(ReportRender, BadObjectsPrintEmptyWithAWarningAndThePrintGoesOn)
{
    QTemporaryDir dir;
    const char* text = R"L(band objcode=1 height=3000
band objcode=4 height=2000
field vpos=1000 hpos=1000 width=5000 height=1000 expr="nosuch"
field vpos=1000 hpos=8000 width=5000 height=1000 expr="TRIM(cno"
picture vpos=1000 hpos=15000 width=5000 height=1000 file="gone.png"
picture vpos=1000 hpos=22000 width=5000 height=1000 expr="notapicture"
field vpos=3000 hpos=1000 width=5000 height=1000 expr="cno"
field vpos=3000 hpos=8000 width=5000 height=1000 expr="STT(9,9)"
)L";
    Layout l = Layout::parse(QString::fromUtf8(text), QStringLiteral("WARNFORM"), dir.path());
    MemoryRows rows = thirteen_rows();
    ValueMap values;
    values.set(QStringLiteral("notapicture"), Value::binary("not an image"));
    values.set_array(QStringLiteral("STT"), {{1.0}});
    ReportSource src{&rows, {}, {}, values.resolver()};
    const ReportDocument doc = compose(l, src);
    // The detail rows all print; each broken object is reported once, by layout and object.
    EXPECT_EQ(doc.rows, 13);
    EXPECT_EQ(texts_of(doc, 8).size(), 13);
    EXPECT_EQ(texts_of(doc, 9), QStringList(13, QString()));
    EXPECT_EQ(texts_of(doc, 4), QStringList({QString()}));
    EXPECT_TRUE(items_of(doc, 6).isEmpty());
    const QStringList w = doc.warning_texts();
    ASSERT_EQ(w.size(), 5) << w.join(u'\n').toStdString();
    EXPECT_EQ(w[0],
              QStringLiteral(
                  "인쇄 양식 WARNFORM, 개체 4(필드 \"nosuch\", 3행): \"nosuch\"에 해당하는 값이 없습니다"));
    EXPECT_TRUE(w[1].contains(QStringLiteral("개체 5(필드 \"TRIM(cno\", 4행)"))) << w[1].toStdString();
    EXPECT_TRUE(w[2].contains(QStringLiteral("개체 6(그림 \"gone.png\", 5행)"))) << w[2].toStdString();
    EXPECT_TRUE(w[2].contains(dir.filePath(QStringLiteral("gone.png")))) << w[2].toStdString();
    EXPECT_TRUE(w[3].contains(QStringLiteral("개체 7(그림 \"notapicture\""))) << w[3].toStdString();
    EXPECT_TRUE(w[4].contains(QStringLiteral("\"STT(9,9)\""))) << w[4].toStdString();
    for (const ReportWarning& x : doc.warnings) EXPECT_EQ(x.layout, QStringLiteral("WARNFORM"));
}

TEST(ReportRender, PicturesFromFilesAndFromBinaryValues)
{
    QTemporaryDir dir;
    QImage red(200, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(QStringLiteral("Red.PNG"))));
    QImage blue(50, 50, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    blue.save(&buf, "JPEG");

    // Frames of one inch square: the 2:1 picture keeps its proportions (centred, half high)
    // unless stretched.
    const char* text = R"L(band objcode=1 height=30000
picture vpos=0 hpos=0 width=10000 height=10000 file="red.png"
picture vpos=0 hpos=10000 width=10000 height=10000 file="red.png" stretch=1
picture vpos=0 hpos=20000 width=10000 height=10000 expr="chart"
box vpos=12000 hpos=0 width=10000 height=5000 fill="#00ff00" pen=0
)L";
    Layout l = Layout::parse(QString::fromUtf8(text), QStringLiteral("PICS"), dir.path());
    ValueMap values;
    values.set(QStringLiteral("chart"), Value::binary(jpeg));
    ReportSource src{nullptr, {}, {}, values.resolver()};
    const ReportDocument doc = compose(l, src);
    ASSERT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();
    const QImage img = page_image(doc, 0, 100);  // 100 px per inch
    auto at = [&](int x, int y) { return QColor(img.pixel(x, y)); };
    EXPECT_EQ(at(50, 50), QColor(Qt::red));
    EXPECT_EQ(at(50, 10), QColor(Qt::white));  // above the kept-proportion picture
    EXPECT_EQ(at(150, 10), QColor(Qt::red));   // stretched fills its frame
    const QColor b = at(250, 50);
    EXPECT_LT(b.red(), 30);
    EXPECT_GT(b.blue(), 220);
    EXPECT_EQ(at(50, 145), QColor(0, 255, 0));
    EXPECT_EQ(at(50, 175), QColor(Qt::white));
    // A picture file is read once until the cache is released.
    QFile::remove(dir.filePath(QStringLiteral("Red.PNG")));
    EXPECT_TRUE(compose(l, src).warnings.isEmpty());
    clear_picture_cache();
    EXPECT_EQ(compose(l, src).warnings.size(), 2);

    // Binary values Qt cannot read go to the decoder the program registers (the chart's).
    values.set(QStringLiteral("chart"), Value::binary("CHART-OBJECT"));
    set_picture_decoder([](const QByteArray& bytes, QSizeF size) {
        QImage decoded;
        if (bytes.startsWith("CHART") && size == QSizeF(1, 1)) {
            decoded = QImage(10, 10, QImage::Format_RGB32);
            decoded.fill(Qt::darkGreen);
        }
        return decoded;
    });
    const ReportDocument charted = compose(l, src);
    set_picture_decoder({});
    EXPECT_EQ(QColor(page_image(charted, 0, 100).pixel(250, 50)), QColor(Qt::darkGreen));
}

// A form printed again decodes its pictures once: a value's picture by its bytes, a file's
// until the file changes, also after the print engine's release between documents.
TEST(ReportRender, PicturesAreDecodedOnceAndReadAgainWhenTheirFileChanged)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.png"));
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file));
    const char* text = R"L(band objcode=1 height=30000
picture vpos=0 hpos=0 width=10000 height=10000 file="pic.png" stretch=1
picture vpos=0 hpos=10000 width=10000 height=10000 expr="chart" stretch=1
)L";
    Layout l = Layout::parse(QString::fromUtf8(text), QStringLiteral("PICS2"), dir.path());
    ValueMap values;
    values.set(QStringLiteral("chart"), Value::binary("CHART-A"));
    ReportSource src{nullptr, {}, {}, values.resolver()};
    int decoded = 0;
    set_picture_decoder([&decoded](const QByteArray& bytes, QSizeF) {
        ++decoded;
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(bytes.endsWith('A') ? Qt::darkGreen : Qt::yellow);
        return img;
    });
    auto colours = [&] {
        const QImage img = page_image(compose(l, src), 0, 100);
        return std::pair{QColor(img.pixel(50, 50)), QColor(img.pixel(150, 50))};
    };
    EXPECT_EQ(colours(), std::pair(QColor(Qt::red), QColor(Qt::darkGreen)));
    clear_picture_cache();
    EXPECT_EQ(colours(), std::pair(QColor(Qt::red), QColor(Qt::darkGreen)));
    EXPECT_EQ(decoded, 1);
    // Other bytes are another picture; the file rewritten since the release is read again.
    values.set(QStringLiteral("chart"), Value::binary("CHART-B"));
    QImage blue(20, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(colours(), std::pair(QColor(Qt::red), QColor(Qt::yellow)));  // not released yet
    clear_picture_cache();
    EXPECT_EQ(colours(), std::pair(QColor(Qt::blue), QColor(Qt::yellow)));
    EXPECT_EQ(decoded, 2);
    set_picture_decoder({});
}

TEST(ReportRender, PdfHoldsTheKoreanTextAndValuesInOrderWithTheFontEmbedded)
{
    const char* text = R"L(env expr="DEVICE=\nPAPERSIZE=9"
band objcode=1 height=12000
band objcode=4 height=2500
band objcode=7 height=6000
text vpos=2000 hpos=10000 width=60000 height=4000 expr="굳지 않은 콘크리트 시험 성적서" font="NanumMyeongjo" size=18 style=b align=center
field vpos=7000 hpos=60000 width=6000 height=2000 expr="결재33" align=center
field vpos=12500 hpos=6000 width=10000 height=2000 expr="TRIM(carno)"
field vpos=12500 hpos=20000 width=10000 height=2000 expr="slump" dec=0 align=right
field vpos=12500 hpos=40000 width=10000 height=2000 expr="판정" align=center
text vpos=15500 hpos=6000 width=60000 height=2000 expr="위와 같이 시험하였음을 확인합니다."
)L";
    Layout l = Layout::parse(QString::fromUtf8(text), QStringLiteral("PDFFORM"));
    MemoryRows rows(QStringLiteral("RCHK"),
                    {QStringLiteral("carno"), QStringLiteral("slump"), QStringLiteral("판정")});
    rows.append({QStringLiteral("경기 12가 3456"), 150.0, QStringLiteral("합격")});
    rows.append({QStringLiteral("경기 34나 1187"), 185.0, QStringLiteral("불합격")});
    rows.append({QStringLiteral("서울 56다 7702"), 145.0, QStringLiteral("합격")});
    ValueMap values;
    values.set(QStringLiteral("결재33"), QStringLiteral("담  당"));
    ReportSource src{&rows, {}, {}, values.resolver()};
    const ReportDocument doc = compose(l, src);
    ASSERT_TRUE(doc.warnings.isEmpty()) << doc.warning_texts().join(u'\n').toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    rows.go_top();
    run_report(l, src, ReportOutput::Pdf, pdf);
    const QString txt = test::pdf_text(pdf);
    const QStringList want = {"굳지 않은 콘크리트 시험 성적서",
                              "담",
                              "경기 12가 3456",
                              "150",
                              "합격",
                              "경기 34나 1187",
                              "185",
                              "불합격",
                              "서울 56다 7702",
                              "145",
                              "합격",
                              "위와 같이 시험하였음을 확인합니다."};
    qsizetype at = 0;
    for (const QString& w : want) {
        const qsizetype i = txt.indexOf(w, at);
        ASSERT_GE(i, 0) << "missing or out of order: " << w.toStdString() << "\n" << txt.toStdString();
        at = i + w.size();
    }
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    for (const QString& f : {QStringLiteral("NanumGothic"), QStringLiteral("NanumMyeongjoBold")}) {
        const qsizetype i = fonts.indexOf(f);
        ASSERT_GE(i, 0) << fonts.toStdString();
        const QString line = fonts.mid(i, fonts.indexOf(u'\n', i) - i);
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << "not embedded: " << line.toStdString();
    }
    EXPECT_THROW(write_pdf(doc, QStringLiteral("/nonexistent/dir/form.pdf")), Error);
}

TEST(ReportRender, PreviewsOfOnePrintOpenOneAfterAnother)
{
    ThirteenRowRun run;
    auto& [l, rows, values, src] = run;
    const ReportDocument doc = compose(l, src);
    int opened = 0;
    QStringList titles;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++opened;
            titles << w->windowTitle();
            w->close();
        }
    });
    closer.start();
    for (int copy = 0; copy < 2; ++copy) preview_document(doc);
    closer.stop();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(titles.value(0), QStringLiteral("TESTFORM - 미리보기"));
}

TEST(ReportRender, PrintingToAPrinterThatIsNotInstalledIsAnError)
{
    Layout l = form();
    ReportSource src;
    const ReportDocument doc = compose(l, src);
    try {
        print_document(doc, QStringLiteral("No Such Printer 7"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("No Such Printer 7")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("TESTFORM")));
    }
    // With no printer named, the layout's printer line decides.
    Layout named = l.copy();
    named.set_device(QStringLiteral("Ghost Printer"));
    try {
        print_document(compose(named, src));
        FAIL();
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Ghost Printer")));
    }
    for (const QString& p : installed_printers()) EXPECT_FALSE(p.isEmpty());

    // The set-up dialog, cancelled, chooses nothing.
    QTimer::singleShot(50, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    EXPECT_FALSE(printer_setup());
    EXPECT_EQ(setup_printer(), QString());
}

// The approval block draws the kind's count of boxes in its frame, titled 결재nk from
// the left (k = n) to the right (k = 1); without a count it draws three.
TEST(ReportApproval, DrawsTheKindsBoxesWithTheirTitlesFromTheLeft)
{
    const char* text = R"L(env expr="DEVICE=\nPAPERSIZE=9"
band objcode=1 height=10000 width=80000
approval vpos=1000 hpos=40000 width=39000 height=6000 size=9
)L";
    const Layout l = form(text, "APPROVAL");
    struct Case {
        QList<std::pair<QString, Value>> values;
        QStringList titles;
    };
    const QList<Case> cases = {
        {{{QStringLiteral("결재칸수"), 4},
          {QStringLiteral("결재44"), QStringLiteral("담  당")},
          {QStringLiteral("결재43"), QStringLiteral("대  리")},
          {QStringLiteral("결재42"), QStringLiteral("과  장")},
          {QStringLiteral("결재41"), QStringLiteral("실  장")}},
         {QStringLiteral("담  당"), QStringLiteral("대  리"), QStringLiteral("과  장"),
          QStringLiteral("실  장")}},
        {{{QStringLiteral("결재칸수"), 1}, {QStringLiteral("결재11"), QStringLiteral("확  인")}},
         {QStringLiteral("확  인")}},
        {{}, {QString(), QString(), QString()}},
    };
    for (const Case& c : cases) {
        ValueMap values;
        for (const auto& [k, v] : c.values) values.set(k, v);
        ReportSource src{nullptr, {}, {}, values.resolver()};
        const ReportDocument doc = compose(l, src);
        ASSERT_EQ(doc.pages.size(), 1);
        QList<const ReportItem*> titles;
        double right = 0;
        for (const ReportItem& it : doc.pages[0].items) {
            if (it.kind == ReportItem::Kind::Text && it.text != QStringLiteral("결\n\n재")) titles << &it;
            if (it.kind == ReportItem::Kind::Box) right = it.rect.right();
        }
        std::sort(titles.begin(), titles.end(),
                  [](const ReportItem* a, const ReportItem* b) { return a->rect.left() < b->rect.left(); });
        QStringList got;
        for (const ReportItem* t : titles) got << t->text;
        EXPECT_EQ(got, c.titles);
        EXPECT_DOUBLE_EQ(right, 79000);  // the block keeps its frame whatever the count
        EXPECT_TRUE(doc.warnings.isEmpty());
    }
}
