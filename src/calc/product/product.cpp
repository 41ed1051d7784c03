#include "calc/product/product.h"

#include <cmath>
#include <functional>

#include "base/numtext.h"
#include "calc/common/verdict.h"

namespace kv::product {

namespace {

const QString kNoStandard = QStringLiteral("%1: 기준이 없어 판정하지 않았습니다.");

// The joint verdict of several items: a failure of any judged item fails; a pass needs
// every item judged.
std::optional<bool> joint(std::initializer_list<std::optional<bool>> items)
{
    bool all = true;
    for (const std::optional<bool>& i : items) {
        if (i && !*i) return false;
        all = all && i.has_value();
    }
    if (!all) return std::nullopt;
    return true;
}

bool within(double value, double low, double high, int decimals)
{
    return meets(VerdictRow{{}, {}, Side::Within, decimals}, value, low, high);
}

bool at_most(double value, double limit, int decimals)
{
    return meets(VerdictRow{{}, {}, Side::AtMost, decimals}, value, limit);
}

bool at_least(double value, double limit, int decimals)
{
    return meets(VerdictRow{{}, {}, Side::AtLeast, decimals}, value, limit);
}

}  // namespace

TypeText split_type(const QString& type_text)
{
    TypeText t;
    const int first = int(type_text.indexOf(QLatin1Char('-')));
    if (first < 0) {
        t.gravel = type_text;
        return t;
    }
    t.gravel = type_text.left(first);
    const int second = int(type_text.indexOf(QLatin1Char('-'), first + 1));
    if (second < 0) {
        t.strength = type_text.mid(first + 1);
        return t;
    }
    t.strength = type_text.mid(first + 1, second - first - 1);
    t.slump = type_text.mid(second + 1);
    t.has_slump = true;
    return t;
}

double nominal_strength(const QString& type_text) { return text_value(split_type(type_text).strength); }

QString normalised_type(const QString& type_text)
{
    const TypeText t = split_type(type_text);
    if (!t.has_slump) return type_text.trimmed();
    QString slump = t.slump;
    const double v = text_value(slump);
    if (v < 50 && v != 1) slump = num_to_text(v * 10, 3, 0);
    return (t.gravel.trimmed() + u'-' + t.strength + u'-' + slump).trimmed();
}

double normalised_slump(const QString& type_text)
{
    const TypeText t = split_type(normalised_type(type_text));
    return t.has_slump ? text_value(t.slump) : 0;
}

double air_sheet_slump(const QString& type_text)
{
    const TypeText t = split_type(type_text);
    if (!t.has_slump) return 0;
    const double v = text_value(t.slump);
    return v < 25 ? v * 10 : v;
}

QString strength_mean(double a, double b, double c) { return num_to_text((a + b + c) / 3, 5, 1); }

std::optional<double> mean_of_made(const std::array<double, 3>& specimens)
{
    double sum = 0;
    int n = 0;
    for (double x : specimens)
        if (x != 0) {
            sum += x;
            ++n;
        }
    if (n == 0) return std::nullopt;
    return sum / n;
}

namespace {

// The mean of the specimens made, as the sheets store it in (5.1); blanks without one.
QString made_mean(const std::array<double, 3>& s)
{
    const std::optional<double> m = mean_of_made(s);
    return m ? num_to_text(*m, 5, 1) : QString(5, u' ');
}

}  // namespace

SampleResult inspect_sample(const Sample& in)
{
    SampleResult r;
    r.G = normalised_type(in.TYPE);
    r.Z1 = normalised_slump(in.TYPE);
    r.AV7 = made_mean(in.S7);
    r.AV28 = made_mean(in.S28);
    if (in.CDATE.isValid()) {
        r.DATE7 = in.CDATE.addDays(7);
        r.DATE28 = in.CDATE.addDays(28);
    }

    const double nominal = nominal_strength(in.TYPE);
    const bool has28 = !r.AV28.trimmed().isEmpty(), has7 = !r.AV7.trimmed().isEmpty();
    const double av28 = text_value(r.AV28), av7 = text_value(r.AV7);
    std::optional<bool> strength, slump, air, chloride, temperature;
    // An item is judged on its reading against its standard; a reading not made is listed
    // and neither passes nor fails the row; a reading without its standard leaves the row
    // unjudged, and says so.
    auto item = [&](const std::optional<double>& v, bool standard, const char* what,
                    const std::function<bool(double)>& passes) -> std::optional<bool> {
        if (!v) {
            r.untested << QString::fromUtf8(what);
            return true;
        }
        if (!standard) {
            r.notes << kNoStandard.arg(QString::fromUtf8(what));
            return std::nullopt;
        }
        return passes(*v);
    };
    slump =
        item(in.SL, r.Z1 > 0, "슬럼프", [&](double v) { return within(v, r.Z1 - in.SH1, r.Z1 + in.SH1, 1); });
    air = item(in.AIR, in.Z2 > 0, "공기량",
               [&](double v) { return within(v, in.Z2 - in.SH2, in.Z2 + in.SH2, 1); });
    chloride = item(in.YUM, in.Z3 > 0, "염화물량", [&](double v) { return at_most(v, in.Z3, 4); });
    temperature =
        item(in.ONDO, in.Z4 > 0, "콘크리트온도", [&](double v) { return within(v, in.SH4, in.Z4, 1); });
    if (!has28 && !has7) r.untested << QStringLiteral("압축강도");
    if (nominal > 0) {
        // The strengths are shown with one decimal; 0.7 × nominal is compared in hundredths
        // so that 0.7 × 24 is 16.80, not a binary neighbour of it.
        if (has28)
            strength = at_least(av28, nominal, 2);
        else if (has7)
            strength = at_least(av7, nominal * 0.7, 2);
    } else {
        r.notes << kNoStandard.arg(QStringLiteral("압축강도(호칭강도)"));
    }
    r.pass = joint({strength, slump, air, chloride, temperature});
    return r;
}

LoadResult inspect_load(const Load& in)
{
    LoadResult r;
    r.G = normalised_type(in.TYPE);
    // The sheet divides by three however many specimens were broken; with none broken the
    // mean is a reading never made and stays blank rather than 0.0.
    const auto mean_of_three = [](const std::array<double, 3>& s) {
        return mean_of_made(s) ? strength_mean(s[0], s[1], s[2]) : QString(5, u' ');
    };
    r.AV7 = mean_of_three(in.S7);
    r.AV28 = mean_of_three(in.S28);
    r.loaded_mass = num_to_text(in.JUKTOT - in.GONG, 5, 0);
    if (in.S_JIL == 0) {
        // Nothing to divide by: no error rate and no verdict rather than a pass.
        if (in.C_JIL != 0) r.notes << QStringLiteral("표준콘크리트질량이 없어 오차율을 계산하지 않았습니다.");
        return r;
    }
    r.error_rate = num_to_text(round_half_away((in.C_JIL - in.S_JIL) / in.S_JIL * 100, 3), 5, 2);
    if (in.EE.trimmed().isEmpty()) {
        r.notes << kNoStandard.arg(QStringLiteral("질량검사(기준오차율)"));
        return r;
    }
    // Strictly over the permitted rate fails; equal to it passes.
    r.pass = !(std::fabs(text_value(r.error_rate)) > text_value(in.EE));
    return r;
}

AirResult judge_air(const AirRow& in)
{
    AirResult r;
    r.BE_SLMP = air_sheet_slump(in.TYPE);
    r.BE_SLMP1 = in.SLISA - in.SLMI;
    r.BE_SLMP2 = in.SLISA + in.SLMI;
    r.BE_AIR1 = in.AIRISA - in.AIRMI;
    r.BE_AIR2 = in.AIRISA + in.AIRMI;
    r.BE_YUM = in.YUMISA;
    r.BE_CON1 = in.CONISA;
    r.BE_CON2 = in.CONMI;

    // A slump of 200 mm or more is not judged and counts as passed.
    const bool slump_judged = r.BE_SLMP < 200;
    std::optional<bool> slump_counts = true;
    if (slump_judged) {
        if (in.SLISA > 0) {
            r.item[0] = within(in.SLUMP, r.BE_SLMP1, r.BE_SLMP2, 0);
        } else {
            r.notes << kNoStandard.arg(QStringLiteral("슬럼프"));
        }
        slump_counts = r.item[0];
    }
    if (in.AIRISA > 0)
        r.item[1] = within(in.AIR, r.BE_AIR1, r.BE_AIR2, 1);
    else
        r.notes << kNoStandard.arg(QStringLiteral("공기량"));
    if (in.YUMISA > 0)
        r.item[2] = at_most(in.YUM, in.YUMISA, 6);
    else
        r.notes << kNoStandard.arg(QStringLiteral("염화물"));
    if (in.CONMI > 0)
        r.item[3] = within(in.ONDO, in.CONISA, in.CONMI, 1);
    else
        r.notes << kNoStandard.arg(QStringLiteral("콘크리트온도"));
    for (int i = 0; i < 4; ++i) r.flag[size_t(i)] = r.item[size_t(i)] == false ? 1 : 0;
    r.overall = joint({slump_counts, r.item[1], r.item[2], r.item[3]});
    return r;
}

DeliveryResult check_delivery(const Delivery& in)
{
    DeliveryResult r;
    r.gijun = in.GUK * in.YONG;
    r.sil = in.JUKTOT - in.GONG;
    r.bu = r.sil - r.gijun;
    r.sil_text = num_to_text(r.sil, 5, 0);
    r.gijun_text = num_to_text(r.gijun, 5, 0);
    r.bu_text = num_to_text(r.bu, 5, 0);
    if (in.GUK == 0 || in.YONG == 0) {
        r.notes << QStringLiteral(
            "적재량 또는 단위용적질량이 없어 기준콘크리트질량을 정할 수 없습니다. 판정하지 "
            "않았습니다.");
        return r;
    }
    r.buul = round_half_away(r.bu / r.gijun * 100, 1);
    r.buul_text = num_to_text(*r.buul, 4, 1);
    // The truck carried the ordered volume when the actual mass reaches the reference.
    r.pass = at_least(r.sil, r.gijun, 1);
    return r;
}

std::array<QString, 3> date_parts(const QDate& d)
{
    if (!d.isValid()) return {};
    return {num_to_text(d.year(), 5, 0), num_to_text(d.month(), 2, 0), num_to_text(d.day(), 2, 0)};
}

}  // namespace kv::product
