#pragma once
// The installation's settings: our own settings file kvqc.ini in the program folder (the
// plant's texts, the file server, the drive letters), the fixed-position settings file
// config.qrv of older installations (only its shared-data drive is used), the marker file
// test.txt, and the rule that turns the configured drive into the shared data folder.
#include <QMap>
#include <QString>
#include <QStringList>

namespace kv {

struct InstallSettings {
    // Report-header texts of the customer firm and plant.
    QString firm_spaced;  // the firm's name letter-spaced, as printed at the head of documents
    QString firm_plant;   // the firm's name with the plant's name
    QString plant_address;
    QString plant_telephone;  // with its area code
    // The maker.
    QString maker_telephone;
    QString home_page;
    // The plant's file server: its address, and the local folder where its share "data"
    // is mounted on this machine.
    QString server_address;
    QString server_share_folder;
    // Drive letters of Windows-style paths, each a local folder; "C" defaults to the
    // installation's own root (the folder that holds the program folder).
    QMap<QChar, QString> drives;
    // Folders searched for the shipping system's database, Windows-style.
    QStringList shipping_folders;
    QString shipping_database;  // its name without extension
    int lock_retries = 1000;
    // Windows-style folder holding a shared copy of the print settings (its TDBF\SEO) that
    // the generated-data print dialogs refresh this PC's settings from; empty: none.
    QString print_settings_folder;

    // Defaults for a program folder; nothing is read.
    static InstallSettings defaults(const QString& program_folder);
    // kvqc.ini of the program folder over the defaults; a missing file gives the defaults.
    static InstallSettings load(const QString& program_folder);
    // Writes every setting to kvqc.ini of the program folder.
    void save(const QString& program_folder) const;
};

QString settings_file(const QString& program_folder);

// What the fixed-position settings file gives: its drive letter at byte 37.
struct ComIni {
    bool opened = false;
    QString drive;  // "D:"; "G:" when the position is blank or beyond the end, or the file is missing
};
// Reads config.qrv; shows nothing (the caller reports a missing file).
ComIni read_config_qrv(const QString& path);
// The 40 bytes of a settings file whose shared data drive is `letter`.
QByteArray make_config_qrv(QChar letter);

// The shared data folder for the drive read from the settings file, Windows-style:
// exactly "C:" gives the folder beside the program folder; any other drive the share of the
// file server, or with the marker file the drive itself.
QString shared_data_folder(const QString& drive, bool test_txt, const QString& server_address);

}  // namespace kv
