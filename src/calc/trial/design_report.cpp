#include "calc/trial/design_report.h"

#include <QStringList>
#include <cmath>

#include "base/numtext.h"

namespace kv::trial {

namespace {

double r(double v, int d) { return round_half_away(v, d); }

QString blanks(int w) { return QString(w, QLatin1Char(' ')); }

// The whole-number text of a figure that prints blank at 0 (the W/C series).
QString zero_blank(Num v, int w, int d)
{
    if (!v || *v == 0) return blanks(w);
    return num_to_text(*v, w, d);
}

// The state before trial t of a size: the S/A, water and batch of the last counted step
// before it (the initial batch when none was counted).
struct Start {
    Num ks, kc;
    const std::optional<Batch>* batch = nullptr;
};
Start start_of(const SizeTrial& s, int t)
{
    Start st{s.ks0, s.kc0, &s.batches[0]};
    for (int k = 0; k < t; ++k)
        if (s.steps[size_t(k)]) {
            st.ks = s.steps[size_t(k)]->ks;
            st.kc = s.steps[size_t(k)]->kc;
            st.batch = &s.batches[size_t(k) + 1];
        }
    return st;
}

}  // namespace

Value NamedValues::get(const QString& name) const
{
    for (auto it = scalars.rbegin(); it != scalars.rend(); ++it)
        if (it->first == name) return it->second;
    return {};
}

Value num_value(Num v) { return v ? Value(*v) : Value(); }

QString num_text(Num v, int w, int d) { return v ? num_to_text(*v, w, d) : blanks(w); }

const std::array<double, 9>& report_strengths()
{
    static const std::array<double, 9> s{15, 18, 21, 24, 27, 30, 35, 40, 16};
    return s;
}

const std::array<double, 7>& report_slumps()
{
    static const std::array<double, 7> s{5, 8, 10, 12, 15, 18, 21};
    return s;
}

Num correlation(const std::array<Num, 4>& cw, const std::array<Num, 4>& strength)
{
    QList<std::pair<double, double>> p;
    for (size_t j = 0; j < 4; ++j)
        if (cw[j] && strength[j] && *strength[j] > 0) p.append({*cw[j], *strength[j]});
    if (p.size() < 2) return std::nullopt;
    double mx = 0, my = 0;
    for (const auto& [x, y] : p) {
        mx += x;
        my += y;
    }
    mx /= p.size();
    my /= p.size();
    double sxy = 0, sxx = 0, syy = 0;
    for (const auto& [x, y] : p) {
        sxy += (x - mx) * (y - my);
        sxx += (x - mx) * (x - mx);
        syy += (y - my) * (y - my);
    }
    if (sxx < 1e-12 || syy < 1e-12) return std::nullopt;
    return sxy / std::sqrt(sxx * syy);
}

QString chart_text(const std::array<Num, 4>& wc, const std::array<Num, 4>& strength)
{
    QString cw_line, st_line;
    for (size_t j = 0; j < 4; ++j) {
        cw_line += QLatin1Char('\t');
        if (wc[j] && *wc[j] > 0) cw_line += num_to_text(100 / *wc[j], 5, 3);
        st_line += QLatin1Char('\t');
        if (strength[j] && *strength[j] > 0) st_line += num_to_text(*strength[j], 5, 1);
    }
    return cw_line + QStringLiteral("\r\n") + st_line + QStringLiteral("\r\n");
}

QString peer_type_text(const QString& gmax, double hcgd, double slmp_mm)
{
    const double cm = slmp_mm < 25 ? slmp_mm : slmp_mm / 10;
    return gmax.trimmed() + QLatin1Char('-') + num_to_text(hcgd, 3, 0) + QLatin1Char('-') +
           num_to_text(cm, 2, 0);
}

std::optional<TypeParts> split_type(const QString& type)
{
    const QStringList parts = type.split(QLatin1Char('-'));
    if (parts.size() != 3) return std::nullopt;
    TypeParts p;
    p.size = parts[0].trimmed();
    p.strength = text_value(parts[1]);
    const double sl = text_value(parts[2]);
    p.slump_cm = sl < 25 ? sl : sl / 10;
    if (p.size.isEmpty()) return std::nullopt;
    return p;
}

NamedValues design_report(const ReportInput& rep)
{
    const SpecifiedInput& in = rep.in;
    const DesignBasis& b = in.basis;
    const TrialResult& tr = in.trials;
    const SpecifiedResult& res = rep.result;
    NamedValues v;
    v.set(QStringLiteral("TITLE"), Value(QStringLiteral("콘크리트시방배합설계내역")));
    v.set(QStringLiteral("stitle"), Value(QStringLiteral("Ⅰ. 원재료의 품질   ")));

    // Required strength, W/C and premium factor at nine strengths of the 20 mm gravel.
    for (size_t i = 0; i < 9; ++i) {
        const double fck = report_strengths()[i];
        const QString n = QString::number(i + 1);
        const std::optional<PremiumRow> p = h_sub(in.premiums, fck, QStringLiteral("20"));
        const Num fcr = p ? required_strength(fck, p->deviation) : std::nullopt;
        Num wc, wa, raised;
        if (fcr) {
            raised = fcr.value_or(0) + b.AOD;
            const double f = design_strength(b, fcr.value_or(0));
            wc = standard_wc(b, f);
            if (f + b.T_GE1 != 0) {
                const double w = b.T_GE2 / (f + b.T_GE1) * 100;
                if (w > 0) wa = w;
            }
        }
        v.set(QStringLiteral("bd_") + n, p ? num_to_text(p->deviation, 5, 2) : blanks(5));
        v.set(QStringLiteral("hj_") + n, p ? num_to_text(p->factor, 5, 2) : blanks(5));
        v.set(QStringLiteral("bk_") + n, num_text(raised, 5, 1));
        v.set(QStringLiteral("wc_") + n, num_text(wc, 4, 1));
        v.set(QStringLiteral("wa_") + n, num_text(wa, 4, 1));
    }

    // Design basis of each size and its three trial batches, as the computation had them.
    static const char* kPrefix[] = {"20", "25", "40"};
    static const char* kNext[] = {"21", "26", "41"};
    static const char* kW[] = {"W1", "W2", "W4"};
    static const char* kTail[] = {"1", "2", "4"};
    for (int i = 0; i < kSizes; ++i) {
        const SizeTrial& s = tr.sizes[size_t(i)];
        const SizeBasis& sb = rep.trial.sizes[size_t(i)];
        const QString p = QString::fromLatin1(kPrefix[i]);
        const QString q = QString::fromLatin1(kNext[i]);
        v.set(QString::fromLatin1(kW[i]), num_value(s.wc));
        v.set(QStringLiteral("CHS") + QLatin1String(kTail[i]), Value(sb.CHS));
        v.set(QStringLiteral("UWAT") + QLatin1String(kTail[i]), Value(sb.UWAT));
        v.set(QStringLiteral("BSA") + p, num_value(s.ds0));
        v.set(QStringLiteral("BW") + p, s.wc ? Value(r(s.water_terms0, 1)) : Value());
        for (int t = 0; t < 3; ++t) {
            const QString suf = t == 0 ? QString() : QString::number(t);
            const Start st = start_of(s, t);
            v.set(QStringLiteral("KS") + p + suf, num_value(st.ks));
            v.set(QStringLiteral("KC") + p + suf, num_value(st.kc));
            const std::optional<Batch>& batch = *st.batch;
            v.set(QStringLiteral("WA") + p + suf, batch ? Value(batch->water) : Value());
            v.set(QStringLiteral("CM") + p + suf, batch ? Value(batch->binder) : Value());
            const std::optional<Adjustment>& adj = s.steps[size_t(t)];
            const TrialReading& m = rep.trial.trials[size_t(t)][size_t(i)];
            if (adj && st.kc) {
                const double a = *m.air, sl = *m.slump;
                v.set(QStringLiteral("A_") + p + suf, num_to_text((a - b.VV) * b.AIR1, 4, 1));
                v.set(QStringLiteral("A_") + q + suf, num_to_text(*st.kc * (b.VV - a) * b.AIR / 100, 4, 1));
                v.set(QStringLiteral("S_") + q + suf, num_to_text(*st.kc * (b.SM1 - sl) * b.SS / 100, 5, 1));
                v.set(QStringLiteral("KS") + q + suf, Value(adj->ks));
                v.set(QStringLiteral("KC") + q + suf, Value(adj->kc));
            } else {
                v.set(QStringLiteral("A_") + p + suf, blanks(4));
                v.set(QStringLiteral("A_") + q + suf, blanks(4));
                v.set(QStringLiteral("S_") + q + suf, blanks(5));
                v.set(QStringLiteral("KS") + q + suf, Value());
                v.set(QStringLiteral("KC") + q + suf, Value());
            }
        }
    }

    // The W/C series.
    QList<QList<Value>> bwp(6, QList<Value>(6));
    for (int c = 0; c < 6; ++c) {
        const SeriesLevel& lv = res.series[size_t(c)];
        bwp[0][c] = zero_blank(lv.wc, 4, 1);
        bwp[1][c] = zero_blank(lv.sa, 4, 0);
        bwp[2][c] = zero_blank(lv.water, 4, 0);
        for (int k = 0; k < 3; ++k) bwp[3 + k][c] = rep.series_typed[size_t(c)][size_t(k)];
    }
    v.arrays.emplace_back(QStringLiteral("BWP"), bwp);

    // The correlation of each line, over the levels that have a strength.
    static const char* kR[] = {"rxrr", "RXRR1", "RXRR2"};
    for (int i = 0; i < kSizes; ++i)
        v.set(QString::fromLatin1(kR[i]),
              num_value(correlation(res.levels[size_t(i)].cw, in.strength[size_t(i)])));

    // Water:S/A by slump and strength, over the specified rows after the computation.
    static const char* kStt[] = {"STT", "STT1", "STT2"};
    for (int i = 0; i < kSizes; ++i) {
        QList<QList<Value>> t(7, QList<Value>(9));
        for (size_t a = 0; a < 7; ++a)
            for (size_t c = 0; c < 9; ++c) {
                QString cell = blanks(8);
                for (const DesignRow& row : rep.rows)
                    if (row.gmax.trimmed() == size_text(i) && row.hcgd == report_strengths()[c] &&
                        row.slmp == report_slumps()[a] * 10) {
                        cell = num_to_text(row.water + row.water2, 4, 0) + QLatin1Char(':') +
                               num_to_text(row.sa, 3, 0);
                        break;
                    }
                t[int(a)][int(c)] = cell;
            }
        v.arrays.emplace_back(QString::fromLatin1(kStt[i]), t);
    }
    return v;
}

NamedValues specification_sheet(const ReportInput& rep, const SheetRow& sheet, QStringList* problems)
{
    const SpecifiedInput& in = rep.in;
    const DesignBasis& b = in.basis;
    const SpecifiedResult& res = rep.result;
    NamedValues v;
    auto say = [&](const QString& s) {
        if (problems) *problems << s;
    };
    // Every name of the sheet gets a value, blank where this sheet has none, so no figure of
    // an earlier sheet stays behind.
    for (const char* name :
         {"GGM",  "HC", "SL", "hj",    "BD_S", "bae1", "bae2", "bae3", "bae4", "bk",   "kkk",  "kkk1", "kkk2",
          "kkk3", "W1", "W2", "GBIJU", "WW",   "SA",   "AADQ", "d2",   "d3",   "d4",   "d5",   "dn",   "dc",
          "dc1",  "ct", "th", "tn",    "wt",   "wt1",  "wad",  "wad1", "wad2", "wad3", "utw1", "cts",  "ctw"})
        v.set(QString::fromLatin1(name), Value());
    for (int j = 1; j <= kSheetAdmixtures; ++j) {
        v.set(QStringLiteral("P_AT%1").arg(j), Value(QStringLiteral("AD")));
        v.set(QStringLiteral("P_AD%1").arg(j), Value());
    }
    const std::optional<TypeParts> tp = split_type(sheet.type);
    if (!tp) {
        say(QStringLiteral("규격 \"%1\"을(를) 크기-강도-슬럼프로 나눌 수 없습니다")
                .arg(sheet.type.trimmed()));
        return v;
    }
    const double fck = tp->strength, slump = tp->slump_cm;
    v.set(QStringLiteral("GGM"), Value(tp->size));
    v.set(QStringLiteral("HC"), Value(num_plain(fck)));
    v.set(QStringLiteral("SL"), Value(num_plain(slump)));

    const std::optional<PremiumRow> prem = h_sub(in.premiums, fck, tp->size);
    v.set(QStringLiteral("hj"), prem ? num_to_text(prem->factor, 5, 2) : blanks(5));
    v.set(QStringLiteral("BD_S"), prem ? num_to_text(prem->deviation, 5, 2) : blanks(5));
    const double s = prem ? prem->deviation : 0;
    const std::array<double, 4> cand = strength_candidates(fck, s);
    const Num fcr = required_strength(fck, s);
    for (int k = 0; k < 4; ++k)
        v.set(QStringLiteral("bae%1").arg(k + 1), fcr ? Value(cand[size_t(k)]) : Value());
    v.set(QStringLiteral("bk"), fcr ? num_to_text(*fcr + b.AOD, 5, 1) : blanks(5));
    const Num w2 = fcr ? standard_wc(b, design_strength(b, *fcr)) : std::nullopt;
    const QString wc_text = num_text(w2, 4, 1);
    // The sentence concludes with the W/C its formula gives: without one (the formula's
    // coefficients never typed) it says nothing and prints blank.
    if (w2)
        v.set(QStringLiteral("kkk"), QStringLiteral("F = - (") + num_to_text(b.T_GE1, 6, 2) +
                                         QStringLiteral(") + ") + num_to_text(b.T_GE2, 5, 2) +
                                         QStringLiteral("C/W  or W/C = { ") + num_to_text(b.KSU1, 6, 2) +
                                         QStringLiteral(" / [ ( F / K ) + ") + num_to_text(b.KSU2, 6, 2) +
                                         QStringLiteral(" ] } 에서 W/C = ") + wc_text +
                                         QStringLiteral(" %를 취함."));

    // Sizes other than 20, 25 and 40 mm take the 20 mm line and levels, as the rows do.
    const int li = line_index(tp->size);
    v.set(QStringLiteral("GBIJU"), b.GBIJ[size_t(li)] > 0 ? Value(b.GBIJ[size_t(li)]) : Value());
    v.set(QStringLiteral("WW"), num_value(in.trials.sizes[size_t(li)].wc));
    v.set(QStringLiteral("SA"), num_value(in.trials.sizes[size_t(li)].ks));
    const StrengthLine& line = res.lines[size_t(li)];

    // The row's figures, as the computation makes them.
    SpecifiedInput::Row row{sheet.code, tp->size, fck, slump * 10};
    QString why;
    const std::optional<SpecifiedRow> o = specified_row(in, res, row, &why);
    const Num ctw = sheet.quantities ? Num((*sheet.quantities)[17]) : std::nullopt;
    // The line's equation at the required strength: only with both.
    if (fcr && line.a && line.b)
        v.set(QStringLiteral("kkk1"), num_to_text(*fcr + b.AOD, 5, 1) + QStringLiteral(" = ") +
                                          num_text(line.a, 6, 2) + QStringLiteral(" + ") +
                                          num_text(line.b, 6, 2) + QStringLiteral(" C/W    W/C= ") +
                                          num_text(ctw, 4, 1));
    if (!o) {
        say(why);
        v.set(QStringLiteral("W1"), Value());
        v.set(QStringLiteral("W2"), num_value(w2));
        v.set(QStringLiteral("kkk2"), QString());
        v.set(QStringLiteral("kkk3"), QString());
    } else {
        v.set(QStringLiteral("W1"), Value(o->wb));
        v.set(QStringLiteral("W2"), Value(o->w2));
        // The steps the row's S/A is made of: the base S/A, the whole-number step to the S/A of
        // the row's W/C (through the threshold, each rounded as the computation rounds it), and
        // the slump's step; they add up to the S/A printed.
        v.set(QStringLiteral("kkk2"), num_to_text(o->sb, 4, 1) + QStringLiteral("+(") +
                                          num_to_text(o->ps - o->sb, 5, 1) + QStringLiteral("+") +
                                          num_to_text(o->dl, 5, 1) + QStringLiteral(" )=") +
                                          num_to_text(o->sa, 4, 0));
        // The terms are those that take the base water to the row's: the threshold step and
        // the S/A step together, then the slump, the S/A of the slump and the season.
        const double slump_term = r(o->p * (o->sc - b.SM1) * b.SS / 100, 1);
        const double sa_term = r(o->ds * b.JAN, 1);
        v.set(QStringLiteral("kkk3"),
              num_to_text(o->wbw, 3, 0) + QStringLiteral("+(") + num_to_text(o->p - o->wbw, 4, 1) +
                  QStringLiteral("+") + num_to_text(slump_term, 4, 1) + QStringLiteral("+") +
                  num_to_text(sa_term, 4, 1) + QStringLiteral("+") + num_to_text(b.WBBW, 3, 1) +
                  QStringLiteral(" ) =") + num_to_text(o->water, 3, 0));
        int slot = 0;
        for (int k = 0; k < 10 && slot < kSheetAdmixtures; ++k) {
            if (b.MULT[size_t(k)] == 0) continue;
            ++slot;
            v.set(QStringLiteral("P_AT%1").arg(slot), Value(QStringLiteral("AD%1").arg(k + 1)));
            v.set(QStringLiteral("P_AD%1").arg(slot),
                  Value(r(o->b0 * b.ADQ[size_t(k)] / 100 * b.MULT[size_t(k)], 2)));
        }
    }

    // The dosage of the admixture the code names by its first digit (codes below 1000: the tenth).
    const QString code4 = num_to_text(sheet.code, 4, 0);
    const QChar first = code4.isEmpty() ? QChar(' ') : code4[0];
    const int n = first.isDigit() && first != QLatin1Char('0') ? first.digitValue() : 10;
    v.set(QStringLiteral("AADQ"), b.ADQ[size_t(n - 1)] != 0 ? Value(b.ADQ[size_t(n - 1)]) : Value());

    // The row's quantities of this run.
    static const char* kNames[] = {"d2", "d3",  "d4",  "dn",   "dc",   "dc1",  "ct",   "th",  "tn",
                                   "wt", "wt1", "wad", "wad1", "wad2", "wad3", "utw1", "cts", "ctw"};
    for (int k = 0; k < 18; ++k)
        v.set(QString::fromLatin1(kNames[k]),
              sheet.quantities ? Value((*sheet.quantities)[size_t(k)]) : Value());
    v.set(QStringLiteral("d5"), sheet.quantities ? Value(0) : Value());
    return v;
}

}  // namespace kv::trial
