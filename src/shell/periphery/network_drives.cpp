/*
 * Walks the drive table and, for each test-department row, asks a connector for the local folder
 * of the share, then points the drive letter at it. The connector is passed in, so the walk knows
 * nothing of mounts; the one supplied here looks in the settings first and in the system's mount
 * table second. A failed row is counted and reported, and the walk goes on with the next one.
 */
#include "shell/periphery/network_drives.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

// /proc/mounts writes blanks and a few other characters as octal escapes ("\040").
QString unescape_mount_field(const QString& f)
{
    QString r;
    for (int i = 0; i < f.size(); ++i) {
        static const QRegularExpression octal(QStringLiteral("^[0-7]{3}$"));
        // A backslash counts as an escape only with three octal digits after it. For "\040" the
        // digits give 32, a blank, and the index moves on by three here and by one in the loop.
        if (f[i] == QLatin1Char('\\') && i + 3 < f.size() && octal.match(f.mid(i + 1, 3)).hasMatch()) {
            r += QChar(f.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            r += f[i];
        }
    }
    return r;
}

// With fixed_computer set, every row uses that computer and the row's own name column is not read.
// The check for unsaved changes comes before any area is closed, so when it throws the work areas
// are as they were.
DriveMapping map_drives(Shell& s, const QString& table_path, const std::optional<QString>& fixed_computer,
                        const PeripherySettings& settings, const ShareConnector& connect)
{
    // Opening the table in the selected area closes what that area held; changes nobody
    // committed there are not thrown away unasked.
    if (Cursor* held = s.areas.current(); held && held->has_changes())
        throw Error(QStringLiteral("작업 영역 %1(%2)에 저장되지 않은 변경이 있습니다")
                        .arg(s.areas.selected())
                        .arg(held->alias()));
    const int area = s.areas.selected();
    // The alias drive may still be open in another area from an earlier run; that one is closed
    // first so that the alias belongs to the selected area alone.
    if (const int other = s.areas.area_of(QStringLiteral("drive")); other && other != area)
        s.areas.close(other);
    Cursor& c =
        s.areas.use(area, s.open_free_table(table_path), QStringLiteral("DRIVE"), QStringLiteral("drive"));
    DriveMapping result;
    for (c.go_top(); !c.eof(); c.skip()) {
        if (!c.get(QStringLiteral("종류")).to_text().trimmed().startsWith(QStringLiteral("시험"))) continue;
        ShareRequest r;
        r.computer =
            fixed_computer ? fixed_computer->trimmed() : c.get(QStringLiteral("이름")).to_text().trimmed();
        r.letter = c.get(QStringLiteral("DRIVE")).to_text().trimmed().toUpper();
        r.share = c.get(QStringLiteral("DRIVE1")).to_text().trimmed();
        r.user = c.get(QStringLiteral("ID")).to_text().trimmed();
        // Older tables hold the password itself; newer ones leave it to the local settings,
        // under the row's own key, or under its computer and share as an administrator
        // writes it.
        r.password = c.get(QStringLiteral("PW")).to_text().trimmed();
        // The PWKEY column is looked up in the structure first, because older tables do not have
        // it.
        if (r.password.isEmpty() && c.structure().position(QStringLiteral("PWKEY")))
            r.password = settings.drive_password(c.get(QStringLiteral("PWKEY")).to_text());
        if (r.password.isEmpty()) r.password = settings.share_passwords.value(share_key(r.computer, r.share));

        QString error;
        QString folder;
        // The length is tested first, so an empty letter is never indexed. The letter was
        // upper-cased above, so "x" in the table passes as "X".
        if (r.letter.size() != 1 || r.letter[0] < QLatin1Char('A') || r.letter[0] > QLatin1Char('Z'))
            error = QStringLiteral("드라이브 문자가 올바르지 않습니다");
        else if (r.computer.isEmpty() || r.share.isEmpty())
            error = QStringLiteral("컴퓨터 이름이나 공유 이름이 없습니다");
        else
            folder = connect(r, &error);
        // An empty folder is the one sign of failure, both for the checks above and for the
        // connector.
        if (folder.isEmpty()) {
            ++result.failed;
            messages().warn(
                QStringLiteral(
                    "네트워크 드라이브 연결 실패: %1 → %2:\r%3\r공유 데이터 위치는 %4 그대로입니다.")
                    .arg(r.path(), r.letter, error, s.g.sha_d));
            continue;
        }
        s.paths.set_drive(r.letter[0], folder);
        // The last successful row decides: if X and Y both map, sha_d ends as "Y:", and if a later
        // row fails it stays "Y:".
        s.g.sha_d = r.letter + QLatin1Char(':');
        ++result.mapped;
    }
    return result;
}

}  // namespace

QString cifs_mount_point(const QString& mounts, const QString& computer, const QString& share)
{
    // Mount tables write the source with forward slashes, so computer PC1 and share DATA are
    // looked for as "//PC1/DATA".
    const QString wanted = QStringLiteral("//") + computer.trimmed() + QLatin1Char('/') + share.trimmed();
    for (const QString& line : mounts.split(QLatin1Char('\n'))) {
        // The first three fields of a line are source, mount point and file system type; shorter
        // lines are skipped.
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 3) continue;
        if (f[2] != QLatin1String("cifs") && f[2] != QLatin1String("smb3") && f[2] != QLatin1String("smbfs"))
            continue;
        QString source = unescape_mount_field(f[0]);
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (source.endsWith(QLatin1Char('/'))) source.chop(1);
        // Case is ignored, as Windows share names do not distinguish it. The first matching line
        // wins.
        if (source.compare(wanted, Qt::CaseInsensitive) == 0) return unescape_mount_field(f[1]);
    }
    return {};
}

ShareConnector mounted_share_connector(const PeripherySettings& settings)
{
    // The lambda keeps its own copy of the map, so the connector may outlive the settings it was
    // made from.
    const QMap<QString, QString> folders = settings.share_folders;
    return [folders](const ShareRequest& r, QString* error) -> QString {
        QString folder = folders.value(share_key(r.computer, r.share));
        if (folder.isEmpty()) {
            QFile mounts(QStringLiteral("/proc/self/mounts"));
            if (mounts.open(QIODevice::ReadOnly))
                folder = cifs_mount_point(QString::fromUtf8(mounts.readAll()), r.computer, r.share);
        }
        if (folder.isEmpty()) {
            if (error) *error = QStringLiteral("이 컴퓨터에 연결(마운트)되어 있지 않은 공유입니다");
            return {};
        }
        const QFileInfo fi(folder);
        // A folder needs the read permission to be listed and the execute permission to be
        // entered, so both are asked for before the letter is pointed at it.
        if (!fi.isDir() || !fi.isReadable() || !fi.isExecutable()) {
            if (error) *error = QStringLiteral("공유 폴더를 열 수 없습니다: ") + folder;
            return {};
        }
        return fi.absoluteFilePath();
    };
}

DriveMapping drive_연결1(Shell& shell, const PeripherySettings& settings, const ShareConnector& connector)
{
    return map_drives(shell, QStringLiteral("TDBF1\\DRIVE"), std::nullopt, settings, connector);
}

DriveMapping drive_연결(Shell& shell, const PeripherySettings& settings, const ShareConnector& connector)
{
    return map_drives(shell, QStringLiteral("TDBF\\DRIVE"), settings.drive_computer, settings, connector);
}

}  // namespace kv
