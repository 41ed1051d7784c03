#pragma once
// The daily shipping summary (출하현황): one day's invoices of the shipping system summed
// per construction site into the local table hyun (the PC's own KDBF), shown in a browse
// from which the caller takes the row the user left on.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace kv {

class Shell;
class Cursor;

// The browse over hyun: shows its rows under `title`, lets the user change them and
// leaves the cursor on the row the user closed it on. Tests replace it.
using ShippingBrowse = std::function<void(Cursor& hyun, const QString& title)>;
// The browse window of the program, placed over the main window.
void shipping_browse_window(Cursor& hyun, const QString& title);

// The day `day` (the day held in yydate when none is given) and the mix number chosen on
// the calling screen. Afterwards yydate and mmsx hold them, and hyun is open and selected:
// on the row the browse was left on, or at its end when the day had no invoices (which is
// then said). Throws kv::Error when the shipping database is not there.
void 출하현황(Shell& shell, std::optional<QDate> day, const QString& mix_number,
              const ShippingBrowse& browse = shipping_browse_window);

// The title of the browse: " >   " + yydate + " 일자 출하현황 조회 < ".
QString shipping_browse_title(const QString& yydate);

}  // namespace kv
