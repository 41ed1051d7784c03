#include "net/odbc.h"

#include <gtest/gtest.h>

#include "pg_server.h"

namespace kv {
namespace {

using test::PgServer;

class OdbcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pg = &PgServer::get();
        if (!PgServer::running()) GTEST_SKIP() << "no test server";
        pg->clear();
    }
    PgServer* pg = nullptr;
};

TEST_F(OdbcTest, BoundValuesReachTheServerAsTheyStand)
{
    OdbcConnection c;
    ASSERT_TRUE(c.open(pg->login())) << c.last_error().toStdString();
    // A value that would end the statement if it were pasted into it.
    const QString hostile = QStringLiteral("x'); DROP TABLE vbp_cpnd_type; --");
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO vbp_cpnd_type (code, code_name) VALUES (?, ?)"),
                       {QStringLiteral("A1"), hostile}))
        << c.last_error().toStdString();
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO vbp_cpnd_type (code, code_name) VALUES (?, ?)"),
                       {QStringLiteral("A2"), QStringLiteral("고성능 감수제")}));
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT code, code_name FROM vbp_cpnd_type ORDER BY code")),
              (QStringList{QStringLiteral("A1|") + hostile, QStringLiteral("A2|고성능 감수제")}));

    OdbcRows rows;
    ASSERT_TRUE(c.exec(QStringLiteral("SELECT code, code_name FROM vbp_cpnd_type WHERE code = ?"),
                       {QStringLiteral("A2")}, &rows));
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.value(0, QStringLiteral("CODE_NAME")).toString(), QStringLiteral("고성능 감수제"));
    EXPECT_FALSE(rows.value(0, QStringLiteral("missing")).isValid());
}

TEST_F(OdbcTest, LikeLookUpsMatchPercentAndUnderscoreLiterally)
{
    pg->admin(
        QStringLiteral("INSERT INTO vbp_cpnd_type VALUES ('1_0', 'a'), ('1X0', 'b'), ('5%', 'c'), "
                       "('5AB', 'd'), ('!1', 'e')"));
    OdbcConnection c;
    ASSERT_TRUE(c.open(pg->login()));
    const struct {
        const char* prefix;
        QStringList found;
    } cases[] = {
        {"1_", {QStringLiteral("1_0")}},  // not 1X0
        {"5%", {QStringLiteral("5%")}},   // not 5AB
        {"!", {QStringLiteral("!1")}},    // the escape character itself
        {"",
         {QStringLiteral("!1"), QStringLiteral("1X0"), QStringLiteral("1_0"), QStringLiteral("5%"),
          QStringLiteral("5AB")}},
    };
    for (const auto& k : cases) {
        OdbcRows rows;
        ASSERT_TRUE(c.exec(QStringLiteral("SELECT code FROM vbp_cpnd_type WHERE code LIKE ? ESCAPE '!' "
                                          "ORDER BY code COLLATE \"C\""),
                           {like_literal(QString::fromUtf8(k.prefix)) + QLatin1Char('%')}, &rows))
            << c.last_error().toStdString();
        QStringList got;
        for (const QVariantList& r : rows.rows) got << r[0].toString();
        EXPECT_EQ(got, k.found) << k.prefix;
    }
}

TEST_F(OdbcTest, ATransactionIsAllOrNothing)
{
    OdbcConnection c;
    ASSERT_TRUE(c.open(pg->login()));
    ASSERT_TRUE(c.begin());
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO vbp_cpnd_type VALUES (?, ?)"), {QStringLiteral("R"), {}}));
    ASSERT_TRUE(c.rollback());
    EXPECT_TRUE(pg->rows(QStringLiteral("SELECT code FROM vbp_cpnd_type")).isEmpty());
    ASSERT_TRUE(c.begin());
    ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO vbp_cpnd_type VALUES (?, ?)"), {QStringLiteral("C"), {}}));
    ASSERT_TRUE(c.commit());
    EXPECT_EQ(pg->rows(QStringLiteral("SELECT code FROM vbp_cpnd_type")), QStringList{QStringLiteral("C")});
}

TEST_F(OdbcTest, RefusedAndWrongLoginsFailWithTheServersMessageButNoSecret)
{
    {
        OdbcConnection c;
        OdbcLogin l = pg->login(QStringLiteral("KvRefused"));
        EXPECT_FALSE(c.open(l));
        EXPECT_FALSE(c.is_open());
        EXPECT_FALSE(c.last_error().isEmpty());
        EXPECT_FALSE(c.last_error().contains(l.password));
    }
    {
        OdbcConnection c;
        OdbcLogin l = pg->login();
        l.password = QStringLiteral("wrong-secret-42");
        EXPECT_FALSE(c.open(l));
        EXPECT_TRUE(c.last_error().contains(QStringLiteral("password"), Qt::CaseInsensitive))
            << c.last_error().toStdString();
        EXPECT_FALSE(c.last_error().contains(QStringLiteral("wrong-secret-42")));
        EXPECT_FALSE(c.last_error().contains(QStringLiteral("PWD={"), Qt::CaseInsensitive));
    }
    {
        // A data source name that would be a connection string of its own is refused.
        OdbcConnection c;
        OdbcLogin l = pg->login(QStringLiteral("Valmere;Servername=10.0.0.1"));
        EXPECT_FALSE(c.open(l));
    }
}

TEST_F(OdbcTest, AServerLostMidWayFailsTheNextStatement)
{
    OdbcConnection c;
    ASSERT_TRUE(c.open(pg->login()));
    ASSERT_TRUE(c.exec(QStringLiteral("SELECT 1")));
    ASSERT_TRUE(pg->stop());
    EXPECT_FALSE(
        c.exec(QStringLiteral("INSERT INTO vbp_cpnd_type VALUES (?, ?)"), {QStringLiteral("L"), {}}));
    EXPECT_FALSE(c.last_error().isEmpty());
    EXPECT_FALSE(c.last_error().contains(QString::fromLatin1(PgServer::password)));
    ASSERT_TRUE(pg->start());
    EXPECT_TRUE(pg->rows(QStringLiteral("SELECT code FROM vbp_cpnd_type")).isEmpty());
}

TEST(OdbcNames, OnlyPlainNamesAreQuoted)
{
    OdbcConnection c;  // not open: the standard quote
    EXPECT_EQ(c.quoted_identifier(QStringLiteral("PLANT_DIV")).value_or(QString()),
              QStringLiteral("\"PLANT_DIV\""));
    for (const char* bad : {"", "1col", "a b", "a\"b", "x;DROP", "a-b", "가나"})
        EXPECT_FALSE(c.quoted_identifier(QString::fromUtf8(bad)).has_value()) << bad;
    EXPECT_EQ(scrub_secret(QStringLiteral("DSN=V;UID={u};PWD={s;e}; failed s;e"), QStringLiteral("s;e")),
              QStringLiteral("DSN=V;UID={u};PWD=***; failed ***"));
}

}  // namespace
}  // namespace kv
