#pragma once
// A spreadsheet workbook (.xlsx) filled in place: a template made by hand or by create()
// is opened, cells are read and set by sheet name and address ("E3", "AG10"), and the
// workbook is saved over itself. Setting a cell keeps its style; texts are written inline,
// so the shared-string table of the template is left as it is. Saving writes a new file
// beside the old one and renames it over, so a failed save never leaves half a workbook.
//
// Named macros: the procedures a workbook's users run by name are C++ functions
// registered under that name and run on an open workbook.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "base/value.h"

namespace kv {

class Workbook {
public:
    // Opens `path` (throws kv::Error when it is missing or not a workbook).
    static Workbook open(const QString& path);
    // Writes a new workbook of empty sheets with these names (at least one) and opens it.
    static Workbook create(const QString& path, const QStringList& sheets);

    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    QString path() const;
    QStringList sheets() const;
    bool has_sheet(const QString& sheet) const;

    // Sets a cell: a number as a number, a text as a text, null empties the value (its style
    // stays); a date is written as its text yyyy-mm-dd, a logical as 1 or 0. Throws when the
    // sheet is missing or the address is not one.
    void set(const QString& sheet, const QString& cell, const Value& v);
    // Sets a cell written as "'sheet1'!E3" or "sheet1!E3".
    void set_range(const QString& range, const Value& v);
    // A cell's value: number, text, or null when empty or absent.
    Value get(const QString& sheet, const QString& cell) const;
    // The style index a cell carries (0 when none).
    int style(const QString& sheet, const QString& cell) const;
    // Marks a cell bold-framed label style etc.: sets its style index (for templates).
    void set_style(const QString& sheet, const QString& cell, int style);
    // Column width of a template column (1-based), in characters.
    void set_column_width(const QString& sheet, int column, double width);
    // How a sheet prints on A4 paper (templates): its print area scaled to fit `pages_wide`
    // pages across and `pages_tall` down (0: as many pages down as the rows need), a new page
    // beginning at each row of `page_rows`.
    struct PrintPages {
        QString area;  // "$A$1:$AJ$38"
        bool landscape = false;
        int pages_wide = 1;
        int pages_tall = 1;
        QList<int> page_rows;
    };
    void set_print_pages(const QString& sheet, const PrintPages& pages);
    // The sheet prints `area` fitted to one A4 page, portrait (templates).
    void set_print_page(const QString& sheet, const QString& area);
    // Merges the cells of `range` ("M39:N39") into one (templates); a range that overlaps a
    // merged one is left as it is.
    void merge(const QString& sheet, const QString& range);
    // Gives every number of the sheet the `extra` cells right of it where they hold nothing
    // (no value, no style, no merge), merged with its own: a figure in a narrow column of a
    // form then shows its digits instead of being rounded to the column's width.
    void give_numbers_room(const QString& sheet, int extra);
    // Hides every row from `first` to `last` that holds no value and no styled cell and
    // follows another such row: a run of blank rows prints as one blank row.
    void hide_blank_runs(const QString& sheet, int first, int last);

    // Writes the workbook over its file (atomically).
    void save();
    // Writes the workbook to `path` (atomically) and makes that its file; the file it was
    // opened from is left as it was, so a template filled this way stays blank.
    void save_as(const QString& path);

private:
    struct Data;
    explicit Workbook(std::unique_ptr<Data> d);
    std::unique_ptr<Data> d_;
};

// A cell address split: "AG10" gives column 33, row 10. False when it is not an address.
bool parse_cell(const QString& cell, int& column, int& row);
QString column_letters(int column);

// Named macros.
using SheetMacro = std::function<void(Workbook&)>;
void register_sheet_macro(const QString& name, SheetMacro macro);
bool has_sheet_macro(const QString& name);
// Runs the macro named `name` on `book` (throws kv::Error when none is registered).
void run_sheet_macro(const QString& name, Workbook& book);

}  // namespace kv
