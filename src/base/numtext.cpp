#include "base/numtext.h"

#include <charconv>
#include <cmath>
#include <string>

#include "base/error.h"

namespace kv {

namespace {

// A number as the decimal text a user would write for it: the shortest digits that read
// back to the same double. Rounding works on these digits, so 2.675 (stored as
// 2.67499999...) rounds as the 2.675 that was typed.
struct Decimal {
    bool negative = false;
    std::string int_digits;   // no leading zeros, "0" for zero
    std::string frac_digits;  // may be empty
};

Decimal to_decimal(double v)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    Decimal d;
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        s.erase(0, 1);
    }
    const auto dot = s.find('.');
    if (dot == std::string::npos) {
        d.int_digits = s;
    } else {
        d.int_digits = s.substr(0, dot);
        d.frac_digits = s.substr(dot + 1);
    }
    if (d.int_digits.empty()) d.int_digits = "0";
    return d;
}

bool all_zero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

// Rounds half away from zero to `decimals` places (negative: to tens, hundreds ...).
// The result has exactly max(decimals, 0) fraction digits.
Decimal round_decimal(Decimal d, int decimals)
{
    // Work on one digit string with the point after `point` digits.
    std::string digits = d.int_digits + d.frac_digits;
    int point = int(d.int_digits.size());
    const int keep = point + decimals;  // digits kept from the left
    if (keep < 0) {
        d.int_digits = "0";
        d.frac_digits = std::string(std::max(decimals, 0), '0');
        d.negative = false;
        return d;
    }
    if (int(digits.size()) < keep) digits.append(keep - digits.size(), '0');
    bool up = keep < int(digits.size()) && digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    // Restore the zeros a negative `decimals` rounded away.
    if (decimals < 0) digits.append(-decimals, '0');
    std::string ip = digits.substr(0, point);
    std::string fp = decimals > 0 ? digits.substr(point) : std::string();
    const auto nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    d.int_digits = ip;
    d.frac_digits = fp;
    if (all_zero(ip) && all_zero(fp)) d.negative = false;  // no "-0.00"
    return d;
}

// The decimal value the arithmetic means: the shortest digits of the double taken to 15
// significant digits (half away from zero), which is as far as a double's digits are the
// arithmetic's and not the noise of its binary form. 37 / 2000 * 100 is the double
// 1.8499999999999999, meant as 1.85; 0.1 + 0.2 is 0.30000000000000004, meant as 0.3.
Decimal meant(const Decimal& d)
{
    constexpr int kSignificant = 15;
    int lead;  // digits from the point to the first significant digit (negative: before it)
    if (d.int_digits != "0") {
        lead = -int(d.int_digits.size());
    } else {
        const auto nz = d.frac_digits.find_first_not_of('0');
        if (nz == std::string::npos) return d;  // zero
        lead = int(nz);
    }
    const int decimals = std::max(lead + kSignificant, 0);
    if (int(d.frac_digits.size()) <= decimals) return d;
    Decimal r = round_decimal(d, decimals);
    // Trailing zeros of the fraction say nothing.
    while (!r.frac_digits.empty() && r.frac_digits.back() == '0') r.frac_digits.pop_back();
    return r;
}

std::string to_string(const Decimal& d)
{
    std::string s = d.negative ? "-" : "";
    s += d.int_digits;
    if (!d.frac_digits.empty()) s += "." + d.frac_digits;
    return s;
}

double parse(const std::string& s, bool* in_range = nullptr)
{
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (in_range) *in_range = res.ec == std::errc();
    return v;
}

}  // namespace

double round_half_away(double v, int decimals)
{
    if (!std::isfinite(v)) return v;
    // A whole number is its own rounding to any count of decimals (most stored numbers are
    // whole, 0 above all): no decimal expansion needed. Zero comes back as +0, as the
    // expansion gives it.
    if (decimals >= 0 && v == std::trunc(v) && std::fabs(v) < 9.0e15) return v == 0 ? 0.0 : v;
    return parse(to_string(round_decimal(meant(to_decimal(v)), decimals)));
}

double decimal_value(double v)
{
    if (!std::isfinite(v) || v == std::trunc(v)) return v == 0 ? 0.0 : v;
    return parse(to_string(meant(to_decimal(v))));
}

QString num_to_text(double v, int width, int decimals)
{
    if (width > kWidestField || decimals > kWidestField)
        throw Error(QStringLiteral("숫자 문자열의 폭 %1(소수 %2자리)이(가) 가장 넓은 필드 %3보다 넓습니다")
                        .arg(width)
                        .arg(decimals)
                        .arg(kWidestField));
    if (width <= 0) return QString();
    if (!std::isfinite(v)) return QString(width, QLatin1Char('*'));
    const Decimal d = meant(to_decimal(v));
    // Each attempt rounds the meant value, never an already rounded one.
    for (int dec = std::max(decimals, 0); dec >= 0; --dec) {
        const std::string s = to_string(round_decimal(d, dec));
        if (int(s.size()) <= width)
            return QString(width - int(s.size()), QLatin1Char(' ')) + QString::fromLatin1(s);
    }
    return QString(width, QLatin1Char('*'));
}

QString num_fixed(double v, int decimals)
{
    if (!std::isfinite(v)) return QString::number(v);
    return QString::fromLatin1(to_string(round_decimal(meant(to_decimal(v)), std::max(decimals, 0))));
}

namespace {

// The leading number of a text after leading blanks, as text_value() reads it; `end` is
// where it stops, `any` whether it held a digit (false too for digits beyond a double).
double leading_number(const QString& text, int& end, bool& any)
{
    std::string s;
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        if (text[i] == QLatin1Char('-')) s += '-';
        ++i;
    }
    any = false;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        s += char(text[i].unicode());
        ++i;
        any = true;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        std::string frac;
        ++i;
        while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            frac += char(text[i].unicode());
            ++i;
        }
        if (!frac.empty()) {
            if (!any) s += '0';
            s += '.' + frac;
            any = true;
        }
    }
    end = i;
    if (!any) return 0.0;
    const double v = parse(s, &any);
    return v == 0.0 ? 0.0 : v;  // no negative zero from "-0"
}

}  // namespace

double text_value(const QString& text)
{
    int end = 0;
    bool any = false;
    return leading_number(text, end, any);
}

std::optional<double> strict_number(const QString& text)
{
    int end = 0;
    bool any = false;
    const double v = leading_number(text, end, any);
    const int n = int(text.size());
    while (end < n && (text[end] == QLatin1Char(' ') || text[end] == QLatin1Char('\t'))) ++end;
    if (!any || end != n) return std::nullopt;
    return v;
}

QString num_plain(double v)
{
    if (std::isnan(v)) return QStringLiteral("0");
    if (v == 0.0) return QStringLiteral("0");
    return QString::fromLatin1(to_string(to_decimal(v)));
}

bool text_begins(const QString& left, const QString& right) { return left.startsWith(right); }

bool text_exact(const QString& a, const QString& b) { return a.trimmed() == b.trimmed(); }

double shown_value(double v, int width, int decimals) { return text_value(num_to_text(v, width, decimals)); }

}  // namespace kv
