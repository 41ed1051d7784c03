#pragma once
// Network drives: the rows of the settings table DRIVE of the test department each give a
// share of another computer and the drive letter it is to be reached by. Linux has no
// drive letters, so a share is mounted by the system (fstab, a credentials file, a desktop
// mount) and "mapping" it makes the letter stand for its mounted folder in the path layer;
// the shared data location sha_d then follows the letter.
#include <QString>
#include <functional>

#include "shell/periphery/periphery_settings.h"

namespace kv {

class Shell;

struct ShareRequest {
    QString computer;
    QString share;
    QString letter;
    QString user;
    QString password;  // handed to the connector only; never shown or logged
    QString path() const { return QStringLiteral("\\\\") + computer + QLatin1Char('\\') + share; }
};

// The mapping component: makes the share reachable and returns its local folder, or an
// empty text with `error` saying why.
using ShareConnector = std::function<QString(const ShareRequest& request, QString* error)>;

// The connector of this installation: the share's folder is the one the settings give for
// it ([shares] COMPUTER\SHARE), else the mount point of a CIFS mount of //computer/share.
ShareConnector mounted_share_connector(const PeripherySettings& settings);

// The mount point of a CIFS/SMB mount of //computer/share in a mount table (the text of
// /proc/self/mounts); empty when there is none.
QString cifs_mount_point(const QString& mounts, const QString& computer, const QString& share);

struct DriveMapping {
    int mapped = 0;
    int failed = 0;
};

// drive_연결1: maps every test-department row of TDBF1\DRIVE. Each mapping that succeeds
// makes its letter a folder of the path layer and sets sha_d to the letter and ":"; one
// that fails is reported and leaves sha_d as it was. The table stays open (alias drive),
// at its end, in the work area that was selected.
DriveMapping drive_연결1(Shell& shell, const PeripherySettings& settings, const ShareConnector& connector);
// drive_연결: the same over TDBF\DRIVE, every share taken from the one computer of the
// settings ([network_drive] computer).
DriveMapping drive_연결(Shell& shell, const PeripherySettings& settings, const ShareConnector& connector);

}  // namespace kv
