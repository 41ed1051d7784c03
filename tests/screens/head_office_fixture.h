#pragma once
// The head office's tables of the mix-ratio screen and of the strength-rate upload on the
// loopback test server, and the logins of a test installation pointed at it.
#include <QSettings>
#include <QTemporaryDir>

#include "pg_server.h"
#include "shell/periphery/head_office.h"
#include "shell/periphery/periphery_settings.h"
#include "shell/settings.h"

namespace kv::test {

// MIXRATIO's first column is the plant division; its name is the one the installation's
// setting gives (quoted when sent, so it is made quoted here).
inline const QString kDivisionColumn = QStringLiteral("PLANT_DIV");

inline QString mix_ratio_schema()
{
    return QStringLiteral(R"sql(
CREATE TABLE IF NOT EXISTS mixratio (
    "PLANT_DIV" varchar(3), mixcode varchar(4), speccode varchar(9), honkind varchar(1),
    seqno varchar(1), wc numeric(8,2), sa numeric(8,2), w1 numeric(8,2), w2 numeric(8,2),
    w3 numeric(8,2), c1 numeric(8,2), c2 numeric(8,2), c3 numeric(8,2), c4 numeric(8,2),
    g1 numeric(8,2), g2 numeric(8,2), g3 numeric(8,2), g4 numeric(8,2), s1 numeric(8,2),
    s2 numeric(8,2), s3 numeric(8,2), honhwa1 varchar(20), honhwa2 varchar(20),
    ad1 numeric(8,3), ad2 numeric(8,3), air1 numeric(8,2), air2 numeric(8,2), ks varchar(1),
    filler varchar(30));
CREATE TABLE IF NOT EXISTS honhwa (hname varchar(40));
CREATE TABLE IF NOT EXISTS tup_quali_inspec_daily (
    ymd varchar(8), ym varchar(6), yy varchar(4), mm varchar(2), dd varchar(2),
    biz_code varchar(2), biz_name varchar(20), plant_org_code varchar(10),
    plant_org_name varchar(40), detail_plant_org_code varchar(12),
    detail_plant_org_name varchar(40), inspect_stand_code varchar(2),
    inspect_stand_name varchar(10), unit varchar(2), test_rate numeric(10,2));
CREATE TABLE IF NOT EXISTS tup_quali_inspec_monthly (
    ym varchar(6), yy varchar(4), mm varchar(2), biz_code varchar(2), biz_name varchar(20),
    plant_org_code varchar(10), plant_org_name varchar(40), detail_plant_org_code varchar(12),
    detail_plant_org_name varchar(40), inspect_stand_code varchar(2),
    inspect_stand_name varchar(10), unit varchar(2), test_rate numeric(10,2));
)sql");
}

// The server with the tables above, empty; the login of `use` written into the
// installation in `program` (the password into the local settings file `secrets`).
class HeadOffice {
public:
    PgServer& pg = PgServer::get();

    void prepare(const QString& program, HeadOfficeUse use)
    {
        program_ = program;
        use_ = use;
        if (!PgServer::running()) pg.start();
        pg.admin(QStringLiteral("SET ROLE %1;\n").arg(QLatin1String(PgServer::user)) + mix_ratio_schema());
        pg.clear();
        qputenv("KVQC_LOCAL_SETTINGS", QFile::encodeName(secrets_.filePath(QStringLiteral("local.ini"))));
        set(QStringLiteral("user"), QString::fromLatin1(PgServer::user));
        store_local_secret(head_office_section(use), QStringLiteral("password"),
                           QString::fromLatin1(PgServer::password));
    }
    ~HeadOffice() { qunsetenv("KVQC_LOCAL_SETTINGS"); }

    // A setting of the use's section of kvqc.ini.
    void set(const QString& key, const QString& value)
    {
        QSettings s(settings_file(program_), QSettings::IniFormat);
        s.setValue(head_office_section(use_) + u'/' + key, value);
    }
    void wrong_password()
    {
        store_local_secret(head_office_section(use_), QStringLiteral("password"),
                           QStringLiteral("not-the-password"));
    }

private:
    QTemporaryDir secrets_;
    QString program_;
    HeadOfficeUse use_ = HeadOfficeUse::MixRatio;
};

}  // namespace kv::test
