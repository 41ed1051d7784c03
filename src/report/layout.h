#pragma once
// A report layout: a table of records, one per object, band or setting, loaded from a
// text file a person can read and diff, and saved back the same way. The print engine
// copies it, shifts it by the margins, blanks it for empty forms and rewrites the
// printer line and the page-footer height exactly as records of a table.
//
// Positions and sizes are in 1/10000 inch (2000 = 0.2 inch) from the top-left corner of
// the paper. Bands stack from the top in record order, each as high as its `height`; an
// object belongs to the band its `vpos` falls in (above the first band: the first band).
// The page header prints at the top of every page, the detail band once per row, the page
// footer at the bottom of the page (its top at paper height minus its height).
//
// The file (resources/print/<NAME>.layout, UTF-8) holds one record per line: the kind,
// then field=value pairs; a value with blanks is quoted ("..." with \n \" \\ escapes);
// '#' starts a comment, kept through load and save.
//
//   env expr="DEVICE=Lab Printer\nORIENTATION=0\nPAPERSIZE=9"    first record, always
//   band objcode=1 height=28000 width=82677                      1 header, 4 detail, 7 footer
//   text vpos=5200 hpos=6000 width=45000 height=4400 expr="시험 성적서" size=20 style=b align=center
//   field vpos=3600 hpos=54400 width=7200 height=2600 expr="결재33" align=center
//   field vpos=28000 hpos=30000 width=8100 height=3300 expr="slump" dec=0 align=right
//   line vpos=9800 hpos=11000 width=34000 height=0 pen=0.6 penstyle=dash
//   box vpos=14600 hpos=6000 width=9000 height=2800 pen=0.5 fill="#ececec" radius=300
//   picture vpos=0 hpos=0 width=10000 height=5000 file="logo.png"   (or expr="CHART")
//
// Fields left out take their defaults: size 10, style none (letters b i u), align left,
// pen 0.5 point (0: none), penstyle solid, dec -1, stretch 0.
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/value.h"

namespace kv {

// Object types (`objtype`).
namespace objtype {
constexpr int Env = 1;  // the printer-environment text: always the first record
constexpr int Text = 5;
constexpr int Line = 6;
constexpr int Box = 7;
constexpr int Field = 8;
constexpr int Band = 9;
constexpr int Picture = 17;
// The approval boxes of the document kind: as many boxes as the value 결재칸수 says (1 to 5),
// sharing the object's frame, titled 결재nk from the left (k = n) to the right
// (k = 1), beside a "결 재" column.
constexpr int Approval = 20;
}  // namespace objtype

// Band codes (`objcode` of a band record).
namespace bandcode {
constexpr int PageHeader = 1;
constexpr int Detail = 4;
constexpr int PageFooter = 7;
}  // namespace bandcode

// Font style bits.
namespace fontstyle {
constexpr int Bold = 1;
constexpr int Italic = 2;
constexpr int Underline = 4;
}  // namespace fontstyle

enum class Align { Left, Center, Right };
enum class PenStyle { Solid, Dash, Dot };

// One record of a layout. The named fields are also reachable by name (get/set) so code
// that treats the layout as a table needs no knowledge of this struct.
struct LayoutRecord {
    int objtype = 0;
    int objcode = 0;  // bands only: 1 page header, 4 detail, 7 page footer
    // Text object: the text printed. Field object: the expression of the value printed.
    // Picture: the expression of a binary value (a chart's picture) when `file` is empty.
    // Env record: the printer-environment lines ("DEVICE=...", "ORIENTATION=0", "PAPERSIZE=9").
    QString expr;
    int vpos = 0;
    int hpos = 0;
    int height = 0;
    int width = 0;

    // Text and field objects.
    QString font;      // family; empty: the report's Korean font
    double size = 10;  // points
    int style = 0;     // fontstyle bits
    Align align = Align::Left;
    int dec = -1;  // field: decimals of a number; -1 prints the number as it is

    // Lines and boxes. A line runs from (hpos, vpos) to (hpos + width, vpos + height).
    double pen = 0.5;  // points; 0: no outline
    PenStyle penstyle = PenStyle::Solid;
    int radius = 0;  // box: corner radius, same units as positions
    QString fill;    // box: fill colour "#rrggbb"; empty: none

    // Pictures.
    QString file;          // picture file, relative to the layout's folder
    bool stretch = false;  // fill the frame; otherwise keep the proportions, centred

    // Not fields: comment lines before the record and a comment after it on its line, kept
    // so that a layout saved by the print dialog keeps its designer's notes; the line the
    // record came from, for messages.
    QStringList lead;
    QString note;
    int line = 0;

    // Field access by name ("objtype", "vpos", "expr", "font", ...); throws kv::Error for a
    // name that is no field.
    Value get(const QString& field) const;
    void set(const QString& field, const Value& v);
    static QStringList field_names();

    // A short description for messages: the kind and its expression or text.
    QString describe() const;
};

class Layout {
public:
    Layout() = default;

    // Reads a layout file. Throws kv::Error naming the layout and the line for a file that
    // cannot be read or does not parse.
    static Layout load(const QString& path);
    // Parses layout text; `name` names it in messages, `folder` resolves picture files.
    static Layout parse(const QString& text, const QString& name, const QString& folder = {});
    // The file of layout `name` in `print_folder` (extension .layout, name case-insensitive);
    // empty when there is none.
    static QString find(const QString& print_folder, const QString& name);
    // Copies a layout file over another as one atomic replacement (the print engine's
    // working copy); throws kv::Error when it cannot.
    static void copy_file(const QString& from, const QString& to);

    // Writes the layout (atomically: a failed write leaves the old file). Throws kv::Error.
    void save(const QString& path) const;
    QString to_text() const;

    QString name() const { return name_; }
    void set_name(const QString& name) { name_ = name; }
    QString folder() const { return folder_; }
    void set_folder(const QString& folder) { folder_ = folder; }

    QList<LayoutRecord>& records() { return records_; }
    const QList<LayoutRecord>& records() const { return records_; }
    int count() const { return int(records_.size()); }

    // A copy to work on; the master stays as it is.
    Layout copy() const { return *this; }

    // The margin shift of a print: the page-header band (object code 1) loses `top` of its
    // height and `left` of its width; every other record moves up by `top` and left by
    // `left`. The whole form thus moves up and left; results are not bounded.
    void shift(int top, int left);
    // Blank form: every field object whose expression does not begin with one of `kept`
    // (compared case-sensitively) gets the expression `blank_expr` and object code 0. With
    // `pictures` a picture drawn from a value (a document's curve) prints nothing either;
    // pictures from files stay.
    void blank(const QStringList& kept, const QString& blank_expr = QStringLiteral("GONG_PRT"),
               bool pictures = false);

    // The printer-environment text of the first record.
    QString env_text() const;
    void set_env_text(const QString& text);
    // The printer named by the first environment line that contains "DEVICE" (any case),
    // the text after its "="; empty when there is no such line.
    QString device() const;
    // Replaces that line by "DEVICE=" + printer; adds the line when there is none.
    void set_device(const QString& printer);
    // Height of the page-footer band: the first record whose object code is 7.
    std::optional<int> footer_height() const;
    // Throws kv::Error naming the layout when it has no page-footer band.
    void set_footer_height(int height);

    // Paper from the environment text: PAPERSIZE (9 A4, 8 A3, 11 A5, 12 B4, 13 B5, 1 Letter,
    // 5 Legal; A4 when absent) and ORIENTATION (1 landscape, else portrait).
    QPageSize page_size() const;
    QPageLayout::Orientation orientation() const;
    // Paper size in layout units, oriented.
    QSizeF paper_units() const;

private:
    QString name_;
    QString folder_;
    QList<LayoutRecord> records_;
    QStringList tail_;  // comment lines after the last record
};

// Layout position units per inch.
constexpr double kUnitsPerInch = 10000.0;

}  // namespace kv
