#pragma once
// The batch plant's day file of a mixing unit into the process-control log: the day's
// batches are listed in the choice table KDBF\GUBUN1, the user ticks those that belong
// together, and the ticked ones are summed per customer, site, specification and vehicle
// into KDBF\GUBUN2 (동하중입력); each summary row, or the invoice row chosen in the day's
// shipping summary, becomes a new document of the log (data_입력).
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "calc/process/batch_sum.h"
#include "table/table.h"

namespace kv {

class BaseForm;
class DbfFile;

inline const QString kGubun1Table = QStringLiteral("KDBF\\GUBUN1");
inline const QString kGubun2Table = QStringLiteral("KDBF\\GUBUN2");
// The shipping system's file whose presence lets invoices be imported.
inline const QString kShippingProcessFile = QStringLiteral("C:\\KVCHUL\\NCHUL\\SEDBF\\공정데이타1.dbf");

// The day file of unit 1 or 2 for `day`: c:\KVCHUL\NCHUL\super<unit>\PDATA\DS<yymmdd>.DBF.
QString batch_day_file(int unit, QDate day);

// The choice table of a day file: CHK in front of every field of the file.
TableDef choice_table(const DbfFile& day_file);
// Fills the choice table: every row of the day file with CHK 0, in batch-time order, DATE
// the day as yyyymmdd and MSX the calling screen's mix number; committed.
void write_choice_rows(Cursor& gubun1, const DbfFile& day_file, QDate day, const QString& msx);
// The choice table's rows as the summing reads them.
std::vector<process::BatchRow> choice_rows(Cursor& gubun1);

// The choosing window over GUBUN1: every column editable, 1 under "선택" takes a batch.
// Tests replace it.
using BatchChooser = std::function<void(Cursor& gubun1, const QString& title)>;
BatchChooser& batch_chooser();

// 동하중입력: the batches of `unit` (0 counts as 1) on `day`, with the calling screen's mix
// number `msx`, chosen and summed into GUBUN2. True when GUBUN2 holds a row; otherwise the
// user was told why and GUBUN2 is empty.
bool 동하중입력(BaseForm* screen, int unit, QDate day, const QString& msx);

// data_입력: kind 0 the current row of the shipping summary hyun, kind 1 every row of
// GUBUN2, each a new document of the screen's table (a copy of its last document under the
// next free number of the import's day). Returns how many documents were made.
int data_입력(BaseForm* screen, int gubun);

}  // namespace kv
