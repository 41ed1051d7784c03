/*
 * Judges an admixture test report by comparing the test concrete with a reference concrete.
 * admixture() reads the record, settles the kind and type, takes their limits from admix_limits
 * and turns each pair of readings into a report value and a verdict. Ratios worked out here are
 * rounded to their printed text first and judged on that, so the paper and the verdict agree. The
 * verdict words and the item states are kept side by side, and the overall verdict is formed from
 * the states after the last item. The mix values at the end take no part in it.
 */
#include <cmath>

#include "base/numtext.h"
#include "calc/binder/binder.h"

namespace kv::binder {

// The set-time texts returned here are only printed; the verdicts use the second counts in
// initial_set_passes and final_set_passes, so a changed limit must be changed in both places. For
// the default type the first text holds only lead-in words and the second holds the range, which
// applies to both setting times.
AdmixLimits admix_limits(AdmixKind k, AdmixType t)
{
    const QString ref = QStringLiteral("기준콘크리트의");
    const QString acc_i = QStringLiteral("   + 30 이 하 "), acc_f = QStringLiteral("      0 이 하 ");
    if (k == AdmixKind::HighRange) {
        switch (t) {
            case AdmixType::Retarding:
                return {18,  70, QStringLiteral("+ 90  ~  +240 "), QStringLiteral("    240 이 하 "), 135,
                        125, 115};
            case AdmixType::Accelerating:
                return {18, 60, acc_i, acc_f, 135, 125, 110};
            default:
                return {18, 60, ref, QStringLiteral("- 30  ~ + 120 "), 135, 125, 115};
        }
    }
    // Only the two lower kinds get this far. They share the setting-time texts and the strength
    // ratios and differ in water reduction and bleeding, which the ae choices below pick.
    const bool ae = k == AdmixKind::AeWaterReducing;
    switch (t) {
        case AdmixType::Retarding:
            return {ae ? 10 : 4,
                    ae ? 70 : 100,
                    QStringLiteral("+ 60  ~  +210 "),
                    QStringLiteral("    210 이 하 "),
                    105,
                    110,
                    110};
        case AdmixType::Accelerating:
            return {ae ? 8 : 4, ae ? 70 : 100, acc_i, acc_f, 125, 115, 110};
        default:
            return {ae ? 10 : 4, ae ? 70 : 100, ref, QStringLiteral("- 60  ~  + 90 "), 115, 110, 110};
    }
}

// The retarding window includes its ends and the default one leaves them out: for the high-range
// kind 5400 s (90 min) passes as retarding, while 7200 s (120 min) fails as default. The
// accelerating type has an upper bound only, so a test concrete that sets much earlier passes.
bool initial_set_passes(AdmixKind k, AdmixType t, int d1)
{
    const bool high = k == AdmixKind::HighRange;
    switch (t) {
        case AdmixType::Retarding:
            return high ? (5400 <= d1 && d1 <= 14400) : (3600 <= d1 && d1 <= 12600);
        case AdmixType::Accelerating:
            return d1 <= 1800;
        default:
            return high ? (-1800 < d1 && d1 < 7200) : (-3600 < d1 && d1 < 5400);
    }
}

// Unlike the initial set, the retarding type has no lower bound here, and the accelerating type
// must set no later than the reference: a difference of 0 passes, 1 s fails.
bool final_set_passes(AdmixKind k, AdmixType t, int d2)
{
    const bool high = k == AdmixKind::HighRange;
    switch (t) {
        case AdmixType::Retarding:
            return d2 <= (high ? 14400 : 12600);
        case AdmixType::Accelerating:
            return d2 <= 0;
        default:
            return high ? (-1800 < d2 && d2 < 7200) : (-3600 < d2 && d2 < 5400);
    }
}

// The sign is dropped, so -95 and 95 both give "  1:35"; the caller must judge the signed seconds
// and not this text.
QString minutes_seconds(int seconds)
{
    const int a = std::abs(seconds);
    return QStringLiteral("%1:%2").arg(a / 60, 3).arg(a % 60, 2, 10, QLatin1Char('0'));
}

// "25-24-150" gives "24" and "150". Parts after the third are ignored.
QPair<QString, QString> strength_and_slump(const QString& type)
{
    const QStringList parts = type.split(u'-');
    if (parts.size() < 3) return {};
    return {parts[1].trimmed(), parts[2].trimmed()};
}

Outcome admixture(const Record& r)
{
    Outcome o;
    const Words w = good_words();
    auto f = [&r](const char* name) { return reading(r, QString::fromLatin1(name)); };
    auto text = [&r](const char* name) { return r.value(QString::fromLatin1(name)).to_text(); };

    // The design strength and slump of the mix, from the parts of its type text.
    const auto [gm, s2] = strength_and_slump(text("TYPE"));
    o.store.insert(QStringLiteral("GM"), gm);
    o.store.insert(QStringLiteral("S2"), s2);

    int jo = int(f("JO")), jo1 = int(f("JO1"));
    // The numbers index the name arrays below and are cast to the enums, so anything outside 1 to
    // 3, a blank included, becomes 1. The settled number is stored back, which keeps the record in
    // step with the names and limits used.
    if (jo < 1 || jo > 3) jo = 1;
    if (jo1 < 1 || jo1 > 3) jo1 = 1;
    o.store.insert(QStringLiteral("JO"), QString::number(jo));
    o.store.insert(QStringLiteral("JO1"), QString::number(jo1));
    const auto kind = AdmixKind(jo);
    const auto type = AdmixType(jo1);
    static const char* kind_names[] = {"감수제", "AE 감수제", "고성능 AE 감수제"};
    static const char* type_names[] = {"표준형", "지연형", "촉진형"};
    o.store.insert(QStringLiteral("JONG"), QString::fromUtf8(kind_names[jo - 1]));
    o.store.insert(QStringLiteral("JONG1"), QString::fromUtf8(type_names[jo1 - 1]));

    const AdmixLimits lim = admix_limits(kind, type);
    o.values.insert(QStringLiteral("sx1"), QStringLiteral("%1").arg(lim.water_reduction, 3));
    o.values.insert(QStringLiteral("sx2"), QStringLiteral("%1").arg(lim.bleeding, 3));
    o.values.insert(QStringLiteral("sx3"), lim.initial_text);
    o.values.insert(QStringLiteral("sx4"), lim.final_text);
    o.values.insert(QStringLiteral("sx5"), QStringLiteral("%1").arg(lim.s3, 3));
    o.values.insert(QStringLiteral("sx6"), QStringLiteral("%1").arg(lim.s7, 3));
    o.values.insert(QStringLiteral("sx7"), QStringLiteral("%1").arg(lim.s28, 3));
    o.values.insert(QStringLiteral("gi"), QStringLiteral("기준 (3+/-0.5)"));
    // The limits with their sense, as the printed form shows them.
    for (const char* n : {"sx1", "sx5", "sx6", "sx7"})
        o.values.insert(QString::fromLatin1(n) + u't',
                        o.values.value(QString::fromLatin1(n)).trimmed() + QStringLiteral(" 이상"));
    o.values.insert(QStringLiteral("sx2t"),
                    o.values.value(QStringLiteral("sx2")).trimmed() + QStringLiteral(" 이하"));

    // Must run before typed_time, which looks in the store first: a blank or zero seconds field
    // then prints as "300:00" and not "300:".
    for (const char* sec : {"CHSEC1", "CHSEC2", "JHSEC1", "JHSEC2"})
        if (f(sec) == 0) o.store.insert(QString::fromLatin1(sec), QStringLiteral("00"));

    // An air content never measured prints blank, not 0.0.
    o.values.insert(QStringLiteral("a3"), f("A1") != 0 ? num_to_text(f("A1"), 3, 1) : QString());
    o.values.insert(QStringLiteral("b3"), f("A2") != 0 ? num_to_text(f("A2"), 3, 1) : QString());

    // Slot i belongs to item i + 1. Slot 7 is never filled, because the numbering skips item 8 and
    // the air content is item 9.
    QStringList p(9, w.blank);
    // The item states beside their words: what the overall verdict rests on. The air and the
    // comparisons of water, bleeding and setting times are always asked for; a strength
    // ratio is asked for when its reference strength was made.
    QList<ItemVerdict> items(9, ItemVerdict{Judged::NoReading, true});
    // Sets the word and the state together so that they cannot disagree. An item that never comes
    // here stays blank and, being required by default, keeps the report from passing.
    auto put = [&](int i, bool passes) {
        p[i] = passes ? w.pass : w.fail;
        items[i].state = passes ? Judged::Pass : Judged::Fail;
    };
    auto ratio_text = [](double v) { return num_to_text(v, 5, 1); };
    // Water reduction: with the reference water, from the two waters; without it the test
    // concrete's box holds the ratio itself.
    double k1;
    if (f("GS1") != 0) {
        // Reference water 180 and test water 160 give 11.1, which meets a limit of 10 but not one
        // of 18.
        const QString t = ratio_text((1 - f("GS2") / f("GS1")) * 100);
        o.values.insert(QStringLiteral("k1"), t);
        k1 = text_value(t);
    } else {
        o.values.insert(QStringLiteral("k1"), QString(5, u' '));
        k1 = f("GS2");
    }
    // Both zero means no reading, so the item stays blank instead of failing on a ratio of 0.
    if (f("GS1") != 0 || f("GS2") != 0) put(0, k1 >= lim.water_reduction);

    // Bleeding ratio: from the two amounts, else the typed ratio; neither: not judged.
    if (f("BL1") != 0 && f("BL2") != 0) {
        const QString t = ratio_text(f("BL2") / f("BL1") * 100);
        o.values.insert(QStringLiteral("k2"), t);
        put(1, !(text_value(t) > lim.bleeding));
    } else if (f("BL3") != 0) {
        const QString t = ratio_text(f("BL3"));
        o.values.insert(QStringLiteral("k2"), t);
        put(1, !(text_value(t) > lim.bleeding));
    } else {
        o.values.insert(QStringLiteral("k2"), QString(5, u' '));
        if (f("BL1") != 0 || f("BL2") != 0)
            o.notes << QStringLiteral(
                "블리딩량이 한쪽만 있고 블리딩비도 없어 블리딩비를 판정하지 않았습니다");
    }

    // Setting times in seconds; a time neither concrete has is not judged.
    auto secs = [&](const char* m, const char* s) { return int(f(m)) * 60 + int(f(s)); };
    const int ci1 = secs("CH1", "CHSEC1"), ci2 = secs("CH2", "CHSEC2");
    const int cf1 = secs("JH1", "JHSEC1"), cf2 = secs("JH2", "JHSEC2");
    // Test minus reference: a reference of 300:00 and a test of 330:30 give 1830 s, too late for
    // the accelerating type (1800) but inside the default window.
    const int d1 = ci2 - ci1, d2 = cf2 - cf1;
    // The set times as read, minutes:seconds, for the printed form.
    auto typed_time = [&](const char* m, const char* s) {
        const QString sec = o.store.contains(QString::fromLatin1(s))
                                ? o.store.value(QString::fromLatin1(s)).to_text()
                                : text(s).trimmed();
        return text(m).trimmed().isEmpty() ? QString() : text(m).trimmed() + u':' + sec;
    };
    o.values.insert(QStringLiteral("ch1t"), typed_time("CH1", "CHSEC1"));
    o.values.insert(QStringLiteral("ch2t"), typed_time("CH2", "CHSEC2"));
    o.values.insert(QStringLiteral("jh1t"), typed_time("JH1", "JHSEC1"));
    o.values.insert(QStringLiteral("jh2t"), typed_time("JH2", "JHSEC2"));
    // A difference needs both times.
    o.values.insert(QStringLiteral("k3"), ci1 != 0 && ci2 != 0 ? minutes_seconds(d1) : QString());
    o.values.insert(QStringLiteral("k4"), cf1 != 0 && cf2 != 0 ? minutes_seconds(d2) : QString());
    if (ci1 != 0 && ci2 != 0) put(2, initial_set_passes(kind, type, d1));
    if (cf1 != 0 && cf2 != 0) put(3, final_set_passes(kind, type, d2));
    // One note serves both setting times. It appears only when one time of a pair is there without
    // the other; a pair left wholly empty gives no note.
    if ((p[2] == w.blank && (ci1 != 0 || ci2 != 0)) || (p[3] == w.blank && (cf1 != 0 || cf2 != 0)))
        o.notes << QStringLiteral("기준/시험 콘크리트의 응결시간이 없어 응결시간 차를 판정하지 않았습니다");

    // Strength ratios; an age without its reference strength is not judged.
    const char* refs[] = {"AS3", "AS7", "AS28"};
    const char* tests[] = {"BS3", "BS7", "BS28"};
    const int limits[] = {lim.s3, lim.s7, lim.s28};
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("k%1").arg(5 + i);
        if (f(refs[i]) == 0) {
            // No reference strength: the age is not judged and excused from the overall.
            o.values.insert(name, QString());
            items[4 + i] = {f(tests[i]) == 0 ? Judged::NoReading : Judged::NoReference, false};
            continue;
        }
        // The reference was made but the test was not, so the item stays required and without a
        // reading, unlike the case above where it is excused.
        if (f(tests[i]) == 0) {
            o.values.insert(name, QString());
            continue;
        }
        const QString t = ratio_text(f(tests[i]) / f(refs[i]) * 100);
        o.values.insert(name, t);
        // 26.4 against a reference of 24.0 gives 110.0 and passes a limit of 110.
        put(4 + i, !(text_value(t) < limits[i]));
    }

    const double a12 = std::fabs(f("A1") - f("A2"));
    o.values.insert(QStringLiteral("a12"), f("A1") != 0 || f("A2") != 0 ? num_to_text(a12, 3, 1) : QString());
    if (f("A1") != 0 || f("A2") != 0) {
        // Judging the rounded text keeps floating-point noise from failing a difference of exactly
        // 2.5 or 3.5, both of which pass.
        const double a = text_value(num_to_text(a12, 3, 1));
        put(8, !(a < 2.5 || a > 3.5));
    }

    // The unused slot still says required without a reading, so it would hold back every report.
    // It can go only after the last put, since removal moves item 9 down to index 7; p keeps its
    // nine slots, so p[8] below still holds item 9.
    items.removeAt(7);  // there is no item 8
    QString jp = word(overall(items), w);
    // Waiting for the 28-day strength of the test concrete.
    if (f("BS28") == 0) {
        p[6] = w.blank;
        o.values.insert(QStringLiteral("k7"), QString(5, u' '));
        jp = w.blank;
    }
    for (int i = 0; i < 7; ++i) o.values.insert(QStringLiteral("p%1").arg(i + 1), p[i]);
    o.values.insert(QStringLiteral("p9"), p[8]);
    o.values.insert(QStringLiteral("jp"), jp);

    // Mix values: W/C, S/A by absolute volume, unit mass.
    const double gravel = text_value(text("GGM").trimmed().left(2)) == 40 ? f("GB40") : f("GB25");
    auto mix = [&](double wat, double c, double m, double j, const char* wc, const char* sa, const char* mass,
                   const char* which) {
        o.values.insert(QString::fromLatin1(wc), c == 0 ? QString() : num_to_text(wat / c * 100, 4, 1));
        const double ss = f("SS");
        if (ss == 0 || gravel == 0) {
            o.values.insert(QString::fromLatin1(sa), QString());
        } else {
            // Masses become volumes before the share is taken: sand 800 at 2.60 and gravel 1000 at
            // 2.65 give 307.7 and 377.4, so S/A is 44.9.
            const double vs = m / ss, vg = j / gravel;
            if (vs + vg == 0) {
                o.values.insert(QString::fromLatin1(sa), QString());
                // A mix with no aggregate typed stays blank without a note; the note is for masses
                // whose volumes cancel out.
                if (m != 0 || j != 0)
                    o.notes << QStringLiteral("%1 콘크리트의 골재 부피가 0이어서 S/A를 계산할 수 없습니다")
                                   .arg(QString::fromUtf8(which));
            } else {
                o.values.insert(QString::fromLatin1(sa), num_to_text(vs / (vs + vg) * 100, 4, 1));
            }
        }
        const double unit_mass = wat + c + m + j;
        o.values.insert(QString::fromLatin1(mass), unit_mass != 0 ? num_to_text(unit_mass, 4, 0) : QString());
    };
    // In these mix fields 1 is the test concrete and 2 the reference, the reverse of the water,
    // bleeding and setting-time fields above.
    mix(f("WAT1"), f("C1"), f("M1"), f("J1"), "a5", "a6", "f1", "시험");
    mix(f("WAT2"), f("C2"), f("M2"), f("J2"), "b5", "b6", "f2", "기준");
    return o;
}

}  // namespace kv::binder
