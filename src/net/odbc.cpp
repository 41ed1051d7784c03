#include "net/odbc.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kv {

namespace {

const QString driver_name = QStringLiteral("QODBC");

QString next_connection_name()
{
    static QAtomicInt counter;
    return QStringLiteral("kv_odbc_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// A value of an ODBC connection string between braces, where only a closing brace needs
// doubling; so a password with ';' or '=' in it stays one value.
QString braced(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

// Characters ODBC forbids in a data source name; one of them in a setting would turn the
// name into a connection string of the setting's choosing.
bool plain_data_source(const QString& dsn)
{
    static const QRegularExpression bad(QStringLiteral(R"([\[\]{}(),;?*=!@\\])"));
    return !dsn.trimmed().isEmpty() && !dsn.contains(bad);
}

QString error_text(const QSqlError& e)
{
    QStringList parts;
    if (!e.databaseText().trimmed().isEmpty()) parts << e.databaseText().trimmed();
    if (!e.driverText().trimmed().isEmpty()) parts << e.driverText().trimmed();
    return parts.isEmpty() ? QStringLiteral("알 수 없는 오류") : parts.join(QStringLiteral(" / "));
}

}  // namespace

int OdbcRows::column(const QString& name) const
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

QVariant OdbcRows::value(qsizetype r, const QString& name) const
{
    const int c = column(name);
    if (c < 0 || r < 0 || r >= rows.size() || c >= rows[r].size()) return {};
    return rows[r][c];
}

QString scrub_secret(QString message, const QString& secret)
{
    if (!secret.isEmpty()) message.replace(secret, QStringLiteral("***"));
    static const QRegularExpression keys(QStringLiteral(R"((PWD|PASSWORD)\s*=\s*(\{[^}]*\}|[^;]*))"),
                                         QRegularExpression::CaseInsensitiveOption);
    message.replace(keys, QStringLiteral("\\1=***"));
    return message;
}

bool plain_identifier(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return plain.match(name).hasMatch();
}

QString like_literal(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_')) r += QLatin1Char('!');
        r += c;
    }
    return r;
}

OdbcConnection::OdbcConnection() : name_(next_connection_name()) {}

OdbcConnection::~OdbcConnection() { close(); }

bool OdbcConnection::fail(const QString& message)
{
    error_ = scrub_secret(message, password_);
    return false;
}

bool OdbcConnection::open(const OdbcLogin& login)
{
    close();
    error_.clear();
    password_ = login.password;
    if (!QSqlDatabase::isDriverAvailable(driver_name))
        return fail(QStringLiteral("ODBC 드라이버(Qt QODBC)를 찾을 수 없습니다."));
    if (!plain_data_source(login.data_source))
        return fail(QStringLiteral("데이터 원본 이름이 올바르지 않습니다: ") + login.data_source);
    // A user name with a separator of the connection string would add keys of its own.
    if (login.user.contains(QRegularExpression(QStringLiteral("[;{}=]"))))
        return fail(QStringLiteral("사용자 이름이 올바르지 않습니다."));
    QSqlDatabase db = QSqlDatabase::addDatabase(driver_name, name_);
    // Qt's driver puts the data source, the user and the password into the connection
    // string as they are; the password goes between braces, so any character may be in it.
    db.setDatabaseName(login.data_source.trimmed());
    db.setUserName(login.user);
    if (!login.password.isEmpty()) db.setPassword(braced(login.password));
    const bool ok = db.open();
    db.setPassword(QString());
    if (!ok) return fail(error_text(db.lastError()));
    return true;
}

void OdbcConnection::close()
{
    if (!QSqlDatabase::contains(name_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    password_.fill(QLatin1Char(' '));
    password_.clear();
}

bool OdbcConnection::is_open() const
{
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

bool OdbcConnection::exec(const QString& sql, const QVariantList& values, OdbcRows* rows)
{
    if (!is_open()) return fail(QStringLiteral("서버에 연결되어 있지 않습니다."));
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql)) return fail(error_text(q.lastError()));
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) return fail(error_text(q.lastError()));
    if (rows) {
        rows->columns.clear();
        rows->rows.clear();
        if (q.isSelect()) {
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i) rows->columns << rec.fieldName(i);
            while (q.next()) {
                QVariantList row;
                row.reserve(rec.count());
                for (int i = 0; i < rec.count(); ++i) row << q.value(i);
                rows->rows << row;
            }
            if (q.lastError().isValid()) return fail(error_text(q.lastError()));
        }
    }
    return true;
}

bool OdbcConnection::begin()
{
    if (!is_open()) return fail(QStringLiteral("서버에 연결되어 있지 않습니다."));
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    return db.transaction() || fail(error_text(db.lastError()));
}

bool OdbcConnection::commit()
{
    if (!is_open()) return fail(QStringLiteral("서버에 연결되어 있지 않습니다."));
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    return db.commit() || fail(error_text(db.lastError()));
}

bool OdbcConnection::rollback()
{
    if (!is_open()) return fail(QStringLiteral("서버에 연결되어 있지 않습니다."));
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    return db.rollback() || fail(error_text(db.lastError()));
}

std::optional<QString> OdbcConnection::quoted_identifier(const QString& name) const
{
    const QString n = name.trimmed();
    if (!plain_identifier(n)) return std::nullopt;
    if (QSqlDatabase::contains(name_)) {
        const QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen() && db.driver()) return db.driver()->escapeIdentifier(n, QSqlDriver::FieldName);
    }
    return QLatin1Char('"') + n + QLatin1Char('"');
}

}  // namespace kv
