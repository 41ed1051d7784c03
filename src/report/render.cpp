#include "report/render.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/error.h"
#include "base/paths.h"
#include "report/expr.h"
#include "report/fonts.h"

namespace kv {

QString ReportWarning::text() const
{
    QString where = QStringLiteral("개체 %1").arg(record);
    QStringList inside;
    if (!object.isEmpty()) inside << object;
    if (line > 0) inside << QStringLiteral("%1행").arg(line);
    if (!inside.isEmpty()) where += u'(' + inside.join(QStringLiteral(", ")) + u')';
    return QStringLiteral("인쇄 양식 %1, %2: %3").arg(layout, where, message);
}

QStringList ReportDocument::texts() const
{
    QStringList out;
    for (const ReportPage& p : pages) {
        QList<const ReportItem*> t;
        for (const ReportItem& it : p.items)
            if (it.kind == ReportItem::Kind::Text) t << &it;
        std::stable_sort(t.begin(), t.end(), [](const ReportItem* a, const ReportItem* b) {
            if (a->rect.top() != b->rect.top()) return a->rect.top() < b->rect.top();
            return a->rect.left() < b->rect.left();
        });
        for (const ReportItem* it : t) out << it->text;
    }
    return out;
}

QStringList ReportDocument::warning_texts() const
{
    QStringList out;
    for (const ReportWarning& w : warnings) out << w.text();
    return out;
}

namespace {

// A picture read from a file, with what its file was when read: after a release it is read
// again only when the file changed since.
struct FilePicture {
    QImage image;
    QDateTime modified;
    qint64 size = -1;
    bool released = false;
};

QHash<QString, FilePicture>& picture_cache()
{
    static QHash<QString, FilePicture> c;
    return c;
}

// Pictures decoded from values (a stored chart, a PNG in a field), by their bytes and the
// frame they print in: a form printed again decodes its pictures once. Bounded, since each
// document may bring pictures of its own.
struct ValuePicture {
    QByteArray bytes;
    QSizeF inches;
    QImage image;
};

QHash<size_t, ValuePicture>& value_pictures()
{
    static QHash<size_t, ValuePicture> c;
    return c;
}
constexpr qsizetype kValuePictures = 32;

PictureDecoder& picture_decoder()
{
    static PictureDecoder d;
    return d;
}

double pen_units(double points) { return points * kUnitsPerInch / 72.0; }

Qt::PenStyle qt_pen(PenStyle p)
{
    switch (p) {
        case PenStyle::Dash:
            return Qt::DashLine;
        case PenStyle::Dot:
            return Qt::DotLine;
        default:
            return Qt::SolidLine;
    }
}

int qt_align(Align a)
{
    switch (a) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

struct Band {
    int code = 0;
    double top = 0;  // in the layout
    double height = 0;
    QList<int> objects;  // record indexes
};

// One object prepared once per run: its expression parsed, its font made.
struct Prepared {
    const LayoutRecord* rec = nullptr;
    int index = 0;  // 0-based record index
    Expression expr;
    bool broken = false;  // the expression did not parse: the object prints empty
    QFont font;
    int flags = 0;
};

class Composer {
public:
    Composer(const Layout& layout, ReportSource& src, const RenderOptions& opt)
        : lay_(layout), src_(src), opt_(opt)
    {
    }

    ReportDocument run()
    {
        register_report_fonts();
        doc_.name = lay_.name();
        doc_.device = lay_.device();
        doc_.page_size = lay_.page_size();
        doc_.orientation = lay_.orientation();
        doc_.paper = lay_.paper_units();
        prepare();

        const Band* header = band(bandcode::PageHeader);
        const Band* detail = band(bandcode::Detail);
        const Band* footer = band(bandcode::PageFooter);
        const double h = header ? header->height : 0;
        const double f = footer ? footer->height : 0;
        const double d = detail ? detail->height : 0;
        int per_page = opt_.rows_per_page;
        if (per_page <= 0)
            per_page = d > 0 ? int(std::clamp(std::floor((doc_.paper.height() - h - f) / d), 1.0, 1e6))
                             : std::numeric_limits<int>::max();  // rows without height all share one page

        RowSource* rows = src_.rows;
        if (rows) rows->go_top();
        for (RowSource* b : src_.beside)
            if (b) b->go_top();
        advance();
        do {
            ReportPage page;
            // Header and footer read the page's first row: the cursor only moves forward.
            if (header) place(*header, 0, page);
            if (footer) place(*footer, doc_.paper.height() - f, page);
            if (detail && rows) {
                while (!rows->eof() && page.rows < per_page) {
                    place(*detail, h + page.rows * d, page);
                    ++page.rows;
                    rows->skip();
                    advance();
                }
            }
            doc_.rows += page.rows;
            doc_.pages << page;
        } while (detail && rows && !rows->eof());
        std::stable_sort(doc_.warnings.begin(), doc_.warnings.end(),
                         [](const ReportWarning& a, const ReportWarning& b) { return a.record < b.record; });
        return doc_;
    }

private:
    const Band* band(int code) const
    {
        for (const Band& b : bands_)
            if (b.code == code) return &b;
        return nullptr;
    }

    void advance()
    {
        RowSource* rows = src_.rows;
        if (!rows || !src_.condition) return;
        while (!rows->eof() && !src_.condition(*rows)) rows->skip();
    }

    void warn(const Prepared& p, const QString& message)
    {
        const QString key = QString::number(p.index) + u'\x1f' + message;
        if (warned_.contains(key)) return;
        warned_.insert(key);
        ReportWarning w;
        w.layout = lay_.name();
        w.record = p.index + 1;
        w.line = p.rec->line;
        w.object = p.rec->describe();
        w.message = message;
        doc_.warnings << w;
    }

    void prepare()
    {
        const QList<LayoutRecord>& recs = lay_.records();
        prepared_.resize(recs.size());
        for (int i = 0; i < recs.size(); ++i) {
            const LayoutRecord& r = recs[i];
            Prepared& p = prepared_[i];
            p.rec = &r;
            p.index = i;
            if (r.objtype == objtype::Band) {
                Band b;
                b.code = r.objcode;
                b.top = bands_.isEmpty() ? 0 : bands_.last().top + bands_.last().height;
                // Heights may be negative after a large margin shift; the form then moves off the
                // paper as asked rather than being rearranged.
                b.height = r.height;
                bands_ << b;
                continue;
            }
            if (r.objtype == objtype::Field || (r.objtype == objtype::Picture && r.file.isEmpty())) {
                try {
                    p.expr = Expression::parse(r.expr);
                } catch (const Error& e) {
                    p.broken = true;
                    warn(p, e.message());
                }
                if (r.objtype == objtype::Picture && p.expr.empty() && !p.broken) {
                    p.broken = true;
                    warn(p, QStringLiteral("그림의 파일(file)도 값(expr)도 없습니다"));
                }
            }
            if (r.objtype == objtype::Text || r.objtype == objtype::Field || r.objtype == objtype::Approval) {
                p.font = report_font(r.font, r.size, r.style);
                p.flags = qt_align(r.align) | Qt::AlignVCenter | Qt::TextDontClip;
            }
        }
        if (bands_.isEmpty()) {
            // A layout without bands prints its objects once per page, as a page header.
            Band b;
            b.code = bandcode::PageHeader;
            b.height = 0;
            bands_ << b;
        }
        for (int i = 0; i < recs.size(); ++i) {
            const LayoutRecord& r = recs[i];
            if (r.objtype == objtype::Band || r.objtype == objtype::Env) continue;
            if (r.objtype != objtype::Text && r.objtype != objtype::Field && r.objtype != objtype::Line &&
                r.objtype != objtype::Box && r.objtype != objtype::Picture && r.objtype != objtype::Approval)
                continue;
            int k = 0;
            for (int b = 0; b < bands_.size(); ++b)
                if (r.vpos >= bands_[b].top) k = b;
            bands_[k].objects << i;
        }
    }

    std::optional<Value> lookup(const QString& alias, const QString& name, const QList<int>& idx) const
    {
        RowSource* rows = src_.rows;
        auto values = [&](const QString& n) -> std::optional<Value> {
            if (!src_.values) return std::nullopt;
            return src_.values(n, idx);
        };
        if (alias.isEmpty()) {
            if (idx.isEmpty() && rows)
                if (auto v = rows->field(name)) return v;
            return values(name);
        }
        if (alias.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0) return values(name);
        if (idx.isEmpty()) {
            if (rows && alias.compare(rows->alias(), Qt::CaseInsensitive) == 0)
                if (auto v = rows->field(name)) return v;
            for (RowSource* b : src_.beside)
                if (b && alias.compare(b->alias(), Qt::CaseInsensitive) == 0)
                    if (auto v = b->field(name)) return v;
        }
        return values(alias + u'.' + name);
    }

    std::optional<Value> evaluate(const Prepared& p)
    {
        if (p.broken) return std::nullopt;
        try {
            return p.expr.eval(
                [this](const QString& a, const QString& n, const QList<int>& i) { return lookup(a, n, i); });
        } catch (const Error& e) {
            warn(p, e.message());
            return std::nullopt;
        }
    }

    QImage picture_file(const Prepared& p)
    {
        const QString key = QDir(lay_.folder()).absoluteFilePath(p.rec->file);
        auto& cache = picture_cache();
        auto it = cache.find(key);
        if (it != cache.end() && !it->released) return it->image;
        const QString path = find_path_ci(key);
        const QFileInfo info(path);
        if (it != cache.end() && info.exists() && info.lastModified() == it->modified &&
            info.size() == it->size) {
            it->released = false;
            return it->image;
        }
        QImage img;
        if (!info.exists()) {
            warn(p, QStringLiteral("그림 파일이 없습니다: %1").arg(path));
            return img;
        }
        QImageReader reader(path);
        img = reader.read();
        if (img.isNull()) {
            warn(p, QStringLiteral("그림 파일을 읽을 수 없습니다: %1 (%2)").arg(path, reader.errorString()));
            return img;
        }
        cache.insert(key, FilePicture{img, info.lastModified(), info.size(), false});
        return img;
    }

    QImage picture_value(const Prepared& p)
    {
        std::optional<Value> v = evaluate(p);
        if (!v || v->is_empty()) return {};
        if (v->type() == ValueType::Text || v->type() == ValueType::Memo) {
            Prepared as_file = p;
            LayoutRecord rec = *p.rec;
            rec.file = v->to_text().trimmed();
            as_file.rec = &rec;
            return picture_file(as_file);
        }
        const QByteArray bytes = v->to_binary();
        const QSizeF inches = QSizeF(p.rec->width, p.rec->height) / kUnitsPerInch;
        auto& decoded = value_pictures();
        const size_t key = qHashMulti(0, bytes, inches.width(), inches.height());
        if (auto it = decoded.constFind(key);
            it != decoded.cend() && it->inches == inches && it->bytes == bytes)
            return it->image;
        QImage img;
        if (picture_decoder()) img = picture_decoder()(bytes, inches);
        if (img.isNull()) img = QImage::fromData(bytes);
        if (img.isNull()) {
            warn(p, QStringLiteral("값이 그림(PNG, JPEG 등)이 아닙니다 (%1바이트)").arg(bytes.size()));
            return img;
        }
        if (decoded.size() >= kValuePictures) decoded.clear();
        decoded.insert(key, ValuePicture{bytes, inches, img});
        return img;
    }

    // Places the objects of `b` with the band's top at paper height `y0`.
    void place(const Band& b, double y0, ReportPage& page)
    {
        const double dy = y0 - b.top;
        for (int i : b.objects) {
            const Prepared& p = prepared_[i];
            const LayoutRecord& r = *p.rec;
            ReportItem it;
            it.record = i + 1;
            it.rect = QRectF(r.hpos, r.vpos + dy, r.width, r.height);
            switch (r.objtype) {
                case objtype::Text:
                    it.kind = ReportItem::Kind::Text;
                    it.text = r.expr;
                    it.font = p.font;
                    it.flags = p.flags;
                    break;
                case objtype::Field: {
                    it.kind = ReportItem::Kind::Text;
                    std::optional<Value> v = evaluate(p);
                    it.text = v ? display_text(*v, r.dec) : QString();
                    it.font = p.font;
                    it.flags = p.flags;
                    break;
                }
                case objtype::Line:
                    it.kind = ReportItem::Kind::Line;
                    it.line = QLineF(r.hpos, r.vpos + dy, r.hpos + r.width, r.vpos + dy + r.height);
                    it.pen = pen_units(r.pen);
                    it.penstyle = qt_pen(r.penstyle);
                    break;
                case objtype::Box:
                    it.kind = ReportItem::Kind::Box;
                    it.pen = pen_units(r.pen);
                    it.penstyle = qt_pen(r.penstyle);
                    it.radius = r.radius;
                    if (!r.fill.isEmpty()) {
                        it.fill = QColor::fromString(r.fill);
                        if (!it.fill.isValid())
                            warn(p, QStringLiteral("채움 색 \"%1\"을(를) 읽을 수 없습니다").arg(r.fill));
                    }
                    break;
                case objtype::Approval:
                    place_approval(p, QRectF(r.hpos, r.vpos + dy, r.width, r.height), i + 1, page);
                    continue;
                case objtype::Picture:
                    it.kind = ReportItem::Kind::Picture;
                    it.stretch = r.stretch;
                    it.image = r.file.isEmpty() ? (p.broken ? QImage() : picture_value(p)) : picture_file(p);
                    if (it.image.isNull()) continue;
                    break;
                default:
                    continue;
            }
            page.items << it;
        }
    }

    // The approval block: the box count from 결재칸수 shares the frame beside the "결 재"
    // column, so the block keeps its place on the form whatever the count. A kind of no boxes
    // prints no block; counts above 5 print the five titles there are. Where no count is
    // defined at all (a layout rendered outside the program) three empty boxes show the place.
    void place_approval(const Prepared& p, const QRectF& frame, int record, ReportPage& page)
    {
        int n = 3;
        if (src_.values)
            if (auto v = src_.values(QStringLiteral("결재칸수"), {}))
                if (v->type() == ValueType::Number) n = std::clamp(int(v->to_number()), 0, 5);
        if (n == 0) return;
        const double label_w = frame.width() / 10.0;
        const double box_w = (frame.width() - label_w) / n;
        const double title_h = frame.height() * 0.3;
        const double left = frame.left();
        const double pen = pen_units(p.rec->pen > 0 ? p.rec->pen : 0.8);
        auto line = [&](double x1, double y1, double x2, double y2) {
            ReportItem it;
            it.kind = ReportItem::Kind::Line;
            it.record = record;
            it.line = QLineF(x1, y1, x2, y2);
            it.pen = pen;
            page.items << it;
        };
        auto text = [&](const QRectF& rect, const QString& t) {
            ReportItem it;
            it.kind = ReportItem::Kind::Text;
            it.record = record;
            it.rect = rect;
            it.text = t;
            it.font = p.font;
            it.flags = Qt::AlignCenter | Qt::TextDontClip;
            page.items << it;
        };
        ReportItem outline;
        outline.kind = ReportItem::Kind::Box;
        outline.record = record;
        outline.rect = QRectF(left, frame.top(), frame.right() - left, frame.height());
        outline.pen = pen;
        page.items << outline;
        const double boxes_left = left + label_w;
        line(boxes_left, frame.top(), boxes_left, frame.bottom());
        line(boxes_left, frame.top() + title_h, frame.right(), frame.top() + title_h);
        text(QRectF(left, frame.top(), label_w, frame.height()), QStringLiteral("결\n\n재"));
        for (int k = n; k >= 1; --k) {
            const double x = boxes_left + (n - k) * box_w;
            if (k != n) line(x, frame.top(), x, frame.bottom());
            QString title;
            if (src_.values)
                if (auto v = src_.values(QStringLiteral("결재%1%2").arg(n).arg(k), {}))
                    if (v->type() == ValueType::Text) title = v->to_text();
            text(QRectF(x, frame.top(), box_w, title_h), title);
        }
    }

    const Layout& lay_;
    ReportSource& src_;
    RenderOptions opt_;
    ReportDocument doc_;
    QList<Band> bands_;
    QList<Prepared> prepared_;
    QSet<QString> warned_;
};

// Draws a text word by word, leaving out the blanks. Qt's PDF writer maps the blank glyph
// of the Nanum fonts back to a control character, so a PDF reader (copy, search, pdftotext)
// would lose every blank; a gap between words reads as a blank everywhere. Underlined
// text keeps its blanks so that the underline runs on.
void draw_words(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    if (painter.font().underline() || !text.contains(u' ')) {
        painter.drawText(rect, flags, text);
        return;
    }
    const QFontMetricsF fm(painter.font(), painter.device());
    const QStringList lines = text.split(u'\n');
    const double block = fm.height() + (lines.size() - 1) * fm.lineSpacing();
    double top = rect.top();
    if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - block) / 2;
    else if (flags & Qt::AlignBottom)
        top = rect.bottom() - block;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const double width = fm.horizontalAdvance(line);
        double x = rect.left();
        if (flags & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - width) / 2;
        else if (flags & Qt::AlignRight)
            x = rect.right() - width;
        const double baseline = top + fm.ascent() + n * fm.lineSpacing();
        qsizetype i = 0;
        while (i < line.size()) {
            while (i < line.size() && line[i] == u' ') ++i;
            qsizetype j = i;
            while (j < line.size() && line[j] != u' ') ++j;
            if (j > i)
                painter.drawText(QPointF(x + fm.horizontalAdvance(line.left(i)), baseline),
                                 line.mid(i, j - i));
            i = j;
        }
    }
}

}  // namespace

ReportDocument compose(const Layout& layout, ReportSource& source, const RenderOptions& options)
{
    return Composer(layout, source, options).run();
}

void paint_page(const ReportDocument& doc, int page, QPainter& painter, double dpi_x, double dpi_y)
{
    if (page < 0 || page >= doc.pages.size()) return;
    const double sx = dpi_x / kUnitsPerInch, sy = dpi_y / kUnitsPerInch;
    const double sp = (sx + sy) / 2;
    auto map = [&](const QRectF& r) {
        return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
    };
    auto pen_of = [&](const ReportItem& it) {
        if (it.pen <= 0) return QPen(Qt::NoPen);
        QPen pen(Qt::black, it.pen * sp, it.penstyle, Qt::FlatCap, Qt::MiterJoin);
        return pen;
    };
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const ReportItem& it : doc.pages[page].items) {
        switch (it.kind) {
            case ReportItem::Kind::Text:
                if (it.text.isEmpty()) break;
                painter.setPen(Qt::black);
                painter.setFont(it.font);
                draw_words(painter, map(it.rect), it.flags, it.text);
                break;
            case ReportItem::Kind::Line: {
                QPen pen = pen_of(it);
                pen.setCapStyle(Qt::SquareCap);
                painter.setPen(pen);
                painter.drawLine(
                    QLineF(it.line.x1() * sx, it.line.y1() * sy, it.line.x2() * sx, it.line.y2() * sy));
                break;
            }
            case ReportItem::Kind::Box:
                painter.setPen(pen_of(it));
                painter.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
                if (it.radius > 0)
                    painter.drawRoundedRect(map(it.rect), it.radius * sx, it.radius * sy);
                else
                    painter.drawRect(map(it.rect));
                painter.setBrush(Qt::NoBrush);
                break;
            case ReportItem::Kind::Picture: {
                QRectF target = map(it.rect);
                if (!it.stretch && !it.image.isNull() && it.image.width() > 0 && it.image.height() > 0) {
                    QSizeF s = QSizeF(it.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
                    target = QRectF(target.center().x() - s.width() / 2, target.center().y() - s.height() / 2,
                                    s.width(), s.height());
                }
                painter.drawImage(target, it.image);
                break;
            }
        }
    }
    painter.restore();
}

void paint_document(const ReportDocument& doc, QPagedPaintDevice& device, QPainter& painter)
{
    for (int i = 0; i < doc.pages.size(); ++i) {
        if (i > 0) device.newPage();
        paint_page(doc, i, painter, device.logicalDpiX(), device.logicalDpiY());
    }
}

void write_pdf(const ReportDocument& doc, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("인쇄 양식 %1: PDF 파일 %2을(를) 쓸 수 없습니다").arg(doc.name, path));
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(1200);
        pdf.setTitle(doc.name);
        pdf.setCreator(QStringLiteral("kvqc"));
        pdf.setPageLayout(QPageLayout(doc.page_size, doc.orientation, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw Error(QStringLiteral("인쇄 양식 %1: PDF를 만들 수 없습니다").arg(doc.name));
        paint_document(doc, pdf, painter);
        painter.end();
    }
    if (!file.commit())
        throw Error(QStringLiteral("인쇄 양식 %1: PDF 파일 %2을(를) 쓸 수 없습니다").arg(doc.name, path));
}

QImage page_image(const ReportDocument& doc, int page, int dpi)
{
    const QSize size(int(std::ceil(doc.paper.width() * dpi / kUnitsPerInch)),
                     int(std::ceil(doc.paper.height() * dpi / kUnitsPerInch)));
    QImage img(size, QImage::Format_RGB32);
    img.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    img.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    img.fill(Qt::white);
    QPainter painter(&img);
    paint_page(doc, page, painter, dpi, dpi);
    painter.end();
    return img;
}

void clear_picture_cache()
{
    for (FilePicture& f : picture_cache()) f.released = true;
}

void set_picture_decoder(PictureDecoder decoder)
{
    picture_decoder() = std::move(decoder);
    value_pictures().clear();
}

}  // namespace kv
