#pragma once
// The copy of one mix number's per-number mix file into another's. Pure: values in, values
// out.
//
// A box of the copy dialog holds one character; its value is that digit, 0 for "0", a blank
// or anything that is not a digit. A 0 in either box cancels.
//
// Plan of a copy (source rows onto target rows, each known by its spec code CODE): every
// source row goes to the target; a target row whose CODE a source row also has is replaced
// by it rather than kept beside it, so a spec code stands once in the target. The plan
// counts what the question before the copy tells the user.
#include <QList>
#include <QString>

namespace kv::production {

int mix_box_value(const QString& box);

struct MixCopyPlan {
    int copied = 0;    // source rows written to the target
    int replaced = 0;  // target rows replaced (they carry a CODE of the source)
};
MixCopyPlan plan_mix_copy(const QList<double>& source_codes, const QList<double>& target_codes);

}  // namespace kv::production
