#include "shell/periphery/media_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kv {

namespace {

QString& override_file()
{
    static QString file;
    return file;
}

}  // namespace

QStringList media_module_files()
{
    if (!override_file().isEmpty()) return {override_file()};
    const QString name = QStringLiteral(KV_MEDIA_MODULE_NAME);
    QStringList files{QDir(QCoreApplication::applicationDirPath()).filePath(name)};
    const QString built = QDir(QStringLiteral(KV_MEDIA_MODULE_BUILD_DIR)).filePath(name);
    if (QDir::cleanPath(built) != QDir::cleanPath(files[0])) files.append(built);
    return files;
}

void set_media_module_file(const QString& file) { override_file() = file; }

std::unique_ptr<MediaPlayer> make_media_player(QString* why)
{
    QStringList reasons;
    for (const QString& file : media_module_files()) {
        // Checked first: for a missing file the loader names the last of the variants of
        // the name it tried, not the file.
        if (!QFileInfo(file).isFile()) {
            reasons.append(QStringLiteral("%1: 파일이 없습니다").arg(file));
            continue;
        }
        // Never unloaded: the players it makes live to the end of the program's screens.
        QLibrary lib(file);
        if (!lib.load()) {
            reasons.append(lib.errorString());
            continue;
        }
        auto factory = reinterpret_cast<KvMediaPlayerFactory>(lib.resolve(KV_MEDIA_PLAYER_FACTORY));
        if (!factory) {
            // A module of another version, or some other library (the loader says nothing).
            reasons.append(QStringLiteral("%1: 이 프로그램의 동영상 모듈이 아닙니다 (%2 없음)")
                               .arg(file, QLatin1String(KV_MEDIA_PLAYER_FACTORY)));
            lib.unload();
            continue;
        }
        return std::unique_ptr<MediaPlayer>(factory());
    }
    if (why) *why = reasons.join(QLatin1Char('\n'));
    return nullptr;
}

QString video_unavailable_text(const QString& why)
{
    return QStringLiteral("이 컴퓨터에서는 동영상을 재생할 수 없습니다.\n") + why;
}

}  // namespace kv
