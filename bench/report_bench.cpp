// One A4 form of 200 objects (texts, fields, lines, boxes over 13 detail rows) composed and
// written as a PDF with its fonts embedded. Aim: under 100 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "report/layout.h"
#include "report/render.h"
#include "report/source.h"

namespace {

kv::Layout form_of_200()
{
    // Positions run on through the bands: the header ends at 30000, the detail at 33000 and the
    // footer at 73000, so each object's vpos below must fall inside the band it is meant for.
    QString t = QStringLiteral(
        "env expr=\"DEVICE=\\nPAPERSIZE=9\"\n"
        "band objcode=1 height=30000\nband objcode=4 height=3000\nband objcode=7 height=40000\n");
    // Counts the objects placed so far: 60 after the header, 76 after the detail, which leaves 124
    // for the footer.
    int n = 0;
    // Header: 60 labelled cells.
    for (int i = 0; i < 30; ++i, n += 2) {
        // Three cells to a row, ten rows: i = 4 gives v = 4700 and h = 29000, and the last row
        // ends at 29000, still within the header.
        const int v = 2000 + (i / 3) * 2700, h = 6000 + (i % 3) * 23000;
        t += QStringLiteral("box vpos=%1 hpos=%2 width=23000 height=2700 fill=\"#eeeeee\"\n").arg(v).arg(h);
        t += QStringLiteral("field vpos=%1 hpos=%2 width=22000 height=2700 expr=\"TRIM(값%3)\"\n")
                 .arg(v)
                 .arg(h + 500)
                 .arg(i);
    }
    // Detail: 8 columns of fields and their rules.
    for (int c = 0; c < 8; ++c, n += 2) {
        t +=
            QStringLiteral("field vpos=30000 hpos=%1 width=8000 height=3000 expr=\"f%2\" dec=1 align=right\n")
                .arg(6000 + c * 8750)
                .arg(c);
        t += QStringLiteral("line vpos=30000 hpos=%1 width=0 height=3000\n").arg(6000 + c * 8750);
    }
    // Footer: texts and lines to make 200 objects.
    while (n < 200) {
        // n picks the slot, 40 to a column: n = 76 lands in row 36 of the second column (v =
        // 66400, h = 23000). The 124 objects stay below the 160 slots, so no two share one.
        const int v = 34000 + (n % 40) * 900, h = 6000 + ((n / 40) % 4) * 17000;
        t +=
            (n % 2)
                ? QStringLiteral("text vpos=%1 hpos=%2 width=16000 height=900 expr=\"시험 항목 %3\" size=8\n")
                      .arg(v)
                      .arg(h)
                      .arg(n)
                : QStringLiteral("line vpos=%1 hpos=%2 width=16000 height=0\n").arg(v).arg(h);
        ++n;
    }
    return kv::Layout::parse(t, QStringLiteral("BENCH"));
}

void BM_FormOf200ObjectsToPdf(benchmark::State& state)
{
    const kv::Layout layout = form_of_200();
    QStringList fields;
    for (int c = 0; c < 8; ++c) fields << QStringLiteral("f%1").arg(c);
    // The names must match the f0 to f7 that the detail fields refer to.
    kv::MemoryRows rows(QStringLiteral("R"), fields);
    for (int r = 0; r < 13; ++r) {
        QList<kv::Value> row;
        for (int c = 0; c < 8; ++c) row << kv::Value(r * 10.25 + c);
        rows.append(row);
    }
    kv::ValueMap values;
    // These are the names the header fields look up; the trailing blank gives TRIM something to
    // remove.
    for (int i = 0; i < 30; ++i)
        values.set(QStringLiteral("값%1").arg(i), QStringLiteral("한글 값 %1 ").arg(i));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    // Parsing the layout and filling the rows and values stay outside the timing; a round covers
    // composing and writing.
    for (auto _ : state) {
        kv::ReportSource src{&rows, {}, {}, values.resolver()};
        const kv::ReportDocument doc = kv::compose(layout, src);
        kv::write_pdf(doc, pdf);
        benchmark::DoNotOptimize(doc.rows);
    }
}
BENCHMARK(BM_FormOf200ObjectsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform while the application is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
