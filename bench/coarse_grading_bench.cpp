// The coarse-aggregate acceptance report GRADE25: the recompute after one typed retained
// mass (grading, curve, chart table, commit), and the grading with its curve geometry and
// chart data alone. The data folder lies in a temporary folder (KV_BENCH_DIR names another
// place, e.g. /dev/shm to leave the disk's flush out of the figures).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "calc/grading/curve.h"
#include "framework/field_edit.h"
#include "framework/services.h"
#include "screens/aggregate/aggregate_screens.h"
#include "screens/aggregate/grade25.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace {

using namespace kv;

struct Installation {
    Installation()
        : tmp(qEnvironmentVariableIsEmpty("KV_BENCH_DIR")
                  ? QDir::tempPath() + QStringLiteral("/kv-coarse-XXXXXX")
                  : qEnvironmentVariable("KV_BENCH_DIR") + QStringLiteral("/kv-coarse-XXXXXX"))
    {
        set_messages(std::make_unique<ScriptedMessages>());
        framework_services().today = [] { return QDate(2024, 3, 15); };
        register_aggregate_screens();
        const QString program = install(tmp.path(), resources_folder());
        shell = std::make_unique<Shell>(program);
        shell->start();
        Cursor* jong = shell->areas.area(4);
        jong->append_blank();
        jong->set(QStringLiteral("CODE"), QStringLiteral("0001"));
        jong->set(QStringLiteral("NAME"), QStringLiteral("25mm 부순 굵은골재"));
        const double up[] = {0, 100, 100, 0, 60, 0, 10, 5, 0}, lo[] = {0, 100, 95, 0, 25, 0, 0, 0, 0};
        for (int i = 0; i < 9; ++i) {
            jong->set(QStringLiteral("SA%1").arg(i + 1), up[i]);
            jong->set(QStringLiteral("HA%1").arg(i + 1), lo[i]);
        }
        if (!jong->commit_all()) qFatal("the benchmark's aggregate kind could not be stored");
        Cursor c(shell->kdbf, QStringLiteral("GRADE25"), QStringLiteral("fill"));
        c.set_buffering(Buffering::Table);
        const double m[] = {0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100};
        for (int i = 0; i < 2000; ++i) {
            c.append_blank();
            c.set(QStringLiteral("DOCUNO"), QStringLiteral("2024%1").arg(i + 1, 6, 10, QLatin1Char('0')));
            c.set(QStringLiteral("J_CODE"), QStringLiteral("0001"));
            c.set(QStringLiteral("AGG"), QStringLiteral("25mm 부순 굵은골재"));
            for (int k = 0; k < 10; ++k) c.set(QStringLiteral("JR%1").arg(k + 1), m[k]);
        }
        if (!c.commit_all()) qFatal("the benchmark's grading rows could not be stored");
    }
    QTemporaryDir tmp;
    std::unique_ptr<Shell> shell;
};

Installation& installation()
{
    static Installation i;
    return i;
}

void BM_Grade25OneTypedMass(benchmark::State& state)
{
    installation();
    auto* s = new Grade25Screen(nullptr);
    FieldEdit* box = s->sheet()->남은량(7);
    int k = 0;
    for (auto _ : state) {
        box->setText(QString::number(1900 + (k++ % 10)));
        box->leave();
    }
    if (shell().areas.area(1)->has_changes()) state.SkipWithError("a mass was not stored");
    if (!s->curve()->geometry_shown().drawable) state.SkipWithError("no curve");
    delete s;
}
BENCHMARK(BM_Grade25OneTypedMass)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GradingCurveAndChartData(benchmark::State& state)
{
    grading::GradingInput in;
    in.retained = {0, 0, 300, 2000, 3200, 2100, 1900, 300, 100, 100};
    in.upper = {0, 100, 100, 0, 60, 0, 10, 5, 0};
    in.lower = {0, 100, 95, 0, 25, 0, 0, 0, 0};
    in.kind_name = QStringLiteral("25mm 부순 굵은골재");
    in.agg = in.kind_name;
    for (auto _ : state) {
        const grading::Grading g = grading::compute(grading::coarse_series(), in);
        benchmark::DoNotOptimize(grading::curve_geometry(grading::coarse_series(), g));
        benchmark::DoNotOptimize(grading::chart_data(grading::coarse_series(), g, in.agg));
    }
}
BENCHMARK(BM_GradingCurveAndChartData)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    use_korean_font(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
