/*
 * Connects the side services to the rest of the program. Registration hands the screen registry a
 * factory for each name and stores the start-up checks to be run later. The remaining functions
 * are short forms that fetch the current shell, load the settings and call the longer overload of
 * the same name.
 */
#include "shell/periphery/periphery.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "shell/error_handler.h"
#include "shell/menu_table.h"
#include "shell/messages.h"
#include "shell/periphery/daily_close.h"
#include "shell/periphery/drive_screen.h"
#include "shell/periphery/get_url.h"
#include "shell/periphery/home_page.h"
#include "shell/periphery/instance_check.h"
#include "shell/periphery/reference_text.h"
#include "shell/periphery/shipping_summary.h"
#include "shell/periphery/update_check.h"
#include "shell/periphery/video_screen.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kCaption = QStringLiteral("레미콘 품질관리 시스템");

// The settings are read from disk at each call, so a changed file takes effect at the next use
// without a restart.
PeripherySettings settings_of(const Shell& s) { return PeripherySettings::load(s.program_folder()); }

}  // namespace

void periphery_startup_checks()
{
    // These run before the error handler takes over; a failure is told and the start goes on.
    try {
        Shell& s = shell();
        // A second copy is only reported; the update check below still runs and the start
        // continues.
        if (checkwindow(kCaption, s.program_folder()))
            messages().info(QStringLiteral("본 프로그램이 이미 실행중입니다"));
        UpdateContext c;
        c.program_folder = s.program_folder();
        c.settings = settings_of(s);
        c.executable = QCoreApplication::applicationFilePath();
        sampleappmain(c);
    } catch (const Error& e) {
        // Only the program's own Error is caught here; an exception of another type passes on to
        // the caller.
        messages().warn(e.message());
    }
}

void register_periphery()
{
    ScreenRegistry::add(kVideoScreen, [](QWidget* parent) -> QWidget* { return new VideoScreen(parent); });
    ScreenRegistry::add(kHomePage, [](QWidget*) -> QWidget* {
        // Opening the page is the whole action. The null result means there is no widget to show;
        // the Finsh entry below works the same way.
        intnet(settings_of(shell()).home_page);
        return nullptr;
    });
    ScreenRegistry::add(QStringLiteral("관련규격1"), [](QWidget* parent) -> QWidget* {
        auto* w = new ReferenceTextViewer(parent);
        // The file name is taken from the global finame when the screen opens, so the caller has
        // to set it before asking for the screen.
        const QString file = reference_text_name(globals().finame.to_text());
        // An installation that was given no reference text for the screen is told so, as a
        // note rather than an error, and the viewer opens empty.
        if (!QFileInfo(shell().resolve(file)).isFile()) {
            messages().info(QStringLiteral("이 화면의 참고자료가 설치되어 있지 않습니다: ") + file);
            return w;
        }
        // An error while loading the text goes through guarded, and the viewer is returned in
        // either case.
        guarded(QStringLiteral("MODIFY FILE ") + file, [&] { w->show_file(file); });
        return w;
    });
    ScreenRegistry::add(QStringLiteral("관련규격"),
                        [](QWidget* parent) -> QWidget* { return new GeneralReferenceViewer(parent); });
    // Reached by no menu item: the error-list form, the address screen, the drive settings
    // and the daily close.
    ScreenRegistry::add(QStringLiteral("errorchk"),
                        [](QWidget* parent) -> QWidget* { return new ErrorCheckForm(parent); });
    ScreenRegistry::add(QStringLiteral("geturl"),
                        [](QWidget* parent) -> QWidget* { return new GetUrlScreen(parent); });
    ScreenRegistry::add(QStringLiteral("drive"),
                        [](QWidget* parent) -> QWidget* { return new DriveScreen(parent); });
    ScreenRegistry::add(QStringLiteral("Finsh"), [](QWidget*) -> QWidget* {
        Finsh(shell());
        return nullptr;
    });
    // This only stores the function; nothing is checked during registration.
    set_startup_checks(periphery_startup_checks);
}

DriveMapping drive_연결1()
{
    Shell& s = shell();
    const PeripherySettings p = settings_of(s);
    // The connector is built from the same loaded settings that supply the row passwords, so
    // folders and passwords come from one reading.
    return drive_연결1(s, p, mounted_share_connector(p));
}

DriveMapping drive_연결()
{
    Shell& s = shell();
    const PeripherySettings p = settings_of(s);
    return drive_연결(s, p, mounted_share_connector(p));
}

void 출하현황(std::optional<QDate> day, const QString& mix_number) { 출하현황(shell(), day, mix_number); }

bool ftp_file(const QString& name, const PhotoScreen& screen)
{
    Shell& s = shell();
    // The five-argument overload does the work; this one adds the program folder, the settings and
    // the current V_법인코드. show_quality_photo below does the same.
    return ftp_file(name, screen, s.program_folder(), settings_of(s), s.g.V_법인코드);
}

void show_quality_photo(const QString& remark, const PhotoScreen& screen)
{
    Shell& s = shell();
    show_quality_photo(remark, screen, s.program_folder(), settings_of(s), s.g.V_법인코드);
}

void intnet(const QString& address)
{
    const PeripherySettings p = settings_of(shell());
    // A blank address has to stop here: the longer overload would still put its prefix and slash
    // around it and open the result.
    if (address.trimmed().isEmpty()) {
        messages().info(QStringLiteral("홈페이지 주소가 설정되지 않았습니다."));
        return;
    }
    // The second argument selects the overload that shows the login ID and opens the page.
    intnet(address, p.home_page_id);
}

}  // namespace kv
