#include "calc/design/basis_sheet.h"

#include "calc/design/design.h"

namespace kv::design {

namespace {

Value of(Num v) { return v.ok() ? Value(v.value()) : Value(); }

// The cell right of `cell` ("g160" gives "h160", "az5" gives "ba5").
QString right_of(const QString& cell)
{
    int i = 0;
    while (i < cell.size() && cell[i].isLetter()) ++i;
    int column = 0;
    for (int k = 0; k < i; ++k) column = column * 26 + (cell[k].toLower().unicode() - 'a' + 1);
    ++column;
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26) letters.prepend(QChar('a' + (c - 1) % 26));
    return letters + cell.mid(i);
}

}  // namespace

QString generated_text() { return QStringLiteral("모의 데이터"); }

Num specimen_load(Num strength, Num diameter)
{
    if (!diameter.ok() || diameter.value() <= 0) return Num::blank();
    const double c = 3.141592653 * diameter.value() * diameter.value() / 4 / 1000;
    return strength * Num(c);
}

Num sa_adjustment(Num sa_k, Num sa_next, Num ar_k, Num pyar, Num air1)
{
    return sa_next - sa_k - r((ar_k - pyar) * air1, 1);
}

QString dosage_text(double adq) { return QStringLiteral("B*") + s(adq, 3, 1) + QStringLiteral("%"); }

Num gravel_density(const BasisConditions& c, double size)
{
    for (size_t k = 0; k < 4; ++k)
        if (c.GJONG[k] == size) return c.GBIJU[k];
    return Num::blank();
}

BasisSheet basis_sheet(const BasisInput& in)
{
    BasisSheet out;
    auto put = [&](const char* cell, const Value& v) { out.cells.append({QString::fromLatin1(cell), v}); };
    auto num = [&](const char* cell, Num v) { put(cell, of(v)); };
    // A figure and, in the cell right of it, whether it was made from a generated value.
    auto figure = [&](const char* cell, Num v, bool generated) {
        num(cell, v);
        out.cells.append(
            {right_of(QString::fromLatin1(cell)), generated && v.ok() ? Value(generated_text()) : Value()});
    };

    put("a1", QStringLiteral("콘 크 리 트 배 합 설 계 내 역 서"));

    const TypeKey key = read_type_key(in.TYPE);
    const bool typed = key.problem.isEmpty();
    if (!typed) out.notes << key.problem;
    num("o5", typed ? Num(key.HC) : Num::blank());
    put("o6", typed ? Value(key.GGM) : Value());
    num("o7", typed ? Num(key.SSLMP) : Num::blank());
    num("o8", in.PYAR);
    num("o9", in.PJPC);

    const BasisConditions c = in.designed ? in.cond : BasisConditions{};
    const BasisBase b = in.designed ? in.base : BasisBase{};
    const auto known = [&](double v) { return in.designed ? Num(v) : Num::blank(); };
    if (!in.designed) out.notes << QStringLiteral("설계 계산 결과가 없어 설계조건과 기준값을 비워 둡니다");
    num("j14", known(c.CBIJ));
    num("j17", (Num(100) - b.FLYC2) / Num(100));
    num("o14", known(c.SBIJU));
    num("o15", known(c.SFM));
    num("o17", 1);
    const Num density = typed && in.designed ? gravel_density(c, key.size) : Num::blank();
    if (typed && in.designed && !density.ok())
        out.notes << QStringLiteral("굵은골재 %1mm의 밀도가 설계조건에 없습니다").arg(key.GGM);
    num("t14", density);
    num("t15", in.GHUB);
    num("t17", b.G1_share / Num(100));
    num("y14", known(c.CBIJ2));
    num("y17", b.FLYC2 / Num(100));
    num("ad16", in.NWC);
    put("ad17", in.designed ? Value(dosage_text(c.ADQ)) : Value());
    num("ai103", b.PSA);
    num("am103", b.PWA);
    num("h123", b.PFM);
    num("h124", b.PSL);
    num("h125", b.PAR);
    num("h126", b.PWC);
    num("v128", b.NC1);
    num("v129", b.SC1);
    num("ai128", b.NC);
    num("ai129", b.SC);
    num("h130", in.LSA);

    // Batches 1 and 2 with the S/A adjustment that leads to the next batch; batch 3 has none
    // and stands one column to the left.
    const char* cells[3][3] = {
        {"g160", "m160", "al160"}, {"g198", "m198", "al198"}, {"f236", "l236", nullptr}};
    for (size_t k = 0; k < 3; ++k) {
        const BasisBatch& t = in.batch[k];
        figure(cells[k][0], t.SL, t.SL_generated);
        figure(cells[k][1], t.AR, t.AR_generated);
        if (cells[k][2])
            figure(cells[k][2], sa_adjustment(t.SA, in.batch[k + 1].SA, t.AR, in.PYAR, b.AIR1),
                   t.AR_generated);
    }

    const Num d = in.diameter.ok() && in.diameter.value() > 0 ? in.diameter : Num::blank();
    if (!d.ok()) out.notes << QStringLiteral("공시체 지름이 없어 하중을 계산하지 않습니다");
    for (size_t k = 0; k < 3; ++k)
        for (size_t j = 0; j < 3; ++j) {
            const QByteArray cell = "y" + QByteArray::number(359 + int(3 * k + j));
            const BasisBatch& t = in.batch[k];
            figure(cell.constData(), specimen_load(t.S[j], d), t.S_generated[j]);
        }
    num("av359", d);
    num("ab421", in.final_wc);
    return out;
}

}  // namespace kv::design
