#pragma once
// What the mix-basis calculations share: a value that may be missing (a box never typed, a
// result that could not be formed), its rounding, its fixed-width text, and the list of the
// inputs a result lacked.
#include <QString>
#include <QStringList>
#include <optional>

namespace kv::basis {

using Num = std::optional<double>;

// Rounded half away from zero to `d` decimals (base's one rounding routine); missing stays
// missing.
Num R(Num v, int d);
// (w.d): right-aligned in w characters with d decimals, fewer decimals when the whole part
// needs the room, w asterisks when even that does not fit; blank when missing.
QString text(Num v, int w, int d);
// A result held as its (w.d) text and read back: later steps use the value the text shows.
struct Shown {
    QString text;
    Num value;
};
Shown shown(Num v, int w, int d);

// A value that may divide: missing when it is missing or 0.
inline Num divisor(Num v) { return v && *v != 0 ? v : std::nullopt; }

// Names the inputs that a result needed and did not have, once each, in the order met.
class Missing {
public:
    // True when `v` is there; otherwise `name` is listed.
    bool need(const Num& v, const QString& name);
    // True when `v` is there and not 0; otherwise `name` is listed.
    bool need_divisor(const Num& v, const QString& name);
    bool any() const { return !names_.isEmpty(); }
    const QStringList& names() const { return names_; }

private:
    QStringList names_;
};

}  // namespace kv::basis
