#pragma once
// A figure of the design-process document that may be blank: a reading never made, a
// stored value never computed, or a result whose divisor was 0. Blank propagates through
// the arithmetic, so a result is blank exactly when one of its terms is, and a blank prints
// as blanks of its field's width, never as 0.
#include <QString>
#include <optional>

namespace kv::design {

class Num {
public:
    Num() = default;
    Num(double v) : v_(v) {}  // NOLINT: a plain number is a present figure
    static Num blank() { return Num(); }
    static Num of(std::optional<double> v)
    {
        Num n;
        n.v_ = v;
        return n;
    }

    bool ok() const { return v_.has_value(); }
    double value() const { return *v_; }            // only when ok()
    double or_0() const { return v_.value_or(0); }  // the figure where a blank counts as none
    bool is_zero() const { return v_ && *v_ == 0; }

    friend Num operator+(Num a, Num b) { return a.ok() && b.ok() ? Num(*a.v_ + *b.v_) : Num(); }
    friend Num operator-(Num a, Num b) { return a.ok() && b.ok() ? Num(*a.v_ - *b.v_) : Num(); }
    friend Num operator*(Num a, Num b) { return a.ok() && b.ok() ? Num(*a.v_ * *b.v_) : Num(); }
    // A division by 0 is blank: the caller says why where it matters.
    friend Num operator/(Num a, Num b) { return a.ok() && b.ok() && *b.v_ != 0 ? Num(*a.v_ / *b.v_) : Num(); }
    Num operator-() const { return ok() ? Num(-*v_) : Num(); }
    bool operator==(const Num& o) const = default;

private:
    std::optional<double> v_;
};

// [x]d: half away from zero through the system's one rounding.
Num r(Num x, int decimals);
// s(x, w, d): the figure right-aligned in w characters with d decimals (fewer when they do
// not fit, w asterisks when the whole part does not); a blank is w blanks.
QString s(Num x, int width, int decimals = 0);
// v(s(x, w, d)): the figure as it reads back from its printed field (asterisks read 0).
Num sv(Num x, int width, int decimals = 0);
// A whole number printed in at least `width` characters: a batch volume of 100 L or more is
// printed whole instead of as asterisks, and reads back as itself.
QString s_whole(Num v, int width);
Num sv_whole(Num v, int width);
// A density as typed in the design conditions, where 0 is one never given: it prints as
// blanks of its field, never as 0.00.
QString s_density(double density, int width, int decimals);
// n blanks.
QString b(int n);

}  // namespace kv::design
