/*
 * Detects a second running copy through a lock file whose name is derived from the caption and the
 * program folder. The lock taken is kept in a process-wide holder, and it is this holder that
 * keeps it locked after checkwindow returns.
 */
#include "shell/periphery/instance_check.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace kv {

namespace {

std::unique_ptr<QLockFile>& held()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

QString lock_path(const QString& caption, const QString& program_folder, const QString& lock_folder)
{
    QString folder = lock_folder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    // The canonical path gives one name to a folder reached through different links. It is empty
    // for a folder that does not exist, hence the fallback.
    QString program = QFileInfo(program_folder).canonicalFilePath();
    if (program.isEmpty()) program = QDir::cleanPath(QDir(program_folder).absolutePath());
    const QByteArray key = (caption.toUpper() + QLatin1Char('\n') + program).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24);
    return QDir(folder).filePath(QStringLiteral("kvqc-") + QString::fromLatin1(hash) +
                                 QStringLiteral(".lock"));
}

}  // namespace

bool checkwindow(const QString& caption, const QString& program_folder, const QString& lock_folder)
{
    const QString path = lock_path(caption, program_folder, lock_folder);
    // Without this a repeated call would fail on this process's own lock and report another copy.
    if (held() && held()->fileName() == path) return false;  // our own lock
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // A lock is never stale while its process lives; a dead one's is taken over at once.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held() = std::move(lock);
        return false;
    }
    // Other errors, such as a folder that cannot be written, count as no other copy, and no lock
    // is held then.
    return lock->error() == QLockFile::LockFailedError;
}

void release_instance_lock() { held().reset(); }

}  // namespace kv
