#pragma once
#include <QString>

namespace kv {

// Byte-range locks on a side file next to a table file, shared by every process that
// opens the file on one folder. Open-file-description locks are used: unlike classic
// POSIX locks they conflict between two descriptors of one process (two connections in
// one program behave like two PCs) and closing another descriptor of the file does not
// drop them; the system releases them when the process ends, so a crashed program never
// leaves a table locked. The table file itself is never opened here: SQLite keeps POSIX
// locks on it, which any close() of another descriptor would drop.
class LockFile {
public:
    enum class Kind { None, Read, Write };

    explicit LockFile(const QString& path);
    // No side file: every request is granted (for a file nobody else opens).
    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Sets the lock on one byte without waiting; true when granted. Without a usable side
    // file (a read-only folder) every request is granted: nobody can write there anyway.
    bool set(qint64 byte, Kind kind);
    // Retries `retries` times, a millisecond apart, before giving up.
    bool set_retrying(qint64 byte, Kind kind, int retries);

private:
    int fd_ = -1;
    bool writable_ = false;
};

}  // namespace kv
