/*
 * Reads numbers from a record, picks verdict words and averages, and converts setting times for
 * the rest of the binder code. A field that is not there becomes 0 in reading but an empty
 * optional in typed, and made narrows typed further by also dropping zeros. Callers choose among
 * the three by whether a missing value must stay distinguishable from a measured 0.
 */
#include "base/numtext.h"
#include "calc/binder/binder.h"

namespace kv::binder {

double reading(const Record& r, const QString& field)
{
    // Only the requested name is upper-cased, so a record key is found only when it is stored in
    // upper case.
    auto it = r.constFind(field.toUpper());
    if (it == r.constEnd()) return 0;
    if (it->type() == ValueType::Text || it->type() == ValueType::Memo) return text_value(it->to_text());
    return it->to_number();
}

std::optional<double> typed(const Record& r, const QString& field)
{
    auto it = r.constFind(field.toUpper());
    if (it == r.constEnd() || it->is_null()) return std::nullopt;
    if (it->type() == ValueType::Text || it->type() == ValueType::Memo) {
        // A text of nothing but spaces counts as not typed, so it does not turn into a number.
        if (it->to_text().trimmed().isEmpty()) return std::nullopt;
        return text_value(it->to_text());
    }
    return it->to_number();
}

std::optional<double> made(const Record& r, const QString& field)
{
    const std::optional<double> v = typed(r, field);
    if (!v || *v == 0) return std::nullopt;
    return v;
}

bool meets(double v, Limit l) { return l.sense == Sense::AtLeast ? v >= l.value : v <= l.value; }

Words cement_words() { return {QStringLiteral("합  격"), QStringLiteral("불합격"), QString(6, u' ')}; }
Words slag_cement_overall()
{
    return {QStringLiteral("합    격"), QStringLiteral("불 합 격"), QString(6, u' ')};
}
Words good_words() { return {QStringLiteral("적  합"), QStringLiteral("부적합"), QString(6, u' ')}; }

QString word(Judged j, const Words& w)
{
    switch (j) {
        case Judged::Pass:
            return w.pass;
        case Judged::Fail:
            return w.fail;
        default:
            return w.blank;
    }
}

QString word(Overall o, const Words& w)
{
    switch (o) {
        case Overall::Pass:
            return w.pass;
        case Overall::Fail:
            return w.fail;
        default:
            return w.blank;
    }
}

// Zeros and negatives are left out of both sum and count: 4, 0, 8 gives 12 / 2 = 6. An empty list
// gives 0.
double mean_present(const QList<double>& xs)
{
    double sum = 0;
    int n = 0;
    for (double x : xs) {
        if (x > 0) {
            sum += x;
            ++n;
        }
    }
    return n ? sum / n : 0;
}

// Only zeros at the end shrink the divisor: 4, 6, 0 gives 5, while 4, 0, 8 is still divided by 3
// and gives 4.
double mean_trailing(double x1, double x2, double x3)
{
    if (x3 == 0 && x2 == 0) return x1;
    if (x3 == 0) return (x1 + x2) / 2;
    return (x1 + x2 + x3) / 3;
}

// Without a colon the last two characters are minutes once there are three or more, so "230" and
// "2:30" both give 2.5. One or two characters are whole hours.
double set_hours(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    const qsizetype colon = t.indexOf(u':');
    if (colon >= 0) return text_value(t.left(colon)) + text_value(t.mid(colon + 1)) / 60.0;
    if (t.size() <= 2) return text_value(t);
    return text_value(t.left(t.size() - 2)) + text_value(t.right(2)) / 60.0;
}

QString set_time_text(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() < 3 || t.size() > 4) return t;
    // A text that already has its colon, such as "2:30", is also four characters long; the digit
    // test returns it unchanged.
    for (QChar c : t)
        if (!c.isDigit()) return t;
    return t.left(t.size() - 2) + u':' + t.right(2);
}

}  // namespace kv::binder
