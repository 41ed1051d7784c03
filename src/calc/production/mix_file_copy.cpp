/*
 * Turns a copy dialog's box into a digit and counts what a copy would write and replace, comparing
 * codes as exact doubles and writing nothing.
 */
#include "calc/production/mix_file_copy.h"

namespace kv::production {

int mix_box_value(const QString& box)
{
    const QString t = box.trimmed();
    if (t.size() != 1 || !t.front().isDigit()) return 0;
    return t.front().digitValue();
}

MixCopyPlan plan_mix_copy(const QList<double>& source_codes, const QList<double>& target_codes)
{
    MixCopyPlan p;
    p.copied = int(source_codes.size());
    for (double t : target_codes)
        if (source_codes.contains(t)) ++p.replaced;
    return p;
}

}  // namespace kv::production
