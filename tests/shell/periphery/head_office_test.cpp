#include "shell/periphery/head_office.h"

#include <gtest/gtest.h>

#include "periphery_fixture.h"

namespace kv::test {
namespace {

class HeadOfficeLoginTest : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        qputenv("KVQC_LOCAL_SETTINGS", QFile::encodeName(local_file()));
    }
    void TearDown() override
    {
        qunsetenv("KVQC_LOCAL_SETTINGS");
        PeripheryFixture::TearDown();
    }
};

TEST_F(HeadOfficeLoginTest, EachUseHasItsOwnLoginAndTheDefaultDataSources)
{
    EXPECT_EQ(head_office_login(program(), HeadOfficeUse::Codes).data_source, QStringLiteral("Valmere"));
    EXPECT_EQ(head_office_login(program(), HeadOfficeUse::MixRatio).data_source, QStringLiteral("Valmere"));
    EXPECT_EQ(head_office_login(program(), HeadOfficeUse::Strength).data_source, QStringLiteral("Valmere1"));

    set_install(QStringLiteral("head_office_codes/data_source"), QStringLiteral("HQ"));
    set_install(QStringLiteral("head_office_codes/user"), QStringLiteral("plant7"));
    set_install(QStringLiteral("head_office_strength/user"), QStringLiteral("lab"));
    ASSERT_TRUE(store_local_secret(QStringLiteral("head_office_codes"), QStringLiteral("password"),
                                   QStringLiteral("s3cret;x")));
    const OdbcLogin codes = head_office_login(program(), HeadOfficeUse::Codes);
    EXPECT_EQ(codes.data_source, QStringLiteral("HQ"));
    EXPECT_EQ(codes.user, QStringLiteral("plant7"));
    EXPECT_EQ(codes.password, QStringLiteral("s3cret;x"));
    const OdbcLogin strength = head_office_login(program(), HeadOfficeUse::Strength);
    EXPECT_EQ(strength.user, QStringLiteral("lab"));
    EXPECT_TRUE(strength.password.isEmpty());
}

// A password reaches the server exactly as it was stored, blanks and quotes at its ends
// included; one written by hand inside one more pair of double quotes reads the same.
TEST_F(HeadOfficeLoginTest, APasswordIsKeptExactlyAsStored)
{
    for (const char* pw : {" lead", "trail ", "\"quoted\"", "'single'", "\"half", "; = } { '", "plain"}) {
        const QString want = QString::fromUtf8(pw);
        ASSERT_TRUE(
            store_local_secret(QStringLiteral("head_office_mixratio"), QStringLiteral("password"), want));
        EXPECT_EQ(head_office_login(program(), HeadOfficeUse::MixRatio).password, want) << pw;
    }
    QFile f(local_file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[head_office_codes]\npassword=\" two blanks  \"\n");
    f.close();
    EXPECT_EQ(head_office_login(program(), HeadOfficeUse::Codes).password, QStringLiteral(" two blanks  "));
}

TEST_F(HeadOfficeLoginTest, APasswordIsNeverReadFromTheProgramFolder)
{
    // A password written into kvqc.ini, or a local file inside the program folder, is not
    // taken: anybody who may update the shared program folder could read or plant it.
    set_install(QStringLiteral("head_office_codes/password"), QStringLiteral("in-the-clear"));
    EXPECT_TRUE(head_office_login(program(), HeadOfficeUse::Codes).password.isEmpty());
    const QString inside = QDir(program()).filePath(QStringLiteral("local.ini"));
    qputenv("KVQC_LOCAL_SETTINGS", QFile::encodeName(inside));
    ASSERT_TRUE(store_local_secret(QStringLiteral("head_office_codes"), QStringLiteral("password"),
                                   QStringLiteral("planted")));
    EXPECT_TRUE(head_office_login(program(), HeadOfficeUse::Codes).password.isEmpty());
}

}  // namespace
}  // namespace kv::test
