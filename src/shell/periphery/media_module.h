#pragma once
// The video module (the file kvqc_media beside the program), loaded when a video screen
// first opens: the program starts without Qt Multimedia and what it brings.
#include <QString>
#include <QStringList>
#include <memory>

#include "shell/periphery/media_player.h"

namespace kv {

// A new player from the module, or null with the reason in `why` (one line for each place
// tried, as the loader gives it).
std::unique_ptr<MediaPlayer> make_media_player(QString* why);

// The files tried, in order: beside the program, then in the folder it was built in (the
// tests run from a folder of their own).
QStringList media_module_files();

// Tries this one file instead (empty: the usual places again); for tests.
void set_media_module_file(const QString& file);

// What a video screen says, once, where the module cannot be loaded.
QString video_unavailable_text(const QString& why);

}  // namespace kv
