// What an installation creates is for every user of the data folder's group, whatever the
// umask of whoever made it; the secrets file stays its owner's alone.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "shell/periphery/periphery_settings.h"
#include "shell_fixture.h"

namespace kv::test {
namespace {

// The mask keeps the permission bits and drops the file type. If stat fails, the failure is
// reported and the zeroed st makes the result 0.
unsigned mode_of(const QString& path)
{
    struct stat st = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

class Permissions : public ShellFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    void TearDown() override
    {
        ::umask(previous_);
        ShellFixture::TearDown();
    }
    // Set while the fixture is constructed, before the test body creates files. The umask belongs
    // to the whole process, so TearDown() must restore it for the tests that follow.
    mode_t previous_ = ::umask(GetParam());
};

TEST_P(Permissions, CreatedFilesAreGroupWritableAndNeverWorldWritable)
{
    make_installation();
    {
        Shell s(program());
        s.start();
    }
    const QDir r(root());
    for (const char* f : {"sever_data", "sever_data/KVQC_KDBF.db", "sever_data/KVQC_KDBF.db.lock",
                          "sever_data/KVQC_SDBF.db", "program/kvqc.ini", "program/config.qrv",
                          "program/TDBF/SEO.db", "program/TDBF/SEO.db.lock", "program/PRINT"}) {
        const QString p = r.filePath(QString::fromUtf8(f));
        ASSERT_TRUE(QFileInfo::exists(p)) << f;
        const unsigned m = mode_of(p);
        EXPECT_EQ(m & 0060, 0060u) << f << " mode " << std::oct << m;  // group reads and writes
        EXPECT_EQ(m & 0002, 0u) << f << " mode " << std::oct << m;     // the world never writes
    }
}

// A file requested with 0666 would come out as 0600, 0644 and 0666 under these three: the first
// two lose group writing, the last lets the world write.
INSTANTIATE_TEST_SUITE_P(Umasks, Permissions, ::testing::Values(0077u, 0022u, 0000u));

TEST(SecretsFile, IsKeptReadableByItsOwnerOnly)
{
    QTemporaryDir program, local;
    const QString file = local.filePath(QStringLiteral("local.ini"));
    {
        // QSettings writes the file at the latest when it is destroyed, hence the block.
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("ftp/password"), QStringLiteral("secret"));
    }
    // Widened to 0644 on purpose, so that the 0600 found later must come from load().
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const PeripherySettings s = PeripherySettings::load(program.path(), file);
    EXPECT_EQ(s.ftp_password, QStringLiteral("secret"));
    EXPECT_EQ(mode_of(file), 0600u);
}

}  // namespace
}  // namespace kv::test
