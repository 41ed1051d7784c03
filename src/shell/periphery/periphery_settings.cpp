/*
 * Gathers the settings of the side services from two files: the installation's settings file for
 * hosts, users and folders, and a local file for passwords and update settings. The local file is
 * read only if it lies outside the program folder; otherwise its fields stay empty. Both files are
 * searched for shares under the same normalised key, so a folder and a password for one share can
 * be found with the same lookup.
 */
#include "shell/periphery/periphery_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "base/paths.h"
#include "net/ini_file.h"
#include "shell/settings.h"

namespace kv {

namespace {

// [shares] COMPUTER\SHARE = value (QSettings reads the backslash as a group).
QMap<QString, QString> shares_of(QSettings& s)
{
    // The values are folders in the installation's file and passwords in the local one. Each
    // beginGroup needs its endGroup, or the next computer would be looked up inside the previous
    // one.
    QMap<QString, QString> r;
    s.beginGroup(QStringLiteral("shares"));
    for (const QString& computer : s.childGroups()) {
        s.beginGroup(computer);
        for (const QString& share : s.childKeys())
            r.insert(share_key(computer, share), s.value(share).toString());
        s.endGroup();
    }
    s.endGroup();
    return r;
}

bool inside(const QString& file, const QString& folder)
{
    // The folder of the file is resolved rather than the file, which may not exist yet;
    // canonicalFilePath is empty for a missing path.
    const QString f = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    const QString d = QFileInfo(folder).canonicalFilePath();
    if (f.isEmpty() || d.isEmpty()) return false;
    // The added slash keeps a neighbour with a longer name apart: "/opt/kv2" is not inside
    // "/opt/kv".
    return f == d || f.startsWith(d + QLatin1Char('/'));
}

}  // namespace

QString share_key(const QString& computer, const QString& share)
{
    // Leading backslashes are dropped and the result is upper-cased, so "\\pc1" with "data" and
    // "PC1" with "DATA" both give "PC1\DATA". Code that looks up a share has to build its key
    // here.
    QString c = computer.trimmed();
    while (c.startsWith(QLatin1Char('\\'))) c.remove(0, 1);
    return (c + QLatin1Char('\\') + share.trimmed()).toUpper();
}

QString local_settings_file()
{
    const QByteArray env = qgetenv("KVQC_LOCAL_SETTINGS");
    // The environment variable, when set, replaces the usual place in the user's configuration
    // folder.
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kvqc/local.ini"));
}

bool store_local_secret(const QString& section, const QString& key, const QString& value)
{
    const QString file = local_settings_file();
    const QString folder = QFileInfo(file).absolutePath();
    // Only a folder created here gets owner-only permissions; one that already exists keeps its
    // own.
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkpath(folder)) return false;
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!ini_write(file, section, key, value)) return false;
    keep_private(file);
    return true;
}

QString PeripherySettings::drive_password(const QString& key) const
{
    // Passwords by row key are not held in the object: each call reads the local file again, under
    // the same condition that load applies.
    if (!local_file_trusted || key.trimmed().isEmpty()) return {};
    return ini_read(local_file, QStringLiteral("drive_passwords"), key.trimmed());
}

PeripherySettings PeripherySettings::load(const QString& program_folder)
{
    return load(program_folder, local_settings_file());
}

PeripherySettings PeripherySettings::load(const QString& program_folder, const QString& local_file)
{
    PeripherySettings r;
    {
        QSettings s(settings_file(program_folder), QSettings::IniFormat);
        r.home_page = s.value(QStringLiteral("maker/home_page")).toString().trimmed();
        r.home_page_id = s.value(QStringLiteral("maker/home_page_id")).toString().trimmed();
        r.ftp_host = s.value(QStringLiteral("ftp/host")).toString().trimmed();
        r.ftp_user = s.value(QStringLiteral("ftp/user")).toString();
        r.ftp_port = s.value(QStringLiteral("ftp/port"), QStringLiteral("21")).toString().trimmed();
        r.drive_computer = s.value(QStringLiteral("network_drive/computer")).toString().trimmed();
        const QMap<QString, QString> folders = shares_of(s);
        // Blank entries are dropped, so they count as not set. A relative folder is taken from the
        // program folder: "mnt/data" under "/opt/kv" becomes "/opt/kv/mnt/data".
        for (auto it = folders.constBegin(); it != folders.constEnd(); ++it)
            if (!it.value().trimmed().isEmpty())
                r.share_folders.insert(it.key(), QDir(program_folder).absoluteFilePath(it.value().trimmed()));
    }
    r.local_file = local_file;
    // A local file inside the program folder is as writable as the program folder itself.
    r.local_file_trusted = !local_file.isEmpty() && !inside(local_file, program_folder);
    // A missing local file is no error: the installation's settings are returned with the secrets
    // empty.
    if (!r.local_file_trusted || !QFileInfo(local_file).isFile()) return r;
    // It holds passwords: readable by its owner only, whoever copied it here and how.
    if (QFileInfo(local_file).permissions() &
        (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
         QFileDevice::WriteOther | QFileDevice::ExeOther))
        keep_private(local_file);
    QSettings s(local_file, QSettings::IniFormat);
    r.ftp_password = s.value(QStringLiteral("ftp/password")).toString();
    r.share_passwords = shares_of(s);
    // QSettings returns a comma-separated value as a list and a single one as plain text, so both
    // forms are brought to a list.
    const QVariant digests = s.value(QStringLiteral("update/sha256"));
    r.update_sha256 =
        digests.typeId() == QMetaType::QStringList ? digests.toStringList() : QStringList{digests.toString()};
    // A missing setting would otherwise leave one empty digest in the list instead of an empty
    // list.
    r.update_sha256.removeAll(QString());
    r.update_script = s.value(QStringLiteral("update/script")).toString().trimmed();
    return r;
}

}  // namespace kv
