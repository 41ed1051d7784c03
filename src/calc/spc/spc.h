#pragma once
// Control-chart statistics of the X–Rs family (individual values with moving ranges) and the
// X̄–R family (subgroups of up to three readings with their mean and range). One engine
// serves both; what differs between the families is the data of FamilyRules. Pure: values
// in, values out; nothing here reads a table, a global or a widget.
//
// What a caller supplies, per data row of a chart document (tables XBAR / XBAR1):
//   Readings.S281..S283  three 28-day strengths, MPa
//   Readings.SL, S1..S3  slump as recorded by the inspection and three slump readings, mm
//   Readings.AIR, A1..A3 air content as recorded and three readings, %
//   Readings.FM1..FM3    three fineness-modulus values
//   Readings.G           specification text gravel-strength-slump ("25-21-120")
//   kind                 NNUM1 of the header: 1 slump, 2 air, 3 fineness modulus, 4 strength
//   grouping             NNUM2 of the header, 1 to 7
// Per chart (the working copy, rows in table order):
//   X_k = chart_point() of the row's three chart values SS281..SS283 (0: no value)
//   R_k = the moving range |X_k - X_(k-1)| (X–Rs, k >= 2) or chart_range() of the row (X̄–R)
//   GESU1, GESU2         coefficients of the X limits and of the R chart's upper limit
//   UL, LL               specification limits; 0 means not given
//
// What a caller writes back: XAVE, SS281..SS283, XXAVE (derive_row); NO, XXAVE, RR (chart
// step); the value boxes of the statistics screen (Statistics, Histogram, Capability).
//
// Only real points count: a row without any value (a sample whose results are not in) has
// no point and is left out of X̄, R̄, the limits, the histogram and the picture, with a note
// naming it; an X̄–R subgroup of one reading has no range and is left out of R̄.
//
// Where a divisor would be 0 (a single row where a spread needs two, all values equal, a
// class count outside 2..30, a row count past the family's capacity) the result is blank
// (std::nullopt or ok == false) and `message` says why; nothing divides by zero. A
// coefficient of 0 gives no limit (blank, and said) rather than limits on the centre line.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace kv::spc {

enum Kind : int { Slump = 1, Air = 2, Fineness = 3, Strength = 4 };

enum class Family { XRs, XbarR };

// The differences of the two families, as data.
struct FamilyRules {
    Family family;
    int capacity;               // rows the chart step draws: 700 / 1,700
    bool moving_range;          // R: moving range between rows (X–Rs) or range within a row
    QString first_air;          // field of the first air reading: AIR / A1
    QString first_slump;        // field of the first slump reading: SL / S1
    bool round_rbar;            // R̄ rounded to the kind's decimals (X–Rs) or kept exact
    bool centre_from_rounded;   // the limits' centre is X̄ rounded to the kind's decimals (X–Rs)
    bool round_sprime;          // s' of the capability rounded to the kind's decimals (X–Rs)
    bool slump_half_steps;      // a slump X is cut down to a multiple of 0.5 (X̄–R)
    QString grouping5_example;  // "2580" / "25 80"
};
const FamilyRules& rules(Family f);

// Fixed texts of the kinds and groupings.
QString kind_caption(int kind);            // "압축강도관리도" ...; empty outside 1..4
QString kind_pj(int kind);                 // "압축강도" ...
std::optional<QString> kind_cj(int kind);  // "MPa" ...; none for fineness modulus (left as it was)
QString grouping_caption(int grouping);    // "골재강도별" ...; empty outside 1..7
QString grouping_button(int grouping);     // "6.골재/강도" ...
QString grouping_example(const FamilyRules& r, int grouping);  // "2521" ...
// Whether a chart can be made of `kind` under `grouping` (8 of the 28 pairs cannot).
bool chart_possible(int kind, int grouping);
inline const QString kImpossible = QStringLiteral("작업이 불가능!!!");

// Decimals of a kind's chart values: 2 for fineness modulus, 1 for the others. Points,
// ranges, R̄, the limits and s' keep them.
int value_decimals(int kind);

// The parts of a type text between its hyphens, trimmed ("25-  21-120": 25, 21, 120);
// fewer parts where the text has fewer hyphens.
QStringList type_parts(const QString& type_text);
// The nominal strength of a specification: the number its second part begins with; 0
// when there is none.
double nominal_strength(const QString& g);

struct Readings {
    double S281 = 0, S282 = 0, S283 = 0;
    double SL = 0, S1 = 0, S2 = 0, S3 = 0;
    double AIR = 0, A1 = 0, A2 = 0, A3 = 0;
    double FM1 = 0, FM2 = 0, FM3 = 0;
    QString G;
};

struct DerivedRow {
    std::optional<double> XAVE;               // none: no strength at all
    std::optional<std::array<double, 3>> SS;  // none: the row keeps the chart values it had
    std::optional<double> XXAVE;              // with SS
    int decimals = 1;                         // of XXAVE
};
// The chart values of one data row for its document's kind and grouping. XAVE is the mean
// of the strengths present (a 0 is a reading not taken).
DerivedRow derive_row(const FamilyRules& r, int kind, int grouping, const Readings& in);

// The point X of a row from its three chart values (0: no value): the mean of the values
// present, to the kind's decimals (X̄–R slump: cut down to a multiple of 0.5 first); 0 for
// a row without any value.
double chart_point(const FamilyRules& r, int kind, const std::array<double, 3>& ss);
// The range of a row's own values (X̄–R): largest - smallest of the values present, each
// to the kind's decimals; none with fewer than two values.
std::optional<double> chart_range(int kind, const std::array<double, 3>& ss);
// The moving range of two points of `kind`, to the kind's decimals (the points have them).
double moving_range(int kind, double x, double previous);
// The moving ranges |X_k - X_(k-1)| for k = 2..n: n - 1 values.
std::vector<double> moving_ranges(int kind, const std::vector<double>& x);
// The ranges that count for R̄: the moving ranges (X–Rs) or the rows' ranges (X̄–R).
std::vector<double> counted_ranges(const FamilyRules& r, int kind, const std::vector<double>& x,
                                   const std::vector<double>& row_ranges);

// A row of a chart as the statistics, the drawing and the pages take it.
struct ChartPoint {
    std::optional<double> x;  // none: the row holds no value
    std::optional<double> r;  // none: the first X–Rs point, a one-reading subgroup, no point
};
// The points of the rows, in order: X the row's X as the chart step left it (`xx`) or, where
// that is 0, chart_point() of its values; R the moving range to the previous point (X–Rs)
// or the range of the row's own values (X̄–R).
std::vector<ChartPoint> chart_points(const FamilyRules& r, int kind, const std::vector<double>& xx,
                                     const std::vector<std::array<double, 3>>& values);
// The X of the points, rows without a point left out.
std::vector<double> point_values(const std::vector<ChartPoint>& points);

struct Statistics {
    int n = 0;
    double sumX = 0, mean = 0, sd = 0, maxX = 0, minX = 0;  // sd: population form (divisor n)
    double sumR = 0, maxR = 0, minR = 0;                    // over the counted ranges
    std::optional<double> rbar, ucl, lcl, r_ucl;
    std::vector<int> left_out;  // rows (1-based) without a point
    QString message;
};
// The statistics step over the points X and the counted ranges; n = 0 gives n 0 and nothing
// else.
Statistics statistics(const FamilyRules& r, int kind, const std::vector<double>& x,
                      const std::vector<double>& ranges, double gesu1, double gesu2);
// The statistics step over the rows' points: the real points and the ranges present count,
// and the message names the rows left out.
Statistics chart_statistics(const FamilyRules& r, int kind, const std::vector<ChartPoint>& points,
                            double gesu1, double gesu2);

constexpr int kMaxClasses = 30;
// INT(√n).
int default_class_count(int n);
// Decimals of the class width and of the mid-values on the screen: 3 for fineness
// modulus, 2 for the others.
int class_decimals(int kind);

struct Histogram {
    bool ok = false;
    QString message;
    int k = 0;
    double width = 0, first = 0;                                   // w and the first lower bound L0
    std::vector<int> counts;                                       // one per class
    int total = 0, max = 0;                                        // T and the largest count
    double lower(int q) const { return first + (q - 1) * width; }  // q 1-based
    double upper(int q) const { return first + q * width; }
    double mid(int q) const;  // (lower + upper) / 2, free of binary noise
};
// Classes of the values: w = (max - min) / (k - 1) to class_decimals(kind); the first bound
// lies below the minimum (min - w/2 + 0.05, or min - w/2 where that sum would not); a value
// on a bound belongs to the class below it.
Histogram histogram(int kind, const std::vector<double>& x, int k);

struct Capability {
    bool computed = false;  // false: no limits (or one below 0); the boxes keep their values
    std::optional<double> cp;
    QString phrase;
    QString message;
};
// Cp against the limits given, s' = s (X̄–R) or s to the kind's decimals (X–Rs).
Capability capability(const FamilyRules& r, int kind, double mean, double sd, double ul, double ll);
// The verdict phrase of a Cp (each exactly 20 bytes in code page 949).
QString capability_phrase(double cp);

// V = s / X̄ × 100; none for X̄ = 0.
std::optional<double> variation(double mean, double sd);
// max(0.85 / (1 - 3V/100), 1 / (1 - 1.732V/100)); none where a divisor is 0 or below.
std::optional<double> premium_factor(double v_percent);

// The chart pages: 31 points a page; (first row, count) per page, rows 0-based.
constexpr int kPointsPerPage = 31;
std::vector<std::pair<int, int>> chart_pages(int n);

struct PageLimits {
    std::optional<double> cl, rbar, ucl, lcl;
};
// CL (to the kind's decimals) and R̄ of the printed chart pages, over the real points and
// the ranges present: X–Rs R̄ to the kind's decimals, X̄–R unrounded; no limits with a
// coefficient of 0.
PageLimits page_limits(const FamilyRules& r, int kind, const std::vector<ChartPoint>& points, double gesu1);

// The data texts of one page for the chart object: every value after a TAB, lines ending
// CR LF. X chart: point numbers (width 3), X, CL, UCL, LCL; R chart: numbers, R, R̄; values
// in width 5 with the kind's decimals; a row without a point and a missing limit leave
// blank cells.
QString x_chart_text(int first_no, const std::vector<std::optional<double>>& x, const PageLimits& lim,
                     int kind);
// A range of none (the first point of an X–Rs chart has no moving range) is a blank cell.
QString r_chart_text(int first_no, const std::vector<std::optional<double>>& r, const PageLimits& lim,
                     int kind);
// The histogram's data text: class mid-values (width 5; 1 decimal for strength, 2 for slump
// and air, 3 for fineness modulus), then the counts (width 3). Two empty lines without
// classes.
QString histogram_text(int kind, const Histogram& h);

// The normalised specification of an inspection's type text: gravel, strength and slump
// between hyphens, a slump below 25 (recorded in cm) times 10, the slump right-aligned in
// three characters ("25-  21- 12" gives "25-21-120"); a text without a second hyphen is
// kept trimmed.
QString normalise_type(const QString& type_text);
// Whether an imported record of specification `g` (normalised) and first strength `s281`
// belongs to a document of `grouping` and inspection item `gy` (X–Rs imports of the product
// inspections). Groupings outside 1..7 take every record.
bool import_takes(int grouping, const QString& gy, const QString& g, double s281);

// Filler rows that make the data list whole pages of 31 rows.
int filler_rows(int n);

}  // namespace kv::spc
