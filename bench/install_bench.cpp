// The set-up of an installation: on a fresh folder (every file made) and on one set up
// already (every file found complete), as a whole and by its two table-making steps. The
// folders lie in a temporary folder (KV_BENCH_DIR names another place, e.g. /dev/shm to
// leave the disk's flush out of the figures).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "screens/register_screens.h"
#include "shell/messages.h"
#include "shell/schemas.h"
#include "shell/shell.h"

namespace {

using namespace kv;

QString bench_folder()
{
    const QString base =
        qEnvironmentVariableIsEmpty("KV_BENCH_DIR") ? QDir::tempPath() : qEnvironmentVariable("KV_BENCH_DIR");
    return base + QStringLiteral("/kv-installbench-XXXXXX");
}

void BM_InstallFresh(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto tmp = std::make_unique<QTemporaryDir>(bench_folder());
        state.ResumeTiming();
        install(tmp->path(), resources_folder());
        state.PauseTiming();
        tmp.reset();
        state.ResumeTiming();
    }
}

void BM_InstallExisting(benchmark::State& state)
{
    QTemporaryDir tmp(bench_folder());
    install(tmp.path(), resources_folder());
    for (auto _ : state) install(tmp.path(), resources_folder());
}

void BM_FreeTablesFresh(benchmark::State& state)
{
    declare_shell_tables(Schemas::instance());
    for (auto _ : state) {
        state.PauseTiming();
        auto tmp = std::make_unique<QTemporaryDir>(bench_folder());
        for (const char* sub : {"TDBF", "TDBF1", "PDBF", "GRDBF", "GDBF", "SDBF", "MDBF", "KDBF"})
            QDir(tmp->path()).mkdir(QString::fromLatin1(sub));
        state.ResumeTiming();
        setup_free_tables(tmp->path(), Schemas::instance());
        state.PauseTiming();
        tmp.reset();
        state.ResumeTiming();
    }
}

void BM_DatabasesFresh(benchmark::State& state)
{
    declare_shell_tables(Schemas::instance());
    for (auto _ : state) {
        state.PauseTiming();
        auto tmp = std::make_unique<QTemporaryDir>(bench_folder());
        state.ResumeTiming();
        setup_databases(tmp->path(), Schemas::instance());
        state.PauseTiming();
        tmp.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_InstallFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstallExisting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeTablesFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatabasesFresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    set_messages(std::make_unique<ScriptedMessages>());
    // The screens declare most of the tables an installation holds.
    register_screens();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
