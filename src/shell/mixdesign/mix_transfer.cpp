#include "shell/mixdesign/mix_transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "base/cp949.h"
#include "base/error.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "calc/trial/design_report.h"
#include "dbf/dbf_file.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kWorkTable = QStringLiteral("t_mdesign");

// The memo file that goes with a DBF file, if there is one on disk.
QString memo_of(const QString& dbf)
{
    const QFileInfo fi(dbf);
    for (const char* ext : {"fpt", "FPT", "dbt", "DBT"}) {
        const QString p = find_path_ci(fi.path() + QLatin1Char('/') + fi.completeBaseName() +
                                       QLatin1Char('.') + QLatin1String(ext));
        if (QFileInfo(p).isFile()) return p;
    }
    return {};
}

void must_rename(const QString& from, const QString& to)
{
    if (!QFile::rename(from, to))
        throw Error(QStringLiteral("파일 이름을 바꿀 수 없습니다: %1 → %2").arg(from, to));
}

// The value a target field of the peer's file takes from a row value.
Value for_field(const FieldDef& f, const Value& v)
{
    switch (f.type) {
        case 'C':
        case 'M':
            return v.is_null()
                       ? Value(QString())
                       : Value(v.type() == ValueType::Number ? num_plain(v.to_number()) : v.to_text());
        case 'N':
        case 'F':
        case 'I':
        case 'B':
        case 'Y':
            return v.is_null() ? Value() : Value(v.to_number());
        case 'D':
            return v.is_null() ? Value() : Value(v.to_date());
        case 'L':
            return v.is_null() ? Value() : Value(v.to_bool());
        default:
            return v;
    }
}

}  // namespace

QChar transfer_drive_letter(const QString& program_folder)
{
    QSettings s(settings_file(program_folder), QSettings::IniFormat);
    const QString d = s.value(QStringLiteral("transfer/drive")).toString().trimmed().toUpper();
    if (d.size() >= 1 && d[0] >= QLatin1Char('A') && d[0] <= QLatin1Char('Z') &&
        (d.size() == 1 || d.mid(1) == QLatin1String(":")))
        return d[0];
    return QLatin1Char('K');
}

QStringList transfer_targets(QChar drive, const QString& n)
{
    const QString file = QStringLiteral("mdesign") + n.trimmed() + QStringLiteral(".dbf");
    return {QString(drive) + QStringLiteral(":\\mdbf\\") + file, QStringLiteral("C:\\KVQC\\mdbf\\") + file};
}

void replace_dbf_file(const QString& path_in, const QList<FieldDef>& fields, const QList<QList<Value>>& rows,
                      int code_page, quint8 version, const std::function<void(const QString&)>& fault)
{
    const QString path = find_path_ci(path_in);
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    const QString beside =
        fi.dir().filePath(QStringLiteral(".%1.kvqc-%2").arg(name).arg(QCoreApplication::applicationPid()));
    QDir(beside).removeRecursively();
    if (!QDir().mkpath(beside))
        throw Error(QStringLiteral("새 파일을 만들 폴더를 만들 수 없습니다: ") + beside);
    const QString copy = QDir(beside).filePath(name);
    const QString old_memo = memo_of(path);
    const QString aside = path + QStringLiteral(".kvqc-old");
    const QString memo_aside = old_memo.isEmpty() ? QString() : old_memo + QStringLiteral(".kvqc-old");
    bool moved = false, memo_moved = false, placed = false;
    QString new_memo;
    try {
        if (fault) fault(QStringLiteral("copy"));
        DbfFile::write(copy, fields, rows, code_page, version);
        new_memo = memo_of(copy);
        if (fault) fault(QStringLiteral("aside"));
        QFile::remove(aside);
        must_rename(path, aside);
        moved = true;
        if (!old_memo.isEmpty()) {
            QFile::remove(memo_aside);
            must_rename(old_memo, memo_aside);
            memo_moved = true;
        }
        if (fault) fault(QStringLiteral("place"));
        must_rename(copy, path);
        placed = true;
        if (!new_memo.isEmpty()) {
            const QString target =
                old_memo.isEmpty() ? fi.dir().filePath(QFileInfo(new_memo).fileName()) : old_memo;
            must_rename(new_memo, target);
        }
        share_with_group(path);
    } catch (...) {
        // Everything back as it was: the file and its memo file in their places.
        if (placed) QFile::remove(path);
        if (moved && !QFileInfo::exists(path)) QFile::rename(aside, path);
        if (memo_moved) {
            QFile::remove(old_memo);
            QFile::rename(memo_aside, old_memo);
        }
        QDir(beside).removeRecursively();
        throw;
    }
    QFile::remove(aside);
    if (!memo_aside.isEmpty()) QFile::remove(memo_aside);
    QDir(beside).removeRecursively();
}

TransferResult transfer_mix_files(Shell& s, const QString& n_in, const TransferHooks& hooks)
{
    TransferResult result;
    const QString n = QString::number(int(text_value(n_in)));

    // The number's rows as they are stored.
    Cursor stored(s.mdbf, QStringLiteral("MDESIGN"), QStringLiteral("mdesign_send"));
    select_mix_number(stored, n);
    if (stored.count_visible() == 0) {
        result.refused =
            QStringLiteral("%1번 배합에 전송할 시방배합이 없어 동하중용 배합 파일을 그대로 둡니다.").arg(n);
        return result;
    }

    // The working copy, slumps in cm.
    {
        Cursor work(s.open_free_table(kWorkTable), kWorkTable, QStringLiteral("t_mdesign_send"));
        work.zap();
        work.append_from(stored);
        for (work.go_top(); !work.eof(); work.skip(1)) {
            const double sl = work.get(QStringLiteral("SLMP")).to_number();
            work.set(QStringLiteral("TYPE"),
                     Value(trial::peer_type_text(work.get(QStringLiteral("GMAX")).to_text(),
                                                 work.get(QStringLiteral("HCGD")).to_number(), sl)));
            if (sl >= 25) work.set(QStringLiteral("SLMP"), Value(sl / 10));
        }
        if (!work.commit_all()) throw Error(QStringLiteral("작업 테이블 t_mdesign에 쓸 수 없습니다"));
    }

    // The transfer drive, reachable through the path layer; the shared data stays where it is.
    if (hooks.map_drives) {
        const QString keep = s.g.sha_d;
        hooks.map_drives();
        s.g.sha_d = keep;
    }

    // Both files must be there, and be the peer's files, before either is touched.
    struct Target {
        QString windows, path;
        DbfFile file;
    };
    QList<Target> targets;
    QStringList missing;
    for (const QString& w : transfer_targets(transfer_drive_letter(s.program_folder()), n)) {
        Target t;
        t.windows = w;
        try {
            t.path = find_path_ci(s.resolve(w));
        } catch (const Error&) {
            missing << QStringLiteral("%1 (드라이브 %2:가 연결되어 있지 않습니다)").arg(w).arg(w.left(1));
            continue;
        }
        if (!QFileInfo(t.path).isFile()) {
            missing << QStringLiteral("%1 (%2)").arg(w, t.path);
            continue;
        }
        targets << t;
    }
    if (!missing.isEmpty()) {
        result.refused = QStringLiteral("동하중용 배합 파일이 없어 아무것도 쓰지 않았습니다:\r") +
                         missing.join(QStringLiteral("\r"));
        return result;
    }
    for (Target& t : targets) {
        try {
            t.file = DbfFile::read(t.path);
        } catch (const Error& e) {
            result.refused =
                QStringLiteral("동하중용 배합 파일을 읽을 수 없어 아무것도 쓰지 않았습니다: ") + e.message();
            return result;
        }
    }

    // The rows in each file's own fields.
    Cursor work(s.open_free_table(kWorkTable), kWorkTable, QStringLiteral("t_mdesign_read"));
    const Structure& from = work.structure();
    QList<QList<QList<Value>>> filled;
    for (const Target& t : targets) {
        QList<QList<Value>> rows;
        for (work.go_top(); !work.eof(); work.skip(1)) {
            QList<Value> row;
            for (const FieldDef& f : t.file.fields) {
                const int pos = from.position(f.name);
                const Value v = pos > 0 ? for_field(f, work.get(pos)) : Value();
                if ((f.type == 'C') && cp949_len(v.to_text()) > f.width) {
                    result.refused = QStringLiteral(
                                         "%1의 필드 %2(폭 %3)에 \"%4\"이(가) 들어가지 않아 아무것도 쓰지 "
                                         "않았습니다")
                                         .arg(t.path, f.name)
                                         .arg(f.width)
                                         .arg(v.to_text());
                    return result;
                }
                row << v;
            }
            rows << row;
        }
        filled << rows;
    }

    const bool look = QFileInfo::exists(QDir(s.program_folder()).filePath(QStringLiteral("chk.txt")));
    for (int i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        try {
            if (look && i == targets.size() - 1 && hooks.show_file)
                hooks.show_file(t.path, t.file.fields, filled[i]);
            replace_dbf_file(t.path, t.file.fields, filled[i], t.file.code_page == 949 ? 949 : 0,
                             t.file.version, hooks.fault);
            result.written << t.path;
        } catch (const Error& e) {
            const QString why =
                QStringLiteral("%1을(를) 쓰지 못했습니다 (이전 파일 그대로): %2").arg(t.windows, e.message());
            if (result.written.isEmpty())
                result.refused = why;
            else
                result.failed = why;
            return result;
        }
    }
    return result;
}

}  // namespace kv
