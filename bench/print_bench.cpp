// Printing and opening the program's own screens as the user has them, on installations of
// 1,000, 10,000 and 100,000 documents: opening the print dialog, printing the current
// document of a one-record kind (HAPSUNG, CMPT) and of a many-row kind (DONG, RCHK), composed
// as the printer gets it and written to a PDF file from the print dialog; opening every
// document screen from the main window (built, shown, painted and every event it posted
// handled, its newest document shown, recomputed and stored) at 1,000 and 100,000 documents
// of its kind, and printing each to PDF; the design-process report sets to PDF at 1,000 and
// 100,000; and the first screen of a program run, in a process of its own. Every screen is opened through the
// program's registry. The documents are copies of one made with 입력, numbered day by day, a dozen a day.
// Each installation is made once; a benchmark starts the program on its own, and leaves the documents as it
// found them, so the figures are the same run alone or interleaved, and the sizes of a kind run one after
// another. The data folders lie in a temporary folder (KV_BENCH_DIR names another place, e.g. /dev/shm to
// leave the disk's flush out of the figures).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <map>
#include <memory>

#include "framework/action_bar.h"
#include "framework/services.h"
#include "screens/register_screens.h"
#include "shell/application.h"
#include "shell/db_open.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/design/prt_nasatest.h"
#include "shell/design/prt_ynasa.h"
#include "shell/error_handler.h"
#include "shell/main_window.h"
#include "shell/menu_table.h"
#include "shell/messages.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_output.h"
#include "shell/print/print_services.h"
#include "shell/print/prt_docu.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace {

using namespace kv;

const int kSizes[] = {1000, 10000, 100000};
// The kinds printed: one record a document, then many rows a document.
const QStringList kOneRecord = {QStringLiteral("HAPSUNG"), QStringLiteral("CMPT")};
const QStringList kManyRows = {QStringLiteral("DONG"), QStringLiteral("RCHK")};
// Documents of every other document screen, for their opening.
constexpr int kOthers = 1000;

const QDate kToday(2030, 1, 1);

// Handles every event pending (layouts, paints, deferred work) until none is left.
void settle()
{
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    for (int quiet = 0, rounds = 0; quiet < 2 && rounds < 200; ++rounds) {
        QCoreApplication::sendPostedEvents();
        // Outside an event loop a deletion asked for later is only done when asked by name;
        // the program's loop does it at once (a screen's sub-window, closed with it).
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = d->processEvents(QEventLoop::AllEvents) ? 0 : quiet + 1;
    }
}

// Counts the copies a print sends, as a printer would take them.
class CountingSink : public PrintSink {
public:
    void put(const ReportDocument& doc) override { rows += doc.rows + int(doc.pages.size()); }
    int rows = 0;
};

// The document screens of the registry: those with a document table of their name.
QStringList document_screens(Shell& s)
{
    QStringList out;
    for (const QString& n : ScreenRegistry::names())
        if (s.kdbf->has_table(n) && s.kdbf->structure(n).position(QStringLiteral("DOCUNO")) > 0) out << n;
    out.sort();
    return out;
}

QWidget* open(Shell& s, const QString& name)
{
    ScreenFactory f = ScreenRegistry::find(name);
    QWidget* w = f ? f(nullptr) : nullptr;
    if (w) {
        s.g.form_name = w;
        w->show();
        QApplication::processEvents();
    }
    return w;
}

void close(Shell& s, QWidget* w)
{
    s.g.form_name = nullptr;
    delete w;
    QApplication::processEvents();
}

// Copies of the table's first row as documents 2..n, numbered day by day from 2000-01-01,
// twelve a day, and dated so where the table has a test date (a ledger's day is its rows of
// one date); the first row takes the first number. The copies of an earlier call, the
// rows after the `made` rows made by hand, are dropped first.
void copy_documents(const QString& db_path, const QString& table, int n, int made)
{
    sqlite3* db = nullptr;
    sqlite3_open(db_path.toUtf8().constData(), &db);
    sqlite3_busy_timeout(db, 10000);
    const QString drop = QStringLiteral("DELETE FROM main.\"%1\" WHERE _kv_recno > %2").arg(table).arg(made);
    if (sqlite3_exec(db, drop.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("dropping the copies of %s failed", qPrintable(table));
    QStringList cols;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(table).toUtf8().constData(),
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString c = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            if (c != QLatin1String("_kv_recno")) cols << c;
        }
        sqlite3_finalize(st);
    }
    const QString number = QStringLiteral(
        "strftime('%Y%m%d', '2000-01-01', '+' || (kv_k / 12) || ' days') || printf('%02d', kv_k % 12 + 1)");
    const QString day = QStringLiteral("date('2000-01-01', '+' || (kv_k / 12) || ' days')");
    QStringList select;
    for (const QString& c : cols)
        select << (c.compare(QLatin1String("DOCUNO"), Qt::CaseInsensitive) == 0 ? number
                   : c.compare(QLatin1String("TDATE"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("CASE WHEN t.TDATE IS NULL OR t.TDATE = '' THEN t.TDATE ELSE %1 END")
                             .arg(day)
                       : QLatin1String("t.\"") + c + '"');
    QStringList quoted;
    for (const QString& c : cols) quoted << '"' + c + '"';
    const QString sql =
        QStringLiteral(
            "BEGIN IMMEDIATE; UPDATE main.\"%1\" SET DOCUNO = (SELECT %2 FROM (SELECT 0 AS kv_k)) WHERE "
            "_kv_recno = 1; "
            "WITH RECURSIVE k(kv_k) AS (SELECT 1 UNION ALL SELECT kv_k + 1 FROM k WHERE kv_k < %3) "
            "INSERT INTO main.\"%1\"(%4) SELECT %5 FROM k, main.\"%1\" AS t WHERE t._kv_recno = 1 ORDER BY "
            "kv_k; "
            "COMMIT;")
            .arg(table, number, QString::number(n - 1), quoted.join(QStringLiteral(", ")),
                 select.join(QStringLiteral(", ")));
    char* err = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK)
        qFatal("copying the documents of %s failed: %s", qPrintable(table), err);
    sqlite3_close(db);
}

int row_count(const QString& db_path, const QString& table)
{
    sqlite3* db = nullptr;
    sqlite3_open(db_path.toUtf8().constData(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, QStringLiteral("SELECT max(_kv_recno) FROM main.\"%1\"").arg(table).toUtf8().constData(), -1, &st,
        nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// One installation whose printed kinds hold `n` documents and every other document screen
// a thousand.
struct Installation {
    QTemporaryDir tmp;
    QString program;
    QString kdbf;
    int size = 0;
    // The other document screen that holds `size` documents for the time being, if any.
    QString grown;
    // The rows of each document table made by hand, before the copies.
    std::map<QString, int> made;
    explicit Installation(int n)
        : tmp(qEnvironmentVariableIsEmpty("KV_BENCH_DIR")
                  ? QDir::tempPath() + QStringLiteral("/kv-printbench-XXXXXX")
                  : qEnvironmentVariable("KV_BENCH_DIR") + QStringLiteral("/kv-printbench-XXXXXX"))
    {
        size = n;
        // Without its folder the installation would be made in the working folder and grow
        // from one run to the next.
        if (!tmp.isValid()) qFatal("no folder for the installation: %s", qPrintable(tmp.errorString()));
        // KV_BENCH_KEEP keeps the installations, to look at their screens afterwards.
        if (!qEnvironmentVariableIsEmpty("KV_BENCH_KEEP")) {
            tmp.setAutoRemove(false);
            std::fprintf(stderr, "installation of %d documents: %s\n", n, qPrintable(tmp.path()));
        }
        program = install(tmp.path(), resources_folder());
        QStringList screens;
        {
            Shell s(program);
            s.start();
            screens = document_screens(s);
            kdbf = s.kdbf->path();
            // One document of each, made as the user makes it.
            for (const QString& name : screens) {
                QWidget* w = open(s, name);
                if (!w) continue;
                if (auto* bar = w->findChild<ActionBar*>())
                    if (auto* b = bar->button(QStringLiteral("작업"))) b->click();
                close(s, w);
            }
            s.close_all();
        }
        for (const QString& name : screens) {
            const bool printed = kOneRecord.contains(name) || kManyRows.contains(name);
            made[name] = row_count(kdbf, name);
            copy_documents(kdbf, name, printed ? n : kOthers, made[name]);
        }
    }
    // Gives `table` (empty: none) as many documents as the printed kinds, and the table grown
    // before its thousand again; no shell may be open meanwhile.
    void grow(const QString& table)
    {
        if (grown == table) return;
        if (!grown.isEmpty()) copy_documents(kdbf, grown, kOthers, made[grown]);
        grown = table;
        if (!grown.isEmpty()) copy_documents(kdbf, grown, size, made[grown]);
    }
};

Installation& installation(int n)
{
    static std::map<int, std::unique_ptr<Installation>> all;
    auto& i = all[n];
    if (!i) i = std::make_unique<Installation>(n);
    return *i;
}

// The program as the user has it on the installation of `n` documents: its shell started
// and its main window shown, with the menu and the workspace, in the program's order.
struct Session {
    std::unique_ptr<Shell> shell;
    std::unique_ptr<MainWindow> window;
    explicit Session(const QString& program) : shell(std::make_unique<Shell>(program))
    {
        window = std::make_unique<MainWindow>(*shell);
        window->show();
        shell->start();
        window->finish_startup();
        // The splash closes by itself after a while; it is no part of any step measured.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QSplashScreen*>(w)) w->close();
        settle();
    }
    ~Session()
    {
        shell->close_screens();
        settle();
        window.reset();
        shell->close_all();
        shell.reset();
    }
};

// The session of the installation of `n` documents, where `grown` (empty: none of the other
// document screens) holds `n` documents too; started anew when another ran last.
std::unique_ptr<Session>& current_session()
{
    static std::unique_ptr<Session> current;
    return current;
}

Session& session_of(int n, const QString& grown = {})
{
    std::unique_ptr<Session>& current = current_session();
    static int size = 0;
    Installation* i = nullptr;
    if (!current || size != n || (i = &installation(n))->grown != grown) {
        current.reset();  // one shell at a time, also while an installation is made or grown
        i = &installation(n);
        i->grow(grown);
        current = std::make_unique<Session>(i->program);
        size = n;
    }
    return *current;
}

Shell& shell_of(int n, const QString& grown = {}) { return *session_of(n, grown).shell; }

// The widgets painted during a step (to tell that an opening was painted within it).
struct Painted : QObject {
    std::vector<QPointer<QWidget>> widgets;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) widgets.emplace_back(static_cast<QWidget*>(o));
        return false;
    }
    bool reached(const QWidget* screen) const
    {
        for (const QPointer<QWidget>& w : widgets)
            if (w && (w == screen || screen->isAncestorOf(w))) return true;
        return false;
    }
};

// A screen opened as its menu item opens it: a modeless screen a window of the workspace, a
// modal one a window of its own (its wait for the user left out), then shown, painted and
// every event the opening posted handled.
QWidget* open_as_user(Shell& s, const QString& name)
{
    const MenuEntry* e = menu_entry_of(name);
    const Window kind = e ? e->window : Window::Modeless;
    const bool named = e && e->as_form_name;
    QWidget* w = nullptr;
    if (kind == Window::Modeless) {
        w = open_screen(name, Window::Modeless, named);
    } else {
        ScreenFactory f = ScreenRegistry::find(name);
        w = f ? f(s.main_window.data()) : nullptr;
        if (w) {
            if (named) s.g.form_name = w;
            w->setAttribute(Qt::WA_DeleteOnClose);
            if (!w->isWindow()) w->setWindowFlag(Qt::Window);
            s.add_open_screen(w);
            w->setWindowModality(Qt::ApplicationModal);
            w->property("maximized").toBool() ? w->showMaximized() : w->show();
        }
    }
    settle();
    return w;
}

void close_as_user(QWidget* w)
{
    QPointer<QWidget> p(w);
    if (p) p->close();
    settle();
    delete p.data();
    settle();
}

// The screen opened as its menu item opens it, its load included (the newest document
// shown, recomputed and stored), until it is painted and every event it posted is handled.
void BM_OpenScreen(benchmark::State& state, QString name, int n)
{
    const bool printed = kOneRecord.contains(name) || kManyRows.contains(name);
    Shell& s = shell_of(n, printed || n <= kOthers ? QString() : name);
    Painted painted;
    qApp->installEventFilter(&painted);
    bool shown = true;
    for (auto _ : state) {
        painted.widgets.clear();
        QWidget* w = open_as_user(s, name);
        state.PauseTiming();
        shown = shown && w && w->isVisible() && painted.reached(w);
        // KV_BENCH_SHOTS names a folder for a picture of each screen as opened, to compare
        // what a change of the opening shows with what it showed before: of its first
        // opening, or of its last with KV_BENCH_SHOTS_LAST (a screen opened again may be
        // made otherwise than the first time, see BaseForm::fit_fonts_ahead).
        if (static const QString shots = qEnvironmentVariable("KV_BENCH_SHOTS"); !shots.isEmpty() && w) {
            static const bool last = !qEnvironmentVariableIsEmpty("KV_BENCH_SHOTS_LAST");
            const QString file = QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(name).arg(n));
            if (last || !QFileInfo::exists(file)) w->grab().save(file);
        }
        close_as_user(w);
        state.ResumeTiming();
    }
    qApp->removeEventFilter(&painted);
    if (!shown) state.SkipWithError("the screen was not shown and painted");
}

void BM_PrintDialog(benchmark::State& state, QString name, int n)
{
    Shell& s = shell_of(n);
    QWidget* w = open_as_user(s, name);
    QString from;
    for (auto _ : state) {
        PrintDialog dlg(PrintDialog::Variant::Common, w);
        from = dlg.from();
    }
    if (from.isEmpty()) state.SkipWithError("no number in the range lists");
    close_as_user(w);
}

// The current (newest) document printed once, composed page by page.
void BM_Print(benchmark::State& state, QString name, int n)
{
    Shell& s = shell_of(n);
    QWidget* w = open_as_user(s, name);
    CountingSink sink;
    PrintRequest req;
    req.ss_docu = req.ll_docu = s.g.ddocuno.to_text().trimmed();
    req.p_copy = 1;
    req.sink = &sink;
    s.g.빈양식인쇄매수 = 0;
    s.g.top_margin = 0;
    s.g.hor_margin = 0;
    for (auto _ : state) prt_docu(1, req);
    if (sink.rows == 0) state.SkipWithError("nothing printed");
    close_as_user(w);
}

// The current (newest) document printed to a PDF file from the print dialog, as the user
// prints it with the PDF printer chosen: the range recomputed, composed and written with
// its fonts and pictures.
void BM_PrintPdf(benchmark::State& state, QString name, int n)
{
    Shell& s = shell_of(n);
    QWidget* w = open_as_user(s, name);
    // Beside the data folders, so that KV_BENCH_DIR leaves the disk's flush out here too.
    QTemporaryDir dir(qEnvironmentVariableIsEmpty("KV_BENCH_DIR")
                          ? QDir::tempPath() + QStringLiteral("/kv-printbench-pdf-XXXXXX")
                          : qEnvironmentVariable("KV_BENCH_DIR") +
                                QStringLiteral("/kv-printbench-pdf-XXXXXX"));
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    PrintDialog::set_pdf_chooser([&pdf](QWidget*, const QString&) { return pdf; });
    const PrintDialog::Variant variant = name.startsWith(QLatin1String("XRSCHART"))
                                             ? PrintDialog::Variant::Chart
                                         : name == QLatin1String("SENGSAN") ? PrintDialog::Variant::Production
                                                                            : PrintDialog::Variant::Common;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(pdf);
        auto dlg = std::make_unique<PrintDialog>(variant, w);
        dlg->choose_printer(pdf_printer_name());
        s.g.빈양식인쇄매수 = 0;
        state.ResumeTiming();
        dlg->print(1);
        state.PauseTiming();
        bytes = QFileInfo(pdf).size();
        dlg.reset();
        state.ResumeTiming();
    }
    PrintDialog::set_pdf_chooser({});
    close_as_user(w);
    if (bytes == 0) state.SkipWithError("no PDF written");
}

// The first screen of a program run: the program started on the installation of a thousand
// documents in a process of its own (this one, told by KV_BENCH_FIRST what to open), its
// main window shown, then the screen opened as the user opens it; the time of that opening.
int first_opening(const QString& name)
{
    Session session(qEnvironmentVariable("KV_BENCH_PROGRAM"));
    // Nobody chooses a menu entry the moment the window appears: a third of a second is
    // quicker than any user's hand, and the program, idle meanwhile, is as the user finds it.
    QEventLoop pause;
    QTimer::singleShot(300, &pause, &QEventLoop::quit);
    pause.exec();
    settle();
    QElapsedTimer t;
    t.start();
    QWidget* w = open_as_user(*session.shell, name);
    const qint64 ns = t.nsecsElapsed();
    close_as_user(w);
    std::printf("%lld\n", static_cast<long long>(ns));
    return w ? 0 : 1;
}

// At more documents than the other screens hold, the kind's table grown to them first (no
// session open meanwhile). One run goes before the timed ones, as the program has been used
// on the installation before: what a first run of the program keeps beside the tables is
// there.
void BM_FirstOpening(benchmark::State& state, QString name, int n)
{
    Installation& i = installation(n);
    if (n > kOthers && !kOneRecord.contains(name) && !kManyRows.contains(name) && i.grown != name) {
        current_session().reset();
        i.grow(name);
    }
    const QString program = i.program;
    // One program run that opens the screen and reports its opening in nanoseconds, or -1.
    auto run_once = [&](int wait_ms) -> qint64 {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KV_BENCH_FIRST"), name);
        env.insert(QStringLiteral("KV_BENCH_PROGRAM"), program);
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {});
        if (!p.waitForFinished(wait_ms) || p.exitCode() != 0) return -1;
        return p.readAllStandardOutput().trimmed().toLongLong();
    };
    const qint64 before = run_once(120000);
    if (before < 0) {
        state.SkipWithError("the screen was not opened");
        return;
    }
    std::fprintf(stderr, "%s/%d: the run before: %.1f ms\n", qPrintable(name), n, before / 1e6);
    for (auto _ : state) {
        const qint64 ns = run_once(60000);
        if (ns < 0) {
            state.SkipWithError("the screen was not opened");
            return;
        }
        state.SetIterationTime(ns / 1e9);
    }
}

// The design-process report set of the current (newest) document printed to a PDF file from
// its open screen, every page (eleven of NASATEST, ten of YNASATEST), as "모두인쇄" prints
// it. The documents are those 입력 makes, so their figures print blank; the pages are
// composed and written all the same.
void BM_PrintDesign(benchmark::State& state, QString name, int n)
{
    Shell& s = shell_of(n, n <= kOthers ? QString() : name);
    QWidget* w = open(s, name);
    const QString pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("kv-design-bench.pdf"));
    PrintRequest req;
    req.pdf_path = pdf;
    s.g.빈양식인쇄매수 = 0;
    s.g.top_margin = 0;
    s.g.hor_margin = 0;
    const auto* screen = dynamic_cast<const DesignScreen*>(w);
    for (auto _ : state) {
        if (name == kDesignTable)
            prt_nasatest(1, 0, screen ? &screen->design_process() : nullptr, req);
        else
            prt_ynasa(1, 0, nullptr, req);
    }
    if (!QFileInfo(pdf).size()) state.SkipWithError("nothing printed");
    QFile::remove(pdf);
    close(s, w);
}

// KV_BENCH_ITERATIONS fixes the rounds of each benchmark (for instruction and system-call
// counts, round for round).
benchmark::internal::Benchmark* rounds(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond);
    if (const int n = qEnvironmentVariableIntValue("KV_BENCH_ITERATIONS"); n > 0) b->Iterations(n);
    return b;
}

// Each step at every size of one kind before the next kind, so that the sizes of a kind are
// measured side by side.
void register_all()
{
    const std::string sizes_of_openings[] = {std::to_string(kOthers), std::to_string(kSizes[2])};
    for (const QString& name : kOneRecord + kManyRows)
        for (int n : kSizes) {
            const std::string tail = "/" + name.toStdString() + "/" + std::to_string(n);
            rounds(benchmark::RegisterBenchmark(("BM_PrintDialog" + tail).c_str(), BM_PrintDialog, name, n));
            rounds(benchmark::RegisterBenchmark(
                ((kOneRecord.contains(name) ? "BM_PrintOneRecord" : "BM_PrintManyRows") + tail).c_str(),
                BM_Print, name, n));
            rounds(benchmark::RegisterBenchmark(("BM_PrintPdf" + tail).c_str(), BM_PrintPdf, name, n));
            if (n != kSizes[1])
                rounds(
                    benchmark::RegisterBenchmark(("BM_OpenScreen" + tail).c_str(), BM_OpenScreen, name, n));
        }
    for (int n : {kOthers, kSizes[std::size(kSizes) - 1]})
        for (const QString& name : {kDesignTable, kFourBatchTable})
            rounds(benchmark::RegisterBenchmark(
                ("BM_PrintDesign/" + name.toStdString() + "/" + std::to_string(n)).c_str(), BM_PrintDesign,
                name, n == kOthers ? kSizes[0] : n));
    // Every other document screen, with a thousand documents of its kind and with as many as
    // the largest installation holds, and printed to PDF.
    QStringList screens;
    {
        Shell& s = shell_of(kSizes[0]);
        screens = document_screens(s);
    }
    for (const QString& name : screens) {
        if (kOneRecord.contains(name) || kManyRows.contains(name)) continue;
        for (int n : {kOthers, kSizes[2]})
            rounds(benchmark::RegisterBenchmark(
                ("BM_OpenScreen/" + name.toStdString() + "/" + std::to_string(n)).c_str(), BM_OpenScreen,
                name, n == kOthers ? kSizes[0] : n));
        rounds(benchmark::RegisterBenchmark(("BM_PrintPdf/" + name.toStdString() + "/1000").c_str(),
                                            BM_PrintPdf, name, kSizes[0]));
    }
    auto first = [](const std::string& label, const char* name, int n) {
        rounds(benchmark::RegisterBenchmark(("BM_FirstOpening/" + label).c_str(), BM_FirstOpening,
                                            QString::fromLatin1(name), n))
            ->UseManualTime()
            ->Iterations(qEnvironmentVariableIntValue("KV_BENCH_ITERATIONS") > 0
                             ? qEnvironmentVariableIntValue("KV_BENCH_ITERATIONS")
                             : 5);
    };
    for (const char* name : {"HAPSUNG", "DONG", "WSACHK", "NASATEST", "GRADE25"})
        first(name, name, kSizes[0]);
    // The production ledger adds up runs of its whole table: at both ends of the sizes.
    for (int n : {kSizes[0], kSizes[2]}) first("SENGSAN/" + std::to_string(n), "SENGSAN", n);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's note on every window shown says nothing about the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (!m.contains(QLatin1String("propagateSizeHints"))) fprintf(stderr, "%s\n", qPrintable(m));
    });
    Application app(argc, argv);
    set_messages(std::make_unique<ScriptedMessages>());
    set_end_handler([](int code) { qFatal("the program was ended (%d)", code); });
    framework_services().today = [] { return kToday; };
    framework_services().browse = [](const BrowseRequest& r) { return r.rows.isEmpty() ? -1 : 0; };
    register_screens();
    install_print_services(framework_services());
    if (!qEnvironmentVariableIsEmpty("KV_BENCH_FIRST"))
        return first_opening(qEnvironmentVariable("KV_BENCH_FIRST"));
    benchmark::Initialize(&argc, argv);
    register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The last session's window and shell go while the application still exists; left to
    // the statics' end, they were destroyed after it and the run faulted at its exit, leaving
    // its installations behind.
    current_session().reset();
    return 0;
}
