#pragma once
// Print settings per document kind in SEO (work area 40) and the approval boxes every
// official form prints: gul copies the approval row of the current kind into the report
// globals 결재11..결재55, 결재칸수 and yang1.
//
// Two kinds of rows share SEO. Approval rows (NO1, MAN1..MAN5, SEONO) are keyed by the
// kind and, for the aggregate tests, by the current document's aggregate; print rows
// (PRT_TYPE, T1_MARGIN, T2_MARGIN, PRTNAME, PRTMODEL) by the kind's name alone. The first
// row is the printer row: its PRTMODEL names the printer chosen last, so it is never
// taken as a kind's print row (whose PRTMODEL is the left margin) and never removed by
// the clean-up of blank keys.
#include <QString>
#include <QStringList>

#include "base/value.h"

namespace kv {

class Cursor;
struct PubVar;

// The titles a kind met for the first time gets, first box first.
QStringList default_approval_titles();
// Sets the current row of SEO to three boxes with those titles.
void set_default_approval(Cursor& seo);

// The key of the approval row of kind `finame` for a document whose aggregate field reads
// `agg` as stored (untrimmed: its first two bytes in code page 949 count).
QString approval_key(const QString& finame, const QString& agg);
// True for the kinds whose key depends on the aggregate.
bool approval_key_uses_agg(const QString& finame);

// The global 결재<n><k> (n boxes, k-th from the right), or null outside 1 <= k <= n <= 5.
Value* approval_global(PubVar& g, int n, int k);

// SEO in work area 40; throws kv::Error when it is not open.
Cursor& seo_area();

// Finds the approval row of the current kind (appending it with three default boxes when
// missing), sets yang1, 결재칸수 and the titles of that count. The titles of other counts
// keep their values. Leaves area 40 selected and on the approval row.
void gul();

// The print row of `kind` (trimmed key equal to the kind as a whole, the printer row
// excepted); positions area 40 on it. False, at the end of the table, when there is none.
bool find_print_row(const QString& kind);
// Finds the print row of `kind` or makes it: rows with a blank key are removed (the
// printer row excepted), and a new row takes the printer type and top margins of the last
// row and the three default approval boxes. Leaves area 40 on it.
Cursor& print_row(const QString& kind);

// Number as the print rows store their footer height and left margin: right-aligned in 5.
QString right5(double v);

// Where edited settings would flow back to a master copy; there is none, so it does nothing.
void seo_save();

// SEO2: lengthens the layout expression prtkssm by n line feeds ("+chr(10)" each).
void SEO2(int n);

}  // namespace kv
