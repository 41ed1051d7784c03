#pragma once
// The code-update package: asks the update server which version it offers, downloads that
// version, checks it against a digest the installation trusts and hands it to the update
// script. It knows nothing of what the program is; the caller names the files.
//
// The version information on the server is a small text file: its first non-blank line is
// the version number ("1.25"); an optional second line is the address of the update
// (relative to the version file; default: the executable's file name beside it). A message
// file update.dat that lies beside the update comes with it.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kv {

class Updater {
public:
    Updater(QString version_url, QString version_type, QString exe_name);

    // The version on offer; 0 when no version information could be had.
    double offered_version();
    // Downloads the update into `folder` (as the executable's file name) and its message
    // file, when the server has one, as update.dat. On failure error_message() says why and
    // nothing in `folder` was replaced.
    bool download(const QString& folder);
    QString error_message() const { return error_; }
    QString downloaded_file() const { return downloaded_; }

    // Time-outs, shorter in tests.
    int check_timeout_ms = 15000;
    int download_timeout_ms = 300000;

private:
    QString version_url_;
    QString version_type_;
    QString exe_name_;
    QUrl update_url_;
    QString error_;
    QString downloaded_;
};

// The version number of a version file's text (0 when it holds none).
double parse_version_text(const QString& text, QUrl* update_address = nullptr, const QUrl& base = {});

// The SHA-256 of a file as lower-case hex; empty when it cannot be read.
QString sha256_of_file(const QString& path);
// True when the file's SHA-256 is one of `trusted` (hex, any case, blanks ignored).
bool digest_trusted(const QString& path, const QStringList& trusted);

// Starts `program` with `arguments` as they are (no shell takes them apart) in `folder`,
// without waiting for it. False with `error` set when it could not be started.
bool start_detached(const QString& program, const QStringList& arguments, const QString& folder,
                    QString* error);

}  // namespace kv
