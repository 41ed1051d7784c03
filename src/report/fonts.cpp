/*
 * Chooses and builds the fonts a report draws with. The first request for a family fills a set of
 * known family names, registering the Nanum files if the font is missing; requests after that are
 * answered from the set and a cache of earlier answers.
 */
#include "report/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include "report/layout.h"

namespace kv {

namespace {

const QStringList kFontDirs = {QStringLiteral("/usr/share/fonts/truetype/nanum"),
                               QStringLiteral("/usr/local/share/fonts/nanum")};

// Holds the names in lower case, so a lookup must lower its name too.
QSet<QString>& families()
{
    static QSet<QString> f;
    return f;
}

}  // namespace

void register_report_fonts()
{
    // The list is taken once: a font installed while the program runs is not noticed.
    static bool done = false;
    if (done) return;
    done = true;
    QStringList known = QFontDatabase::families();
    if (!known.contains(QStringLiteral("NanumGothic"))) {
        // A folder that does not exist lists no files, so it is passed over without an error.
        for (const QString& dir : kFontDirs) {
            const QDir d(dir);
            for (const QString& f : d.entryList({QStringLiteral("*.ttf")}, QDir::Files))
                QFontDatabase::addApplicationFont(d.filePath(f));
        }
        known = QFontDatabase::families();
    }
    for (const QString& f : known) families().insert(f.toLower());
}

QString report_family(const QString& name)
{
    register_report_fonts();
    static QHash<QString, QString> cache;
    auto it = cache.constFind(name);
    if (it != cache.cend()) return *it;
    QString fam;
    if (name.isEmpty())
        fam = QStringLiteral("NanumGothic");
    else if (families().contains(name.toLower()))
        fam = name;
    else if (name.contains(QStringLiteral("명조")) || name.contains(QStringLiteral("바탕")) ||
             name.contains(QStringLiteral("궁서")) ||
             name.contains(QLatin1String("Myeongjo"), Qt::CaseInsensitive) ||
             name.contains(QLatin1String("Batang"), Qt::CaseInsensitive) ||
             name.contains(QLatin1String("Gungsuh"), Qt::CaseInsensitive))
        fam = QStringLiteral("NanumMyeongjo");
    else
        fam = QStringLiteral("NanumGothic");
    cache.insert(name, fam);
    return fam;
}

QFont report_font(const QString& family, double size, int style)
{
    QFont f(report_family(family));
    // Qt needs a point size above zero, so zero or less falls back to 10.
    f.setPointSizeF(size > 0 ? size : 10);
    f.setBold(style & fontstyle::Bold);
    f.setItalic(style & fontstyle::Italic);
    f.setUnderline(style & fontstyle::Underline);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

}  // namespace kv
