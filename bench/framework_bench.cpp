// The steps a user takes on the sample document screen, on tables of 1,000, 10,000 and
// 100,000 documents (the argument of each benchmark): opening it until the newest
// document is shown, recomputed and stored; a search by number and choosing the result;
// a new document (입력); and the recompute-and-save after one typed reading. The data
// folder lies in a temporary folder (KV_BENCH_DIR names another place, e.g. /dev/shm to
// leave the disk's flush out of the figures).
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

// One table per size, so that every size is measured on the same installation.
QString table_of(int documents) { return QStringLiteral("FW%1").arg(documents); }
const int kSizes[] = {1000, 10000, 100000};

QString number_of(int i)
{
    const QDate day = QDate(2000, 1, 1).addDays(i / 12);
    return day.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
}

QDate g_today(2030, 1, 1);

struct Installation {
    Installation()
        : tmp(qEnvironmentVariableIsEmpty("KV_BENCH_DIR")
                  ? QDir::tempPath() + QStringLiteral("/kv-fwbench-XXXXXX")
                  : qEnvironmentVariable("KV_BENCH_DIR") + QStringLiteral("/kv-fwbench-XXXXXX"))
    {
        set_messages(std::make_unique<ScriptedMessages>());
        framework_services().today = [] { return g_today; };
        // The search's browse window: the first row found is chosen.
        framework_services().browse = [](const BrowseRequest& r) { return r.rows.isEmpty() ? -1 : 0; };
        for (int n : kSizes) sample::register_sample_screen(table_of(n));
        const QString program = install(tmp.path(), resources_folder());
        shell = std::make_unique<Shell>(program);
        shell->start();
        for (int n : kSizes) {
            Cursor c(shell->kdbf, table_of(n), QStringLiteral("fill"));
            c.set_buffering(Buffering::Table);
            for (int i = 0; i < n; ++i) {
                const QDate day = QDate(2000, 1, 1).addDays(i / 12);
                c.append_blank();
                c.set(QStringLiteral("DOCUNO"), number_of(i));
                c.set(QStringLiteral("TDATE"), day);
                c.set(QStringLiteral("NAP"), QStringLiteral("납품처 %1 현장").arg(i % 97));
                c.set(QStringLiteral("TYPE"), QStringLiteral("25-24-150"));
                c.set(QStringLiteral("R1"), 20.0 + i % 10);
                c.set(QStringLiteral("R2"), 22.0 + i % 7);
            }
            if (!c.commit_all()) qFatal("the documents could not be stored");
        }
    }
    QTemporaryDir tmp;
    std::unique_ptr<Shell> shell;
};

Installation& installation()
{
    static Installation i;
    return i;
}

void BM_OpenScreen(benchmark::State& state)
{
    installation();
    const QString name = table_of(int(state.range(0)));
    const int newest = int(state.range(0));
    bool shown = true;
    for (auto _ : state) {
        auto* s = new sample::SampleScreen(nullptr, name);
        benchmark::DoNotOptimize(s);
        state.PauseTiming();
        shown = shown && !globals().ddocuno.to_text().trimmed().isEmpty() && s->list->row_of(newest) >= 0;
        delete s;
        state.ResumeTiming();
    }
    // Told after the loop: a benchmark cannot be stopped while its timer is paused.
    if (!shown) state.SkipWithError("the newest document is not shown");
}

// Four digits of a day that a dozen documents share, the first of them chosen.
void BM_SearchByNumber(benchmark::State& state)
{
    installation();
    const int n = int(state.range(0));
    auto* s = new sample::SampleScreen(nullptr, table_of(n));
    const QString wanted = number_of(n / 2).left(8);
    for (auto _ : state) {
        s->search->text_box()->setText(wanted);
        s->search->search();
        if (!globals().ddocuno.to_text().startsWith(wanted)) state.SkipWithError("not found");
    }
    delete s;
}

// 입력: the day's next number under the table lock, the current document copied and
// stored, the list on the new one. Every round on a day of its own, which has room for
// 99 documents. The documents made are removed afterwards, and today is put back, so that
// the table is as every other benchmark expects it.
void BM_NewDocument(benchmark::State& state)
{
    installation();
    const int n = int(state.range(0));
    const QDate today = g_today;
    auto* s = new sample::SampleScreen(nullptr, table_of(n));
    bool made = true;
    for (auto _ : state) {
        g_today = g_today.addDays(1);
        s->bar->button(QStringLiteral("작업"))->click();
        state.PauseTiming();
        made = made && globals().ddocuno.to_text().left(8) == g_today.toString(QStringLiteral("yyyyMMdd"));
        state.ResumeTiming();
    }
    delete s;
    g_today = today;
    {
        Cursor c(shell().kdbf, table_of(n), QStringLiteral("restore"));
        c.delete_where([n](const Cursor& r) { return r.recno() > n; });
        c.pack();
        if (c.reccount() != n) state.SkipWithError("the documents made were not removed");
    }
    if (!made) state.SkipWithError("no new document");
}

void BM_RecomputeAndSaveOneReading(benchmark::State& state)
{
    installation();
    auto* s = new sample::SampleScreen(nullptr, table_of(int(state.range(0))));
    const QString before = s->r1->text();
    int k = 0;
    for (auto _ : state) {
        s->r1->setText(QString::number(20 + (k++ % 10)));
        s->r1->leave();
    }
    if (shell().areas.area(1)->has_changes()) state.SkipWithError("a reading was not stored");
    // The reading the newest document had, for the benchmarks that open it next.
    s->r1->setText(before);
    s->r1->leave();
    delete s;
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int n : kSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

BENCHMARK(BM_OpenScreen)->Apply(sizes);
BENCHMARK(BM_SearchByNumber)->Apply(sizes);
BENCHMARK(BM_NewDocument)->Apply(sizes);
BENCHMARK(BM_RecomputeAndSaveOneReading)->Apply(sizes);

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
