// Draws the pictures an installation ships in bmpico/: the toolbar's icons, the banner, the
// splash picture and the sixteen screen backgrounds. Run once after a change:
//   pictures resources/bmpico
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// The size is in pixels, not points, so a letter keeps its proportion to the picture whatever
// resolution the platform reports. Where the family is not installed, Qt draws with a substitute
// font.
QFont font(int px, bool bold = true)
{
    QFont f(QStringLiteral("NanumGothic"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A rounded tile in `color` with a glyph: one Hangul letter says what the button opens.
QImage icon(QColor color, const QString& glyph)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill the area outside the rounded
    // corners would show garbage instead of being see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 32);
    // The factors are percentages: 135 makes the colour 1.35 times as bright, 115 divides its
    // brightness by 1.15. The tile thus shades from light at the top to dark at the bottom.
    g.setColorAt(0, color.lighter(135));
    g.setColorAt(1, color.darker(115));
    p.setBrush(g);
    p.setPen(QPen(color.darker(160), 1));
    // The pen is centred on the outline, so a 1 pixel line at 1.5 covers exactly the pixel from 1
    // to 2. The right edge lies at 1.5 + 29 = 30.5, which leaves one free pixel on each side of
    // the 32.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    p.setPen(Qt::white);
    // size() counts UTF-16 units, and a Hangul syllable is one unit: a single letter is drawn at
    // 19 px, a longer text at 13 px so that it fits the tile.
    p.setFont(font(glyph.size() > 1 ? 13 : 19));
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, glyph);
    return img;
}

QImage quit_icon()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 40, 40));
    p.setPen(QPen(QColor(120, 20, 20), 1));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
    return img;
}

// A plain picture of a mixer truck on a road under a sky, with a caption.
QImage scene(int w, int h, QColor sky, const QString& caption)
{
    // There is no alpha channel because main() saves these pictures as JPEG. No initial fill is
    // needed either, as the sky gradient covers the whole image first.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, sky.lighter(140));
    g.setColorAt(1, sky);
    p.fillRect(img.rect(), g);
    p.fillRect(QRect(0, h * 3 / 4, w, h / 4), QColor(90, 90, 95));
    // The truck's coordinates below are meant for a picture 300 pixels high, so s is 1 there and 2
    // at a height of 600.
    const double s = h / 300.0;
    // The offset already contains s, so it must come before scale(), which would otherwise
    // multiply it again. At 520x300 the truck's origin is (130, 130); its wheels reach down to 92
    // + 14 = 106, hence to 236, a little below the road's upper edge at 225.
    p.translate(w / 2.0 - 130 * s, h * 3 / 4.0 - 95 * s);
    p.scale(s, s);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(170, 20, 70, 60));  // cab
    p.setBrush(QColor(180, 200, 230));
    p.drawRect(QRectF(190, 30, 40, 22));  // window
    p.setBrush(QColor(245, 160, 40));
    QPainterPath drum;
    drum.moveTo(10, 70);
    drum.lineTo(30, 10);
    drum.cubicTo(80, -10, 150, 0, 165, 40);
    drum.lineTo(165, 70);
    drum.closeSubpath();
    p.drawPath(drum);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(0, 78, 250, 10));  // chassis
    p.setBrush(QColor(30, 30, 30));
    for (double x : {40.0, 90.0, 205.0}) p.drawEllipse(QPointF(x, 92), 14, 14);
    // The caption is placed in image pixels, so the truck's shift and scale must be undone first.
    p.resetTransform();
    if (!caption.isEmpty()) {
        p.setPen(Qt::white);
        p.setFont(font(int(h / 11.0)));
        p.drawText(QRect(0, int(h * 0.05), w, int(h * 0.2)), Qt::AlignCenter, caption);
    }
    return img;
}

// The image format follows from the suffix of the path. A failure is only reported and returned,
// which leaves it to main() to carry on with the other pictures.
bool save(const QImage& img, const QString& path)
{
    if (img.save(path)) return true;
    std::fprintf(stderr, "pictures: cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: pictures FOLDER\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // Making "." creates the folder itself together with missing parents, and does nothing where
    // it exists.
    out.mkpath(QStringLiteral("."));
    struct Tile {
        const char* file;
        QColor color;
        const char* glyph;
    };
    const Tile tiles[] = {
        {"pop1", QColor(40, 110, 190), "시"},  {"pop2", QColor(30, 140, 120), "보"},
        {"pop11", QColor(120, 80, 170), "현"}, {"pop3", QColor(190, 80, 60), "성"},
        {"pop4", QColor(140, 110, 60), "골"},  {"pop5", QColor(110, 90, 50), "입"},
        {"pop6", QColor(200, 150, 40), "모"},  {"pop7", QColor(170, 120, 30), "입"},
        {"pop8", QColor(60, 130, 60), "계"},   {"pop9", QColor(70, 100, 140), "동"},
        {"pop10", QColor(30, 150, 190), "표"}, {"pop12", QColor(90, 90, 160), "홈"},
        {"pop13", QColor(160, 60, 120), "영"},
    };
    bool ok = true;
    // The &= operator evaluates its right side even when ok is already false, so one failed file
    // does not stop the others from being written; the exit status still becomes 1.
    for (const Tile& t : tiles)
        ok &= save(icon(t.color, QString::fromUtf8(t.glyph)),
                   out.filePath(QString::fromLatin1(t.file) + ".png"));
    ok &= save(quit_icon(), out.filePath(QStringLiteral("quit.png")));
    ok &= save(scene(520, 300, QColor(70, 120, 180), QString()), out.filePath(QStringLiteral("레미콘.jpg")));
    ok &=
        save(scene(480, 300, QColor(40, 70, 120), QString()), out.filePath(QStringLiteral("ski2_12_4.jpg")));
    for (int i = 1; i <= 16; ++i) {
        // Steps of 23 degrees give sixteen different hues: 23 for i = 1, 345 for i = 15, and 368 %
        // 360 = 8 for i = 16. The low saturation of 60 keeps them pale.
        const QColor c = QColor::fromHsv((i * 23) % 360, 60, 200);
        QImage bg(640, 480, QImage::Format_RGB32);
        QPainter p(&bg);
        QLinearGradient g(0, 0, 640, 480);
        g.setColorAt(0, c.lighter(130));
        g.setColorAt(1, c);
        p.fillRect(bg.rect(), g);
        // Painting has to be finished before the image is saved, and p would otherwise live until
        // the end of the loop body.
        p.end();
        ok &= save(bg, out.filePath(QStringLiteral("pic%1.jpg").arg(i)));
    }
    return ok ? 0 : 1;
}
