#include "net/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <functional>

namespace kv {

namespace {

// Runs one GET; `sink` receives the body as it arrives and returns false to abort.
HttpReply run_get(const QUrl& url, int timeout_ms, const std::function<bool(const QByteArray&)>& sink)
{
    HttpReply r;
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        r.error = QStringLiteral("주소가 올바르지 않습니다: ") + url.toString();
        return r;
    }
    QNetworkAccessManager nam;
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setTransferTimeout(timeout_ms);
    QNetworkReply* reply = nam.get(req);
    QEventLoop loop;
    bool sink_failed = false;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (!sink(reply->readAll())) {
            sink_failed = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer time-out covers a stalled transfer; this one a server that trickles.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start(timeout_ms * 2);
    if (!reply->isFinished()) loop.exec();
    if (!sink_failed && reply->bytesAvailable() > 0 && !sink(reply->readAll())) sink_failed = true;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (sink_failed)
        r.error = QStringLiteral("받은 내용을 저장할 수 없습니다");
    else if (reply->error() != QNetworkReply::NoError)
        r.error = reply->errorString();
    else if (r.status < 200 || r.status > 299)
        r.error = QStringLiteral("HTTP %1").arg(r.status);
    else
        r.ok = true;
    reply->deleteLater();
    return r;
}

}  // namespace

HttpReply http_get(const QUrl& url, int timeout_ms)
{
    QByteArray body;
    HttpReply r = run_get(url, timeout_ms, [&](const QByteArray& chunk) {
        body += chunk;
        return true;
    });
    if (r.ok) r.body = body;
    return r;
}

HttpReply http_download(const QUrl& url, const QString& path, int timeout_ms)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        HttpReply r;
        r.error = QStringLiteral("파일을 만들 수 없습니다: ") + path;
        return r;
    }
    HttpReply r =
        run_get(url, timeout_ms, [&](const QByteArray& chunk) { return file.write(chunk) == chunk.size(); });
    if (!r.ok) {
        file.cancelWriting();
        return r;
    }
    if (!file.commit()) {
        r.ok = false;
        r.error = QStringLiteral("파일을 저장할 수 없습니다: ") + path;
    }
    return r;
}

}  // namespace kv
