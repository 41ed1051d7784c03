/*
 * Opens the side file once in the constructor, keeps that descriptor until the destructor, and
 * turns each request into a one-byte fcntl lock on it. The retrying call only loops over the plain
 * one.
 */
#include "table/lockfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace kv {

LockFile::LockFile(const QString& path)
{
    const QByteArray p = path.toLocal8Bit();
    // Made here, the file gets the group's permissions whatever the umask, so another user
    // of the data folder can lock it too; never world-writable.
    fd_ = ::open(p.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ >= 0)
        ::fchmod(fd_, 0664);
    else
        fd_ = ::open(p.constData(), O_RDWR | O_CLOEXEC);
    writable_ = fd_ >= 0;
    if (fd_ < 0) fd_ = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
}

LockFile::~LockFile()
{
    if (fd_ >= 0) ::close(fd_);
}

bool LockFile::set(qint64 byte, Kind kind)
{
    if (fd_ < 0) return true;
    struct flock fl = {};
    fl.l_type = kind == Kind::None ? F_UNLCK : (kind == Kind::Read ? F_RDLCK : F_WRLCK);
    if (kind == Kind::Write && !writable_) return true;
    fl.l_whence = SEEK_SET;
    // The byte need not exist: a lock may lie past the end of the file, so nothing is written
    // here.
    fl.l_start = off_t(byte);
    fl.l_len = 1;
    // Open-file-description locks require a zero l_pid; the call fails with EINVAL otherwise.
    fl.l_pid = 0;
    for (;;) {
        if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0) return true;
        if (errno == EINTR) continue;
        return false;
    }
}

bool LockFile::set_retrying(qint64 byte, Kind kind, int retries)
{
    for (int attempt = 0;; ++attempt) {
        if (set(byte, kind)) return true;
        // With retries 3 there are four attempts and three sleeps; with 0, one attempt and no
        // sleep.
        if (attempt >= retries) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace kv
