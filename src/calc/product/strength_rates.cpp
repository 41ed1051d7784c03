/*
 * Turns stored inspection rows into daily and monthly percentages of nominal strength and lays
 * each out as the columns of a remote row. strength_rates goes over the rows once per kind for the
 * test days and once per kind for the month; both feed a RateSum, which does the reading, dividing
 * and averaging. The sums of one plan share its no_nominal list, so a row met several times is
 * reported once. The columns and key functions then join a result with the PlantCodes through
 * common helpers. strength_rates does not check the period itself; that is rate_period_refusal,
 * which the caller asks.
 */
#include "calc/product/strength_rates.h"

#include <map>

#include "base/numtext.h"
#include "calc/product/product.h"

namespace kv::product {

namespace {

const QString kBizCode = QStringLiteral("30");
const QString kBizName = QStringLiteral("레미콘");
const QString kUnit = QStringLiteral("%");

const QString& mean_text(const RateRow& r, RateKind k) { return k == RateKind::Day7 ? r.AV7 : r.AV28; }

// Sums the rates of a group of rows; lists the rows whose mean counted but whose type text
// has no nominal strength.
class RateSum {
public:
    // Keeps a reference, not a copy: the list must outlive the sum.
    explicit RateSum(QStringList& no_nominal) : no_nominal_(no_nominal) {}
    void add(const RateRow& r, RateKind k)
    {
        // The mean is read back from its stored text, so blanks count as 0 and the row leaves
        // before its type is looked at; a row without a specimen is therefore never reported for a
        // missing nominal strength.
        const double mean = text_value(mean_text(r, k));
        if (mean == 0) return;
        const double nominal = nominal_strength(r.TYPE);
        if (nominal <= 0) {
            const QString row = (r.DOCUNO.trimmed() + u' ' + r.TYPE.trimmed()).trimmed();
            if (!no_nominal_.contains(row)) no_nominal_.append(row);
            return;
        }
        // Each row is rounded before it is added: means 25.3 and 22.8 against nominal 24 give
        // 105.42 and 95.00, and rate() returns 100.21.
        sum_ += round_half_away(mean / nominal * 100, 2);
        ++count_;
    }
    std::optional<double> rate() const
    {
        // No counted row means no rate, which also keeps the division away from 0.
        if (count_ == 0) return std::nullopt;
        return sum_ / count_;
    }

private:
    QStringList& no_nominal_;
    double sum_ = 0;
    int count_ = 0;
};

QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
QString four(int v) { return QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0')); }

Columns plant_columns(const PlantCodes& p)
{
    return {{QStringLiteral("biz_code"), kBizCode},
            {QStringLiteral("biz_name"), kBizName},
            {QStringLiteral("plant_org_code"), p.code},
            {QStringLiteral("plant_org_name"), p.name},
            {QStringLiteral("detail_plant_org_code"), p.detail},
            {QStringLiteral("detail_plant_org_name"), p.name}};
}

Columns kind_columns(RateKind k, std::optional<double> rate)
{
    // Without a rate the column stays in the list with a null value, so the column order is the
    // same either way. The average is rounded here for the first time.
    return {{QStringLiteral("inspect_stand_code"), rate_kind_code(k)},
            {QStringLiteral("inspect_stand_name"), rate_kind_name(k)},
            {QStringLiteral("unit"), kUnit},
            {QStringLiteral("test_rate"), rate ? QVariant(round_half_away(*rate, 2)) : QVariant()}};
}

Columns key_of(const QPair<QString, QVariant>& date, const PlantCodes& p, RateKind k)
{
    return {date,
            {QStringLiteral("plant_org_code"), p.code},
            {QStringLiteral("detail_plant_org_code"), p.detail},
            {QStringLiteral("biz_code"), kBizCode},
            {QStringLiteral("inspect_stand_code"), rate_kind_code(k)}};
}

}  // namespace

QString rate_kind_code(RateKind k)
{
    return k == RateKind::Day7 ? QStringLiteral("01") : QStringLiteral("02");
}
QString rate_kind_name(RateKind k)
{
    return k == RateKind::Day7 ? QStringLiteral("7 일") : QStringLiteral("28 일");
}
int rate_kind_days(RateKind k) { return k == RateKind::Day7 ? 7 : 28; }

std::optional<QString> rate_period_refusal(const QDate& from, const QDate& to)
{
    // The month alone would take March of one year and March of the next for one month.
    if (from.month() != to.month() || from.year() != to.year()) return kSameMonthOnly;
    return std::nullopt;
}

RatePlan strength_rates(const QList<RateRow>& rows, const QDate& from, const QDate& to)
{
    RatePlan plan;
    for (const RateRow& r : rows)
        if (r.TDATE.isNull() && !plan.undated.contains(r.DOCUNO.trimmed()))
            plan.undated.append(r.DOCUNO.trimmed());

    for (RateKind k : {RateKind::Day7, RateKind::Day28}) {
        const int days = rate_kind_days(k);
        // The window is the upload period moved back by the age of the specimens: 2024-03-05 to
        // 2024-03-10 takes tests of 02-27 to 03-03 for 7 days and 02-06 to 02-11 for 28 days. It
        // may span two months.
        const QDate first = from.addDays(-days), last = to.addDays(-days);
        // Every row of a test day counts towards that day, wherever it stands in the table.
        std::map<QDate, RateSum> by_day;
        for (const RateRow& r : rows) {
            if (r.TDATE.isNull() || r.TDATE < first || r.TDATE > last) continue;
            // The day gets its entry before add decides whether the row counts, so a day with only
            // unusable rows still reaches the plan, without a rate. try_emplace builds the sum in
            // place because RateSum has no default constructor for operator[].
            by_day.try_emplace(r.TDATE, plan.no_nominal).first->second.add(r, k);
        }
        for (const auto& [day, sum] : by_day) plan.daily.append({day, k, sum.rate()});
    }

    for (RateKind k : {RateKind::Day7, RateKind::Day28}) {
        // Only the end of the period picks the month, so the two kinds can differ: an end of
        // 2024-03-10 gives March for 7 days and February for 28.
        const QDate last = to.addDays(-rate_kind_days(k));
        RateSum sum(plan.no_nominal);
        // Kept apart from the rate: a month whose rows give no rate is still planned, while a
        // month without rows only leaves a note.
        bool any = false;
        for (const RateRow& r : rows) {
            if (r.TDATE.isNull() || r.TDATE.year() != last.year() || r.TDATE.month() != last.month())
                continue;
            any = true;
            sum.add(r, k);
        }
        const MonthlyRate m{last.year(), last.month(), k, sum.rate()};
        if (any)
            plan.monthly.append(m);
        else
            // Another month's rows would stand under this month's key.
            plan.notes.append(QStringLiteral("%1: 그 달의 시험 자료가 없어 월 발현율을 보내지 않았습니다")
                                  .arg(rate_label(m)));
    }
    return plan;
}

PlantCodes plant_codes(const QString& COM_CODE, const QString& COM_NAME)
{
    return {COM_CODE, COM_CODE.trimmed() + QStringLiteral("01"), COM_NAME};
}

Columns daily_columns(const DailyRate& d, const PlantCodes& p)
{
    Columns c{{QStringLiteral("ymd"), d.day.toString(QStringLiteral("yyyyMMdd"))},
              {QStringLiteral("ym"), d.day.toString(QStringLiteral("yyyyMM"))},
              {QStringLiteral("yy"), four(d.day.year())},
              {QStringLiteral("mm"), two(d.day.month())},
              {QStringLiteral("dd"), two(d.day.day())}};
    return c + plant_columns(p) + kind_columns(d.kind, d.rate);
}

Columns daily_key(const DailyRate& d, const PlantCodes& p)
{
    // The date text must be formatted exactly as in daily_columns, or the delete would miss the
    // row inserted earlier.
    return key_of({QStringLiteral("ymd"), d.day.toString(QStringLiteral("yyyyMMdd"))}, p, d.kind);
}

Columns monthly_columns(const MonthlyRate& m, const PlantCodes& p)
{
    Columns c{{QStringLiteral("ym"), four(m.year) + two(m.month)},
              {QStringLiteral("yy"), four(m.year)},
              {QStringLiteral("mm"), two(m.month)}};
    return c + plant_columns(p) + kind_columns(m.kind, m.rate);
}

Columns monthly_key(const MonthlyRate& m, const PlantCodes& p)
{
    return key_of({QStringLiteral("ym"), four(m.year) + two(m.month)}, p, m.kind);
}

QString rate_label(const DailyRate& d)
{
    return d.day.toString(QStringLiteral("yyyy.MM.dd")) + u' ' + rate_kind_name(d.kind);
}

QString rate_label(const MonthlyRate& m)
{
    return four(m.year) + u'.' + two(m.month) + u' ' + rate_kind_name(m.kind);
}

}  // namespace kv::product
