#pragma once
// The choice table of the batch import: the batch plant's day file of a mixing unit as the
// rows KDBF\GUBUN1 lists for the user to tick, and the rows as the summing reads them.
#include <QDate>
#include <QString>
#include <vector>

#include "calc/process/batch_sum.h"
#include "table/table.h"

namespace kv {

class DbfFile;

// The day file of unit 1 or 2 for `day`: c:\KVCHUL\NCHUL\super<unit>\PDATA\DS<yymmdd>.DBF.
QString batch_day_file(int unit, QDate day);

// The choice table of a day file: CHK in front of every field of the file; DATE and MSX at
// least as wide as the day (yyyymmdd) and the mix number written into them.
TableDef choice_table(const DbfFile& day_file);
// Fills the choice table: every row of the day file with CHK 0, in batch-time order, DATE
// the day as yyyymmdd and MSX the calling screen's mix number; committed, or nothing
// written and kv::Error thrown.
void write_choice_rows(Cursor& gubun1, const DbfFile& day_file, QDate day, const QString& msx);
// The choice table's rows as the summing reads them.
std::vector<process::BatchRow> choice_rows(Cursor& gubun1);

}  // namespace kv
