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

#include "screens/process/batch_choice.h"
#include "table/table.h"

namespace kv {

class BaseForm;

inline const QString kGubun1Table = QStringLiteral("KDBF\\GUBUN1");
inline const QString kGubun2Table = QStringLiteral("KDBF\\GUBUN2");
// The shipping system's file whose presence lets invoices be imported.
inline const QString kShippingProcessFile = QStringLiteral("C:\\KVCHUL\\NCHUL\\SEDBF\\공정데이타1.dbf");

// The choosing window over GUBUN1: every column editable, 1 under "선택" takes a batch; a
// grid whose cells follow the boxes' input rule, so that the sums read what it shows.
void batch_choice_window(Cursor& gubun1, const QString& title);
// The chooser 동하중입력 runs (the window above unless a test replaced it).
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
