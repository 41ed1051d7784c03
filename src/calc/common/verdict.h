#pragma once
// One verdict rule for every test screen: a verdict is a data row (the measured field, the
// field of its limit, which side of the limit passes, the decimals the values are shown
// with), and one function judges it. Values are compared as they are shown: both rounded
// half away from zero to the row's decimals; a value equal to its limit meets it.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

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

// What one item of a document came to. A verdict needs its reading and its reference:
// without the reference (a limit never typed, a kind that names none) the item is not
// judged; without the reading it is not judged either, and it is never a pass.
enum class Judged {
    NoReference,  // the reading may be there; nothing to judge it against
    NoReading,    // the reading was not made
    Pass,
    Fail,
};
// An item of an overall verdict: `required` when the document's kind asks for its reading
// (an item a document may leave out, a freshness left at 0 say, is not required).
struct ItemVerdict {
    Judged state = Judged::NoReading;
    bool required = true;
};
// A reading against its limit under the row's bound; no reading or no limit is not judged.
Judged judge(const VerdictRow& row, std::optional<double> value, std::optional<double> limit,
             std::optional<double> upper = 0.0);
// The item state of a verdict the caller formed itself.
Judged judged(std::optional<bool> passes);

enum class Overall { None, Pass, Fail };
// The overall verdict of a document: none while it holds no reading at all (an empty
// document) or no item could be judged; a fail when an item failed or when an item the kind
// requires has no reading (a partly filled document is never passed); else a pass.
Overall overall(const QList<ItemVerdict>& items);

}  // namespace kv
