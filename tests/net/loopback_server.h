#pragma once
// Real servers on the loopback interface for the network tests: Python's http.server and
// pyftpdlib, started on a port the system picks and stopped with the test.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

namespace kv::test {

class LoopbackServer {
public:
    ~LoopbackServer() { stop(); }

    // Serves the files of `folder` over HTTP.
    bool start_http(const QString& folder)
    {
        return start(
            {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("0"),
             QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder},
            QStringLiteral("port (\\d+)"));
    }
    // Serves `folder` over FTP to one user with a password.
    bool start_ftp(const QString& folder, const QString& user, const QString& password)
    {
        return start(
            {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
             QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QStringLiteral("0"), QStringLiteral("-d"),
             folder, QStringLiteral("-u"), user, QStringLiteral("-P"), password},
            QStringLiteral("127\\.0\\.0\\.1:(\\d+)"));
    }
    void stop()
    {
        if (proc_.state() == QProcess::NotRunning) return;
        proc_.kill();
        proc_.waitForFinished(5000);
    }

    int port() const { return port_; }
    QString http_url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(path);
    }
    // What the server printed so far (its log of sessions and commands).
    QString output()
    {
        if (proc_.state() != QProcess::NotRunning) {
            proc_.waitForReadyRead(50);
            log_ += proc_.readAll();
        }
        return QString::fromUtf8(log_);
    }

private:
    bool start(const QStringList& args, const QString& port_pattern)
    {
        proc_.setProcessChannelMode(QProcess::MergedChannels);
        proc_.start(QStringLiteral("/usr/bin/python3"), args);
        if (!proc_.waitForStarted(5000)) return false;
        const QRegularExpression re(port_pattern);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            proc_.waitForReadyRead(100);
            log_ += proc_.readAll();
            const QRegularExpressionMatch m = re.match(QString::fromUtf8(log_));
            if (m.hasMatch()) {
                port_ = m.captured(1).toInt();
                return port_ > 0;
            }
            if (proc_.state() == QProcess::NotRunning) return false;
        }
        return false;
    }

    QProcess proc_;
    QByteArray log_;
    int port_ = 0;
};

}  // namespace kv::test
