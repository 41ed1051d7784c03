#pragma once
// Copy and move of a mix number between the twenty mix-design tables (work areas 50..69).
#include <QString>
#include <QStringList>

#include "table/table.h"

namespace kv {

struct MixCopyResult {
    bool done = false;           // false: not confirmed, a number out of range, or a failure
    QString error;               // why it failed; the tables are as they were
    QStringList scratch_failed;  // scratch tables MDBF\T_<table> that could not be written
};

// 배합복사: after the question "데이타 복사를 시작 합니까?", makes number `to` an exact copy
// of number `from` in every mix-design table (the rows of `from` as last committed, all of
// them whatever restriction the work areas carry). All tables change in one transaction,
// so a failure leaves every table as it was. Each table's own area then commits its
// pending edits, is refreshed and goes to its first row. The rows copied are left in the
// scratch tables MDBF\T_<table> of the program folder.
MixCopyResult copy_mix_number(WorkAreas& areas, const QString& program_folder, const QString& from,
                              const QString& to);
// 배합이동: after "데이타 이동을 합니까?", appends copies of the specified-mix rows of `from`
// to `to` (codes kept, nothing deleted) in one transaction.
MixCopyResult move_mix_number(WorkAreas& areas, const QString& program_folder, const QString& from,
                              const QString& to);

}  // namespace kv
