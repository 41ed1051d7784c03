#include "chart/chart_text.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QPaintDevice>
#include <QPainter>

#include "chart/chart.h"

namespace kv {

namespace {
constexpr double kReferencePx = 100;
const char* const kNanumFolder = "/usr/share/fonts/truetype/nanum";
}  // namespace

QString chart_font_family(const QString& family)
{
    static QMutex mutex;
    static QHash<QString, QString> resolved;
    QMutexLocker lock(&mutex);
    auto it = resolved.constFind(family);
    if (it != resolved.constEnd()) return *it;

    QString result = family;
    if (!QFontDatabase::families().contains(family)) {
        // Without fontconfig knowing the Nanum fonts (a bare offscreen run, a minimal
        // system) Korean labels would fall back to boxes; load the installed files directly.
        QDir dir(QString::fromLatin1(kNanumFolder));
        const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
        for (const QString& f : files)
            if (f.startsWith(family, Qt::CaseInsensitive) || f.startsWith(QLatin1String("NanumBarunGothic")))
                QFontDatabase::addApplicationFont(dir.filePath(f));
        if (!QFontDatabase::families().contains(family))
            for (const char* other : {"NanumBarunGothic", "NanumGothic"})
                if (QFontDatabase::families().contains(QLatin1String(other))) {
                    result = QLatin1String(other);
                    break;
                }
    }
    resolved.insert(family, result);
    return result;
}

namespace chart_detail {

TextSize::TextSize(const QString& family, double px, bool bold)
    : font_(chart_font_family(family)), fm_(font_), k_(px / kReferencePx)
{
    font_.setPixelSize(int(kReferencePx));
    font_.setBold(bold);
    font_.setHintingPreference(QFont::PreferNoHinting);
    fm_ = QFontMetricsF(font_);
}

QFont font_for(QPainter& painter, const QString& family, double px, bool bold)
{
    QFont f(chart_font_family(family));
    const QPaintDevice* dev = painter.device();
    const double dpi = dev && dev->logicalDpiY() > 0 ? dev->logicalDpiY() : 96.0;
    f.setPointSizeF(std::max(px, 0.01) * 72.0 / dpi);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace chart_detail
}  // namespace kv
