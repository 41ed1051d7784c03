#pragma once
// The plant's strength-development rates for the head office's summary database, from the
// rows of the product (intermediate) inspection: per test day and per month, one rate of the
// 7-day and one of the 28-day means. Pure: rows in, the remote rows to replace out.
//
// A row's rate is its mean strength as a percentage of the nominal strength of its type
// text, ROUND(mean / nominal × 100, 2); a mean of 0 is no specimen and counts for nothing.
// A day's or month's rate is the mean of the rates of its rows (not rounded before it is
// sent with 2 decimals).
//
// What a caller supplies:
//   RateRow per stored row (deleted rows left out): DOCUNO, TDATE (a null date when the row
//     has none), TYPE, and AV7 / AV28 as stored (texts of 5 places, 1 decimal).
//   from, to: the two dates of the upload period ("전송일자"), in one month of one year.
// What it gives back (RatePlan):
//   daily    the days whose remote row is replaced, in date order, the 7-day kind first: the
//            test days from − 7 to to − 7 (7-day means) and from − 28 to to − 28 (28-day
//            means), every row of a day together whatever its place in the table; a day none
//            of whose rows gives a rate has no rate (its remote row is deleted, none inserted)
//   monthly  the month of to − 7 (7-day) and of to − 28 (28-day) over every row of that month;
//            a month without a row is left out (its remote row stays) and noted
//   undated  rows without a test date: they belong to no day and are skipped
//   no_nominal  rows whose mean counted but whose type text gives no nominal strength
//
// The remote rows (daily_columns, monthly_columns, daily_key, monthly_key) are the columns
// of tup_quali_inspec_daily and tup_quali_inspec_monthly in the order they are inserted.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kv::product {

struct RateRow {
    QString DOCUNO;
    QDate TDATE;  // null: the row has no test date
    QString TYPE, AV7, AV28;
};

enum class RateKind { Day7, Day28 };
QString rate_kind_code(RateKind k);  // "01", "02"
QString rate_kind_name(RateKind k);  // "7 일", "28 일"
int rate_kind_days(RateKind k);      // 7, 28

// Why a period cannot be uploaded ("같은월만 작업가능합니다"), none when it can: both dates
// must lie in one month of one year.
std::optional<QString> rate_period_refusal(const QDate& from, const QDate& to);
inline const QString kSameMonthOnly = QStringLiteral("같은월만 작업가능합니다");

struct DailyRate {
    QDate day;
    RateKind kind = RateKind::Day7;
    std::optional<double> rate;  // none: no row of the day has a mean and a nominal strength
};
struct MonthlyRate {
    int year = 0, month = 0;
    RateKind kind = RateKind::Day7;
    std::optional<double> rate;
};
struct RatePlan {
    QList<DailyRate> daily;
    QList<MonthlyRate> monthly;
    QStringList undated;     // DOCUNO of each row without a test date, once each
    QStringList no_nominal;  // "DOCUNO TYPE" of each row without a nominal strength, once each
    QStringList notes;       // the months left out, in words
};
RatePlan strength_rates(const QList<RateRow>& rows, const QDate& from, const QDate& to);

// The plant as the head office knows it, from the first row of the plant's code table:
// the code as stored, the detail code (the trimmed code followed by "01") and the name.
struct PlantCodes {
    QString code, detail, name;
};
PlantCodes plant_codes(const QString& COM_CODE, const QString& COM_NAME);

using Columns = QList<QPair<QString, QVariant>>;
// The row of a day or a month as inserted (the rate sent with 2 decimals), and its key, the
// columns its delete matches.
Columns daily_columns(const DailyRate& d, const PlantCodes& p);
Columns daily_key(const DailyRate& d, const PlantCodes& p);
Columns monthly_columns(const MonthlyRate& m, const PlantCodes& p);
Columns monthly_key(const MonthlyRate& m, const PlantCodes& p);

// How a day or month is named in the messages: "2024.03.05 7 일", "2024.03 28 일".
QString rate_label(const DailyRate& d);
QString rate_label(const MonthlyRate& m);

}  // namespace kv::product
