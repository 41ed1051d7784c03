#include "net/ftp.h"

#include <curl/curl.h>

#include <QByteArray>
#include <QLibrary>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>
#include <mutex>

namespace kv {

namespace {

// libcurl is loaded when the first FTP connection is made, not when the program starts:
// it brings some thirty libraries of its own (TLS, Kerberos, LDAP, SSH…), and every
// library loaded at start-up lengthens every symbol lookup of the program's start.
struct Curl {
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    QString error;  // why it could not be loaded

    bool loaded() const { return easy_cleanup; }
};

const Curl& curl()
{
    static const Curl loaded = [] {
        Curl c;
        QLibrary lib(QStringLiteral("curl"), 4);
        if (!lib.load()) {
            c.error = lib.errorString();
            return c;
        }
        auto take = [&lib](auto& f, const char* name) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(lib.resolve(name));
            return f != nullptr;
        };
        // Resolved all or none: a half-resolved table would be called through a null.
        Curl r;
        if (take(r.global_init, "curl_global_init") && take(r.easy_init, "curl_easy_init") &&
            take(r.easy_setopt, "curl_easy_setopt") && take(r.easy_perform, "curl_easy_perform") &&
            take(r.easy_strerror, "curl_easy_strerror") && take(r.easy_cleanup, "curl_easy_cleanup")) {
            r.global_init(CURL_GLOBAL_DEFAULT);
            return r;
        }
        c.error = lib.errorString();
        return c;
    }();
    return loaded;
}

size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

size_t to_file(char* data, size_t size, size_t n, void* user)
{
    auto* f = static_cast<QSaveFile*>(user);
    const qint64 len = qint64(size * n);
    return f->write(data, len) == len ? size * n : 0;
}

// Each folder and the file name percent-encoded (UTF-8), so blanks and Korean names reach
// the server as they are.
QByteArray encode_path(const QString& path)
{
    QByteArrayList parts;
    for (const QString& p : path.split(QLatin1Char('/'))) parts.append(QUrl::toPercentEncoding(p));
    return parts.join('/');
}

}  // namespace

struct FtpClient::Impl {
    CURL* curl = nullptr;
    QByteArray base;  // ftp://host:port/
    QByteArray user, password;
    char message[CURL_ERROR_SIZE] = {};

    ~Impl()
    {
        if (curl) kv::curl().easy_cleanup(curl);
        password.fill('\0');
    }
};

FtpClient::FtpClient() = default;

FtpClient::~FtpClient() { close(); }

bool FtpClient::is_open() const { return d && d->curl; }

bool FtpClient::open(const QString& user, const QString& password, const QString& host, const QString& port)
{
    close();
    error_.clear();
    const QString h = host.trimmed();
    bool port_ok = false;
    const int p = port.trimmed().toInt(&port_ok);
    if (h.isEmpty() || !port_ok || p <= 0 || p > 65535) {
        error_ = QStringLiteral("FTP 서버 주소가 올바르지 않습니다");
        return false;
    }
    const Curl& lib = curl();
    if (!lib.loaded()) {
        error_ = QStringLiteral("FTP를 시작할 수 없습니다 (libcurl을 읽지 못했습니다: %1)").arg(lib.error);
        return false;
    }
    d = std::make_unique<Impl>();
    d->curl = lib.easy_init();
    if (!d->curl) {
        d.reset();
        error_ = QStringLiteral("FTP를 시작할 수 없습니다");
        return false;
    }
    const QString host_part = h.contains(QLatin1Char(':')) ? QLatin1Char('[') + h + QLatin1Char(']') : h;
    d->base = "ftp://" + QUrl::toPercentEncoding(host_part, "[]:") + ':' + QByteArray::number(p) + '/';
    d->user = user.toUtf8();
    d->password = password.toUtf8();
    CURL* c = d->curl;
    lib.easy_setopt(c, CURLOPT_ERRORBUFFER, d->message);
    lib.easy_setopt(c, CURLOPT_USERNAME, d->user.constData());
    lib.easy_setopt(c, CURLOPT_PASSWORD, d->password.constData());
    lib.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(timeout_ms));
    lib.easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(std::max(1, timeout_ms / 1000)));
    lib.easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    lib.easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    lib.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // Logging in and asking for the login folder, without a transfer.
    lib.easy_setopt(c, CURLOPT_URL, d->base.constData());
    lib.easy_setopt(c, CURLOPT_NOBODY, 1L);
    lib.easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    const CURLcode rc = lib.easy_perform(c);
    if (rc != CURLE_OK) {
        error_ = QStringLiteral("FTP 연결 실패: ") + QString::fromUtf8(lib.easy_strerror(rc));
        d.reset();
        return false;
    }
    return true;
}

bool FtpClient::get_file(const QString& remote_path, const QString& local_path)
{
    error_.clear();
    if (!is_open()) {
        error_ = QStringLiteral("FTP에 연결되어 있지 않습니다");
        return false;
    }
    QString rel = remote_path.trimmed();
    while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
    if (rel.isEmpty() || rel.endsWith(QLatin1Char('/'))) {
        error_ = QStringLiteral("받을 파일 이름이 없습니다");
        return false;
    }
    QSaveFile file(local_path);
    if (!file.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("파일을 만들 수 없습니다: ") + local_path;
        return false;
    }
    const QByteArray url = d->base + encode_path(rel);
    const Curl& lib = curl();
    CURL* c = d->curl;
    lib.easy_setopt(c, CURLOPT_URL, url.constData());
    lib.easy_setopt(c, CURLOPT_NOBODY, 0L);
    lib.easy_setopt(c, CURLOPT_WRITEFUNCTION, to_file);
    lib.easy_setopt(c, CURLOPT_WRITEDATA, &file);
    d->message[0] = '\0';
    const CURLcode rc = lib.easy_perform(c);
    lib.easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    lib.easy_setopt(c, CURLOPT_WRITEDATA, nullptr);
    if (rc != CURLE_OK) {
        file.cancelWriting();
        error_ = QStringLiteral("FTP 전송 실패: ") + QString::fromUtf8(lib.easy_strerror(rc));
        return false;
    }
    if (!file.commit()) {
        error_ = QStringLiteral("파일을 저장할 수 없습니다: ") + local_path;
        return false;
    }
    return true;
}

void FtpClient::close() { d.reset(); }

}  // namespace kv
