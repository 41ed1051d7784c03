// The sample document screen on a table of 10,000 documents: opening it until the newest
// document is shown, recomputed and stored; and the recompute-and-save after one typed
// reading. The data folder lies in a temporary folder (KV_BENCH_DIR names another place,
// e.g. /dev/shm to leave the disk's flush out of the figures).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "../tests/framework/sample_screen.h"
#include "framework/services.h"
#include "shell/application.h"
#include "shell/error_handler.h"
#include "shell/messages.h"

namespace {

using namespace kv;

constexpr int kDocuments = 10000;

struct Installation {
    Installation()
        : tmp(qEnvironmentVariableIsEmpty("KV_BENCH_DIR")
                  ? QDir::tempPath() + QStringLiteral("/kv-fwbench-XXXXXX")
                  : qEnvironmentVariable("KV_BENCH_DIR") + QStringLiteral("/kv-fwbench-XXXXXX"))
    {
        set_messages(std::make_unique<ScriptedMessages>());
        framework_services().today = [] { return QDate(2024, 3, 15); };
        sample::register_sample_screen();
        const QString program = install(tmp.path(), resources_folder());
        shell = std::make_unique<Shell>(program);
        shell->start();
        Cursor c(shell->kdbf, QStringLiteral("FWTEST"), QStringLiteral("fill"));
        c.set_buffering(Buffering::Table);
        const QDate first(2022, 1, 1);
        for (int i = 0; i < kDocuments; ++i) {
            const QDate day = first.addDays(i / 12);
            c.append_blank();
            c.set(QStringLiteral("DOCUNO"),
                  day.toString(QStringLiteral("yyyyMMdd")) +
                      QStringLiteral("%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0')));
            c.set(QStringLiteral("TDATE"), day);
            c.set(QStringLiteral("NAP"), QStringLiteral("납품처 %1 현장").arg(i % 97));
            c.set(QStringLiteral("TYPE"), QStringLiteral("25-24-150"));
            c.set(QStringLiteral("R1"), 20.0 + i % 10);
            c.set(QStringLiteral("R2"), 22.0 + i % 7);
        }
        c.commit_all();
    }
    QTemporaryDir tmp;
    std::unique_ptr<Shell> shell;
};

Installation& installation()
{
    static Installation i;
    return i;
}

void BM_OpenOnTenThousandDocuments(benchmark::State& state)
{
    installation();
    for (auto _ : state) {
        auto* s = new sample::SampleScreen(nullptr);
        benchmark::DoNotOptimize(s);
        state.PauseTiming();
        if (globals().ddocuno.to_text().trimmed().isEmpty() || s->list->row_count() != kDocuments)
            state.SkipWithError("the newest document is not shown");
        delete s;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOnTenThousandDocuments)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecomputeAndSaveOneReading(benchmark::State& state)
{
    installation();
    auto* s = new sample::SampleScreen(nullptr);
    int k = 0;
    for (auto _ : state) {
        s->r1->setText(QString::number(20 + (k++ % 10)));
        s->r1->leave();
    }
    if (shell().areas.area(1)->has_changes()) state.SkipWithError("a reading was not stored");
    delete s;
}
BENCHMARK(BM_RecomputeAndSaveOneReading)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
