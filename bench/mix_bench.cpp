// The specified-mix batch of one mix number with 60 specifications, on a mix-design
// database holding twenty numbers, through the shared work areas as the screen runs it:
// filters, reading the design tables, 60 calculations, writing the rows, one commit.
// Aim: under 50 ms a run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "shell/messages.h"
#include "shell/mixdesign/mix_engine.h"
#include "shell/mixdesign/mix_tables.h"

using namespace kv;

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::shared_ptr<Database> db;
    WorkAreas areas;
    QString msx = "1";
    double code_order = 1;

    void row(int area, std::initializer_list<std::pair<const char*, Value>> fields)
    {
        Cursor& c = *areas.area(area);
        c.append_blank();
        for (const auto& [f, v] : fields) c.set(f, v);
    }

    Fixture()
    {
        QDir().mkpath(dir.filePath("program/TDBF"));
        db = Database::open(dir.filePath("KVQC_MDBF.db"), true);
        db->ensure(mix_design_tables());
        for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a)
            areas.use(a, db, mix_table_of_area(a)).set_buffering(Buffering::Table);
        for (int n = 1; n <= 20; ++n) {
            const QString m = QString::number(n);
            row(mix_area::MDATA, {{"MSX", m},
                                  {"GJONG1", 25},
                                  {"GJONG2", 40},
                                  {"GBIJU1", 2.60},
                                  {"GBIJU2", 2.62},
                                  {"SBIJU", 2.58},
                                  {"SFM", 2.9},
                                  {"S1PRO", 70},
                                  {"S2PRO", 30},
                                  {"CBIJ", 3.15},
                                  {"CBIJ2", 2.9},
                                  {"CBIJ3", 2.25},
                                  {"WATER2", 20},
                                  {"ADQ", 0.8},
                                  {"MULT", 1}});
            for (double g : {25, 40}) {
                for (double lo : {0, 18, 24, 30}) {
                    const double hi = lo == 0 ? 18 : lo + 6;
                    row(mix_area::MIXDATA, {{"MSX", m},
                                            {"SIZE", g},
                                            {"IHGD", lo},
                                            {"MHGD", hi},
                                            {"PWC", 50},
                                            {"PFM", 2.8},
                                            {"PSA", 45},
                                            {"PWA", 175},
                                            {"PSL", 120},
                                            {"MFM", 0.5},
                                            {"SSJ", 1.0},
                                            {"SS", 1.2},
                                            {"AIR1", 0.5},
                                            {"AIR", 3.0},
                                            {"MUL", 1.0},
                                            {"JAN", 1.5}});
                    row(mix_area::BDGS, {{"MSX", m}, {"SIZE", g}, {"IHGD", lo}, {"MHGD", hi}, {"HJGS", 1.1}});
                    row(mix_area::FLY, {{"MSX", m}, {"SIZE", g}, {"IHGD", lo}, {"MHGD", hi}, {"FLYC2", 20}});
                    row(mix_area::DEWCIP, {{"MSX", m},
                                           {"SIZE", g},
                                           {"IHGD", lo},
                                           {"MHGD", hi},
                                           {"CC", 40},
                                           {"AA", 0.34},
                                           {"BB", 0.61},
                                           {"GUN", 0}});
                    row(mix_area::TEWCIP, {{"MSX", m},
                                           {"SIZE", g},
                                           {"IHGD", lo},
                                           {"MHGD", hi},
                                           {"AA", 15},
                                           {"BB", 22},
                                           {"TOM", 1}});
                    row(mix_area::TEAIRON, {{"MSX", m}, {"SIZE", g}, {"IHGD", lo}, {"MHGD", hi}, {"AA", 1}});
                    row(mix_area::DESLW2, {{"MSX", m}, {"SIZE", g}, {"IHGD", lo}, {"MHGD", hi}});
                    row(mix_area::TESLW2,
                        {{"MSX", m}, {"SIZE", g}, {"IHGD", lo}, {"MHGD", hi}, {"AA", 60}, {"BB", 40}});
                    row(mix_area::DEAIRON,
                        {{"MSX", m}, {"SIZE", g}, {"IHGD", lo}, {"MHGD", hi}, {"AA", 4.5}, {"BB", 4.5}});
                }
            }
            row(mix_area::WCSA, {{"MSX", m}, {"SA1", 1}});
            for (int k = 0; k < 60; ++k)
                row(mix_area::MDESIGN, {{"MSX", m},
                                        {"CODE", k + 1},
                                        {"GMAX", k % 2 ? "40" : "25"},
                                        {"HCGD", 18 + k % 18},
                                        {"SLMP", k % 3 ? 150 : 12}});
        }
        for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a)
            if (!areas.area(a)->commit_all()) qFatal("the benchmark's mix tables could not be stored");
    }
};

void BM_SpecifiedMixBatch60(benchmark::State& state)
{
    Fixture f;
    set_messages(std::make_unique<ScriptedMessages>());
    MixEngine engine(f.areas, MixGlobals{f.msx, f.code_order, {12, 13, 14, 15}, f.dir.filePath("program")});
    int start = 1;
    for (auto _ : state) {
        const GaesanReport r = engine.gaesan("7", start, nullptr);
        benchmark::DoNotOptimize(r.last_code);
        if (r.failed || !r.conflicts.isEmpty()) state.SkipWithError("the batch did not complete");
        start = start == 1 ? 101 : 1;  // new codes every run, so every row is written
    }
}
BENCHMARK(BM_SpecifiedMixBatch60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
