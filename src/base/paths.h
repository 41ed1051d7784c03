#pragma once
#include <QHash>
#include <QMap>
#include <QString>

namespace kv {

class PathFinder;

// Windows-style paths of the system ("G:\sever_data\KVQC_KDBF", "..\bmpico\pic1.jpg",
// "TDBF\SEO") mapped onto Linux folders. Drive letters are settings; relative paths are
// taken from the program folder.
class PathMap {
public:
    void set_program_folder(const QString& folder);
    QString program_folder() const { return program_folder_; }
    void set_drive(QChar letter, const QString& folder);  // letter case-insensitive
    void clear_drive(QChar letter);
    bool has_drive(QChar letter) const;
    QString drive_folder(QChar letter) const;
    // The Linux path of a Windows-style path: backslashes become slashes, a drive letter
    // becomes its folder, a relative path is taken from the program folder, and each
    // existing component is found case-insensitively ("dS240315.dbf" finds "DS240315.DBF").
    // Throws kv::Error for a drive that has no folder.
    QString resolve(const QString& windows_path) const;
    // The same, each component found through `finder`.
    QString resolve(const QString& windows_path, PathFinder& finder) const;

private:
    QString joined(const QString& windows_path) const;  // the Linux path before the search
    QString program_folder_;
    QMap<QChar, QString> drives_;
};

// The path with each component that exists on disk under another letter case replaced
// by the name on disk; missing components are kept as given.
QString find_path_ci(const QString& linux_path);

// find_path_ci for a run of look-ups (an installation's set-up) that reads each folder's
// list of names once: for folders that meanwhile change only through the caller, who tells
// of each file or folder it makes there (made()). Otherwise a name given another case by
// someone else after the folder was read is not found under that case.
class PathFinder {
public:
    QString find(const QString& linux_path);
    // `path`, as find() gave it, is there now.
    void made(const QString& path);

private:
    // The names of a folder, by case-folded name: the first of each in the listing's order.
    const QHash<QString, QString>& names_in(const QString& folder);
    QHash<QString, QHash<QString, QString>> folders_;
    // A path as found, and whether every component of it exists.
    struct Found {
        QString path;
        bool exists = false;
    };
    // `f` and one component more.
    Found step(Found f, const QString& part);
    // The folder of `clean` as found, its last component in `last`. The folders found are
    // kept by the path asked for, so that the files of one folder look it up once.
    Found parent_of(const QString& clean, QString& last);
    QHash<QString, Found> found_folders_;
};

// Files and folders that the users of one group share in a data folder get their
// permissions set explicitly, whatever the umask: a file rw-rw-r--, a folder rwxrwxr-x
// (group-writable, never world-writable). False when they could not be set.
constexpr unsigned kSharedFileMode = 0664;
constexpr unsigned kSharedFolderMode = 0775;
bool share_with_group(const QString& path);
// A folder made with its missing parents, each one made here shared with the group.
bool make_shared_folder(const QString& path);
// Readable and writable by its owner only (rw-------), for a file that holds secrets.
bool keep_private(const QString& path);

}  // namespace kv
