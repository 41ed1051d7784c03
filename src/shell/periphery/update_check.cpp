#include "shell/periphery/update_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/dates.h"
#include "base/numtext.h"
#include "net/ini_file.h"
#include "net/update_package.h"
#include "shell/messages.h"
#include "shell/periphery/text_files.h"

namespace kv {

namespace {

const QString kMain = QStringLiteral("Main");
const QString kUpdateName = QStringLiteral("QRV1");
const QString kDownloadName = QStringLiteral("qrv1.exe");

// update.dat as text; empty when it is missing or holds nothing.
QString message_text(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return decode_text_file(f.readAll());
}

}  // namespace

QString version_text(double v) { return QString::number(round_half_away(v, 2), 'f', 2); }

QString sample_app_ini(const QString& program_folder)
{
    return find_path_ci(QDir(program_folder).filePath(QStringLiteral("SampleApp.ini")));
}

QString update_dat(const QString& program_folder)
{
    return find_path_ci(QDir(program_folder).filePath(QStringLiteral("update.dat")));
}

void checkfornewversion(const UpdateContext& c)
{
    const QString ini = sample_app_ini(c.program_folder);
    ini_write(ini, kMain, QStringLiteral("LastVersionCheck"), date_ansi(c.today));
    Updater updater(ini_read(ini, kMain, QStringLiteral("VersionUpdateUrl")), QStringLiteral("N"),
                    kDownloadName);
    updater.check_timeout_ms = c.check_timeout_ms;
    updater.download_timeout_ms = c.download_timeout_ms;
    const double offered = updater.offered_version();
    if (offered == 0) return;
    const double current = text_value(ini_read(ini, kMain, QStringLiteral("Version")));
    if (round_half_away(current, 2) == round_half_away(offered, 2)) return;
    // Written before the download, so a version is offered once, whatever becomes of it.
    ini_write(ini, kMain, QStringLiteral("Version"), version_text(offered));
    messages().info(QStringLiteral("프로그램 업데이트 버젼이 있읍니다!!"));

    // The server's message text is shown only once the package it came with is vouched for:
    // an unverified server's words are deleted unread.
    if (!updater.download(c.program_folder)) {
        QFile::remove(update_dat(c.program_folder));
        messages().show({BoxKind::Warning, QStringLiteral("Download Error"), updater.error_message()});
        return;
    }
    const QString file = updater.downloaded_file();
    if (!c.settings.local_file_trusted || !digest_trusted(file, c.settings.update_sha256)) {
        // An update nobody vouched for is not kept where it could be run by mistake.
        QFile::remove(file);
        QFile::remove(update_dat(c.program_folder));
        messages().warn(
            QStringLiteral("받은 업데이트 파일(%1)의 확인값(SHA-256)이 설정된 값과 맞지 않아 설치하지 "
                           "않습니다.\r관리자에게 문의하세요.")
                .arg(version_text(offered)));
        return;
    }
    // Shown once: the file goes once it has been read, so the check's end shows it no more.
    const QString note = message_text(update_dat(c.program_folder));
    QFile::remove(update_dat(c.program_folder));
    if (!note.isEmpty()) messages().info(note);
    if (c.settings.update_script.isEmpty()) {
        messages().warn(QStringLiteral("업데이트 스크립트가 설정되지 않아 업데이트를 설치하지 않습니다."));
        return;
    }
    // The script gets its arguments one by one; no shell takes them apart.
    const QString program = QDir::cleanPath(QDir(c.program_folder).absolutePath());
    const QStringList args{QFileInfo(file).absoluteFilePath(), c.executable, QStringLiteral("/auto"), program,
                           kUpdateName};
    QString error;
    if (!start_detached(c.settings.update_script, args, program, &error)) messages().warn(error);
}

void sampleappmain(const UpdateContext& c)
{
    checkfornewversion(c);
    const QString path = update_dat(c.program_folder);
    if (!QFileInfo::exists(path)) return;
    const QString note = message_text(path);
    if (!note.isEmpty())
        messages().show({BoxKind::Info, QStringLiteral("Quarnel"), note + QLatin1Char('\r')});
    QFile::remove(path);
}

}  // namespace kv
