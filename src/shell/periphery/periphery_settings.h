#pragma once
// Settings of the side services: the home page's login ID, the FTP server of the quality
// photos, the computers and mounted folders of network shares, and what the update check
// trusts.
//
// Plain settings live in the installation's kvqc.ini. Secrets (the FTP password, share
// passwords) and what decides which downloaded code may run (the update's digests and the
// update script) live in a local settings file outside the program folder, which anybody
// who may update the shared program folder could otherwise change: by default
// ~/.config/kvqc/local.ini, or the file named by the environment's KVQC_LOCAL_SETTINGS.
#include <QMap>
#include <QString>
#include <QStringList>

namespace kv {

struct PeripherySettings {
    // kvqc.ini
    QString home_page;                        // [maker] home_page: host name without scheme and "www."
    QString home_page_id;                     // [maker] home_page_id: the login ID the reminder gives
    QString ftp_host;                         // [ftp] host
    QString ftp_user;                         // [ftp] user
    QString ftp_port = QStringLiteral("21");  // [ftp] port
    QString drive_computer;  // [network_drive] computer: the one computer of the older mapping
    // Where each share of another computer is mounted on this one: [shares] COMPUTER\SHARE
    // = folder. Keys are upper case "COMPUTER\SHARE".
    QMap<QString, QString> share_folders;

    // The local settings file.
    QString local_file;
    bool local_file_trusted = false;         // false when it lies inside the program folder
    QString ftp_password;                    // [ftp] password
    QMap<QString, QString> share_passwords;  // [shares] COMPUTER\SHARE = password
    QStringList update_sha256;               // [update] sha256: the digests an update may have
    QString update_script;                   // [update] script: the program that installs it

    static PeripherySettings load(const QString& program_folder, const QString& local_file);
    static PeripherySettings load(const QString& program_folder);  // the default local file

    // The password of a row of the network-drive table, kept under the row's own key
    // ([drive_passwords] key = password), so that renaming the row's computer or share keeps
    // it; empty when there is none.
    QString drive_password(const QString& key) const;
};

// The local settings file in use.
QString local_settings_file();

// Stores one secret in the local settings file, making its folder (for this user alone) when
// a fresh machine has none, and keeps the file readable by its owner only. False when it
// cannot be written.
bool store_local_secret(const QString& section, const QString& key, const QString& value);

// "COMPUTER\SHARE" as the settings key it: trimmed, upper case, one backslash.
QString share_key(const QString& computer, const QString& share);

}  // namespace kv
