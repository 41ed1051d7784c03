#pragma once
// A client of relational servers over ODBC (unixODBC and Qt's ODBC driver): open a
// connection to a data source with a user and a password, run statements whose values are
// all bound as parameters, group them in transactions, close.
//
// The password goes to the driver only. Messages this client hands back are the server's
// own, with the password and any connection-string keys scrubbed out, so they may be shown
// to a user or logged.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kv {

struct OdbcLogin {
    QString data_source;  // the data source name of odbc.ini
    QString user;
    QString password;
};

// The rows a query returned; column names as the server gives them (compare them without
// regard to letter case: servers differ in how they fold unquoted names).
struct OdbcRows {
    QStringList columns;
    QList<QVariantList> rows;

    // The column's index, matched without regard to letter case; -1 when there is none.
    int column(const QString& name) const;
    // The value of row `r` in the named column; a null QVariant when the column is missing.
    QVariant value(qsizetype r, const QString& name) const;
};

class OdbcConnection {
public:
    OdbcConnection();
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    // Connects; false with last_error() when the data source, the server or the login
    // refused it.
    bool open(const OdbcLogin& login);
    void close();
    bool is_open() const;

    // Runs a statement with `?` placeholders, binding `values` in order. A query fills
    // `rows` when given. False with last_error() when the server rejected it or is gone.
    bool exec(const QString& sql, const QVariantList& values = {}, OdbcRows* rows = nullptr);

    // Transactions: between begin() and commit() nothing is visible to others; a failed
    // statement inside one should be followed by rollback().
    bool begin();
    bool commit();
    bool rollback();

    // A name taken from a setting, quoted the way the server quotes identifiers; nothing
    // when it is not a plain name (a letter or underscore, then letters, digits and
    // underscores, at most 64), so a setting can never change what a statement does.
    std::optional<QString> quoted_identifier(const QString& name) const;

    QString last_error() const { return error_; }

private:
    bool fail(const QString& message);

    QString name_;  // the connection's name among Qt's connections
    QString password_;
    QString error_;
};

// `text` for a LIKE pattern that matches it literally, with `!` as the escape character:
// write `LIKE ? ESCAPE '!'` and bind like_literal(t) + "%" for a prefix look-up.
QString like_literal(const QString& text);

// A plain identifier: a letter or underscore, then letters, digits and underscores (ASCII),
// 1 to 64 characters.
bool plain_identifier(const QString& name);

// `message` with every occurrence of `secret` and every PWD=/PASSWORD= value removed.
QString scrub_secret(QString message, const QString& secret);

}  // namespace kv
