#pragma once
// The update check of the start: the settings file SampleApp.ini of the program folder
// (section Main: LastVersionCheck, VersionUpdateUrl, Version), the version on offer from
// the update server, its download, the message file update.dat, and the hand-over to the
// update script. A downloaded update runs only when its SHA-256 is one the local settings
// trust.
#include <QDate>
#include <QString>
#include <functional>

#include "shell/periphery/periphery_settings.h"

namespace kv {

struct UpdateContext {
    QString program_folder;
    PeripherySettings settings;
    QDate today = QDate::currentDate();
    QString executable;  // the program's own executable, handed to the script
    int check_timeout_ms = 15000;
    int download_timeout_ms = 300000;
};

// The whole check: checkfornewversion, then update.dat shown (when not empty) and deleted.
void sampleappmain(const UpdateContext& c);
// The version check, download, verification and hand-over.
void checkfornewversion(const UpdateContext& c);

// The version as SampleApp.ini keeps it: two decimals, no leading blanks (1.5 gives 1.50).
QString version_text(double v);

// The files of the update check, found in the program folder whatever their letter case.
QString sample_app_ini(const QString& program_folder);
QString update_dat(const QString& program_folder);

}  // namespace kv
