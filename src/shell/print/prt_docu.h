#pragma once
// The document print engine: prints a range of documents of the current screen on the
// official form of their kind. It works on a fresh copy of the kind's layout moved by
// the margins (and emptied for blank forms), has the screen recompute every document of
// the range and prints it p_copy times. One-row documents print from the screen's table
// (prt_jong 1); many-row documents are copied into the screen's print work table (area 7)
// and padded with filler rows to full pages (prt_jong 2).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/value.h"
#include "report/layout.h"
#include "report/source.h"
#include "shell/print/print_output.h"

namespace kv {

class Cursor;

// Rows per page of a many-row kind, the order its rows print in and its filler rows.
struct PagePadding {
    int rows = 0;
    QString index;           // order built on the work table ("rch2"); empty: as copied
    QStringList key_fields;  // the order's fields, each as text (dates yyyy.mm.dd)
    // Values of the filler rows (dates: today); empty: blank rows.
    QList<QPair<QString, Value>> fillers;
};
// Nothing for a kind that is not printed in many rows.
std::optional<PagePadding> page_padding(const QString& kind);

// Field expressions a blank form keeps: the form number, the customer, the paper and the
// approval titles, and on the coarse-aggregate reports the aggregate.
QStringList blank_kept_expressions(const QString& kind);

// Whether a blank form of `kind` leaves out its pictures drawn from values: the grading
// forms, whose picture is the current document's curve, which a form to be filled by hand
// must not carry. (A chart print's blank form keeps its charts.)
bool blank_drops_pictures(const QString& kind);

// The folder of the layouts (PRINT under the program folder).
QString print_folder();
// The master layout of `kind`; throws kv::Error when the kind has none.
QString layout_path(const QString& kind);
// Copies the layout of `kind` over the working copy PRT_DOCU, blanks it when
// 빈양식인쇄매수 is above 0, shifts it by top_margin and hor_margin, stores it and returns it.
Layout prepare_print_layout(const QString& kind);

// Texts of the walk: a document number "contains '-' after the first character".
bool docuno_has_dash(const QString& docuno);

// A print work table's rows as the form prints them: the rows after record `last_row`
// were appended to fill the page, and their numeric fields, zeros that are no readings,
// print blank.
class FilledRows : public CursorRows {
public:
    FilledRows(Cursor& work, int last_row);
    std::optional<Value> field(const QString& name) const override;

private:
    Cursor& work_;
    int last_row_;
};

// Pads the work table `work` (the rows of one document, n of them) for `padding`: builds
// its order, numbers every row `docuno`, and appends filler rows up to the rows per page,
// or twice that when n is above it. Returns the rows per page the layout prints.
int pad_work_table(Cursor& work, const PagePadding& padding, const Value& docuno);

// mode 2 previews, any other mode prints (to the PDF file or sink of the request when it
// names one). Reads finame, prt_jong, 빈양식인쇄매수, top_margin, hor_margin and form_name;
// leaves ddocuno on the last document handled and area 1 in record order on the record
// that was current.
void prt_docu(int mode, const PrintRequest& req);

}  // namespace kv
