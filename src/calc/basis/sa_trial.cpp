#include "calc/basis/sa_trial.h"

namespace kv::basis {

namespace {

bool empty_batch(const SaBatchInput& in)
{
    for (const Num& v : {in.su, in.mi, in.wc, in.sa, in.wa})
        if (v && *v != 0) return false;
    return true;
}

}  // namespace

SaBatch sa_batch(const SaMaterials& m, const SaBatchInput& in, int no, QStringList& notes)
{
    SaBatch b;
    if (empty_batch(in)) return b;
    Missing miss;
    auto& q = b.q;

    Num C;
    const bool have_w = miss.need(in.wa, QStringLiteral("W"));
    if (miss.need_divisor(in.wc, QStringLiteral("W/C")) && have_w) C = R(*in.wa / *in.wc * 100, 0);
    q[Cement] = q[CorrectedCement] = C;

    Num V;
    const bool have_su = miss.need(in.su, QStringLiteral("시방 용량"));
    if (C && have_su && miss.need_divisor(m.cbij, QStringLiteral("C밀도")))
        V = *in.su - *C / *m.cbij - *in.wa;

    const bool have_sa = miss.need(in.sa, QStringLiteral("S/A"));
    Num S, G;
    if (V && have_sa && miss.need(m.sbij, QStringLiteral("S밀도"))) S = R(*V * *in.sa / 100 * *m.sbij, 0);
    if (V && have_sa && miss.need(m.gbij, QStringLiteral("G밀도")))
        G = R(*V * (1 - *in.sa / 100) * *m.gbij, 0);
    q[Sand] = S;
    q[Gravel] = G;

    Num AD;
    if (C && miss.need(m.hon, QStringLiteral("AE %"))) AD = R(*C * *m.hon / 100, 2);
    q[Admixture] = q[CorrectedAdmixture] = AD;

    const bool have_ps = miss.need(m.spyo, QStringLiteral("S(MO)%"));
    const bool have_pg = miss.need(m.gpyo, QStringLiteral("G(MO)%"));
    if (G && have_pg) q[CorrectedGravel] = R(*G * (1 + *m.gpyo / 100), 0);
    if (S && have_ps) q[CorrectedSand] = R(*S * (1 + *m.spyo / 100), 0);
    if (S && G && have_ps && have_pg)
        q[CorrectedWater] = R(*in.wa - *S * *m.spyo / 100 - *G * *m.gpyo / 100, 0);

    if (miss.need(in.mi, QStringLiteral("배치 용량"))) {
        const double mi = *in.mi;
        auto batch = [mi](const Num& per_m3) { return per_m3 ? R(*per_m3 * mi / 1000, 1) : std::nullopt; };
        q[BatchWater] = batch(q[CorrectedWater]);
        q[BatchCement] = batch(C);
        q[BatchSand] = batch(q[CorrectedSand]);
        q[BatchGravel] = batch(q[CorrectedGravel]);
        // Grams: kg per m³ times litres.
        q[BatchAdmixture] = AD ? R(*AD * mi, 1) : std::nullopt;
    }

    if (miss.any())
        notes << QStringLiteral("No. %1: %2 값이 없거나 0이어서 계산하지 못한 재료량은 빈칸입니다")
                     .arg(no)
                     .arg(miss.names().join(QStringLiteral(", ")));
    return b;
}

SaTrial sa_trial(const SaMaterials& m, const std::array<SaBatchInput, 3>& batches)
{
    SaTrial t;
    for (int i = 0; i < 3; ++i) t.batch[size_t(i)] = sa_batch(m, batches[size_t(i)], i + 1, t.notes);
    return t;
}

}  // namespace kv::basis
