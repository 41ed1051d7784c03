/*
 * Turns Windows-style paths into Linux paths spelled as the names on disk are, and sets the
 * permissions of shared and private files. A path goes through two stages: joined() settles drive,
 * slashes and base folder, then a PathFinder walks the components from the top and corrects their
 * letter case. The finder keeps the listings and folders it has found, so a file or folder made
 * during its life has to be reported through made().
 */
#include "base/paths.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/error.h"

namespace kv {

void PathMap::set_program_folder(const QString& folder) { program_folder_ = folder; }

void PathMap::set_drive(QChar letter, const QString& folder) { drives_[letter.toUpper()] = folder; }

void PathMap::clear_drive(QChar letter) { drives_.remove(letter.toUpper()); }

bool PathMap::has_drive(QChar letter) const { return drives_.contains(letter.toUpper()); }

QString PathMap::drive_folder(QChar letter) const { return drives_.value(letter.toUpper()); }

QString PathMap::joined(const QString& windows_path) const
{
    QString p = windows_path.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString out;
    if (p.size() >= 2 && p[1] == QLatin1Char(':') && p[0].isLetter() && p[0].unicode() < 0x80) {
        // "G:\a" gives the drive's folder plus "//a", and cleanPath below removes the doubled
        // slash. "G:a" lands in the same place.
        const QChar letter = p[0].toUpper();
        if (!drives_.contains(letter))
            throw Error(
                QStringLiteral("드라이브 %1: 에 연결된 폴더가 없습니다 (%2)").arg(letter).arg(windows_path));
        out = drives_.value(letter) + QLatin1Char('/') + p.mid(2);
    } else if (p.startsWith(QLatin1Char('/'))) {
        out = p;
    } else {
        const QString base = program_folder_.isEmpty() ? QDir::currentPath() : program_folder_;
        out = base + QLatin1Char('/') + p;
    }
    // Any ".." is folded here, before the search: "..\bmpico\x.jpg" under /srv/app becomes
    // /srv/bmpico/x.jpg.
    return QDir::cleanPath(out);
}

QString PathMap::resolve(const QString& windows_path) const { return find_path_ci(joined(windows_path)); }

QString PathMap::resolve(const QString& windows_path, PathFinder& finder) const
{
    return finder.find(joined(windows_path));
}

QString find_path_ci(const QString& linux_path)
{
    // A finder of its own for one call, so no listing outlives it and changes on disk show in the
    // next call.
    PathFinder finder;
    return finder.find(linux_path);
}

// The reference points into folders_, so use it before another folder is inserted.
const QHash<QString, QString>& PathFinder::names_in(const QString& folder)
{
    auto it = folders_.find(folder);
    if (it != folders_.end()) return *it;
    QHash<QString, QString> names;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        const QString key = e.toCaseFolded();
        // "A.DBF" and "a.dbf" share one key and the first listed keeps it. The other is still
        // found by its exact name, which step() tries first.
        if (!names.contains(key)) names.insert(key, e);
    }
    return *folders_.insert(folder, names);
}

PathFinder::Found PathFinder::step(Found f, const QString& part)
{
    if (part.isEmpty()) return f;
    QString name = part;
    // Once one component is missing, nothing below it can exist, so the rest is added as given
    // without a look at the disk.
    if (f.exists && part != QLatin1String(".") && part != QLatin1String("..")) {
        const QString dir = f.path.isEmpty() ? QStringLiteral(".") : f.path;
        if (!QFileInfo::exists(dir + QLatin1Char('/') + part)) {
            const QString match = names_in(dir).value(part.toCaseFolded());
            if (match.isEmpty())
                f.exists = false;
            else
                name = match;
        }
    }
    // The root already ends in a slash, and an empty path must not gain one or a relative path
    // would become absolute.
    if (!f.path.isEmpty() && !f.path.endsWith(QLatin1Char('/'))) f.path += QLatin1Char('/');
    f.path += name;
    return f;
}

PathFinder::Found PathFinder::parent_of(const QString& clean, QString& last)
{
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    last = clean.mid(slash + 1);
    if (slash < 0) return {QString(), true};  // a relative path starts in the working folder
    if (slash == 0) return {QStringLiteral("/"), true};
    const QString folder = clean.left(slash);
    if (auto it = found_folders_.constFind(folder); it != found_folders_.cend()) return *it;
    // Recursion climbs to the root or the first relative component, and each folder is stored on
    // the way back, the missing ones too.
    QString part;
    const Found above = parent_of(folder, part);
    return *found_folders_.insert(folder, step(above, part));
}

QString PathFinder::find(const QString& linux_path)
{
    if (linux_path.isEmpty()) return linux_path;
    const QString clean = QDir::cleanPath(linux_path);
    QString last;
    const Found folder = parent_of(clean, last);
    const Found f = step(folder, last);
    return f.path.isEmpty() ? clean : f.path;
}

void PathFinder::made(const QString& path)
{
    // A folder not there when it was looked up may be there now.
    found_folders_.removeIf([](const auto& f) { return !f.value().exists; });
    // Only a listing already read needs the new name; a folder not yet read is listed from disk
    // when first needed.
    const QFileInfo fi(QDir::cleanPath(path));
    auto it = folders_.find(fi.path());
    if (it == folders_.end()) return;
    const QString key = fi.fileName().toCaseFolded();
    if (!it->contains(key)) it->insert(key, fi.fileName());
}

bool share_with_group(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st = {};
    // The path must exist already, since its kind decides which mode it gets.
    if (::stat(p.constData(), &st) != 0) return false;
    return ::chmod(p.constData(), S_ISDIR(st.st_mode) ? kSharedFolderMode : kSharedFileMode) == 0;
}

bool make_shared_folder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    // A folder already there ends the recursion and keeps the permissions it has.
    if (QFileInfo(clean).isDir()) return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !make_shared_folder(parent)) return false;
    // mkdir also fails when another process has just made the folder, which is why its presence is
    // checked again before giving up.
    if (!QDir().mkdir(clean) && !QFileInfo(clean).isDir()) return false;
    return share_with_group(clean);
}

bool keep_private(const QString& path)
{
    return ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0;
}

}  // namespace kv
