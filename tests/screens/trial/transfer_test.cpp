// The transfer of a mix number to the mix files of the dynamic-load checking system, read
// back with Debian's python3-dbf (the peer's files are made with it too).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <algorithm>
#include <functional>

#include "base/cp949.h"
#include "dbf/cdx_index.h"
#include "dbf/pydbf.h"
#include "dbf/xbase_index.h"
#include "screens/trial/trial_screens_fixture.h"
#include "screens/trial/ymdesign1.h"
#include "shell/mixdesign/mix_transfer.h"

namespace kv::test {
namespace {

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Transfer : public TrialScreensTest {
protected:
    void SetUp() override
    {
        TrialScreensTest::SetUp();
        kdrive = QDir(tmp.path()).filePath("kdrive");
        QDir().mkpath(kdrive + "/mdbf");
        shell->paths.set_drive(QLatin1Char('K'), kdrive);
        net_file = kdrive + "/mdbf/mdesign1.dbf";
        local_file = shell->resolve("C:\\KVQC\\mdbf\\mdesign1.dbf");
        QDir().mkpath(QFileInfo(local_file).path());
        make_peer_file(net_file);
        make_peer_file(local_file);
        // The peer's index beside its table, which the transfer leaves alone.
        QFile cdx(QDir(kdrive).filePath("mdbf/mdesign1.cdx"));
        ASSERT_TRUE(cdx.open(QIODevice::WriteOnly));
        cdx.write("index of the peer");
    }

    // The peer's own structure: some fields of the specified mix, one of its own and a memo,
    // and an old row.
    void make_peer_file(const QString& path)
    {
        kvtest::run_pydbf(QStringLiteral(R"(
t = dbf.Table('%1', 'MSX C(2); CODE N(5,0); GMAX C(2); HCGD N(6,1); SLMP N(5,1); TYPE C(20); WC N(5,1); '
    'SA N(5,1); G25 N(5,0); SAND N(9,3); CEMENT N(5,0); WATER N(8,2); ADM N(7,2); UTW N(9,3); '
    'CHECKED C(1); BIGO M', codepage='cp949')
t.open(dbf.READ_WRITE)
t.append(('1', 99, '25', 21.0, 12.0, 'old', 50.0, 45.0, 900, 800.0, 300, 170.0, 3.0, 2300.0, 'Y', 'note'))
t.close()
)")
                              .arg(path),
                          QFileInfo(path).path());
    }

    QList<QJsonArray> peer_rows_of(const QString& path)
    {
        return kvtest::json_rows(
            kvtest::run_pydbf(kvtest::pydbf_dump(QFileInfo(path).fileName()), QFileInfo(path).path()));
    }

    void seed_rows()
    {
        seed(mix_area::MDESIGN, {{"MSX", "1"},
                                 {"CODE", 1},
                                 {"GMAX", "25"},
                                 {"HCGD", 24},
                                 {"SLMP", 150},
                                 {"TYPE", "25-  24-150"},
                                 {"WC", 48.7},
                                 {"SA", 48},
                                 {"G25", 877},
                                 {"SAND", 397},
                                 {"CEMENT", 273},
                                 {"WATER", 133},
                                 {"ADM", 3.9},
                                 {"UTW", 2251}});
        seed(mix_area::MDESIGN, {{"MSX", "1"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 180}});
        seed(mix_area::MDESIGN, {{"MSX", "1"}, {"CODE", 3}, {"GMAX", "40"}, {"HCGD", 21}, {"SLMP", 80}});
        seed(mix_area::MDESIGN, {{"MSX", "1"}, {"CODE", 4}, {"GMAX", "25"}, {"HCGD", 30}, {"SLMP", 18}});
        seed(mix_area::MDESIGN, {{"MSX", "2"}, {"CODE", 9}, {"GMAX", "25"}, {"HCGD", 30}, {"SLMP", 120}});
    }

    // What the specified-mix screen says when its transfer button is pressed, as the user
    // sends a mix number.
    QStringList sent_from_the_screen()
    {
        auto* s = open<Ymdesign1Screen>("YMDESIGN1");
        if (!s) return {QStringLiteral("YMDESIGN1 did not open")};
        msgs->shown.clear();
        s->click_동하중용배합전송();
        QStringList said;
        for (const MessageRequest& m : msgs->shown) said << m.text;
        return said;
    }

    // A Visual FoxPro peer file marked 0x4E (Korean) with its memo, in place of the fixture's.
    void make_vfp_peer_file(const QString& path)
    {
        const QString dir = QFileInfo(path).path();
        QFile::remove(path);
        QFile::remove(dir + "/mdesign1.dbt");
        kvtest::run_pydbf(
            QStringLiteral("t = dbf.Table('mdesign1.dbf', 'MSX C(2); CODE N(5,0); TYPE C(20); BIGO M', "
                           "codepage='cp949', dbf_type='vfp')\n"
                           "t.open(dbf.READ_WRITE)\nt.append(('1', 99, 'old', 'note'))\nt.close()\n"),
            dir);
    }

    // The table claims a structural index (table flags 0x01), made beside it for its rows.
    void give_index(const QString& table, const QList<CdxTag>& tags)
    {
        QFile d(table);
        ASSERT_TRUE(d.open(QIODevice::ReadWrite));
        QByteArray b = d.readAll();
        b[28] = char(quint8(b[28]) | 0x01);
        d.seek(0);
        d.write(b);
        CdxIndex index;
        index.tags = tags;
        QFile cdx(index_of(table));
        ASSERT_TRUE(cdx.open(QIODevice::WriteOnly));
        cdx.write(index.rebuilt(b));
    }
    static QString index_of(const QString& table) { return table.left(table.size() - 4) + ".cdx"; }

    QString kdrive, net_file, local_file;
};

// What Perl's XBase::Index lists for a tag: each key (a text key without its trailing blanks)
// and its record number, in the index's order.
QStringList listed(const QString& cdx, const QString& tag, const QString& type)
{
    QStringList out;
    for (const kvtest::XbaseKey& k : kvtest::xbase_keys(cdx, tag, type))
        out << QStringLiteral("%1@%2").arg(from_cp949(k.key)).arg(k.recno);
    return out;
}

// The same for keys made from the rows read back, sorted as bytes and then by record number.
QStringList expected(const QList<QJsonArray>& rows, const std::function<QByteArray(const QJsonArray&)>& key)
{
    QList<std::pair<QByteArray, int>> keys;
    for (int i = 0; i < rows.size(); ++i) keys.push_back({key(rows[i]), i + 1});
    std::stable_sort(keys.begin(), keys.end());
    QStringList out;
    for (auto& [k, recno] : keys) {
        while (k.endsWith(' ')) k.chop(1);
        out << QStringLiteral("%1@%2").arg(from_cp949(k)).arg(recno);
    }
    return out;
}

TEST_F(Transfer, BothFilesTakeTheNumbersRowsWithTheSlumpInCm)
{
    seed_rows();
    const QString sha_d = shell->g.sha_d;
    const QStringList said = sent_from_the_screen();
    EXPECT_EQ(said, QStringList({"완료!!", "완료!!"})) << said.join('|').toStdString();
    // The shared data stays where it was.
    EXPECT_EQ(shell->g.sha_d, sha_d);
    for (const QString& f : {net_file, local_file}) {
        QJsonObject head;
        const QList<QJsonArray> rows = kvtest::json_rows(
            kvtest::run_pydbf(kvtest::pydbf_dump(QFileInfo(f).fileName()), QFileInfo(f).path()), &head);
        ASSERT_EQ(rows.size(), 4) << f.toStdString();
        // MSX CODE GMAX HCGD SLMP TYPE WC … CHECKED BIGO deleted
        EXPECT_EQ(rows[0][1].toString(), "1");
        EXPECT_EQ(rows[0][4].toString(), "15.0");
        EXPECT_EQ(rows[1][4].toString(), "18.0");
        EXPECT_EQ(rows[2][4].toString(), "8.0");
        EXPECT_EQ(rows[3][4].toString(), "18.0");  // stored in cm already
        EXPECT_EQ(rows[0][5].toString(), "25- 24-15");
        EXPECT_EQ(rows[2][5].toString(), "40- 21- 8");
        EXPECT_EQ(rows[0][6].toString(), "48.7");
        EXPECT_EQ(rows[0][13].toString(), "2251.0");
        EXPECT_EQ(rows[0][14].toString(), "");  // the peer's own field, empty
        EXPECT_EQ(head.value("codepage").toString(), "cp949");
    }
    EXPECT_EQ(bytes_of(QDir(kdrive).filePath("mdbf/mdesign1.cdx")), "index of the peer");
    // The working copy holds the rows as sent.
    Cursor work(shell->open_free_table("t_mdesign"), "t_mdesign", "peek");
    EXPECT_EQ(work.reccount(), 4);
    work.go_top();
    EXPECT_DOUBLE_EQ(work.get("SLMP").to_number(), 15);
}

// A Visual FoxPro peer file marked 0x4E (Korean) with a back link to its database: its header
// bytes (format, table flags, code-page mark, field descriptors, back link) are the same after
// the transfer but for the record count and the date; its Korean text is in code page 949.
TEST_F(Transfer, ThePeersHeaderBytesAndCodePageAreKept)
{
    seed_rows();
    for (const QString& f : {net_file, local_file}) {
        QFile::remove(f);
        QFile::remove(QFileInfo(f).path() + "/mdesign1.dbt");
        kvtest::run_pydbf(QStringLiteral("t = dbf.Table('mdesign1.dbf', 'MSX C(2); CODE N(5,0); GMAX C(2); "
                                         "SLMP N(5,1); TYPE C(20); KS_GU C(4); CHECKED C(1); BIGO M', "
                                         "codepage='cp949', dbf_type='vfp')\n"
                                         "t.open(dbf.READ_WRITE)\n"
                                         "t.append(('1', 99, '25', 12.0, 'old', 'KS', 'Y', 'note'))\n"
                                         "t.close()\n"),
                          QFileInfo(f).path());
        // The back link that the peer's database writes.
        QFile d(f);
        ASSERT_TRUE(d.open(QIODevice::ReadWrite));
        QByteArray b = d.readAll();
        ASSERT_EQ(quint8(b[29]), 0x4E);
        const int header_len = quint8(b[8]) | quint8(b[9]) << 8;
        const QByteArray link = "..\\peer\\mdesign.dbc";
        b.replace(header_len - 263, link.size(), link);
        d.seek(0);
        d.write(b);
    }
    // The peer's structural index: its table claims it (flags 0x01) and it describes the old row.
    give_index(net_file, {CdxIndex::make_tag("KS_GU", "UPPER(KS_GU)", 4)});
    Cursor& m = area(mix_area::MDESIGN);
    m.go_top();
    m.set("KS_GU", "비ks");
    ASSERT_TRUE(m.commit_all());
    const QByteArray before = bytes_of(net_file), index_before = bytes_of(index_of(net_file));
    ASSERT_EQ(listed(index_of(net_file), "KS_GU", "C"), QStringList({"KS@1"}));
    const int header_len = quint8(before[8]) | quint8(before[9]) << 8;
    const TransferResult r = transfer_mix_files(*shell, "1", {});
    ASSERT_TRUE(r.refused.isEmpty()) << r.refused.toStdString();
    ASSERT_EQ(r.written.size(), 2);
    const QByteArray after = bytes_of(net_file);
    EXPECT_EQ(after.left(1), before.left(1));
    EXPECT_EQ(after.mid(8, header_len - 8), before.mid(8, header_len - 8));  // flags, mark, fields, link
    EXPECT_EQ(quint8(after[28]) & 0x01, 0x01);                               // its index claimed still
    EXPECT_EQ(quint8(after[4]), 4);                                          // the records written
    const QList<QJsonArray> rows = peer_rows_of(net_file);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0][5].toString(), "비ks");
    EXPECT_EQ(rows[0][6].toString(), "");  // the peer's own field
    // The index rewritten for the rows written: the Korean text in code page 949, upper case.
    EXPECT_NE(bytes_of(index_of(net_file)), index_before);
    EXPECT_EQ(listed(index_of(net_file), "KS_GU", "C"), QStringList({"@2", "@3", "@4", "비KS@1"}));
}

// A table whose header claims a structural index (flags 0x01) gets its index anew for the rows
// written: the same tags, each listing the new rows in its key's order, as an independent reader
// walks them; nothing is left beside the files.
TEST_F(Transfer, ATableWithAStructuralIndexIsNotLeftWithAStaleOne)
{
    seed_rows();
    const QString dir = QFileInfo(net_file).path();
    make_vfp_peer_file(net_file);
    give_index(net_file,
               {CdxIndex::make_tag("CODE", "CODE", 8), CdxIndex::make_tag("MSXCODE", "MSX+STR(CODE,5)", 7),
                CdxIndex::make_tag("TYPE", "UPPER(TYPE)", 20, "!DELETED()")});
    const QString index = index_of(net_file);
    ASSERT_EQ(listed(index, "MSXCODE", "C"), QStringList({"1    99@1"}));

    // Sent from the specified-mix screen, as the user sends it.
    const QStringList said = sent_from_the_screen();
    ASSERT_EQ(said, QStringList({"완료!!", "완료!!"})) << said.join('|').toStdString();
    const QList<QJsonArray> rows = peer_rows_of(net_file);  // MSX CODE TYPE BIGO deleted
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(kvtest::xbase_tags(index), QStringList({"CODE", "MSXCODE", "TYPE"}));
    QStringList codes;
    for (const kvtest::XbaseKey& k : kvtest::xbase_keys(index, "CODE", "N"))
        codes << QStringLiteral("%1@%2").arg(k.key.toDouble()).arg(k.recno);
    EXPECT_EQ(codes, QStringList({"1@1", "2@2", "3@3", "4@4"}));
    EXPECT_EQ(
        listed(index, "MSXCODE", "C"), expected(rows, [](const QJsonArray& row) {
            return (row[0].toString().leftJustified(2) + row[1].toString().rightJustified(5)).toLatin1();
        }));
    EXPECT_EQ(listed(index, "TYPE", "C"), expected(rows, [](const QJsonArray& row) {
                  return row[2].toString().toUpper().leftJustified(20).toLatin1();
              }));
    EXPECT_EQ(listed(index, "TYPE", "C").first(), "25- 24-15@1");
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"mdesign1.cdx", "mdesign1.dbf", "mdesign1.fpt"}));
}

// A tag whose key this program does not compute refuses the transfer before anything is
// written, naming the file, the tag and its expression; the table, its memo and its index stay
// byte for byte as they were, and so does the other file.
TEST_F(Transfer, AnIndexTagItCannotComputeRefusesTheTransferByName)
{
    seed_rows();
    const QString dir = QFileInfo(local_file).path();
    make_vfp_peer_file(local_file);
    give_index(local_file, {CdxIndex::make_tag("CODE", "CODE", 8), CdxIndex::make_tag("TRIMMED", "CODE", 8)});
    // The second tag's expression, as the peer's own program wrote it: ALLTRIM(TYPE).
    {
        QFile cdx(index_of(local_file));
        ASSERT_TRUE(cdx.open(QIODevice::ReadWrite));
        QByteArray b = cdx.readAll();
        const qsizetype at = b.lastIndexOf(QByteArray("CODE\0", 5));
        ASSERT_GT(at, 0);
        b.replace(at, 14, QByteArray("ALLTRIM(TYPE)\0", 14));
        cdx.seek(0);
        cdx.write(b);
    }
    const QByteArray table = bytes_of(local_file), memo = bytes_of(dir + "/mdesign1.fpt"),
                     index = bytes_of(index_of(local_file)), net = bytes_of(net_file);
    const QStringList shown = sent_from_the_screen();
    ASSERT_EQ(shown.size(), 1);  // the refusal, and no "완료!!"
    const QString said = shown[0];
    for (const char* named :
         {"C:\\KVQC\\mdbf\\mdesign1.dbf", "TRIMMED", "ALLTRIM(TYPE)", "아무것도 쓰지 않았습니다"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(named))) << said.toStdString();
    EXPECT_EQ(bytes_of(local_file), table);
    EXPECT_EQ(bytes_of(dir + "/mdesign1.fpt"), memo);
    EXPECT_EQ(bytes_of(index_of(local_file)), index);
    EXPECT_EQ(bytes_of(net_file), net);
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"mdesign1.cdx", "mdesign1.dbf", "mdesign1.fpt"}));
}

// A peer file without a Korean mark holds one byte per character: a Korean text cannot go in,
// and the transfer says which field instead of writing "?KS"; neither file is touched.
TEST_F(Transfer, TextTheFilesCodePageCannotHoldRefusesTheTransfer)
{
    seed_rows();
    QFile::remove(local_file);
    QFile::remove(QFileInfo(local_file).path() + "/mdesign1.dbt");
    kvtest::run_pydbf(QStringLiteral("t = dbf.Table('mdesign1.dbf', 'MSX C(2); CODE N(5,0); KS_GU C(4)', "
                                     "codepage='ascii')\n"
                                     "t.open(dbf.READ_WRITE)\nt.append(('1', 99, 'KS'))\nt.close()\n"),
                      QFileInfo(local_file).path());
    Cursor& m = area(mix_area::MDESIGN);
    m.go_top();
    m.set("KS_GU", "비KS");
    ASSERT_TRUE(m.commit_all());
    const QByteArray net_before = bytes_of(net_file), local_before = bytes_of(local_file);
    const TransferResult r = transfer_mix_files(*shell, "1", {});
    EXPECT_TRUE(r.written.isEmpty());
    EXPECT_TRUE(r.refused.contains("KS_GU")) << r.refused.toStdString();
    EXPECT_TRUE(r.refused.contains("C:\\KVQC\\mdbf\\mdesign1.dbf")) << r.refused.toStdString();
    EXPECT_EQ(bytes_of(net_file), net_before);
    EXPECT_EQ(bytes_of(local_file), local_before);
}

// A failure after the copy is written and the old file moved aside puts the file and its
// memo file back as they were; the other target is not touched.
TEST_F(Transfer, AFailureHalfwayLeavesThePreviousFilesWhole)
{
    seed_rows();
    const QByteArray dbf_before = bytes_of(net_file);
    const QString memo = QFileInfo(net_file).path() + "/mdesign1.dbt";
    ASSERT_TRUE(QFile::exists(memo));
    const QByteArray memo_before = bytes_of(memo);
    const QByteArray local_before = bytes_of(local_file);
    TransferHooks hooks;
    hooks.fault = [](const QString& step) {
        if (step == QLatin1String("place")) throw Error(QStringLiteral("디스크가 가득 찼습니다"));
    };
    const TransferResult r = transfer_mix_files(*shell, "1", hooks);
    EXPECT_TRUE(r.written.isEmpty());
    EXPECT_TRUE(r.refused.contains("디스크가 가득 찼습니다")) << r.refused.toStdString();
    EXPECT_EQ(bytes_of(net_file), dbf_before);
    EXPECT_EQ(bytes_of(memo), memo_before);
    EXPECT_EQ(bytes_of(local_file), local_before);
    EXPECT_EQ(peer_rows_of(net_file).size(), 1);
    // Nothing is left beside the file.
    const QStringList left =
        QDir(QFileInfo(net_file).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList({"mdesign1.cdx", "mdesign1.dbf", "mdesign1.dbt"}));
}

// An earlier transfer killed between moving the table aside and placing the copy left only
// mdesign1.dbf.kvqc-old and its copy folder: the next transfer puts the table back first,
// writes, and leaves nothing behind.
TEST_F(Transfer, ALaterTransferRecoversWhatAKilledOneLeftAside)
{
    seed_rows();
    const QString dir = QFileInfo(net_file).path();
    ASSERT_TRUE(QFile::rename(net_file, net_file + ".kvqc-old"));
    ASSERT_TRUE(QFile::rename(dir + "/mdesign1.dbt", dir + "/mdesign1.dbt.kvqc-old"));
    ASSERT_TRUE(QDir().mkpath(dir + "/.mdesign1.dbf.kvqc-4242"));
    const TransferResult r = transfer_mix_files(*shell, "1", {});
    EXPECT_TRUE(r.refused.isEmpty()) << r.refused.toStdString();
    EXPECT_EQ(r.written.size(), 2);
    EXPECT_EQ(peer_rows_of(net_file).size(), 4);
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"mdesign1.cdx", "mdesign1.dbf", "mdesign1.dbt"}));
}

TEST_F(Transfer, AMissingFileOrAnEmptyNumberWritesNothing)
{
    seed_rows();
    const QByteArray net_before = bytes_of(net_file);
    QFile::remove(local_file);
    QFile::remove(QFileInfo(local_file).path() + "/mdesign1.dbt");
    TransferResult r = transfer_mix_files(*shell, "1", {});
    EXPECT_TRUE(r.written.isEmpty());
    EXPECT_TRUE(r.refused.contains("C:\\KVQC\\mdbf\\mdesign1.dbf")) << r.refused.toStdString();
    EXPECT_EQ(bytes_of(net_file), net_before);

    // A number without specified rows would empty the peer's files: refused.
    make_peer_file(local_file);
    r = transfer_mix_files(*shell, "5", {});
    EXPECT_TRUE(r.refused.contains("5번 배합에 전송할 시방배합이 없어")) << r.refused.toStdString();
    EXPECT_EQ(bytes_of(net_file), net_before);

    // The transfer drive not reachable: its file counts as missing.
    shell->paths.clear_drive(QLatin1Char('K'));
    r = transfer_mix_files(*shell, "1", {});
    EXPECT_TRUE(r.refused.contains("K:\\mdbf\\mdesign1.dbf")) << r.refused.toStdString();
}

// With the marker chk.txt in the program folder the local file is shown before it is closed.
TEST_F(Transfer, TheMarkerShowsTheLocalFileBeforeItIsClosed)
{
    seed_rows();
    QFile marker(QDir(shell->program_folder()).filePath("chk.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    QStringList shown;
    int rows_shown = 0;
    Ymdesign1Screen::file_viewer() = [&](const QString& path, const QList<FieldDef>&,
                                         const QList<QList<Value>>& rows) {
        shown << path;
        rows_shown = int(rows.size());
    };
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    s->click_동하중용배합전송();
    Ymdesign1Screen::file_viewer() = {};
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(QFileInfo(shown[0]).canonicalFilePath(), QFileInfo(local_file).canonicalFilePath());
    EXPECT_EQ(rows_shown, 4);
}

TEST_F(Transfer, TheDriveLetterIsASetting)
{
    EXPECT_EQ(transfer_drive_letter(shell->program_folder()), QLatin1Char('K'));
    QSettings ini(QDir(shell->program_folder()).filePath("kvqc.ini"), QSettings::IniFormat);
    ini.setValue("transfer/drive", "m:");
    ini.sync();
    EXPECT_EQ(transfer_drive_letter(shell->program_folder()), QLatin1Char('M'));
    EXPECT_EQ(transfer_targets(QLatin1Char('M'), "12"),
              QStringList({"M:\\mdbf\\mdesign12.dbf", "C:\\KVQC\\mdbf\\mdesign12.dbf"}));
}

}  // namespace
}  // namespace kv::test
