#pragma once
// The application shell: the one set of globals, work areas, paths, settings and databases
// of a run, and the start-up that fills them.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "base/paths.h"
#include "shell/commits.h"
#include "shell/named_values.h"
#include "shell/peer_database.h"
#include "shell/pictures_ahead.h"
#include "shell/pub_var.h"
#include "shell/schemas.h"
#include "shell/settings.h"
#include "table/table.h"

namespace kv {

class Shell {
public:
    // A shell on a program folder; it becomes the current one (shell()). Settings are read
    // from the program folder's kvqc.ini; nothing else is opened yet.
    explicit Shell(const QString& program_folder);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Declared before the work areas so that it outlives them: a cursor closed with rows it
    // could not store offers them again, naming table and documents, before letting them go.
    ClosingCommits closing_commits;
    PubVar g;  // the globals
    NamedValues names;
    WorkAreas areas;
    PathMap paths;
    InstallSettings settings;

    std::shared_ptr<Database> sdbf, kdbf, mdbf;
    std::shared_ptr<PeerDatabase> vask;  // the shipping system's database; null when absent

    QPointer<QWidget> main_window;  // parent of the screens; null without a window
    PicturesAhead pictures;         // the start-up's pictures, read meanwhile

    QString program_folder() const { return program_folder_; }
    bool test_txt() const;  // the marker file lies in the program folder

    // Start-up after the main window exists, in order: settings file, shared data folder,
    // databases and fixed work areas, the remaining globals, the printer name, the date
    // caption. Each failing step is reported through the error handler.
    void start();
    void com_ini();
    void resolve_data_folder();
    void set_remaining_globals();
    void read_printer_name();
    void day_week();

    // A Windows-style path of the system as a local path: the file server's share
    // (\\server\data\...) is its mounted folder, drive letters are their folders, relative
    // paths are taken from the program folder.
    QString resolve(const QString& windows_path) const;
    // The local folder of the shared data (sha_d).
    QString data_folder() const;
    // Opens a database of the shared data folder and completes its tables; one the set-up
    // of this run opened and completed already (adopt_stores) is taken as it is.
    std::shared_ptr<Database> open_store(Store store);
    // Starts open_store(store) on a thread of its own, for the caller to go on meanwhile; the
    // call returned, made on this thread, waits for it and gives what open_store() gives or
    // throws what it throws. A read that other PCs' writes keep waiting is tried again there
    // by open_store(), where the user can be asked.
    std::function<std::shared_ptr<Database>()> open_store_aside(Store store);
    // Connections to the databases made by install() just before, by local path.
    void adopt_stores(QHash<QString, std::shared_ptr<Database>> stores) { adopted_ = std::move(stores); }
    // Opens a free table of the program folder ("TDBF\SEO"). A file opened before in the
    // run is served by the same connection while it is the same file.
    std::shared_ptr<Database> open_free_table(const QString& windows_path);
    // Looks for the shipping database in its configured folders; null when absent.
    std::shared_ptr<PeerDatabase> open_shipping_database();
    bool shipping_absence_reported = false;

    // Screens open in the run, newest last; closed at the exit before the tables.
    void add_open_screen(QWidget* w);
    QList<QWidget*> open_screens() const;
    void close_screens();

    // Closes every work area and database. `before_close` runs first (the screen framework
    // commits what a document screen left pending there); its errors are reported.
    void close_all();
    std::function<void()> before_close;

private:
    QString program_folder_;
    QList<QPointer<QWidget>> screens_;
    struct OpenFile {
        std::shared_ptr<Database> db;
        quint64 device = 0, inode = 0;
    };
    QHash<QString, OpenFile> free_tables_;  // by local path
    QHash<QString, std::shared_ptr<Database>> adopted_;
};

// The current shell (throws kv::Error when there is none) and its globals.
Shell& shell();
bool has_shell();
PubVar& globals();

// A fresh installation under `root`: the program folder `root/program` with its folders,
// settings, pictures, layouts and settings tables, and the shared data folder
// `root/sever_data` with the three databases; what exists already is kept and completed.
// Returns the program folder. The connections it made to the three databases go to `stores`
// when given (for Shell::adopt_stores). A database that only some screens use and that
// cannot be opened (damaged, not this system's) is named in a warning and left as it is.
QString install(const QString& root, const QString& resources_folder,
                QHash<QString, std::shared_ptr<Database>>* stores = nullptr);

// install() in steps, for the program to build and show its window while the three databases
// are still being made or checked, and the forms and workbook templates copied. On
// construction everything else is in place (or the error that stopped it thrown).
// databases() waits for the databases, gives the warnings install() gives, and returns the
// connections made (or throws what stopped them); wait_for_files() waits for the copies, which
// must be there before any screen opens. The destructor waits for whatever is still running.
class Installing {
public:
    Installing(const QString& root, const QString& resources_folder);
    ~Installing();
    Installing(const Installing&) = delete;
    Installing& operator=(const Installing&) = delete;
    const QString& program_folder() const { return program_; }
    QHash<QString, std::shared_ptr<Database>> databases();
    void wait_for_files();

private:
    QString program_;
    std::thread files_;  // copies the forms and templates
    std::exception_ptr files_error_;
    // The jobs still running use the templates and the finder: they are destroyed first.
    std::unique_ptr<TableTemplates> templates_;
    std::unique_ptr<PathFinder> finder_;
    std::unique_ptr<SetupJobs> jobs_;
};

// The resources an installation is made from (resources/ of the source tree unless the
// environment's KVQC_RESOURCES names another).
QString resources_folder();

}  // namespace kv
