// Printing and opening the program's own screens on installations of 1,000, 10,000 and
// 100,000 documents: opening the print dialog, printing the current document of a
// one-record kind (HAPSUNG, CMPT) and of a many-row kind (DONG, RCHK), each composed as the
// printer gets it, the design-process report sets to PDF at 1,000 and 100,000, and opening every document
// screen until its newest document is shown, recomputed and stored, at 1,000 and 100,000 documents of its
// kind. Every screen is opened through the program's registry. The documents are copies of one made with
// 입력, numbered day by day, a dozen a day. Each installation is made once; a benchmark starts the shell on
// its own, and leaves the documents as it found them, so the figures are the same run alone or interleaved.
// The data folders lie in a temporary folder (KV_BENCH_DIR names another place, e.g. /dev/shm to leave the
// disk's flush out of the figures).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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
#include "shell/messages.h"
#include "shell/print/print_dialog.h"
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
// twelve a day; the first row takes the first number. The copies of an earlier call, the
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
    QStringList select;
    for (const QString& c : cols)
        select << (c.compare(QLatin1String("DOCUNO"), Qt::CaseInsensitive) == 0
                       ? number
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

// The shell of the installation of `n` documents, where `grown` (empty: none of the other
// document screens) holds `n` documents too; started anew when another ran last.
Shell& shell_of(int n, const QString& grown = {})
{
    static std::unique_ptr<Shell> current;
    static int size = 0;
    Installation* i = nullptr;
    if (!current || size != n || (i = &installation(n))->grown != grown) {
        current.reset();  // one shell at a time, also while an installation is made or grown
        i = &installation(n);
        i->grow(grown);
        current = std::make_unique<Shell>(i->program);
        current->start();
        size = n;
    }
    return *current;
}

// The screen built as its menu item builds it, its load included (the newest document
// shown, recomputed and stored); its first painting is not counted.
void BM_OpenScreen(benchmark::State& state, QString name, int n)
{
    const bool printed = kOneRecord.contains(name) || kManyRows.contains(name);
    Shell& s = shell_of(n, printed || n <= kOthers ? QString() : name);
    ScreenFactory f = ScreenRegistry::find(name);
    bool shown = true;
    for (auto _ : state) {
        QWidget* w = f(nullptr);
        state.PauseTiming();
        shown = shown && w;
        if (w) {
            s.g.form_name = w;
            w->show();
            QApplication::processEvents();
        }
        close(s, w);
        state.ResumeTiming();
    }
    if (!shown) state.SkipWithError("the screen was not built");
}

void BM_PrintDialog(benchmark::State& state, QString name, int n)
{
    Shell& s = shell_of(n);
    QWidget* w = open(s, name);
    QString from;
    for (auto _ : state) {
        PrintDialog dlg(PrintDialog::Variant::Common, w);
        from = dlg.from();
    }
    if (from.isEmpty()) state.SkipWithError("no number in the range lists");
    close(s, w);
}

// The current (newest) document printed once, composed page by page.
void BM_Print(benchmark::State& state, QString name, int n)
{
    Shell& s = shell_of(n);
    QWidget* w = open(s, name);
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
    close(s, w);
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

void register_all()
{
    for (int n : kSizes) {
        for (const QString& name : kOneRecord + kManyRows) {
            const std::string tail = "/" + name.toStdString() + "/" + std::to_string(n);
            rounds(benchmark::RegisterBenchmark(("BM_PrintDialog" + tail).c_str(), BM_PrintDialog, name, n));
            rounds(benchmark::RegisterBenchmark(
                ((kOneRecord.contains(name) ? "BM_PrintOneRecord" : "BM_PrintManyRows") + tail).c_str(),
                BM_Print, name, n));
            rounds(benchmark::RegisterBenchmark(("BM_OpenScreen" + tail).c_str(), BM_OpenScreen, name, n));
        }
    }
    for (int n : {kOthers, kSizes[std::size(kSizes) - 1]})
        for (const QString& name : {kDesignTable, kFourBatchTable})
            rounds(benchmark::RegisterBenchmark(
                ("BM_PrintDesign/" + name.toStdString() + "/" + std::to_string(n)).c_str(), BM_PrintDesign,
                name, n == kOthers ? kSizes[0] : n));
    // Every other document screen, with a thousand documents of its kind and with as many as
    // the largest installation holds.
    QStringList screens;
    {
        Shell& s = shell_of(kSizes[0]);
        screens = document_screens(s);
    }
    for (int n : {kOthers, kSizes[std::size(kSizes) - 1]})
        for (const QString& name : screens) {
            if (kOneRecord.contains(name) || kManyRows.contains(name)) continue;
            rounds(benchmark::RegisterBenchmark(
                ("BM_OpenScreen/" + name.toStdString() + "/" + std::to_string(n)).c_str(), BM_OpenScreen,
                name, n == kOthers ? kSizes[0] : n));
        }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's note on every window shown says nothing about the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (!m.contains(QLatin1String("propagateSizeHints"))) fprintf(stderr, "%s\n", qPrintable(m));
    });
    QApplication app(argc, argv);
    use_korean_font(app);
    set_messages(std::make_unique<ScriptedMessages>());
    set_end_handler([](int code) { qFatal("the program was ended (%d)", code); });
    framework_services().today = [] { return kToday; };
    framework_services().browse = [](const BrowseRequest& r) { return r.rows.isEmpty() ? -1 : 0; };
    register_screens();
    install_print_services(framework_services());
    benchmark::Initialize(&argc, argv);
    register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
