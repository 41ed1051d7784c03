#include "shell/conversion/structure_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/error.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "calc/conversion/conversion.h"
#include "dbf/dbf_file.h"
#include "shell/code_tables.h"
#include "shell/conversion/data_con.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/outside_files.h"
#include "shell/schemas.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

QList<conversion::Field> fields_of(const Structure& s)
{
    QList<conversion::Field> out;
    for (const FieldDef& f : s.fields()) out << conversion::Field{f.name, f.type, f.width, f.decimals};
    return out;
}

QList<FieldDef> defs_of(const QList<conversion::Field>& fields)
{
    QList<FieldDef> out;
    for (const conversion::Field& f : fields) out << FieldDef{f.name, f.type, f.width, f.decimals};
    return out;
}

// The indexes a table is declared with, in whichever store declares it.
QList<QStringList> declared_indexes(const QString& table)
{
    for (Store st : {Store::KDBF, Store::SDBF, Store::MDBF})
        for (const TableDef& t : Schemas::instance().tables(st))
            if (t.name.compare(table, Qt::CaseInsensitive) == 0) return t.indexes;
    for (const FreeTableDef& f : Schemas::instance().free_tables())
        if (f.def.name.compare(table, Qt::CaseInsensitive) == 0) return f.def.indexes;
    return {};
}

void copy_rows(Cursor& from, Cursor& to)
{
    to.set_buffering(Buffering::Table);
    to.append_from(from);
    if (!to.commit_all())
        throw Error(QStringLiteral("'%1' 테이블의 자료를 옮기지 못했습니다").arg(to.table()));
}

// A number the narrower field cannot hold is never changed into another: the rebuild stops.
void check_numbers(Cursor& from, Cursor& to)
{
    from.go_top();
    to.go_top();
    for (; !from.eof() && !to.eof(); from.skip(), to.skip()) {
        for (const FieldDef& f : to.structure().fields()) {
            if (f.type != 'N' && f.type != 'F') continue;
            if (!from.structure().position(f.name)) continue;
            const double want = round_half_away(from.get(f.name).to_number(), f.decimals);
            const bool fits = !num_to_text(want, f.width, f.decimals).contains(u'*');
            if (!fits || to.get(f.name).to_number() != want)
                throw Error(
                    QStringLiteral("'%1' 테이블 %2번 레코드의 %3 값 %4 이(가) 새 구조(%5,%6)에 맞지 않아 "
                                   "구조를 바꾸지 않았습니다")
                        .arg(to.table())
                        .arg(from.recno())
                        .arg(f.name)
                        .arg(from.get(f.name).to_text().trimmed())
                        .arg(f.width)
                        .arg(f.decimals));
        }
    }
}

QString checked_name(const QString& name)
{
    const QString t = name.trimmed().toUpper();
    if (!conversion::is_plain_table_name(t))
        throw Error(QStringLiteral("테이블 이름이 올바르지 않습니다: '%1'").arg(name.trimmed()));
    return t;
}

}  // namespace

bool path_inside(const QString& path, const QString& folder)
{
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString f = QFileInfo(folder).canonicalFilePath();
    return !p.isEmpty() && !f.isEmpty() && p.startsWith(f + u'/');
}

void show_structure(const Cursor& c)
{
    QStringList lines;
    for (const FieldDef& f : c.structure().fields())
        lines << QStringLiteral("%1  %2(%3%4)")
                     .arg(f.name, QString(QChar::fromLatin1(f.type)))
                     .arg(f.width)
                     .arg(f.decimals ? QStringLiteral(",%1").arg(f.decimals) : QString());
    messages().info(QStringLiteral("%1 테이블 구조 (읽기 전용)\r\r").arg(c.table()) + lines.join(u'\r'),
                    QStringLiteral("테이블 구조"));
}

bool cr_table(const std::shared_ptr<Database>& db, const QString& table, const QString& narrowed,
              const QString& work_folder, const QString& backup_folder)
{
    const QString name = checked_name(table);
    if (!db || !db->has_table(name)) return false;
    const QString key = narrowed.trimmed().toUpper();
    TableDef def{name, defs_of(conversion::rebuilt_fields(name, fields_of(db->structure(name)), key)),
                 declared_indexes(name)};

    // The rows go into a working copy first: one that does not fit the new structure
    // leaves the table as it was. The declared indexes come along where the new structure
    // has their fields.
    make_shared_folder(work_folder);
    const QString work_path = QDir(work_folder).filePath(name + kTableFileExt);
    QFile::remove(work_path);
    try {
        std::shared_ptr<Database> work = Database::open(work_path, true);
        try {
            work->create_table(def);
        } catch (const Error&) {
            def.indexes.clear();
            if (work->has_table(name)) work->drop_table(name);
            work->create_table(def);
        }
        Cursor from(db, name, QStringLiteral("cr_from"), OpenMode::Exclusive);
        Cursor to(work, name, QStringLiteral("cr_work"), OpenMode::Exclusive);
        copy_rows(from, to);
        check_numbers(from, to);
    } catch (...) {
        QFile::remove(work_path);
        throw;
    }
    backup_database(db->path(), backup_folder);
    {
        std::shared_ptr<Database> work = Database::open(work_path);
        db->drop_table(name);
        db->create_table(def);
        Cursor from(work, name, QStringLiteral("cr_work"), OpenMode::Exclusive);
        Cursor to(db, name, QStringLiteral("cr_to"), OpenMode::Exclusive);
        copy_rows(from, to);
    }
    QFile::remove(work_path);
    return true;
}

DataConvResult data_conv(const QString& program_folder, const QString& data_folder)
{
    DataConvResult r;
    const QString conv = find_path_ci(QDir(program_folder).filePath(QStringLiteral("CONV")));
    const QString pdbf = find_path_ci(QDir(program_folder).filePath(QStringLiteral("PDBF")));
    const QString backups = QDir(data_folder).filePath(QStringLiteral("BACKUP"));

    // The work table: an engine table CONV\KS_WORK, or an older KS_WORK.dbf there.
    std::unique_ptr<Cursor> list;
    const QString engine_list = find_path_ci(QDir(conv).filePath(QStringLiteral("KS_WORK") + kTableFileExt));
    const QString dbf_list = find_path_ci(QDir(conv).filePath(QStringLiteral("KS_WORK.dbf")));
    if (QFileInfo::exists(engine_list))
        list = std::make_unique<Cursor>(Database::open(engine_list), QStringLiteral("KS_WORK"),
                                        QStringLiteral("ks_work"));
    else if (QFileInfo::exists(dbf_list)) {
        list = open_for_import(dbf_list, QStringLiteral("ks_work"));
        if (!list) return r;  // said, and not taken
    } else
        throw Error(QStringLiteral("작업 목록 CONV\\KS_WORK 가 없습니다"));
    QList<std::pair<QString, QString>> rows;
    for (list->go_top(); !list->eof(); list->skip())
        rows << std::pair{list->get(QStringLiteral("FI_NAME")).to_text().trimmed().toUpper(),
                          list->get(QStringLiteral("FL_NAME")).to_text().trimmed().toUpper()};
    list.reset();

    const QString kdbf_path =
        find_path_ci(QDir(data_folder).filePath(store_name(Store::KDBF) + kTableFileExt));
    std::shared_ptr<Database> kdbf = QFileInfo::exists(kdbf_path) ? Database::open(kdbf_path) : nullptr;
    for (const auto& [table, field] : rows) {
        if (!conversion::is_plain_table_name(table)) {
            r.refused << table;
            continue;
        }
        guarded(QStringLiteral("cr_table KDBF ") + table, [&] {
            if (cr_table(kdbf, table, field, conv, backups)) r.rebuilt << QStringLiteral("KDBF.") + table;
        });
    }
    for (const auto& [table, field] : rows) {
        if (!conversion::is_plain_table_name(table)) continue;
        guarded(QStringLiteral("cr_table PDBF ") + table, [&] {
            const QString path = find_path_ci(QDir(pdbf).filePath(table + kTableFileExt));
            if (!QFileInfo::exists(path) || !path_inside(path, pdbf)) return;
            std::shared_ptr<Database> db = Database::open(path);
            if (cr_table(db, table, field, conv, QDir(pdbf).filePath(QStringLiteral("BACKUP"))))
                r.rebuilt << QStringLiteral("PDBF.") + table;
        });
    }
    return r;
}

bool dbf_conf(const QString& finame, const std::shared_ptr<Database>& kdbf, const QString& backup_folder)
{
    const QString name = checked_name(finame);
    Shell& s = shell();
    Cursor* source = s.areas.current();
    if (!source) throw Error(QStringLiteral("구조를 가져올 테이블이 열려 있지 않습니다"));
    const QList<FieldDef> fields = source->structure().fields();
    if (kdbf->has_table(name)) {
        if (!messages().ask(
                QStringLiteral("%1 테이블이 이미 있습니다.\r백업한 뒤 빈 테이블로 바꿉니까?").arg(name),
                QStringLiteral("종료 확인"), Answer::No))
            return false;
        backup_database(kdbf->path(), backup_folder);
    }
    const int area = s.areas.selected();
    s.areas.close(area);
    s.areas.close_alias(name);
    if (kdbf->has_table(name)) kdbf->drop_table(name);
    kdbf->create_table(TableDef{name, fields, declared_indexes(name)});
    s.areas.use(area, kdbf, name, name);
    return true;
}

void sdbf_open(const QString& older_sdbf)
{
    Shell& s = shell();
    // Each in the order the code lookups expect of its fixed area, as at the start.
    const struct {
        int area;
        const char* name;
        const char* order;
    } tables[] = {{2, "GORAE", "거래처별"},
                  {3, "MAN", "이름별"},
                  {4, "JONG", "이름별"},
                  {5, "SANJI", "이름별"},
                  {6, "L_CONTROL", "코드별"}};
    for (const auto& t : tables) {
        const QString name = QString::fromLatin1(t.name);
        const QString path = find_path_ci(QDir(older_sdbf).filePath(name + QStringLiteral(".dbf")));
        guarded(QStringLiteral("USE SDBF\\%1 ORDER %2").arg(name, QString::fromUtf8(t.order)), [&] {
            std::unique_ptr<Cursor> c = open_for_import(path, name);
            if (!c) return;  // said, and not taken
            define_code_orders(*c);
            c->set_order(QString::fromUtf8(t.order));
            c->go_top();
            s.areas.put(t.area, std::move(c));
        });
    }
}

}  // namespace kv
