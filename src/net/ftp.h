#pragma once
// An FTP client over libcurl: log in once, fetch files over the same connection, close.
// The password goes to libcurl only; it is never part of a URL, a message or a log line.
#include <QString>
#include <memory>

namespace kv {

class FtpClient {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Connects and logs in; true when both succeeded.
    bool open(const QString& user, const QString& password, const QString& host, const QString& port);
    // Fetches `remote_path` (relative to the login folder, '/' between folders) into
    // `local_path`. The local file is replaced only by a complete transfer, so a broken
    // one never leaves a partial file behind.
    bool get_file(const QString& remote_path, const QString& local_path);
    void close();

    bool is_open() const;
    QString last_error() const { return error_; }
    int timeout_ms = 20000;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    QString error_;
};

}  // namespace kv
