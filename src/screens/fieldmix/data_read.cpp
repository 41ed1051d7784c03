#include "screens/fieldmix/data_read.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/older_installation.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

DataReadScreen::DataReadScreen(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("데이터 읽음"));
    auto* l = new QLabel(QStringLiteral("읽어올 디렉토리명:"), this);
    l->setGeometry(12, 16, 130, 24);
    디렉토리 = new QLineEdit(SelDrive, this);
    디렉토리->setObjectName(QStringLiteral("SelDrive"));
    디렉토리->setGeometry(146, 16, 240, 24);
    진행 = new QLabel(this);
    진행->setGeometry(12, 48, 374, 44);
    connect(디렉토리, &QLineEdit::returnPressed, this, [this] { data_read(); });
    resize(400, 100);
}

void DataReadScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        진행->clear();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void DataReadScreen::data_read()
{
    SelDrive = 디렉토리->text();
    Shell& s = shell();
    std::optional<OlderReadResult> r;
    bool declined = false;
    guarded(QStringLiteral("data_read"), [&] {
        const QString folder = s.resolve(SelDrive.trimmed());
        // The user is asked before anything is closed: No leaves every screen as it was.
        const QString from = older_installation_source(s.program_folder(), folder);
        if (!messages().ask(QStringLiteral("%1 의 테이블로 현재 테이블을 모두 바꿉니다.\n(바꾸기 "
                                           "전의 테이블은 BACKUP 폴더에 보관됩니다)\n계속할까요?")
                                .arg(from),
                            QStringLiteral("데이터 읽음"), Answer::No)) {
            declined = true;
            return;
        }
        // Emptying a table needs it for this user alone: the other open screens unload
        // (committing what they hold) and the program's own work areas let go of every table.
        for (QWidget* w : s.open_screens())
            if (w && w != this && w != window()) w->close();
        s.close_all();
        r = read_older_installation(s.program_folder(), folder, {}, [this](const QString& line) {
            진행->setText(line);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        s.close_all();
    });
    if (declined) return;
    // Whatever the read did, the program goes on with its tables open again, as at the start.
    if (!s.sdbf) {
        guarded(QStringLiteral("db_open"), [&] { db_open(s); });
        guarded(QStringLiteral("prtname"), [&] { s.read_printer_name(); });
    }
    if (r)
        messages().info(
            QStringLiteral("읽어 온 테이블: %1개.%2\r테이블을 다시 열었으니 계속 작업할 수 있습니다.")
                .arg(r->read.size())
                .arg(r->skipped.isEmpty()
                         ? QString()
                         : QStringLiteral("\r읽지 않은 테이블: ") + r->skipped.join(QStringLiteral(", "))),
            QStringLiteral("데이터 읽음"));
    close();
}

void register_data_read_screen()
{
    ScreenRegistry::add(QStringLiteral("DATA_READ"),
                        [](QWidget* parent) -> QWidget* { return new DataReadScreen(parent); });
}

}  // namespace kv
