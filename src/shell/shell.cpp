#include "shell/shell.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

#include "base/parallel.h"
#include "shell/application.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/schemas.h"

namespace kv {

namespace {

Shell* g_current = nullptr;

// Jobs that copy the files of `from` missing from `to` (each found case-insensitively), given
// to `add`: every file there already is kept. The folders are made now.
void add_missing_copies(const std::function<void(std::function<void()>)>& add, PathFinder& finder,
                        const QString& from, const QString& to)
{
    make_shared_folder(to);
    finder.made(to);
    const QDir source(from), target(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = finder.find(target.filePath(source.relativeFilePath(src)));
        if (it.fileInfo().isDir()) {
            make_shared_folder(dst);
            finder.made(dst);
        } else if (!QFileInfo::exists(dst)) {
            const QString folder = QFileInfo(dst).absolutePath();
            make_shared_folder(folder);
            finder.made(folder);
            // A copy is made under another name and renamed: never half a file under its name.
            add([src, dst] {
                QFile::copy(src, dst);
                share_with_group(dst);
            });
        }
    }
}

}  // namespace

Shell::Shell(const QString& program_folder)
    : program_folder_(QDir::cleanPath(QDir(program_folder).absolutePath()))
{
    g_current = this;
    settings = InstallSettings::load(program_folder_);
    paths.set_program_folder(program_folder_);
    for (auto it = settings.drives.constBegin(); it != settings.drives.constEnd(); ++it)
        paths.set_drive(it.key(), it.value());
    register_globals(g, names);
    names.set_work_areas(&areas);
    Database::set_lock_retries(settings.lock_retries);
    // A read that other PCs' commits keep waiting says which table and lets the user wait on.
    Database::set_busy_read_handler([](const QString& table, const QString& path) {
        // Only the program's own thread can ask: a store opened aside is opened again there.
        if (const QCoreApplication* app = QCoreApplication::instance();
            app && QThread::currentThread() != app->thread())
            return false;
        return messages().ask(QStringLiteral("다른 PC에서 '%1' 테이블에 쓰고 있어 읽지 못했습니다.\r(%2)\r\r"
                                             "다시 읽을까요?")
                                  .arg(table, QDir::toNativeSeparators(path)),
                              QStringLiteral("종료 확인"), Answer::Yes);
    });
    declare_shell_tables(Schemas::instance());
}

Shell::~Shell()
{
    close_all();
    if (g_current == this) {
        g_current = nullptr;
        Database::set_busy_read_handler({});
    }
}

Shell& shell()
{
    if (!g_current) throw Error(QStringLiteral("프로그램 환경이 준비되지 않았습니다"));
    return *g_current;
}

bool has_shell() { return g_current != nullptr; }

PubVar& globals() { return shell().g; }

bool Shell::test_txt() const
{
    return QFileInfo(find_path_ci(QDir(program_folder_).filePath(QStringLiteral("test.txt")))).isFile();
}

void Shell::start()
{
    use_program_icon(program_folder_, &pictures);
    com_ini();
    resolve_data_folder();
    db_open(*this);
    set_remaining_globals();
    read_printer_name();
    day_week();
}

void Shell::com_ini()
{
    const ComIni r =
        read_config_qrv(find_path_ci(QDir(program_folder_).filePath(QStringLiteral("config.qrv"))));
    if (!r.opened) messages().info(QStringLiteral(" 환경 화일 열기 실패 "));
    g.sha_d = r.drive;
}

void Shell::resolve_data_folder()
{
    g.p_dir = program_folder_ + QLatin1Char('/');
    g.sha_d = shared_data_folder(g.sha_d, test_txt(), settings.server_address);
    g.sha_c = QStringLiteral("C:");
    g.path1 = g.p_dir;
    // The shared copy of the print settings, where the installation names one.
    if (!settings.print_settings_folder.trimmed().isEmpty())
        g.path2 = settings.print_settings_folder.trimmed();
}

void Shell::set_remaining_globals()
{
    g.chul = g.sha_d + QStringLiteral("\\KVCHUL\\NCHUL\\SODBF\\");
    g.chul1 = QStringLiteral("C:\\KVCHUL\\NCHUL\\SODBF\\");
    g.b_data = QStringLiteral("C:\\KVCHUL\\chul_sup\\pdata\\ds");
    g.b_data1 = QStringLiteral("C:\\KVCHUL\\chul_sup\\data\\da");
    g.qc_bp = 1;
    g.tform7 = settings.firm_spaced;
    g.tform9 = settings.firm_plant;
    g.tform10 = settings.plant_address;
    g.tform11 = settings.plant_telephone;
}

void Shell::read_printer_name()
{
    guarded(QStringLiteral("SELECT 40 / GO TOP / lq1551 = ALLTRIM(PRTMODEL)"), [&] {
        Cursor* seo = areas.area(40);
        if (!seo) throw Error(QStringLiteral("작업 영역 40에 SEO가 열려 있지 않습니다"));
        areas.select(40);
        seo->go_top();
        if (seo->eof()) {
            seo->append_blank();
            g.lq1551.clear();
            return;
        }
        g.lq1551 = seo->get(QStringLiteral("PRTMODEL")).to_text().trimmed();
    });
}

void Shell::day_week() { g.nowdate = day_week_caption(QDate::currentDate()); }

QString Shell::resolve(const QString& windows_path) const
{
    QString p = windows_path.trimmed();
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!p.startsWith(QLatin1String("\\\\"))) return paths.resolve(p);
    const QStringList parts = p.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts[0].compare(settings.server_address, Qt::CaseInsensitive) != 0 ||
        parts[1].compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        throw Error(QStringLiteral("알 수 없는 공유 폴더입니다: ") + windows_path);
    if (settings.server_share_folder.isEmpty())
        throw Error(QStringLiteral("파일 서버의 공유 폴더(%1)가 이 컴퓨터에 설정되지 않았습니다 (kvqc.ini "
                                   "server/share_folder)")
                        .arg(QStringLiteral("\\\\") + parts[0] + QStringLiteral("\\data")));
    return find_path_ci(QDir::cleanPath(settings.server_share_folder + QLatin1Char('/') +
                                        parts.mid(2).join(QLatin1Char('/'))));
}

QString Shell::data_folder() const { return resolve(g.sha_d); }

namespace {

std::shared_ptr<Database> open_completed(const QString& path, const QList<TableDef>& tables)
{
    if (!QFileInfo(path).isFile()) throw Error(QStringLiteral("데이터베이스 파일이 없습니다: ") + path);
    std::shared_ptr<Database> db = Database::open(path, false);
    db->ensure(tables);
    return db;
}

}  // namespace

std::shared_ptr<Database> Shell::open_store(Store store)
{
    const QString path = resolve(g.sha_d + QLatin1Char('\\') + store_name(store) + kTableFileExt);
    if (std::shared_ptr<Database> db = adopted_.take(path)) return db;
    return open_completed(path, Schemas::instance().tables(store));
}

std::function<std::shared_ptr<Database>()> Shell::open_store_aside(Store store)
{
    QString path;
    try {
        path = resolve(g.sha_d + QLatin1Char('\\') + store_name(store) + kTableFileExt);
    } catch (...) {
        return [e = std::current_exception()]() -> std::shared_ptr<Database> { std::rethrow_exception(e); };
    }
    if (std::shared_ptr<Database> db = adopted_.take(path)) return [db] { return db; };
    auto opening = std::make_shared<std::future<std::shared_ptr<Database>>>();
    try {
        *opening = std::async(std::launch::async, [path, tables = Schemas::instance().tables(store)] {
            reserve_thread_heap();
            return open_completed(path, tables);
        });
    } catch (const std::system_error&) {
        return [this, store] { return open_store(store); };  // no thread to be had
    }
    return [this, store, opening] {
        try {
            return opening->get();
        } catch (const BusyError&) {
            return open_store(store);
        }
    };
}

std::shared_ptr<Database> Shell::open_free_table(const QString& windows_path)
{
    const QString path = resolve(windows_path + kTableFileExt);
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Error(QStringLiteral("테이블 파일이 없습니다: ") + path);
    // Screens open the same free tables each time they open: the connection made for a
    // file serves again while the path names that file (one made anew in its place, which
    // the connection does not see, is opened anew).
    std::shared_ptr<Database> db;
    auto it = free_tables_.find(path);
    if (it != free_tables_.end() && it->device == quint64(st.st_dev) && it->inode == quint64(st.st_ino)) {
        db = it->db;
    } else {
        db = Database::open(path, false);
        free_tables_.insert(path, OpenFile{db, quint64(st.st_dev), quint64(st.st_ino)});
    }
    for (const FreeTableDef& f : Schemas::instance().free_tables())
        if (f.path.compare(windows_path, Qt::CaseInsensitive) == 0) db->ensure(f.def);
    return db;
}

std::shared_ptr<PeerDatabase> Shell::open_shipping_database()
{
    for (const QString& folder : settings.shipping_folders) {
        QString base;
        try {
            base = resolve(folder + QLatin1Char('\\') + settings.shipping_database);
        } catch (const Error&) {
            continue;  // a folder on a drive this machine does not have
        }
        for (const char* ext : {".db", ".sqlite", ""}) {
            const QString candidate = find_path_ci(base + QString::fromLatin1(ext));
            if (QFileInfo(candidate).isFile()) return PeerDatabase::open(candidate);
        }
    }
    return nullptr;
}

void Shell::add_open_screen(QWidget* w)
{
    screens_.removeAll(QPointer<QWidget>());
    screens_.append(QPointer<QWidget>(w));
}

QList<QWidget*> Shell::open_screens() const
{
    QList<QWidget*> r;
    for (const QPointer<QWidget>& w : screens_)
        if (w) r.append(w.data());
    return r;
}

void Shell::close_screens()
{
    // Newest first, so a screen opened from another closes before it; each unloads and
    // commits while the tables are still open.
    for (int i = int(screens_.size()) - 1; i >= 0; --i) {
        QPointer<QWidget> w = screens_[i];
        if (!w) continue;
        w->close();
        delete w.data();
    }
    screens_.clear();
}

void Shell::close_all()
{
    if (before_close) {
        const std::function<void()> commit = std::move(before_close);
        before_close = nullptr;
        guarded(QStringLiteral("CLOSE ALL"), commit);
    }
    areas.close_all();
    sdbf.reset();
    kdbf.reset();
    mdbf.reset();
    vask.reset();
    free_tables_.clear();
    adopted_.clear();
}

QString resources_folder()
{
    const QByteArray env = qgetenv("KVQC_RESOURCES");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    // The source tree's resources/, which the build runs from.
    return QStringLiteral(KV_RESOURCES_DIR);
}

Installing::Installing(const QString& root, const QString& resources)
    : program_(QDir::cleanPath(QDir(root).absoluteFilePath(QStringLiteral("program"))))
{
    const QString& program = program_;
    const QString data = QDir::cleanPath(QDir(root).absoluteFilePath(QStringLiteral("sever_data")));
    // Every file is a job of its own, and they run side by side; a table file is copied from
    // the build's templates where one was made from the same. The databases', which take
    // longest, start first, while the rest is looked up. The folders are read once each: the
    // set-up alone makes what comes into them meanwhile.
    declare_shell_tables(Schemas::instance());
    templates_ = std::make_unique<TableTemplates>(TableTemplates::load(templates_folder()));
    finder_ = std::make_unique<PathFinder>();
    PathFinder& finder = *finder_;
    jobs_ = std::make_unique<SetupJobs>(finder, templates_.get());
    SetupJobs& jobs = *jobs_;
    jobs.add_databases(data, Schemas::instance());
    jobs.start();
    for (const char* sub : {"TDBF", "TDBF1", "PRINT", "PDBF", "GRDBF", "GDBF", "SDBF", "MDBF", "KDBF",
                            "bmpico", "excel", "HELP", "IM_TDB", "IM_MDB"}) {
        const QString folder = finder.find(QDir(program).filePath(QString::fromLatin1(sub)));
        make_shared_folder(folder);
        finder.made(folder);
    }

    if (!QFileInfo::exists(settings_file(program))) InstallSettings::defaults(program).save(program);
    const QString config = finder.find(QDir(program).filePath(QStringLiteral("config.qrv")));
    if (!QFileInfo::exists(config)) {
        // Written under another name and renamed: a set-up stopped on the way never leaves a
        // short file that the next one would keep.
        QSaveFile f(config);
        if (!f.open(QIODevice::WriteOnly) || f.write(make_config_qrv(QLatin1Char('C'))) != 40 || !f.commit())
            throw Error(QStringLiteral("설정 파일을 만들 수 없습니다: ") + config);
        share_with_group(config);
    }
    jobs.add_free_tables(program, Schemas::instance());
    // The pictures the start-up shows are copied before the window is made; the forms and
    // workbook templates, which only screens open, while the start-up goes on.
    const QDir res(resources);
    std::vector<std::function<void()>> later;
    for (const QString& sub : res.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString to = finder.find(QDir(program).filePath(sub));
        if (sub.compare(QLatin1String("bmpico"), Qt::CaseInsensitive) == 0)
            add_missing_copies([&jobs](std::function<void()> job) { jobs.add(std::move(job)); }, finder,
                               res.filePath(sub), to);
        else
            add_missing_copies([&later](std::function<void()> job) { later.push_back(std::move(job)); },
                               finder, res.filePath(sub), to);
    }
    const auto copies = std::make_shared<const std::vector<std::function<void()>>>(std::move(later));
    try {
        files_ = std::thread([this, copies] {
            try {
                run_all(*copies);
            } catch (...) {
                files_error_ = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: they are copied with the rest, below.
        for (const std::function<void()>& job : *copies) jobs.add(job);
    }
    try {
        jobs.run_added();
    } catch (...) {
        // Nothing of a set-up that failed goes on; the error of a database's job, added
        // first, comes first.
        if (files_.joinable()) files_.join();
        jobs.finish();
        throw;
    }
}

Installing::~Installing()
{
    if (files_.joinable()) files_.join();
}

void Installing::wait_for_files()
{
    if (files_.joinable()) files_.join();
    if (files_error_) std::rethrow_exception(std::exchange(files_error_, nullptr));
}

QHash<QString, std::shared_ptr<Database>> Installing::databases()
{
    DatabaseSetup made = jobs_->finish();
    for (const QString& why : std::as_const(made.refused))
        messages().warn(QStringLiteral("이 데이터베이스를 열 수 없어 이를 쓰는 화면은 열리지 않습니다.\r") +
                        why);
    return std::move(made.stores);
}

QString install(const QString& root, const QString& resources,
                QHash<QString, std::shared_ptr<Database>>* stores)
{
    Installing installing(root, resources);
    QHash<QString, std::shared_ptr<Database>> made = installing.databases();
    installing.wait_for_files();
    if (stores) *stores = std::move(made);
    return installing.program_folder();
}

}  // namespace kv
