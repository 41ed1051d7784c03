#include "shell/conversion/data_con.h"

#include <sqlite3.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "base/error.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "calc/common/generated.h"
#include "calc/conversion/conversion.h"
#include "dbf/dbf_file.h"
#include "shell/conversion/structure_tools.h"
#include "shell/error_handler.h"
#include "shell/menu_table.h"
#include "shell/messages.h"
#include "shell/outside_files.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

const QString kMsx = QStringLiteral("MSX");

struct Merge {
    const char* table;
    const char* folder;  // MDBF or MDBF1
    bool slumps;         // the slump rule of the per-number files of MDBF
};

// In the order the conversion merges them.
const QList<Merge>& merges()
{
    static const QList<Merge> m = {
        {"DEWCIP", "MDBF", true},  {"TEWCIP", "MDBF", true},   {"DESLW2", "MDBF", true},
        {"TESLW2", "MDBF", true},  {"FLY", "MDBF", true},      {"BDGS", "MDBF", true},
        {"TEAIRON", "MDBF", true}, {"DEAIRON", "MDBF", true},  {"WCWA", "MDBF", true},
        {"WCSA", "MDBF", true},    {"MDESIGN", "MDBF", true},  {"MDES", "MDBF1", false},
        {"MDAT", "MDBF1", false},  {"BCH", "MDBF1", false},    {"GSA", "MDBF1", false},
        {"GW", "MDBF1", false},    {"FLY_M1", "MDBF1", false}, {"HGESU", "MDBF1", false},
        {"MIXDATA", "MDBF", true},
    };
    return m;
}

// The tables the exclusive-open check takes in each database (every table of KVQC_KDBF).
const QStringList kCodeTables = {"PP",        "GORAE",  "MAN", "JONG",  "SANJI",
                                 "L_CONTROL", "HONHWA", "PAN", "IMPAN", "MPAN"};
const QStringList kMixTables = {"MDESIGN", "DEWCIP",  "TEWCIP",  "BDGS",   "MDATA", "MIXDATA", "FLY",
                                "TESLW2",  "DEAIRON", "TEAIRON", "DESLW2", "WCSA",  "WCWA",    "MDAT",
                                "BCH",     "GSA",     "GW",      "FLY_M1", "HGESU", "MDES"};

QString database_path(const ConversionPaths& p, Store st)
{
    return find_path_ci(QDir(p.data_folder).filePath(store_name(st) + kTableFileExt));
}

// The DBF file `name` (a plain name) of `folder`, when it exists and lies in that folder.
QString older_file(const QString& folder, const QString& name)
{
    if (!conversion::is_plain_table_name(name)) return {};
    const QString path = find_path_ci(QDir(folder).filePath(name + QStringLiteral(".dbf")));
    return path_inside(path, folder) ? path : QString();
}

class Conversion {
public:
    Conversion(const ConversionPaths& p, const std::function<void(int, const QString&)>& line)
        : p_(p), line_(line)
    {
    }

    ConversionReport run()
    {
        exclusive_check();
        if (auto db = open(Store::KDBF)) copy_folder(db, QStringLiteral("KDBF"), 1);
        if (auto db = open(Store::SDBF)) copy_folder(db, QStringLiteral("SDBF"), 5);
        if (auto db = open(Store::MDBF))
            for (const Merge& m : merges())
                guarded(QStringLiteral("mdata_app ") + QString::fromLatin1(m.table), [&] {
                    merge(db, QString::fromLatin1(m.table), QString::fromLatin1(m.folder), m.slumps);
                });
        return r_;
    }

private:
    void write(int row, const QString& text)
    {
        r_.rows.insert(row, text);
        r_.progress << QStringLiteral("%1: %2").arg(row).arg(text);
        if (line_) line_(row, text);
    }

    std::shared_ptr<Database> open(Store st)
    {
        std::shared_ptr<Database> db;
        guarded(QStringLiteral("OPEN DATABASE ") + store_name(st), [&] {
            const QString path = database_path(p_, st);
            if (!QFileInfo::exists(path)) throw Error(QStringLiteral("데이터베이스가 없습니다: ") + path);
            db = Database::open(path);
        });
        return db;
    }

    // Every table the conversion writes must be free of other users; each one that is not
    // is said in the error box, and the conversion goes on (that table's copy fails again
    // and is left alone).
    void exclusive_check()
    {
        const QList<std::pair<Store, QStringList>> stores = {
            {Store::SDBF, kCodeTables}, {Store::KDBF, {}}, {Store::MDBF, kMixTables}};
        for (const auto& [st, names] : stores) {
            std::shared_ptr<Database> db = open(st);
            if (!db) continue;
            const QStringList tables = names.isEmpty() ? db->tables() : names;
            for (const QString& t : tables) {
                if (!db->has_table(t)) continue;
                guarded(QStringLiteral("USE %1 EXCLUSIVE").arg(t),
                        [&] { Cursor c(db, t, QStringLiteral("conv_check"), OpenMode::Exclusive); });
            }
        }
    }

    // The whole database is kept before the first of its tables is emptied.
    void back_up(const std::shared_ptr<Database>& db)
    {
        if (backed_up_.contains(db->path())) return;
        r_.backups << backup_database(db->path(), QDir(p_.data_folder).filePath(QStringLiteral("BACKUP")));
        backed_up_ << db->path();
    }

    void copy_folder(const std::shared_ptr<Database>& db, const QString& folder, int row)
    {
        const QString older = find_path_ci(QDir(p_.older_folder()).filePath(folder));
        QStringList files;
        if (QFileInfo(older).isDir())
            files =
                QDir(older).entryList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        const int n = int(files.size());
        for (int i = 0; i < n; ++i) {
            write(row, conversion::progress_text(i + 1, n));
            const QString name = QFileInfo(files[i]).completeBaseName();
            const QString path = older_file(older, name);
            if (path.isEmpty()) {
                r_.skipped << QDir(folder).filePath(files[i]);
                continue;
            }
            if (!db->has_table(name)) continue;
            guarded(QStringLiteral("data_app ") + name, [&] { refill(db, name, path); });
        }
        write(row + 1, conversion::kCopyDone);
    }

    void refill(const std::shared_ptr<Database>& db, const QString& table, const QString& path)
    {
        // Read first: a file that cannot be read, or that the user does not take as read,
        // empties nothing; the files beside it are converted all the same.
        const std::unique_ptr<Cursor> source = open_for_import(path);
        if (!source) {
            r_.skipped << path;
            return;
        }
        back_up(db);
        replace_rows(db, table, [&](Cursor& c) {
            c.append_from(*source);
            // An older table has no generation mark: its rows are measured, and say so where
            // stored rather than leave the mark empty.
            const QString& mark = generated::kChartMark;
            if (c.structure().position(mark) > 0 && source->structure().position(mark) == 0)
                for (c.go_top(); !c.eof(); c.skip()) c.set(mark, 0.0);
        });
    }

    // Empties `table` and fills it through `fill`, all or nothing: a value that does not
    // fit (named with its table, field and record) or a refused commit leaves the table as
    // it was.
    void replace_rows(const std::shared_ptr<Database>& db, const QString& table,
                      const std::function<void(Cursor&)>& fill)
    {
        DatabaseTransaction tx(*db);
        Cursor c(db, table, QStringLiteral("conv_") + table.toLower(), OpenMode::Exclusive);
        try {
            c.zap();
            c.set_buffering(Buffering::Table);
            fill(c);
            if (!c.commit_all())
                throw Error(QStringLiteral("'%1' 테이블에 기존 자료를 저장하지 못했습니다").arg(table));
        } catch (...) {
            c.revert_all();
            throw;
        }
        tx.commit();
        r_.filled << db->name() + u'.' + c.table();
    }

    void merge(const std::shared_ptr<Database>& db, const QString& table, const QString& folder, bool slumps)
    {
        if (!db->has_table(table)) return;
        const QString older = find_path_ci(QDir(p_.older_folder()).filePath(folder));
        QList<std::pair<int, QString>> files;
        for (int n = 1; n <= conversion::kMixNumbers; ++n) {
            const QString path = older_file(older, conversion::mix_file_name(table, n));
            if (!path.isEmpty() && QFileInfo(path).isFile()) files << std::pair{n, path};
        }
        // Without any older file there is nothing to bring in: the table keeps its rows.
        if (files.isEmpty()) {
            r_.kept << db->name() + u'.' + table;
            return;
        }
        // Every file is read before anything is emptied; one the user does not take leaves
        // the table as it is.
        std::vector<std::pair<int, std::unique_ptr<Cursor>>> sources;
        for (auto& [n, path] : files) {
            std::unique_ptr<Cursor> source = open_for_import(path);
            if (!source) {
                r_.skipped << path;
                r_.kept << db->name() + u'.' + table;
                return;
            }
            sources.emplace_back(n, std::move(source));
        }

        back_up(db);
        {
            Cursor c(db, table, QStringLiteral("conv_show"), OpenMode::Exclusive);
            if (c.structure().count() == 0 ||
                c.structure().field(1).name.compare(kMsx, Qt::CaseInsensitive) != 0)
                show_structure(c);
        }
        replace_rows(db, table, [&](Cursor& c) {
            const bool has_msx = c.structure().position(kMsx) > 0;
            for (auto& [n, source] : sources) {
                c.append_from(*source);
                if (!has_msx) continue;
                // From the first row without a mix number to the last, every row takes the
                // number of the file just appended.
                bool numbering = false;
                for (c.go_top(); !c.eof(); c.skip()) {
                    if (!numbering && text_value(c.get(kMsx).to_text()) != 0) continue;
                    numbering = true;
                    c.set(kMsx, QString::number(n));
                    if (!slumps) continue;
                    for (const char* f : {"SLMP", "PSL"}) {
                        const QString field = QString::fromLatin1(f);
                        if (!c.structure().position(field)) continue;
                        const Value v = c.get(field);
                        const Value w = conversion::older_slump(table, field, v);
                        if (w.to_number() != v.to_number()) c.set(field, w);
                    }
                }
            }
        });
    }

    const ConversionPaths& p_;
    std::function<void(int, const QString&)> line_;
    ConversionReport r_;
    QStringList backed_up_;
};

// The progress window: one line per row, as the conversion writes them.
class ProgressWindow : public QWidget {
public:
    ProgressWindow()
    {
        setWindowTitle(QStringLiteral("데이타변환"));
        auto* l = new QVBoxLayout(this);
        for (int i = 0; i < 6; ++i) {
            rows_ << new QLabel(this);
            l->addWidget(rows_.last());
        }
        resize(420, 180);
    }
    void line(int row, const QString& text)
    {
        const int i = row <= 2 ? row - 1 : row - 3;
        if (i >= 0 && i < rows_.size()) rows_[i]->setText(text);
        QApplication::processEvents();
    }

private:
    QList<QLabel*> rows_;
};

}  // namespace

QString ConversionPaths::older_folder() const
{
    return find_path_ci(QDir(program_folder).filePath(QStringLiteral("FILE")));
}

ConversionPaths conversion_paths(const QString& program_folder)
{
    ConversionPaths p;
    p.program_folder = program_folder;
    p.data_folder = QDir::cleanPath(QDir(program_folder).filePath(QStringLiteral("../sever_data")));
    p.data_folder = find_path_ci(p.data_folder);
    return p;
}

ConversionReport convert_older_installation(const ConversionPaths& paths,
                                            const std::function<void(int, const QString&)>& line)
{
    return Conversion(paths, line).run();
}

QString backup_database(const QString& path, const QString& folder)
{
    make_shared_folder(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString target = QDir(folder).filePath(QFileInfo(path).completeBaseName() + u'-' + stamp +
                                                 QFileInfo(path).suffix().prepend(u'.'));
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    struct Close {
        sqlite3*& a;
        sqlite3*& b;
        ~Close()
        {
            sqlite3_close(a);
            sqlite3_close(b);
        }
    } close{src, dst};
    if (sqlite3_open_v2(path.toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(target.toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK)
        throw Error(QStringLiteral("데이터베이스를 백업할 수 없습니다: %1").arg(path));
    sqlite3_busy_timeout(src, 5000);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
    if (!b) throw Error(QStringLiteral("데이터베이스를 백업할 수 없습니다: %1").arg(path));
    const int rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        QFile::remove(target);
        throw Error(QStringLiteral("데이터베이스를 백업하지 못했습니다: %1").arg(path));
    }
    share_with_group(target);
    return target;
}

void data_con()
{
    // Asked before anything is closed: No leaves the running program untouched.
    if (!messages().ask(QStringLiteral("데이타 변환 작업 시작 합니까?"), QStringLiteral("종료 확인"),
                        Answer::Yes))
        return;
    Shell& s = shell();
    const ConversionPaths paths = conversion_paths(s.program_folder());
    s.close_screens();
    s.close_all();
    ProgressWindow w;
    w.show();
    convert_older_installation(paths, [&w](int row, const QString& text) { w.line(row, text); });
    end_program(0);
}

void register_data_conversion()
{
    ScreenRegistry::add(kDataConversion, [](QWidget*) -> QWidget* {
        data_con();
        return nullptr;
    });
}

}  // namespace kv
