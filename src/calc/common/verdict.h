#pragma once
// One verdict rule for every test screen: a verdict is a data row (the measured field, the
// field of its limit, which side of the limit passes, the decimals the values are shown
// with), and one function judges it. Values are compared as they are shown: both rounded
// half away from zero to the row's decimals; a value equal to its limit meets it.
#include <QString>
#include <functional>

namespace kv {

enum class Side { AtLeast, AtMost, Within };

struct VerdictRow {
    QString field;  // the measured value
    QString limit;  // its limit (Within: the lower one)
    Side bound = Side::AtLeast;
    int decimals = -1;   // decimals shown; -1 compares the values as stored
    QString upper = {};  // Within: the upper limit
};

// Whether `value` meets `limit` (and `upper`, for Within) under the row's bound.
bool meets(const VerdictRow& row, double value, double limit, double upper = 0);

// The row judged on the values that `field` reads by name.
bool meets(const VerdictRow& row, const std::function<double(const QString&)>& field);

}  // namespace kv
