#pragma once
// The side services of the shell as the rest of the program reaches them: the start-up
// checks, the screens the menu and the toolbar open by name (the video screen, the home
// page, the reference texts), and the procedures other screens call with the run's shell
// and settings.
#include <QDate>
#include <QString>
#include <optional>

#include "shell/periphery/network_drives.h"
#include "shell/periphery/photo_download.h"

namespace kv {

// Registers the screens and the start-up checks; called once before the start-up.
void register_periphery();

// The start-up checks: another running copy is reported, then the update check runs.
void periphery_startup_checks();

// The procedures with the current shell and the installation's settings.
DriveMapping drive_연결1();
DriveMapping drive_연결();
void 출하현황(std::optional<QDate> day, const QString& mix_number);
bool ftp_file(const QString& name, const PhotoScreen& screen);
void show_quality_photo(const QString& remark, const PhotoScreen& screen);
void intnet(const QString& address);

}  // namespace kv
