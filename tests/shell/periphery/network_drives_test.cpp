#include "shell/periphery/network_drives.h"

#include "periphery_fixture.h"

namespace kv::test {
namespace {

class NetworkDrives : public PeripheryFixture {
protected:
    void SetUp() override
    {
        PeripheryFixture::SetUp();
        ASSERT_TRUE(QDir(local.path()).mkpath(QStringLiteral("mnt/lab-d")));
        ASSERT_TRUE(QDir(local.path()).mkpath(QStringLiteral("mnt/office-e")));
        set_install(QStringLiteral("shares/LABPC/D"), local.filePath(QStringLiteral("mnt/lab-d")));
        set_install(QStringLiteral("shares/OFFICE/E"), local.filePath(QStringLiteral("mnt/office-e")));
        set_install(QStringLiteral("network_drive/computer"), QStringLiteral("labpc"));
        started();
        msgs->shown.clear();  // start-up's own boxes
        base_sha_d = shell->g.sha_d;
    }
    struct Row {
        const char* kind;
        const char* computer;
        const char* letter;
        const char* share;
        const char* user;
        const char* password;
    };
    void rows(const QString& table, std::initializer_list<Row> list)
    {
        std::shared_ptr<Database> db = shell->open_free_table(table);
        Cursor c(db, QStringLiteral("DRIVE"), QStringLiteral("fill"));
        c.set_buffering(Buffering::None);
        for (const Row& r : list) {
            c.append_blank();
            c.set(QStringLiteral("종류"), Value(r.kind));
            c.set(QStringLiteral("이름"), Value(r.computer));
            c.set(QStringLiteral("DRIVE"), Value(r.letter));
            c.set(QStringLiteral("DRIVE1"), Value(r.share));
            c.set(QStringLiteral("ID"), Value(r.user));
            c.set(QStringLiteral("PW"), Value(r.password));
        }
    }
    // The installation's connector, watched.
    ShareConnector watched()
    {
        const ShareConnector real = mounted_share_connector(settings());
        return [this, real](const ShareRequest& r, QString* error) {
            requests.append(r);
            return real(r, error);
        };
    }
    QString base_sha_d;
    QList<ShareRequest> requests;
};

TEST_F(NetworkDrives, OnlyTestDepartmentRowsAreMappedAndShaDFollowsTheLetter)
{
    rows(QStringLiteral("TDBF1\\DRIVE"), {{"  시험실", " LABPC ", "k", " D ", " lab ", " pw-in-table "},
                                          {"생산", "OFFICE", "M", "E", "office", "x"}});
    shell->areas.select(20);
    const DriveMapping m = drive_연결1(*shell, settings(), watched());
    EXPECT_EQ(m.mapped, 1);
    EXPECT_EQ(m.failed, 0);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path(), QStringLiteral("\\\\LABPC\\D"));
    EXPECT_EQ(requests[0].user, QStringLiteral("lab"));
    EXPECT_EQ(requests[0].password, QStringLiteral("pw-in-table"));  // older tables: the password itself
    EXPECT_EQ(shell->g.sha_d, QStringLiteral("K:"));
    EXPECT_EQ(shell->resolve(QStringLiteral("K:\\KVQC_SDBF.db")),
              local.filePath(QStringLiteral("mnt/lab-d/KVQC_SDBF.db")));
    EXPECT_EQ(shell->data_folder(), local.filePath(QStringLiteral("mnt/lab-d")));
    EXPECT_TRUE(msgs->shown.isEmpty());
    // The table stays open in the area that was selected, at its end.
    EXPECT_EQ(shell->areas.selected(), 20);
    ASSERT_TRUE(shell->areas.area(20));
    EXPECT_EQ(shell->areas.area(20)->alias(), QStringLiteral("drive"));
    EXPECT_TRUE(shell->areas.area(20)->eof());
}

TEST_F(NetworkDrives, TheLastTestRowWinsAndPasswordsMayComeFromTheLocalSettings)
{
    rows(QStringLiteral("TDBF1\\DRIVE"),
         {{"시험", "LABPC", "K", "D", "lab", ""}, {"시험", "office", "L", "e", "office", ""}});
    set_local(QStringLiteral("shares/OFFICE/E"), QStringLiteral("from-local-settings"));
    const DriveMapping m = drive_연결1(*shell, settings(), watched());
    EXPECT_EQ(m.mapped, 2);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].password.isEmpty());
    EXPECT_EQ(requests[1].password, QStringLiteral("from-local-settings"));
    EXPECT_EQ(shell->g.sha_d, QStringLiteral("L:"));
    EXPECT_EQ(shell->paths.drive_folder(QLatin1Char('K')), local.filePath(QStringLiteral("mnt/lab-d")));
}

TEST_F(NetworkDrives, AFailedMappingLeavesShaDAndSaysSoWithoutThePassword)
{
    rows(QStringLiteral("TDBF1\\DRIVE"),
         {{"시험", "NOWHERE", "K", "X", "lab", "Secret-77"}, {"시험", "LABPC", "", "D", "lab", "Secret-77"}});
    const DriveMapping m = drive_연결1(*shell, settings(), watched());
    EXPECT_EQ(m.mapped, 0);
    EXPECT_EQ(m.failed, 2);
    EXPECT_EQ(shell->g.sha_d, base_sha_d);
    EXPECT_FALSE(shell->paths.has_drive(QLatin1Char('K')));
    ASSERT_EQ(msgs->shown.size(), 2);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("\\\\NOWHERE\\X")));
    EXPECT_TRUE(msgs->shown[0].text.contains(base_sha_d));
    for (const MessageRequest& r : msgs->shown) EXPECT_FALSE(r.text.contains(QStringLiteral("Secret-77")));
    EXPECT_EQ(requests.size(), 1);  // no letter: not even tried
}

TEST_F(NetworkDrives, NoTestRowsMapNothing)
{
    rows(QStringLiteral("TDBF1\\DRIVE"), {{"생산", "LABPC", "K", "D", "lab", "x"}});
    EXPECT_EQ(drive_연결1(*shell, settings(), watched()).mapped, 0);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(shell->g.sha_d, base_sha_d);
}

TEST_F(NetworkDrives, TheOlderFormTakesEveryShareFromTheOneComputer)
{
    rows(QStringLiteral("TDBF\\DRIVE"), {{"시험", "ignored", "G", "D", "lab", "x"}});
    EXPECT_EQ(drive_연결(*shell, settings(), watched()).mapped, 1);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].computer, QStringLiteral("labpc"));
    EXPECT_EQ(shell->g.sha_d, QStringLiteral("G:"));
}

TEST_F(NetworkDrives, UncommittedChangesOfTheSelectedAreaAreNotThrownAway)
{
    rows(QStringLiteral("TDBF1\\DRIVE"), {{"시험", "LABPC", "K", "D", "lab", "x"}});
    shell->areas.select(2);  // GORAE, buffered
    Cursor* gorae = shell->areas.current();
    ASSERT_TRUE(gorae);
    gorae->append_blank();
    EXPECT_THROW(drive_연결1(*shell, settings(), watched()), Error);
    EXPECT_EQ(shell->areas.area(2), gorae);
    EXPECT_TRUE(gorae->has_changes());
    EXPECT_EQ(shell->g.sha_d, base_sha_d);
}

TEST(CifsMountPoint, FindsTheMountOfAShare)
{
    const QString mounts = QStringLiteral(
        "/dev/sda1 / ext4 rw 0 0\n"
        "//labpc/D /mnt/lab\\040d cifs rw,vers=3.0 0 0\n"
        "//office/e/ /media/office smb3 rw 0 0\n"
        "//other/D /mnt/nfs nfs rw 0 0\n");
    EXPECT_EQ(cifs_mount_point(mounts, QStringLiteral("LABPC"), QStringLiteral("d")),
              QStringLiteral("/mnt/lab d"));
    EXPECT_EQ(cifs_mount_point(mounts, QStringLiteral("office"), QStringLiteral("E")),
              QStringLiteral("/media/office"));
    EXPECT_TRUE(cifs_mount_point(mounts, QStringLiteral("other"), QStringLiteral("D")).isEmpty());
    EXPECT_TRUE(cifs_mount_point(mounts, QStringLiteral("labpc"), QStringLiteral("C")).isEmpty());
}

}  // namespace
}  // namespace kv::test
