/*
 * Evaluates concrete strengths with an admixture, the nine fly ash properties, and the moisture
 * and ignition losses. Each of the three evaluations reads a record and returns an Outcome with
 * printed texts in values and messages in notes; the strengths and losses also go to store as
 * results. The fly ash path first checks the kind, because the limits depend on it, then judges
 * each property and combines the states into one overall word.
 */
#include <cmath>

#include "base/numtext.h"
#include "calc/binder/binder.h"

namespace kv::binder {

std::optional<double> cylinder_strength(double load_n, double diameter_cm)
{
    if (diameter_cm == 0) return std::nullopt;
    // The diameter goes from cm to mm so that the result is in N/mm², which is MPa: 157080 N on 10
    // cm is 157080 / 7853.98 = 20.00.
    const double mm = 10 * diameter_cm;
    return round_half_away(load_n / (M_PI * mm * mm / 4), 2);
}

QStringList date_texts(QDate d)
{
    // Blanks as wide as the padded year, month and day keep the printed columns in place when
    // there is no date.
    if (!d.isValid()) return {QString(5, u' '), QString(2, u' '), QString(2, u' ')};
    return {QStringLiteral("%1").arg(d.year(), 5), QStringLiteral("%1").arg(d.month(), 2),
            QStringLiteral("%1").arg(d.day(), 2)};
}

Outcome admixture_strength(const Record& r)
{
    Outcome o;
    const double d = reading(r, QStringLiteral("GU1"));
    // The loop still runs without a diameter, so the mean loads are printed while the strengths
    // stay empty.
    if (d == 0) o.notes << QStringLiteral("공시체 지름이 없어 강도를 계산할 수 없습니다");
    // Plain (HA -> KA) and AE (AH -> AK) concrete, ages 3, 7 and 28 days.
    const char* loads[] = {"HA", "AH"};
    const char* strengths[] = {"KA", "AK"};
    const char* mean_loads[] = {"ha", "ah"};
    for (int g = 0; g < 2; ++g) {
        for (int age = 0; age < 3; ++age) {
            double load_sum = 0, strength_sum = 0;
            int made = 0;
            for (int n = 1; n <= 3; ++n) {
                // The first age has the bare specimen number and later ages put their own number
                // in front: HA1 to HA3, then HA2_1, then HA3_1.
                const QString suffix =
                    age == 0 ? QString::number(n) : QStringLiteral("%1_%2").arg(age + 1).arg(n);
                const double load = reading(r, QString::fromLatin1(loads[g]) + suffix);
                // A specimen not broken has no strength: stored empty and printed blank.
                std::optional<double> s;
                // The strength stays empty for two reasons, no load or a zero diameter; both are
                // stored as an empty Value.
                if (load > 0) s = cylinder_strength(load, d);
                const QString name = QString::fromLatin1(strengths[g]) + suffix;
                o.store.insert(name, s ? Value(*s) : Value());
                o.values.insert(name, s ? num_to_text(*s, 4, 1) : QString());
                if (load > 0) {
                    ++made;
                    load_sum += load;
                    strength_sum += s.value_or(0);
                }
            }
            // Only broken specimens count: loads of 100, 0 and 200 average to 150. The strength
            // mean is taken from strengths already rounded to two decimals.
            const double mean_load = made ? load_sum / made : 0;
            const double mean_strength = made && d != 0 ? strength_sum / made : 0;
            o.values.insert(QStringLiteral("%1%2").arg(QString::fromLatin1(mean_loads[g])).arg(4 + age),
                            num_to_text(mean_load, 9, 0));
            // The three ages of plain concrete fill ave1 to ave3 and those of AE concrete ave4 to
            // ave6.
            o.values.insert(QStringLiteral("ave%1").arg(1 + 3 * g + age),
                            made && d != 0 ? num_to_text(mean_strength, 6, 2) : QString());
        }
    }
    // The making date is the test date the screen writes; the ages count from it.
    const QDate made = r.value(QStringLiteral("TDATE")).to_date();
    const QStringList prefixes = {"cal", "cbl", "ccl", "cdl"};
    // Offset 0 prints the making date itself, the others the three test ages. An invalid TDATE
    // blanks all four dates.
    const int days[] = {0, 3, 7, 28};
    for (int i = 0; i < 4; ++i) {
        const QStringList t = date_texts(made.isValid() ? made.addDays(days[i]) : QDate());
        for (int j = 0; j < 3; ++j) o.values.insert(prefixes[i] + QString::number(j + 1), t[j]);
    }
    return o;
}

QString flyash_kind_message() { return QStringLiteral("플라이애시 종류 다시입력해주세요!!!"); }

// A missing GUBUN reads as 0 and is refused, as is a fraction such as 1.5.
bool flyash_kind_ok(const Record& r)
{
    const double g = reading(r, QStringLiteral("GUBUN"));
    return g == 1 || g == 2;
}

Outcome flyash(const Record& r)
{
    Outcome o;
    const Words w = good_words();
    const char* limit_names[] = {"gi_man", "gi_bra", "gi_flo", "gi_28", "gi_91", "gi_gan"};
    const bool ok = flyash_kind_ok(r);
    // Any kind other than 1 selects the second column here, so this flag may be used only after
    // the ok check has returned for a refused kind.
    const bool one = reading(r, QStringLiteral("GUBUN")) == 1;
    struct Item {
        const char* f1;
        const char* f2;
        double k1, k2;
        Sense sense;
        const char* limit_name;  // a kind-dependent limit's report value, or null
        const char* text1;
        const char* text2;
    };
    const Item items[] = {
        {"BIJ1", "BIJ2", 1.95, 1.95, Sense::AtLeast, nullptr, "1.95 이상", "1.95 이상"},
        {"BUN1", "BUN2", 10, 40, Sense::AtMost, "gi_man", " 10 이하", " 40 이하"},
        {"BUN3", "BUN4", 4500, 3000, Sense::AtLeast, "gi_bra", " 4500 이상", " 3000 이상"},
        {"DANWI1", "DANWI2", 105, 95, Sense::AtLeast, "gi_flo", " 105 이상", " 95 이상"},
        {"STR1", "STR2", 90, 80, Sense::AtLeast, "gi_28", " 90 이상", " 80 이상"},
        {"STR3", "STR4", 100, 90, Sense::AtLeast, "gi_91", " 100 이상", " 90 이상"},
        {"ISAN1", "ISAN2", 45, 45, Sense::AtLeast, nullptr, "45 이상", "45 이상"},
        {"SUB1", "SUB2", 1, 1, Sense::AtMost, nullptr, "1 이하", "1 이하"},
        {"KANG1", "KANG2", 3, 5, Sense::AtMost, "gi_gan", " 3 이하", " 5 이하"},
    };
    if (!ok) {
        // A refused kind forms nothing: every value of the document is empty, none is left
        // over from the document shown before.
        o.notes << flyash_kind_message();
        for (int i = 1; i <= 9; ++i) {
            o.values.insert(QStringLiteral("PAN%1").arg(i), QString());
            o.values.insert(QStringLiteral("M%1").arg(i), QString());
            o.values.insert(QStringLiteral("T%1").arg(i), QString());
        }
        for (const char* n : limit_names) o.values.insert(QString::fromLatin1(n), QString());
        o.values.insert(QStringLiteral("JP"), QString());
        return o;
    }
    // Every one of the nine properties is asked for: a report with one of them not measured
    // is not passed (it passed the maxima of an empty report before).
    QList<ItemVerdict> judged;
    // The position in the items table gives the number in PAN, M and T, so reordering the table
    // would move results to other places on the report.
    int n = 0;
    for (const Item& it : items) {
        ++n;
        const double m1 = reading(r, QString::fromLatin1(it.f1)), m2 = reading(r, QString::fromLatin1(it.f2));
        const Limit lim{one ? it.k1 : it.k2, it.sense};
        const int decimals = n == 1 ? 2 : 1;
        std::optional<bool> passes;
        QString mean;
        // A second reading of 0 means it was not made, and the first is judged alone. With both at
        // 0, passes stays empty and the item counts as not read.
        if (m2 == 0) {
            if (m1 != 0) {
                passes = meets(m1, lim);
                mean = num_to_text(m1, 10, decimals).trimmed();
            }
        } else {
            const double m = round_half_away((m1 + m2) / 2, decimals);
            mean = num_to_text(m, 10, decimals).trimmed();
            // The rounded mean and both single readings must meet the limit: 44 and 48 against at
            // least 45 have a mean of 46, yet the item fails on the 44.
            passes = meets(m, lim) && meets(m1, lim) && meets(m2, lim);
        }
        // As every item is required, one without a reading fails the whole report as soon as
        // another has been read; with none read, JP is blank.
        judged << ItemVerdict{kv::judged(passes), true};
        const QString pan = word(judged.last().state, w);
        o.values.insert(QStringLiteral("PAN%1").arg(n), pan);
        o.values.insert(QStringLiteral("M%1").arg(n), mean);
        // The limit texts contain Korean, so they need fromUtf8; the field names are plain ASCII
        // and can use fromLatin1.
        o.values.insert(QStringLiteral("T%1").arg(n), QString::fromUtf8(one ? it.text1 : it.text2));
        // Properties whose limit is the same for both kinds have no limit_name and send no
        // separate limit value.
        if (it.limit_name) o.values.insert(QString::fromLatin1(it.limit_name), num_plain(lim.value));
    }
    o.values.insert(QStringLiteral("JP"), word(overall(judged), w));
    return o;
}

Outcome moisture_ignition(const Record& r)
{
    Outcome o;
    const Words w = good_words();
    auto f = [&r](const char* name) { return reading(r, QString::fromLatin1(name)); };
    o.values.insert(QStringLiteral("GGI1"), num_plain(f("GI1")));
    o.values.insert(QStringLiteral("GGI2"), num_plain(f("GI2")));
    struct Test {
        const char *sample, *after, *loss, *result, *limit, *pan, *what;
    };
    const Test tests[] = {
        {"WEI1", "CWEI1", "HWEI1", "SUB1", "GI1", "PAN1", "수분 시험의 시료 질량(B)"},
        {"GWEI1", "BWEI1", "GHWEI1", "GANG1", "GI2", "PAN2", "강열감량 시험의 시료 질량(E)"}};
    for (const Test& t : tests) {
        const double b = f(t.sample);
        // The sample mass is the divisor below. At 0 the results are stored empty and the verdict
        // is blank, and a note follows only if the second mass was entered.
        if (b == 0) {
            o.store.insert(QString::fromLatin1(t.loss), Value());
            o.store.insert(QString::fromLatin1(t.result), Value());
            o.values.insert(QString::fromLatin1(t.pan), w.blank);
            if (f(t.after) != 0)
                o.notes << QStringLiteral("%1이 0이어서 계산할 수 없습니다").arg(QString::fromUtf8(t.what));
            continue;
        }
        const double loss = b - f(t.after);
        // The loss is a percentage of the sample: 1.0000 g falling to 0.9700 g gives 3.00. The
        // mass loss itself is stored unrounded.
        const double pct = round_half_away(loss / b * 100, 2);
        o.store.insert(QString::fromLatin1(t.loss), loss);
        o.store.insert(QString::fromLatin1(t.result), pct);
        // A result equal to its limit passes: against 3, a loss of 3.00 passes and 3.01 fails.
        o.values.insert(QString::fromLatin1(t.pan), f(t.limit) < pct ? w.fail : w.pass);
    }
    return o;
}

}  // namespace kv::binder
