/*
 * Judges single readings against their limits and combines the item states into one document
 * verdict. Both judge and the field-reading form of meets end in the same numeric comparison, so
 * rounding and equality behave alike on either path.
 */
#include "calc/common/verdict.h"

#include "base/numtext.h"

namespace kv {

bool meets(const VerdictRow& row, double value, double limit, double upper)
{
    // Rounding both sides lets 9.96 meet a lower limit of 10 at one decimal, since it is compared
    // as 10.0.
    if (row.decimals >= 0) {
        value = round_half_away(value, row.decimals);
        limit = round_half_away(limit, row.decimals);
        upper = round_half_away(upper, row.decimals);
    }
    switch (row.bound) {
        case Side::AtLeast:
            return value >= limit;
        case Side::AtMost:
            return value <= limit;
        case Side::Within:
            return limit <= value && value <= upper;
    }
    return false;
}

bool meets(const VerdictRow& row, const std::function<double(const QString&)>& field)
{
    return meets(row, field(row.field), field(row.limit), row.upper.isEmpty() ? 0.0 : field(row.upper));
}

Judged judge(const VerdictRow& row, std::optional<double> value, std::optional<double> limit,
             std::optional<double> upper)
{
    // The reading is tested first, so an item lacking both reading and limit is NoReading.
    if (!value) return Judged::NoReading;
    if (!limit || (row.bound == Side::Within && !upper)) return Judged::NoReference;
    return meets(row, *value, *limit, upper.value_or(0)) ? Judged::Pass : Judged::Fail;
}

Judged judged(std::optional<bool> passes)
{
    if (!passes) return Judged::NoReading;
    return *passes ? Judged::Pass : Judged::Fail;
}

Overall overall(const QList<ItemVerdict>& items)
{
    bool read = false, failed = false, missing = false, passed = false;
    for (const ItemVerdict& i : items) {
        // NoReference counts as read, so a document holding only such items gets past the empty
        // check and ends as None through the last line.
        read = read || i.state != Judged::NoReading;
        failed = failed || i.state == Judged::Fail;
        missing = missing || (i.required && i.state == Judged::NoReading);
        passed = passed || i.state == Judged::Pass;
    }
    // This must come before the missing test, or an empty document with required items would fail.
    if (!read) return Overall::None;
    if (failed || missing) return Overall::Fail;
    return passed ? Overall::Pass : Overall::None;
}

}  // namespace kv
