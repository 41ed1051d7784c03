#pragma once
#include <QString>
#include <vector>

#include "calc/common/verdict.h"

// Judgement of the physical properties on an aggregate acceptance report: each property
// is measured once or twice and held against its standard, and one failed property fails
// the report.
namespace kv::grading {

struct PropertySpec {
    QString stem;      // document fields <stem>1 and <stem>2 (JULGUN -> JULGUN1, JULGUN2)
    QString standard;  // the standard's field (G_JGUN)
    Side bound = Side::AtLeast;
    int average_width = 5;
    int average_decimals = 2;
    QString verdict_name;  // the report value holding the verdict text (PAN_JGUN)
    QString average_name;  // the report value holding the average text (jul_pun)

    // The verdict row of measurement n (1 or 2): <stem>n against the standard, compared as
    // the average is shown.
    VerdictRow row(int n) const { return {stem + QString::number(n), standard, bound, average_decimals}; }
};

struct PropertyReading {
    double first = 0;
    double second = 0;  // 0: measured once
    double standard = 0;
};

struct PropertyResult {
    Judged state = Judged::NoReading;
    bool judged = false;  // a reading and a standard were there to judge
    bool passes = false;
    QString verdict;  // "합   격" / "불합격", empty when not judged
    QString average;  // text in the property's own width and decimals; blanks without a reading
};

// A second value of 0 means a single measurement: the first alone is judged; otherwise
// both must meet the standard. A value equal to the standard meets it. The average is
// that of both values when both are above 0, else the first value. A standard of 0 is no
// standard: the property is not judged (no verdict text, neither passed nor failed), since
// a report must not say a property passed that was held against nothing. A property never
// measured (both values 0) is not judged either, and shows no average: it passed an
// at-most standard before.
PropertyResult judge_property(const PropertySpec& spec, const PropertyReading& reading);

// The sand report's two-value properties in the order of its sheet: oven-dry, surface-dry
// and apparent density, absorption, unit mass, passing 0.08 mm, soundness, clay, salt,
// solid-volume percentage.
const std::vector<PropertySpec>& sand_properties();
// The coarse report's eleven properties in the order of its flags PTOT1_PAN ... PTOT11_PAN.
const std::vector<PropertySpec>& coarse_properties();

// Organic impurities by the position of the chosen colour word (YU_CODE): darker than the
// standard colour (1, 2) fails; 3 to 5 pass; 6, not tested, is left out; never chosen (0) is
// not judged (it failed an empty report before) and keeps the report from passing.
struct OrganicResult {
    Judged state = Judged::NoReading;
    bool passes = false;
    QString verdict;  // "합   격" / "불합격" / empty
};
OrganicResult judge_organic(int colour_code);

struct AcceptanceResult {
    std::vector<PropertyResult> properties;  // in the order of the specs
    OrganicResult organic;                   // sand only
    std::vector<int> flags;                  // 0 passed or not judged, 1 failed, per property
    int failures = 0;                        // failed judgements, the grading's included
    int judged = 0;  // judgements made: properties held against a standard, the tested colour, the grading
    // "합    격" / "불 합 격"; empty for a report without a reading. A property held against a
    // standard but never measured, or a grading without a weighed sample, keeps the report
    // from passing.
    QString overall;
};

// Sand acceptance: the ten two-value properties (readings in the order of sand_properties())
// and the organic impurities; the grading is shown but not judged on this report. A weighed
// sample (`weighed`) makes a report begun, though it is not judged here.
AcceptanceResult judge_sand_acceptance(const std::vector<PropertyReading>& readings, int colour_code,
                                       bool weighed = false);

// Coarse acceptance: the eleven properties and, as one more judgement, the grading. A kind
// that names no grading limits leaves the report without a verdict: the grading cannot be
// judged, and the report always judges it.
AcceptanceResult judge_coarse_acceptance(const std::vector<PropertyReading>& readings, Judged grading);

}  // namespace kv::grading
