/*
 * Reads and writes the installation's settings and turns the drive of the older settings file into
 * a shared data folder. load() starts from defaults() and lays the ini file over them, while
 * save() writes the same keys back, so a new setting needs a place in all three. Drive folders are
 * relative in the file and absolute in memory. The config.qrv functions work apart from this: the
 * reader and the writer agree on one byte position, and shared_data_folder() takes the drive
 * string that was read.
 */
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "base/paths.h"

namespace kv {

namespace {

const QString kFile = QStringLiteral("kvqc.ini");

// The fallback serves only when the key is absent; a key present with an empty value gives an
// empty text.
QString text(QSettings& s, const QString& key, const QString& fallback)
{
    return s.value(key, fallback).toString();
}

}  // namespace

QString settings_file(const QString& program_folder) { return QDir(program_folder).filePath(kFile); }

InstallSettings InstallSettings::defaults(const QString& program_folder)
{
    InstallSettings s;
    s.firm_spaced = QStringLiteral("레 미 콘 주 식 회 사");
    s.firm_plant = QStringLiteral("레미콘주식회사 공장");
    s.plant_address = QString();
    s.plant_telephone = QString();
    s.maker_telephone = QString();
    s.home_page = QString();
    s.server_address = QStringLiteral("server");
    s.server_share_folder = QString();
    // The outer absolutePath() takes the parent: /kv/program gives /kv. Going through QDir first
    // drops a trailing slash, which would otherwise make the program folder its own parent.
    s.drives.insert(QLatin1Char('C'), QFileInfo(QDir(program_folder).absolutePath()).absolutePath());
    s.shipping_folders = {QStringLiteral("C:\\KVCHUL\\PDATA"), QStringLiteral("C:\\KVCHUL\\SODBF")};
    s.shipping_database = QStringLiteral("vask출하");
    s.lock_retries = 1000;
    return s;
}

InstallSettings InstallSettings::load(const QString& program_folder)
{
    InstallSettings d = defaults(program_folder);
    const QString path = settings_file(program_folder);
    if (!QFileInfo::exists(path)) return d;
    QSettings s(path, QSettings::IniFormat);
    // Starts blank, not as a copy of the defaults: a field not assigned below would lose its
    // default whenever the file exists.
    InstallSettings r;
    r.firm_spaced = text(s, QStringLiteral("report/firm_spaced"), d.firm_spaced);
    r.firm_plant = text(s, QStringLiteral("report/firm_plant"), d.firm_plant);
    r.plant_address = text(s, QStringLiteral("report/plant_address"), d.plant_address);
    r.plant_telephone = text(s, QStringLiteral("report/plant_telephone"), d.plant_telephone);
    r.maker_telephone = text(s, QStringLiteral("maker/telephone"), d.maker_telephone);
    r.home_page = text(s, QStringLiteral("maker/home_page"), d.home_page);
    r.server_address = text(s, QStringLiteral("server/address"), d.server_address);
    r.server_share_folder = text(s, QStringLiteral("server/share_folder"), d.server_share_folder);
    r.drives = d.drives;
    s.beginGroup(QStringLiteral("drives"));
    for (const QString& k : s.childKeys()) {
        const QString folder = s.value(k).toString().trimmed();
        // Only single ASCII letters count as drives; other keys in the group are skipped.
        if (k.size() != 1 || !k[0].isLetter() || k[0].unicode() >= 0x80) continue;
        // A relative folder is taken from the program folder, so an installation can move.
        const QString abs = folder.isEmpty() ? QString() : QDir(program_folder).absoluteFilePath(folder);
        // An empty value takes the letter away, even the default C.
        if (abs.isEmpty())
            r.drives.remove(k[0].toUpper());
        else
            r.drives.insert(k[0].toUpper(), QDir::cleanPath(abs));
    }
    s.endGroup();
    r.shipping_folders = s.value(QStringLiteral("shipping/folders"), d.shipping_folders).toStringList();
    r.shipping_database = text(s, QStringLiteral("shipping/database"), d.shipping_database);
    r.print_settings_folder =
        text(s, QStringLiteral("print/shared_settings_folder"), d.print_settings_folder);
    bool ok = false;
    const int retries = s.value(QStringLiteral("engine/lock_retries"), d.lock_retries).toInt(&ok);
    // Text that is no number, or a negative one, falls back to the default; 0 is accepted.
    r.lock_retries = ok && retries >= 0 ? retries : d.lock_retries;
    return r;
}

void InstallSettings::save(const QString& program_folder) const
{
    QSettings s(settings_file(program_folder), QSettings::IniFormat);
    s.setValue(QStringLiteral("report/firm_spaced"), firm_spaced);
    s.setValue(QStringLiteral("report/firm_plant"), firm_plant);
    s.setValue(QStringLiteral("report/plant_address"), plant_address);
    s.setValue(QStringLiteral("report/plant_telephone"), plant_telephone);
    s.setValue(QStringLiteral("maker/telephone"), maker_telephone);
    s.setValue(QStringLiteral("maker/home_page"), home_page);
    s.setValue(QStringLiteral("server/address"), server_address);
    s.setValue(QStringLiteral("server/share_folder"), server_share_folder);
    // Clears the whole group first, or letters no longer in the map would stay in the file and
    // return at the next load.
    s.remove(QStringLiteral("drives"));
    for (auto it = drives.constBegin(); it != drives.constEnd(); ++it) {
        // The installation's own root is kept relative so the installation can move.
        const QString rel = QDir::cleanPath(QDir(program_folder).relativeFilePath(it.value()));
        // An empty value would make load() drop the letter, so the program folder itself is
        // written as ".".
        s.setValue(QStringLiteral("drives/") + it.key(), rel.isEmpty() ? QStringLiteral(".") : rel);
    }
    s.setValue(QStringLiteral("shipping/folders"), shipping_folders);
    s.setValue(QStringLiteral("shipping/database"), shipping_database);
    s.setValue(QStringLiteral("engine/lock_retries"), lock_retries);
    s.setValue(QStringLiteral("print/shared_settings_folder"), print_settings_folder);
    // Written out now, since otherwise the file might be written only when s is destroyed, after
    // share_with_group() has run.
    s.sync();
    share_with_group(settings_file(program_folder));
}

ComIni read_config_qrv(const QString& path)
{
    ComIni r;
    r.drive = QStringLiteral("G:");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return r;
    r.opened = true;
    const QByteArray bytes = f.read(40);
    // The drive is the 37th byte, index 36; a shorter file keeps "G:" but still counts as opened.
    if (bytes.size() < 37) return r;
    const char c = bytes.at(36);
    // A blank position reads as empty, as do the control characters a text editor leaves.
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0') return r;
    r.drive = QString::fromLatin1(&c, 1) + QLatin1Char(':');
    return r;
}

QByteArray make_config_qrv(QChar letter)
{
    QByteArray b(40, ' ');
    // A letter outside Latin-1 becomes a zero byte, which read_config_qrv() takes as blank and
    // answers with "G:".
    b[36] = char(letter.toLatin1());
    return b;
}

// "C:" wins over the marker file. "D:" stays "D:" with the marker, and without it becomes
// \\server\data\sever_data for the address "server". Shell::resolve() accepts just this address
// and the share name "data", so the two must change together.
QString shared_data_folder(const QString& drive, bool test_txt, const QString& server_address)
{
    if (drive == QLatin1String("C:")) return QStringLiteral("..\\sever_data");
    if (test_txt) return drive;
    return QStringLiteral("\\\\") + server_address + QStringLiteral("\\data\\sever_data");
}

}  // namespace kv
