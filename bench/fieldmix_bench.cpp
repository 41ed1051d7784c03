// One field-mix correction of a one-sand, two-gravel mix with recovered water and sludge,
// by both cross-grading methods.
#include <benchmark/benchmark.h>

#include "../tests/calc/fieldmix/mix_builder.h"

namespace {

using namespace fieldmix_test;

RecordBuilder sample(int special)
{
    RecordBuilder b(row_of({{kv::slot::G1, 600},
                            {kv::slot::G2, 400},
                            {kv::slot::S1, 800},
                            {kv::slot::C1, 320},
                            {kv::slot::W1, 175}}));
    b.G(1, 1, 3).G(2, 1, 2).S(1, 1, 4).PG(1, 0.6).PG(2, 0.8).PS(1, 4.5).recovered(20, 5).special(special);
    return b;
}

void BM_FieldMixPairwise(benchmark::State& state)
{
    const RecordBuilder b = sample(0);
    for (auto _ : state) benchmark::DoNotOptimize(b.run());
}
BENCHMARK(BM_FieldMixPairwise)->Unit(benchmark::kMicrosecond);

void BM_FieldMixSimultaneous(benchmark::State& state)
{
    const RecordBuilder b = sample(1);
    for (auto _ : state) benchmark::DoNotOptimize(b.run());
}
BENCHMARK(BM_FieldMixSimultaneous)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
