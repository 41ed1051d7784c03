#include "shell/fieldmix/older_installation.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "base/error.h"
#include "base/paths.h"
#include "dbf/dbf_file.h"
#include "shell/outside_files.h"
#include "shell/schemas.h"
#include "table/table.h"

namespace kv {
namespace {

// The file in `folder` named `name` + ".DBF", whatever the case of either; empty when none.
QString dbf_in(const QDir& folder, const QString& name)
{
    for (const QString& f : folder.entryList(QDir::Files))
        if (f.compare(name + QStringLiteral(".DBF"), Qt::CaseInsensitive) == 0) return folder.filePath(f);
    return {};
}

QDir sub_ci(const QString& root, const QString& sub)
{
    const QDir r(root);
    for (const QString& d : r.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (d.compare(sub, Qt::CaseInsensitive) == 0) return QDir(r.filePath(d));
    return QDir(r.filePath(sub));
}

}  // namespace

QStringList older_installation_folders()
{
    return {QStringLiteral("KDBF"), QStringLiteral("TDBF"), QStringLiteral("MDBF"), QStringLiteral("SDBF"),
            QStringLiteral("MDBF1")};
}

QString older_installation_source(const QString& program, const QString& source_text)
{
    // A Windows-style entry ("C:\OLDQC ") reaches the same folder with or without the blank.
    QString source = source_text.trimmed();
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo src(source);
    if (source.isEmpty() || !src.isDir())
        throw Error(QStringLiteral("읽어올 디렉토리가 없습니다: ") + source_text.trimmed());
    const QString own = QFileInfo(program).canonicalFilePath();
    // Emptying a table and filling it from itself would lose every row.
    if (src.canonicalFilePath() == own)
        throw Error(QStringLiteral("현재 프로그램의 디렉토리에서는 읽을 수 없습니다: ") +
                    source_text.trimmed());
    return src.canonicalFilePath();
}

OlderReadResult read_older_installation(const QString& program, const QString& source_text,
                                        const std::function<bool(const QString&)>& confirm,
                                        const std::function<void(const QString&)>& progress)
{
    OlderReadResult out;
    const QFileInfo src(older_installation_source(program, source_text));
    if (confirm && !confirm(src.canonicalFilePath())) return out;

    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString backup_root = QDir(program).filePath(QStringLiteral("BACKUP/") + stamp);
    const QStringList folders = older_installation_folders();
    for (int n = 0; n < folders.size(); ++n) {
        const QDir target = sub_ci(program, folders[n]);
        const QDir from = sub_ci(src.absoluteFilePath(), folders[n]);
        if (!target.exists()) continue;
        QStringList tables = target.entryList({QStringLiteral("*") + kTableFileExt}, QDir::Files, QDir::Name);
        std::sort(tables.begin(), tables.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (int i = 0; i < tables.size(); ++i) {
            const QString line = QStringLiteral("No%1\n총 DATA개수%2중%3개 읽음")
                                     .arg(n + 1)
                                     .arg(tables.size(), 3)
                                     .arg(i + 1, 3);
            out.progress.append(line);
            if (progress) progress(line);
            const QString name = QFileInfo(tables[i]).completeBaseName();
            if (name.startsWith(QLatin1String("FOX"), Qt::CaseInsensitive)) continue;
            const QString older = from.exists() ? dbf_in(from, name) : QString();
            if (older.isEmpty()) continue;

            // Read the older file first: a damaged one, or one read only in part that the
            // user does not take, leaves the table as it is.
            const std::unique_ptr<Cursor> rows = open_for_import(older);
            if (!rows) {
                out.skipped.append(folders[n] + QLatin1Char('\\') + name);
                continue;
            }
            std::shared_ptr<Database> db = Database::open(target.filePath(tables[i]), false);
            const QStringList in_file = db->tables();
            if (in_file.isEmpty()) continue;
            {
                // Emptied and refilled all or nothing: a value the table cannot hold (named
                // with its table, field and record) leaves it as it was and stops the read.
                DatabaseTransaction tx(*db);
                Cursor t(db, in_file.first(), QStringLiteral("data_read"), OpenMode::Exclusive);
                const QString backup = QDir(backup_root).filePath(folders[n] + QLatin1Char('/') + tables[i]);
                QDir().mkpath(QFileInfo(backup).absolutePath());
                Query::copy_to(t, backup);
                out.backups.append(backup);
                t.set_buffering(Buffering::Table);
                try {
                    t.zap();
                    t.append_from(*rows);
                    if (!t.commit_all())
                        throw Error(
                            QStringLiteral("'%1' 테이블에 기존 자료를 저장하지 못했습니다").arg(name));
                } catch (...) {
                    t.revert_all();
                    throw;
                }
                tx.commit();
            }
            out.read.append(folders[n] + QLatin1Char('\\') + name);
        }
    }
    return out;
}

}  // namespace kv
