/*
 * Works out the error rate and verdict of each load step of the given scales. Scale builds the
 * field names, static_load reads the loads and tolerance under them through the caller's `field`,
 * and the text from error_rate_text is handed on to step_passes, so the verdict rests on the
 * figure shown wherever that figure fits. No results are kept between calls.
 */
#include "calc/equipment/static_load.h"

#include <cmath>
#include <utility>

#include "base/numtext.h"
#include "calc/common/verdict.h"

namespace kv::equipment {

namespace {

// Step 0 adds no step digit: GI, G, 1 gives GIG1, while S, G, 2, 3 gives SG23. Nothing separates
// the numbers, so names are sure to stay distinct only while scale and step are single digits.
QString named(const char* stem, char letter, int number, int step)
{
    QString s = QString::fromLatin1(stem) + QChar::fromLatin1(letter) + QString::number(number);
    if (step > 0) s += QString::number(step);
    return s;
}

}  // namespace

QString Scale::set_load(int step) const { return named("S", letter, number, step); }
QString Scale::measured_load(int step) const { return named("", letter, number, step); }
QString Scale::tolerance() const { return named("GI", letter, number, 0); }
QString Scale::rate(int step) const { return named("O", letter, number, step); }
QString Scale::verdict(int step) const { return named("P", letter, number, step); }

QList<Scale> all_scales()
{
    QList<Scale> s;
    static const std::pair<char, int> groups[] = {{'G', 4}, {'S', 3}, {'C', 3}, {'W', 2}, {'A', 6}};
    for (const auto& [letter, count] : groups)
        for (int j = 1; j <= count; ++j) s << Scale{letter, j};
    return s;
}

QString error_rate_text(double set_load, double measured_load)
{
    if (set_load == 0) return QStringLiteral("0.00");
    // Set 500 and measured 438.3 give -12.34, six characters, so the text becomes -12.3 and the
    // verdict uses 12.3.
    return num_to_text(round_half_away((measured_load - set_load) / set_load * 100, 2), 5, 2);
}

bool step_passes(const QString& rate, double set_load, double measured_load, double tolerance)
{
    // The rate as shown; one too wide for its five characters is judged on its value.
    double shown = text_value(rate);
    // Asterisks mean the number did not fit. This divides by set_load, which must not be 0;
    // static_load calls here only for loaded steps.
    if (rate.contains(u'*')) shown = (measured_load - set_load) / set_load * 100;
    static const VerdictRow row{QStringLiteral("rate"), QStringLiteral("tolerance"), Side::AtMost};
    return meets(row, std::fabs(shown), tolerance);
}

// Each step gets both keys, the verdict possibly empty; a scale listed twice overwrites its own
// entries.
QHash<QString, QString> static_load(const QList<Scale>& scales, const Reading& field, const LoadWords& words)
{
    QHash<QString, QString> out;
    for (const Scale& sc : scales) {
        const double tolerance = field(sc.tolerance());
        for (int i = 1; i <= kLoadSteps; ++i) {
            const double set = field(sc.set_load(i));
            const double measured = field(sc.measured_load(i));
            const QString rate = error_rate_text(set, measured);
            out.insert(sc.rate(i), rate);
            // A step with no set load was not loaded: there is nothing to judge, so no verdict.
            if (set == 0)
                out.insert(sc.verdict(i), QString());
            else
                out.insert(sc.verdict(i),
                           step_passes(rate, set, measured, tolerance) ? words.pass : words.fail);
        }
    }
    return out;
}

}  // namespace kv::equipment
