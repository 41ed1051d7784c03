/*
 * Puts a specimen's photo on the calling screen, from the local img folder when it is there and
 * over FTP otherwise. show_quality_photo builds the name and looks locally; ftp_file connects,
 * transfers and reports through the screen's callbacks. Both test the name before it becomes part
 * of a path and both take that path from local_photo_path, so a fetched photo is found locally the
 * next time.
 */
#include "shell/periphery/photo_download.h"

#include <QDir>
#include <QFileInfo>

#include "base/paths.h"
#include "net/ftp.h"

namespace kv {

bool plain_file_name(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':')) return false;
        // The line and paragraph separators are not in the control category, so they need tests of
        // their own.
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || ch.category() == QChar::Other_Control ||
            ch.category() == QChar::Separator_Line || ch.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

QString local_photo_path(const QString& program_folder, const QString& name)
{
    return find_path_ci(QDir(program_folder).filePath(QStringLiteral("img/") + name));
}

bool ftp_file(const QString& name, const PhotoScreen& screen, const QString& program_folder,
              const PeripherySettings& settings, const QString& company_code)
{
    const QString n = name.trimmed();
    if (!n.contains(company_code) || !plain_file_name(n)) return false;
    FtpClient ftp;
    if (!ftp.open(settings.ftp_user, settings.ftp_password, settings.ftp_host, settings.ftp_port))
        return false;
    const QString local = local_photo_path(program_folder, n);
    // The img folder may not exist yet, and the transfer needs a place to write to.
    QDir().mkpath(QFileInfo(local).absolutePath());
    const bool ok = ftp.get_file(QStringLiteral("품질사진/") + n, local);
    if (ok) {
        // A screen may leave either callback unset; calling an empty std::function would throw.
        if (screen.set_msg) screen.set_msg(QStringLiteral("사진 다운로드 완료"));
        if (screen.show_picture) screen.show_picture(local);
    } else {
        if (screen.set_msg) screen.set_msg(QStringLiteral("사진 다운로드 미완료"));
    }
    ftp.close();
    return ok;
}

void show_quality_photo(const QString& remark, const PhotoScreen& screen, const QString& program_folder,
                        const PeripherySettings& settings, const QString& company_code)
{
    const QString name = remark.trimmed() + QStringLiteral(".jpg");
    // Cleared before anything can return early, so the previous document's photo does not stay
    // beside this one when the name is refused or the fetch fails.
    if (screen.show_picture) screen.show_picture(QString());
    if (!plain_file_name(name)) return;
    const QString local = local_photo_path(program_folder, name);
    if (QFileInfo(local).isFile()) {
        if (screen.show_picture) screen.show_picture(local);
        return;
    }
    ftp_file(name, screen, program_folder, settings, company_code);
}

}  // namespace kv
