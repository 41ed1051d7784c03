/*
 * Judges the properties of sand and coarse aggregate against a report's standards and gathers them
 * into an overall verdict. judge_all runs judge_property over a list of specs, and each acceptance
 * function then adds its own item: the colour test for sand, the grading for coarse. Readings are
 * matched to specs by position, so reordering a spec list means reordering what callers pass. The
 * item list, not the failure count, decides the overall words.
 */
#include "calc/grading/properties.h"

#include <initializer_list>

#include "base/numtext.h"
#include "calc/grading/grading.h"

namespace kv::grading {

namespace {

// Three spaces here, against two in grading_verdict and four in overall_verdict, so the pass texts
// do not compare equal.
const QString kPass = QStringLiteral("합   격");
const QString kFail = QStringLiteral("불합격");

PropertySpec make_spec(const char* stem, const char* standard, Side bound, int width, int decimals,
                       const char* verdict, const char* average)
{
    return {QString::fromUtf8(stem),    QString::fromUtf8(standard), bound, width, decimals,
            QString::fromUtf8(verdict), QString::fromUtf8(average)};
}

}  // namespace

PropertyResult judge_property(const PropertySpec& spec, const PropertyReading& reading)
{
    PropertyResult r;
    // Zero stands for a reading not taken. With neither taken, the average becomes blanks of its
    // usual width, so the field keeps its length.
    if (reading.first == 0 && reading.second == 0) {
        r.average = QString(spec.average_width, u' ');
        return r;
    }
    // A second reading of 0 must not halve the result: 2.50 and 2.60 average 2.55, while 2.50 and
    // 0 give 2.50.
    const double average =
        reading.first > 0 && reading.second > 0 ? (reading.first + reading.second) / 2.0 : reading.first;
    r.average = num_to_text(average, spec.average_width, spec.average_decimals);
    // Comes after the average is set, so a property without a standard still shows its average but
    // gets no verdict.
    if (reading.standard == 0) {
        r.state = Judged::NoReference;
        return r;
    }
    r.judged = true;
    // Each reading has to meet the standard by itself; the average is not judged. Against an upper
    // bound of 3.0, readings of 2.6 and 3.2 fail although they average 2.9.
    r.passes = meets(spec.row(1), reading.first, reading.standard) &&
               (reading.second == 0 || meets(spec.row(2), reading.second, reading.standard));
    r.state = r.passes ? Judged::Pass : Judged::Fail;
    r.verdict = r.passes ? kPass : kFail;
    return r;
}

namespace {

// The properties that sand and coarse aggregate share, first and in this order.
std::vector<PropertySpec> common_properties()
{
    return {
        make_spec("JULGUN", "G_JGUN", Side::AtLeast, 5, 2, "PAN_JGUN", "jul_pun"),
        make_spec("PYOGUN", "G_PGUN", Side::AtLeast, 5, 2, "PAN_PGUN", "pyo_pun"),
        make_spec("GUDBOGI", "G_GGUN", Side::AtLeast, 5, 2, "PAN_GGUN", "gud_pun"),
        make_spec("HUBSU", "G_HUB", Side::AtMost, 5, 2, "PAN_HUB", "hub_pun"),
        make_spec("DANWI", "G_DAN", Side::AtLeast, 6, 3, "PAN_DAN", "dan_pun"),
        make_spec("TONG", "G_TONG", Side::AtMost, 5, 2, "PAN_TONG", "ton_pun"),
        make_spec("ANJUNG", "G_AN", Side::AtMost, 5, 2, "PAN_ANJ", "an_pun"),
        make_spec("JUMTO", "G_JUM", Side::AtMost, 5, 2, "PAN_JUM", "jum_pun"),
    };
}

// Takes the list by value, so the shared specs are extended in a copy and stay first, at the same
// positions for sand and coarse.
std::vector<PropertySpec> extended(std::vector<PropertySpec> specs, std::initializer_list<PropertySpec> more)
{
    specs.insert(specs.end(), more);
    return specs;
}

}  // namespace

const std::vector<PropertySpec>& sand_properties()
{
    static const std::vector<PropertySpec> specs = extended(
        common_properties(), {make_spec("YUM", "G_YUM", Side::AtMost, 6, 4, "PAN_yum", "yum_pun"),
                              make_spec("SILJUK", "G_IP", Side::AtLeast, 5, 2, "PAN_SIL", "sil_pun")});
    return specs;
}

const std::vector<PropertySpec>& coarse_properties()
{
    static const std::vector<PropertySpec> specs = extended(
        common_properties(), {make_spec("SILJUK", "G_IP", Side::AtLeast, 5, 2, "PAN_SIL", "sil_pun"),
                              make_spec("MAMO", "G_MA", Side::AtMost, 5, 2, "PAN_MA", "ma_pun"),
                              make_spec("YUNSUK", "G_YUN", Side::AtMost, 5, 2, "PAN_YUN", "yun_pun")});
    return specs;
}

// Code 6 has to be tested first, or the last line would pass it with a verdict. It counts as
// passing but carries no verdict text, and callers use that empty text to tell that no colour was
// judged. Codes 1 and 2 fail.
OrganicResult judge_organic(int colour_code)
{
    if (colour_code == 6) return {Judged::NoReference, true, QString()};
    if (colour_code <= 0) return {Judged::NoReading, false, QString()};
    if (colour_code < 3) return {Judged::Fail, false, kFail};
    return {Judged::Pass, true, kPass};
}

namespace {

// The properties judged, with the items of the overall verdict: a property is asked for
// when the report holds its standard.
AcceptanceResult judge_all(const std::vector<PropertySpec>& specs,
                           const std::vector<PropertyReading>& readings, QList<ItemVerdict>& items)
{
    AcceptanceResult out;
    for (size_t i = 0; i < specs.size(); ++i) {
        // A list of readings shorter than the specs is allowed: the remaining properties are
        // judged on a default reading instead of reading past the end.
        const PropertyReading reading = i < readings.size() ? readings[i] : PropertyReading{};
        out.properties.push_back(judge_property(specs[i], reading));
        const PropertyResult& r = out.properties.back();
        // The flag is 1 only for a judged failure. A property without reading or standard also has
        // no pass, but must not raise the failure count.
        out.flags.push_back(r.judged && !r.passes ? 1 : 0);
        out.judged += r.judged ? 1 : 0;
        out.failures += out.flags.back();
        items << ItemVerdict{r.state, reading.standard != 0};
    }
    return out;
}

QString overall_words(Overall o)
{
    if (o == Overall::None) return QString();
    // Any outcome other than None and Pass takes the failing words; the 0 or 1 only selects the
    // text and is no real count.
    return overall_verdict(o == Overall::Pass ? 0 : 1);
}

}  // namespace

AcceptanceResult judge_sand_acceptance(const std::vector<PropertyReading>& readings, int colour_code,
                                       bool weighed)
{
    QList<ItemVerdict> items;
    AcceptanceResult out = judge_all(sand_properties(), readings, items);
    out.organic = judge_organic(colour_code);
    if (out.organic.state == Judged::Fail) ++out.failures;
    // The colour is judged against the standard colour, when it was tested.
    if (!out.organic.verdict.isEmpty()) ++out.judged;
    // The colour is entered as asked for whatever its code, so an untested colour still reaches
    // overall() as an item with no reading.
    items << ItemVerdict{out.organic.state, true};
    // Touches neither the judged nor the failure count; it only tells overall() of a weighed
    // sample that has no reference.
    if (weighed) items << ItemVerdict{Judged::NoReference, false};
    out.overall = overall_words(overall(items));
    return out;
}

AcceptanceResult judge_coarse_acceptance(const std::vector<PropertyReading>& readings, Judged grading)
{
    QList<ItemVerdict> items;
    AcceptanceResult out = judge_all(coarse_properties(), readings, items);
    out.organic = {Judged::NoReference, true, QString()};
    // The grading is always judged, against the kind's limits.
    if (grading == Judged::Fail) ++out.failures;
    if (grading == Judged::Pass || grading == Judged::Fail) ++out.judged;
    items << ItemVerdict{grading, true};
    // A grading without limits leaves the overall verdict empty whatever the properties came to,
    // while out.failures still counts the properties that failed.
    out.overall = grading == Judged::NoReference ? QString() : overall_words(overall(items));
    return out;
}

}  // namespace kv::grading
