#pragma once
// A real PostgreSQL 15 server on loopback for the tests of the head-office exchange, reached
// the way the program reaches the head office: through unixODBC, Debian's psqlODBC driver
// and data sources written for the test.
//
// One server per test program, started on first use (so programs and tests that never ask
// for it pay nothing) and stopped and removed by a gtest global environment at the end.
// initdb refuses root, so as root (CI) the server's folder belongs to the `postgres` system
// user and every server program runs as that user; otherwise they run as the current user.
//
//   auto& pg = kv::test::PgServer::get();          // starts it (skips the test if it can't)
//   pg.clear();                                    // empties every head-office table
//   pg.admin("INSERT INTO vrp_remi_mtrl ...");     // rows the head office holds
//   kv::OdbcLogin l = pg.login();                  // data source Valmere, test role
//   pg.rows("SELECT mix_code FROM tml_prdt_bom")   // rows read back, columns joined by '|'
//   pg.stop(); pg.start();                         // a server lost in the middle, and back
//
// Data sources written to odbc.ini: Valmere and Valmere1 (the server, database headoffice),
// and KvRefused (a loopback port nobody listens on). ODBCSYSINI and ODBCINI point at them
// from before main on, in every program that includes this header, so the driver manager
// never reads another odbc.ini (it keeps the first it reads).
// Further tables: call admin() with CREATE TABLE in a test's set-up, or add them to
// head_office_schema() below.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "net/odbc.h"

namespace kv::test {

// The head office's views and tables, with the columns the exchange uses. Views the plant
// only reads are plain tables here, so that tests can fill them.
inline QString head_office_schema()
{
    return QStringLiteral(R"sql(
CREATE TABLE vrp_remi_mtrl (
    org_code varchar(10), org_name varchar(40), mtrl_code varchar(20), mtrl_name varchar(60),
    main_spec varchar(60), mtrl_type_name varchar(20));
CREATE TABLE vbp_cpnd_type (code varchar(10), code_name varchar(40));
CREATE TABLE tml_prdt_bom (
    org_code varchar(10) NOT NULL, mix_code varchar(4) NOT NULL, prod_code varchar(20),
    mtrl_code varchar(20), mix_spec varchar(40), cpnd_name varchar(40),
    create_date_time varchar(12), create_emp_no varchar(10), update_date_time varchar(12),
    update_emp_no varchar(10), cpnd_type_code varchar(10), site_mix_type varchar(10),
    ks_spec_yn varchar(2), use_yn varchar(1), PRIMARY KEY (org_code, mix_code));
CREATE TABLE tml_prdt_bom_dtl (
    org_code varchar(10) NOT NULL, mix_code varchar(4) NOT NULL, mtrl_code varchar(20),
    start_date varchar(8), mix_rat numeric(6,2), end_date varchar(8),
    create_date_time varchar(12), create_emp_no varchar(10), update_date_time varchar(12),
    update_emp_no varchar(10));
)sql");
}

class PgServer {
public:
    static constexpr const char* user = "kvtest";
    static constexpr const char* password = "kv;test=pw}1";
    static constexpr const char* database = "headoffice";

    // The program's one server, started when first asked for; a test that cannot have it
    // fails with the reason.
    static PgServer& get()
    {
        PgServer& s = instance();
        if (!s.started_ && s.failure_.isEmpty()) s.first_start();
        if (!s.failure_.isEmpty()) ADD_FAILURE() << "test server: " << s.failure_.toStdString();
        return s;
    }
    static bool running() { return instance().running_; }
    static void shut_down_instance() { instance().shut_down(); }

    OdbcLogin login(const QString& dsn = QStringLiteral("Valmere")) const
    {
        return {dsn, QString::fromLatin1(user), QString::fromLatin1(password)};
    }
    quint16 port() const { return port_; }
    QString ini_folder() const { return ini_ ? ini_->path() : QString(); }

    // Writes the data sources and points unixODBC at them. Called before main (by the global
    // environment's registration): the driver manager keeps the first odbc.ini it reads for
    // the life of the process, so it must never see another one, whichever test asks first.
    static void prepare_data_sources() { instance().write_odbc_ini(); }

    // Runs SQL as the server's superuser in the head-office database; false (and a test
    // failure) when psql reports an error.
    bool admin(const QString& sql) { return psql(sql, nullptr); }

    // The rows of a query, each row's columns joined by '|', nulls as empty texts.
    QStringList rows(const QString& sql)
    {
        QString out;
        if (!psql(sql, &out)) return {};
        QStringList r = out.split(QLatin1Char('\n'));
        while (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
        return r;
    }

    // Empties every table of the head-office database.
    void clear()
    {
        admin(QStringLiteral(
            "DO $$ DECLARE t record; BEGIN FOR t IN SELECT tablename FROM pg_tables "
            "WHERE schemaname = 'public' LOOP EXECUTE 'TRUNCATE ' || quote_ident(t.tablename); "
            "END LOOP; END $$;"));
    }

    // Stops the server at once (as a crash or a pulled cable would), and starts it again.
    bool stop()
    {
        running_ = false;
        return run_server_program(
            QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"),
             QStringLiteral("-w"), QStringLiteral("stop")});
    }
    bool start()
    {
        const QString opts = QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off")
                                 .arg(port_)
                                 .arg(dir_->path() + QStringLiteral("/sock"));
        running_ = run_server_program(
            QStringLiteral("pg_ctl"),
            {QStringLiteral("-D"), data(), QStringLiteral("-l"), dir_->path() + QStringLiteral("/server.log"),
             QStringLiteral("-o"), opts, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("30"),
             QStringLiteral("start")});
        return running_;
    }

    // Stops and removes the server (the global environment's tear-down).
    void shut_down()
    {
        if (running_) stop();
        dir_.reset();
        ini_.reset();
    }

private:
    static PgServer& instance()
    {
        static PgServer s;
        return s;
    }

    static QString bin(const QString& program)
    {
        return QStringLiteral("/usr/lib/postgresql/15/bin/") + program;
    }
    QString data() const { return dir_->path() + QStringLiteral("/data"); }
    static bool as_root() { return ::geteuid() == 0; }

    // A loopback port nobody listens on now (plain sockets: this runs before Qt is up).
    static quint16 free_port()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return 0;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        quint16 port = 0;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        ::close(fd);
        return port;
    }

    bool run_server_program(const QString& program, const QStringList& args, QString* out = nullptr,
                            const QByteArray& input = {})
    {
        QProcess p;
        if (as_root())
            p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                           QStringLiteral("--"), bin(program)} +
                                                   args);
        else
            p.start(bin(program), args);
        if (!p.waitForStarted(10000)) {
            last_output_ = program + QStringLiteral(": cannot start");
            return false;
        }
        if (!input.isEmpty()) p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        const QString o = QString::fromUtf8(p.readAllStandardOutput());
        last_output_ = o + QString::fromUtf8(p.readAllStandardError());
        if (out) *out = o;
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    bool psql(const QString& sql, QString* out)
    {
        const bool ok = run_server_program(
            QStringLiteral("psql"),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
             QStringLiteral("-F"), QStringLiteral("|"), QStringLiteral("-v"),
             QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), dir_->path() + QStringLiteral("/sock"),
             QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"),
             QStringLiteral("-d"), QString::fromLatin1(database)},
            out, sql.toUtf8());
        if (!ok) ADD_FAILURE() << "psql: " << last_output_.toStdString() << "\nin: " << sql.toStdString();
        return ok;
    }

    bool chown_to_server(const QString& path)
    {
        if (!as_root()) return true;
        return QProcess::execute(QStringLiteral("chown"),
                                 {QStringLiteral("-R"), QStringLiteral("postgres:postgres"), path}) == 0;
    }

    void write_odbc_ini()
    {
        if (!ini_)
            ini_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvodbc-XXXXXX"));
        if (port_ == 0) port_ = free_port();
        const QString folder = ini_folder();
        QFile inst(folder + QStringLiteral("/odbcinst.ini"));
        inst.open(QIODevice::WriteOnly);
        inst.write(
            "[PostgreSQL Unicode]\nDescription=psqlODBC Unicode\n"
            "Driver=/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so\nUsageCount=1\n");
        inst.close();
        const quint16 refused = free_port();
        QFile ini(folder + QStringLiteral("/odbc.ini"));
        ini.open(QIODevice::WriteOnly);
        auto source = [&](const char* name, quint16 port) {
            ini.write(QStringLiteral("[%1]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\nPort=%2\n"
                                     "Database=%3\nSSLmode=disable\n\n")
                          .arg(QLatin1String(name))
                          .arg(port)
                          .arg(QLatin1String(database))
                          .toUtf8());
        };
        source("Valmere", port_);
        source("Valmere1", port_);
        source("KvRefused", refused);
        ini.close();
        qputenv("ODBCSYSINI", folder.toLocal8Bit());
        qputenv("ODBCINI", (folder + QStringLiteral("/odbc.ini")).toLocal8Bit());
    }

    void first_start()
    {
        started_ = true;
        dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvpg-XXXXXX"));
        if (!dir_->isValid()) {
            failure_ = QStringLiteral("no temporary folder");
            return;
        }
        QDir(dir_->path()).mkpath(QStringLiteral("sock"));
        QFile pw(dir_->path() + QStringLiteral("/pw"));
        pw.open(QIODevice::WriteOnly);
        pw.write("kv-superuser\n");
        pw.close();
        if (!chown_to_server(dir_->path())) {
            failure_ = QStringLiteral("cannot give the folder to the postgres user");
            return;
        }
        if (!run_server_program(
                QStringLiteral("initdb"),
                {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"),
                 QStringLiteral("--pwfile"), dir_->path() + QStringLiteral("/pw"),
                 QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=scram-sha-256"),
                 QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"),
                 QStringLiteral("--no-sync"), QStringLiteral("--no-instructions")})) {
            failure_ = QStringLiteral("initdb failed: ") + last_output_;
            return;
        }
        write_odbc_ini();  // when no environment was registered before main
        for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
            if (attempt > 0) {
                port_ = free_port();  // taken meanwhile: the data sources follow
                write_odbc_ini();
            }
            start();
        }
        if (!running_) {
            QFile log(dir_->path() + QStringLiteral("/server.log"));
            log.open(QIODevice::ReadOnly);
            failure_ = QStringLiteral("the server did not start: ") + last_output_ +
                       QString::fromUtf8(log.readAll());
            return;
        }
        QString pwd = QString::fromLatin1(password);
        pwd.replace(QLatin1Char('\''), QStringLiteral("''"));
        // The role and database first, over the superuser's own database.
        const QByteArray boot =
            QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'; CREATE DATABASE %3 OWNER %1;")
                .arg(QLatin1String(user), pwd, QLatin1String(database))
                .toUtf8();
        if (!run_server_program(QStringLiteral("psql"),
                                {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                                 QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                                 dir_->path() + QStringLiteral("/sock"), QStringLiteral("-p"),
                                 QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"),
                                 QStringLiteral("-d"), QStringLiteral("postgres")},
                                nullptr, boot)) {
            failure_ = QStringLiteral("cannot make the role: ") + last_output_;
            return;
        }
        if (!admin(QStringLiteral("SET ROLE %1;\n").arg(QLatin1String(user)) + head_office_schema())) {
            failure_ = QStringLiteral("cannot make the head-office tables");
            return;
        }
        start_watchdog();
    }

    // A test program killed by a time-out or a crash never reaches the tear-down: a small
    // watcher stops the server and removes its folder once this process is gone.
    void start_watchdog()
    {
        const QString ctl = (as_root() ? QStringLiteral("runuser -u postgres -- ") : QString()) +
                            bin(QStringLiteral("pg_ctl"));
        const QString script = QStringLiteral(
                                   "while kill -0 %1 2>/dev/null; do sleep 1; done; "
                                   "%2 -D '%3' -m immediate stop >/dev/null 2>&1; rm -rf '%4' '%5'")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(ctl, data(), dir_->path(), ini_folder());
        QProcess watcher;
        watcher.setProgram(QStringLiteral("sh"));
        watcher.setArguments({QStringLiteral("-c"), script});
        watcher.setStandardOutputFile(QProcess::nullDevice());
        watcher.setStandardErrorFile(QProcess::nullDevice());
        watcher.startDetached();
    }

    std::unique_ptr<QTemporaryDir> dir_;  // the server's folder
    std::unique_ptr<QTemporaryDir> ini_;  // odbcinst.ini and odbc.ini
    quint16 port_ = 0;
    bool started_ = false;
    bool running_ = false;
    QString failure_;
    QString last_output_;
};

// Stops and removes the program's server after its last test.
class PgEnvironment : public ::testing::Environment {
public:
    PgEnvironment() { PgServer::prepare_data_sources(); }
    void TearDown() override { PgServer::shut_down_instance(); }
};

inline ::testing::Environment* const pg_environment = ::testing::AddGlobalTestEnvironment(new PgEnvironment);

}  // namespace kv::test
