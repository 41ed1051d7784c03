// Texts are built by concatenation throughout; the builder joins each in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "base/error.h"
#include "base/numtext.h"
#include "calc/fieldmix/fieldmix.h"
#include "calc/fieldmix/steps.h"

namespace kv {

namespace fieldmix {

QString num(double v, int w, int d)
{
    // Most ratios and moistures of a mix are 0; their text needs no decimal conversion.
    if (v == 0 && w > 0) {
        for (; d >= 0; --d) {
            const int len = d > 0 ? d + 2 : 1;
            if (len > w) continue;
            QString t(w - len, QLatin1Char(' '));
            t += QLatin1Char('0');
            if (d > 0) t += QLatin1Char('.') + QString(d, QLatin1Char('0'));
            return t;
        }
        return QString(w, QLatin1Char('*'));
    }
    return num_to_text(v, w, d);
}
QString gravel_name(int j) { return QStringLiteral("G%1").arg(j + 1); }
QString sand_name(int k) { return QStringLiteral("S%1").arg(k + 1); }
QString cannot_correct(const QString& why)
{
    return QStringLiteral("입도 보정을 계산할 수 없습니다: ") + why;
}

}  // namespace fieldmix

using namespace fieldmix;

FieldMixState hsujung(const FieldMixInput& in)
{
    FieldMixState st;
    st.입도계산안함 = in.입도계산안함;
    st.특별양식 = in.특별양식;
    st.ssusu = in.ssusu;
    st.sslug = in.sslug;

    const FieldMixRecord& rec = in.record;
    const bool skip_ratios = in.입도계산안함 == 1;
    st.mmsx = rec.MSX;
    st.ssno = rec.SNO;
    // Skipping the cross-grading means correcting with no ratios at all: the callers that skip it
    // clear their working ratios first.
    if (!skip_ratios) {
        st.GG = rec.aggregates.GS;
        st.SS = rec.aggregates.SG;
    }
    st.PPS = rec.aggregates.PS;
    st.PPG = rec.aggregates.PG;
    st.HHON = rec.HON;
    st.bbp = rec.BP;
    st.mm3 = rec.M3;
    st.HMULT = rec.HMULT;

    if (in.row) {
        const SpecRow& row = *in.row;
        st.ssno = row.CODE;
        st.wwc = row.WC;
        st.ssa = row.SA;
        st.uutw = row.UTW;
        st.ttype = row.GMAX + QLatin1Char('-') + num(row.HCGD, 4, 1) + QLatin1Char('-') + num(row.SLMP, 3);
        st.O_Sibang = row.qty;
    }
    const Slots& O = st.O_Sibang;

    // An absent material neither gives nor takes: its ratios and moisture are cleared.
    for (int j = 0; j < 4; ++j) {
        if (O[slot::G1 + j] != 0) continue;
        for (int k = 0; k < 3; ++k) st.SS[k][j] = st.GG[j][k] = 0;
        st.PPG[j] = 0;
    }
    for (int k = 0; k < 3; ++k) {
        if (O[slot::S1 + k] != 0) continue;
        for (int j = 0; j < 4; ++j) st.GG[j][k] = st.SS[k][j] = 0;
        st.PPS[k] = 0;
    }

    int sands = 0, gravels = 0;
    for (int k = 0; k < 3; ++k) sands += O[slot::S1 + k] > 0;
    for (int j = 0; j < 4; ++j) gravels += O[slot::G1 + j] > 0;
    st.sand_no = sands >= 2 ? 1 : 0;
    st.gol_no = gravels >= 2 ? 2 : 1;

    // On the wet basis the mass to weigh is the dry mass divided by (1 - moisture): at 100 % and
    // beyond there is no such mass.
    if (wet_basis(st)) {
        for (int j = 0; j < 4; ++j)
            if (st.PPG[j] >= 100)
                throw Error(QStringLiteral("%1 표면수율이 100 % 이상이어서 습윤 기준으로 보정할 수 없습니다.")
                                .arg(gravel_name(j)));
        for (int k = 0; k < 3; ++k)
            if (st.PPS[k] >= 100)
                throw Error(QStringLiteral("%1 표면수율이 100 % 이상이어서 습윤 기준으로 보정할 수 없습니다.")
                                .arg(sand_name(k)));
    }

    // A stockpile cannot hand the other size class all of its mass (or more): nothing of it would
    // be left to count as itself, and the balances have no answer.
    for (int j = 0; j < 4; ++j) {
        if (O[slot::G1 + j] == 0) continue;
        if (st.SS[0][j] + st.SS[1][j] + st.SS[2][j] >= 100 - 1e-9)
            throw Error(
                cannot_correct(QStringLiteral("%1의 5 mm체 통과율 합계(S1%1+S2%1+S3%1)가 100 % 이상입니다.")
                                   .arg(gravel_name(j))));
    }
    for (int k = 0; k < 3; ++k) {
        if (O[slot::S1 + k] == 0) continue;
        if (st.GG[0][k] + st.GG[1][k] + st.GG[2][k] + st.GG[3][k] >= 100 - 1e-9)
            throw Error(cannot_correct(
                QStringLiteral("%1의 5 mm체 잔류율 합계(G1%1+G2%1+G3%1+G4%1)가 100 % 이상입니다.")
                    .arg(sand_name(k))));
    }

    if (in.특별양식 == 1 || st.sand_no > 0) {
        st.method = CorrectionMethod::Simultaneous;
        modisuip(st);
    } else {
        st.method = CorrectionMethod::Pairwise;
        modisuip1(st);
    }
    return st;
}

AggregateInputs working_aggregates(const FieldMixState& st)
{
    AggregateInputs a;
    a.GS = st.GG;
    a.SG = st.SS;
    a.PS = st.PPS;
    a.PG = st.PPG;
    return a;
}

Slots slots_from_fields(const std::vector<double>& by_position, const ColumnMap& pp)
{
    Slots s{};
    for (int i = 0; i < slot::count; ++i) {
        const int p = pp[i];
        if (p >= 1 && p <= int(by_position.size())) s[i] = by_position[p - 1];
    }
    return s;
}

int pick_spec_row(const std::vector<double>& codes, double sno)
{
    if (codes.empty()) return -1;
    for (int i = 0; i < int(codes.size()); ++i)
        if (codes[i] == sno) return i;
    return 0;
}

}  // namespace kv
