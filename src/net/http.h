#pragma once
// Plain HTTP GET over Qt Network, run to its end on a local event loop: the update check
// asks a few small questions at start-up and has nothing else to do meanwhile.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kv {

struct HttpReply {
    bool ok = false;  // a 2xx answer that arrived whole
    int status = 0;   // the HTTP status; 0 when no answer came
    QByteArray body;
    QString error;  // why it was not ok
};

// Fetches `url` into memory. Redirects are followed unless they lead from https to http.
HttpReply http_get(const QUrl& url, int timeout_ms = 15000);

// Fetches `url` into the file `path`, which is replaced only when the whole body arrived
// with a 2xx answer; on any failure an existing file is left as it was.
HttpReply http_download(const QUrl& url, const QString& path, int timeout_ms = 120000);

}  // namespace kv
