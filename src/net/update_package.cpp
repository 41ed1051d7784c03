#include "net/update_package.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "net/http.h"

namespace kv {

Updater::Updater(QString version_url, QString version_type, QString exe_name)
    : version_url_(std::move(version_url)),
      version_type_(std::move(version_type)),
      exe_name_(std::move(exe_name))
{
}

double parse_version_text(const QString& text, QUrl* update_address, const QUrl& base)
{
    QStringList lines;
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) lines.append(l.trimmed());
    if (lines.isEmpty()) return 0;
    static const QRegularExpression number(QStringLiteral("^\\d{1,6}(\\.\\d+)?$"));
    if (!number.match(lines[0]).hasMatch()) return 0;
    const double v = lines[0].toDouble();
    if (update_address && lines.size() > 1) *update_address = base.resolved(QUrl(lines[1]));
    return v > 0 ? v : 0;
}

double Updater::offered_version()
{
    update_url_ = QUrl();
    const QUrl url(version_url_.trimmed());
    // Only numeric versions are offered by our server.
    if (version_url_.trimmed().isEmpty() || !url.isValid() || version_type_ != QLatin1String("N")) return 0;
    const HttpReply r = http_get(url, check_timeout_ms);
    if (!r.ok) return 0;
    QUrl address;
    const double v = parse_version_text(QString::fromUtf8(r.body), &address, url);
    if (v <= 0) return 0;
    update_url_ = address.isEmpty() ? url.resolved(QUrl(exe_name_)) : address;
    return v;
}

bool Updater::download(const QString& folder)
{
    error_.clear();
    downloaded_.clear();
    if (update_url_.isEmpty()) {
        error_ = QStringLiteral("제공되는 버전 정보가 없습니다");
        return false;
    }
    const QString target = QDir(folder).filePath(exe_name_);
    const HttpReply r = http_download(update_url_, target, download_timeout_ms);
    if (!r.ok) {
        error_ = QStringLiteral("업데이트를 받지 못했습니다 (%1): %2").arg(update_url_.toString(), r.error);
        return false;
    }
    downloaded_ = target;
    // The message that comes with the update; a server without one is no failure.
    http_download(update_url_.resolved(QUrl(QStringLiteral("update.dat"))),
                  QDir(folder).filePath(QStringLiteral("update.dat")), check_timeout_ms);
    return true;
}

QString sha256_of_file(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return QString::fromLatin1(h.result().toHex());
}

bool digest_trusted(const QString& path, const QStringList& trusted)
{
    const QString actual = sha256_of_file(path);
    if (actual.size() != 64) return false;
    for (QString d : trusted) {
        d.remove(QRegularExpression(QStringLiteral("\\s")));
        if (d.size() == 64 && d.compare(actual, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool start_detached(const QString& program, const QStringList& arguments, const QString& folder,
                    QString* error)
{
    if (!QFileInfo(program).isFile() || !QFileInfo(program).isExecutable()) {
        if (error) *error = QStringLiteral("실행할 수 없는 파일입니다: ") + program;
        return false;
    }
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    p.setWorkingDirectory(folder);
    if (!p.startDetached()) {
        if (error) *error = QStringLiteral("실행하지 못했습니다: ") + program;
        return false;
    }
    return true;
}

}  // namespace kv
