#include "framework/services.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/periphery/reference_text.h"
#include "shell/print/print_services.h"
#include "shell/screen_hooks.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

QWidget* main_window() { return has_shell() ? shell().main_window.data() : nullptr; }

std::function<void(QWidget*)> not_available(const QString& what)
{
    return [what](QWidget*) { messages().info(what + QStringLiteral(" 기능은 아직 준비되지 않았습니다.")); };
}

// A dialog that a layer above registers under `name`, opened on the screen; until one does,
// the notice that it is not available.
std::function<void(QWidget*)> registered_dialog(const QString& name, const QString& what)
{
    return [name, what](QWidget* screen) {
        if (const ScreenFactory open = ScreenRegistry::find(name))
            guarded(name, [&] { open(screen); });
        else
            not_available(what)(screen);
    };
}

// A floating list the user moves in and closes; the row it is left on is the choice.
int default_browse(const BrowseRequest& req)
{
    // A child of the screen that asks, so it stays above that (often modal) screen.
    QDialog dlg(req.parent ? req.parent : main_window());
    dlg.setWindowTitle(req.title);
    dlg.setSizeGripEnabled(true);
    auto* lay = new QVBoxLayout(&dlg);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* view = new QTableView(&dlg);
    auto* model = new QStandardItemModel(int(req.rows.size()), int(req.headers.size()), &dlg);
    model->setHorizontalHeaderLabels(req.headers);
    for (int r = 0; r < req.rows.size(); ++r)
        for (int c = 0; c < req.headers.size(); ++c) {
            auto* item = new QStandardItem(req.rows[r].value(c));
            item->setEditable(false);
            model->setItem(r, c, item);
        }
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setDefaultSectionSize(18);
    const int em = view->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    int width = 40;
    for (int c = 0; c < req.widths.size(); ++c) {
        view->setColumnWidth(c, req.widths[c] * em);
        width += req.widths[c] * em;
    }
    lay->addWidget(view);
    // A negative start leaves no row current: closing the list then picks none.
    if (!req.rows.isEmpty() && req.current >= 0)
        view->setCurrentIndex(model->index(qMin(req.current, int(req.rows.size()) - 1), 0));
    QObject::connect(view, &QTableView::doubleClicked, &dlg, &QDialog::accept);
    dlg.resize(width, 33 * 18);
    dlg.exec();
    return req.rows.isEmpty() || !view->currentIndex().isValid() ? -1 : view->currentIndex().row();
}

std::optional<QString> default_ask_picture(const QString& current, QWidget* screen)
{
    QDialog dlg(screen ? screen : main_window());
    dlg.setWindowTitle(QStringLiteral(" >바탕화면 선택(1~16) < "));
    // Wide enough for its whole title.
    dlg.setMinimumWidth(dlg.fontMetrics().horizontalAdvance(dlg.windowTitle()) + 140);
    dlg.setSizeGripEnabled(true);
    auto* lay = new QVBoxLayout(&dlg);
    lay->addWidget(new QLabel(QStringLiteral("화면종류"), &dlg));
    auto* edit = new QLineEdit(current.trimmed(), &dlg);
    edit->setMaxLength(2);
    lay->addWidget(edit);
    QObject::connect(edit, &QLineEdit::returnPressed, &dlg, &QDialog::accept);
    dlg.exec();  // closing the window keeps what was typed, as the browse stores at once
    return edit->text();
}

FrameworkServices defaults()
{
    FrameworkServices s;
    s.인쇄_nasa = registered_dialog(QStringLiteral("인쇄_nasa"), QStringLiteral("인쇄"));
    s.인쇄_ynasa = registered_dialog(QStringLiteral("인쇄_ynasa"), QStringLiteral("인쇄"));
    install_print_services(s);
    s.관련규격1 = [](QWidget* screen) {
        const ScreenHooks* h = hooks_of(screen);
        open_reference_text(screen, h ? h->screen_name() : globals().finame.to_text());
    };
    s.browse = default_browse;
    s.ask_picture = default_ask_picture;
    s.today = [] { return QDate::currentDate(); };
    return s;
}

}  // namespace

FrameworkServices& framework_services()
{
    static FrameworkServices s = defaults();
    return s;
}

void reset_framework_services() { framework_services() = defaults(); }

QDate fw_today()
{
    const FrameworkServices& s = framework_services();
    return s.today ? s.today() : QDate::currentDate();
}

}  // namespace kv
