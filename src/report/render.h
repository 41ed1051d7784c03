#pragma once
// Running a layout: its values are read once into a document of pages, which then paints
// on any device (PDF, printer, preview, image) as often as the device asks.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "report/layout.h"
#include "report/source.h"

class QPainter;
class QPagedPaintDevice;

namespace kv {

// A problem with one object of a layout; the print goes on with the object empty.
struct ReportWarning {
    QString layout;
    int record = 0;  // 1-based position of the record in the layout
    int line = 0;    // line of the layout file, 0 when unknown
    QString object;  // the object's description
    QString message;
    // "인쇄 양식 SAMPLE, 개체 12(필드 "FOO", 34행): ..."
    QString text() const;
};

// One thing to paint, in layout units on the paper.
struct ReportItem {
    enum class Kind { Text, Line, Box, Picture } kind = Kind::Text;
    QRectF rect;
    QLineF line;
    QString text;
    QFont font;
    int flags = 0;   // Qt alignment flags of a text
    double pen = 0;  // in layout units
    Qt::PenStyle penstyle = Qt::SolidLine;
    double radius = 0;
    QColor fill;
    QImage image;
    bool stretch = false;
    int record = 0;  // the layout record it came from (1-based)
};

struct ReportPage {
    QList<ReportItem> items;
    int rows = 0;  // detail rows on the page
};

struct ReportDocument {
    QString name;
    QString device;  // the layout's printer line
    QPageSize page_size{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paper;  // in layout units, oriented
    QList<ReportPage> pages;
    QList<ReportWarning> warnings;
    int rows = 0;  // detail rows printed

    // Texts of text and field items, page by page in the order they print (top to bottom,
    // then left to right).
    QStringList texts() const;
    QStringList warning_texts() const;
};

struct RenderOptions {
    int rows_per_page = 0;  // 0: as many as fit between page header and page footer
};

// Reads every value of the layout for the rows of `source` (all rows or those that pass
// its condition) and lays them out in pages. The page header and footer read row fields
// from the first detail row of their page. Problems with single objects become warnings;
// the object prints empty.
ReportDocument compose(const Layout& layout, ReportSource& source, const RenderOptions& options = {});

// Paints page `page` with `painter` set up for a device of `dpi` dots per inch whose origin
// is the paper's top-left corner.
void paint_page(const ReportDocument& doc, int page, QPainter& painter, double dpi_x, double dpi_y);
// Paints every page on a paged device (a QPrinter in full-page mode, a QPdfWriter without
// margins), starting new pages between them.
void paint_document(const ReportDocument& doc, QPagedPaintDevice& device, QPainter& painter);

// Writes the document as a PDF with its fonts embedded. Throws kv::Error when it cannot.
void write_pdf(const ReportDocument& doc, const QString& path);
// One page as an image on white.
QImage page_image(const ReportDocument& doc, int page, int dpi = 150);

// Pictures from files are read once and kept; after a release, as the print engine does
// after each document, a file is read again only when it changed since it was read.
// Pictures decoded from values are kept by their bytes.
void clear_picture_cache();

// Decoding of binary picture values beyond PNG, JPEG and the other formats Qt reads (a
// chart object's own bytes, say): a decoder returns an image for bytes it knows, or null.
using PictureDecoder = std::function<QImage(const QByteArray& bytes, QSizeF size_in_inches)>;
void set_picture_decoder(PictureDecoder decoder);

}  // namespace kv
