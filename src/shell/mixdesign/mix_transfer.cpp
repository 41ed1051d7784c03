#include "shell/mixdesign/mix_transfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "base/cp949.h"
#include "base/error.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "calc/trial/design_report.h"
#include "dbf/cdx_index.h"
#include "dbf/dbf_file.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kWorkTable = QStringLiteral("t_mdesign");

const QString kReady = QStringLiteral("ready");

// The folder beside a table where its next version is made ready.
QString staging_of(const QString& path)
{
    const QFileInfo fi(path);
    return fi.dir().filePath(QStringLiteral(".%1.kvqc-new").arg(fi.fileName()));
}

// Written and on the disk before the next step.
void write_synced(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw Error(QStringLiteral("파일을 쓸 수 없습니다: %1 (%2)").arg(path, f.errorString()));
    if (::fsync(f.handle()) != 0) throw Error(QStringLiteral("파일을 디스크에 쓸 수 없습니다: ") + path);
}

void sync_folder(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// One atomic step: `to` is the old file or the new one, never neither.
void move_into_place(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw Error(QStringLiteral("파일을 제자리에 놓을 수 없습니다: %1 → %2").arg(from, to));
}

// The structural index a table's header claims (table flags 0x01), beside it.
QString structural_index_of(const QString& path, const QByteArray& table)
{
    if (table.size() < 32 || !(quint8(table[28]) & 0x01)) return {};
    const QFileInfo fi(path);
    const bool lower = fi.suffix() == fi.suffix().toLower();
    return find_path_ci(fi.path() + QLatin1Char('/') + fi.completeBaseName() +
                        (lower ? QStringLiteral(".cdx") : QStringLiteral(".CDX")));
}

// The structural index of a table anew for the rows of its new version: its tags as they are,
// their keys those of the new rows. Without the index file its tags are not known.
QByteArray rebuilt_structural_index(const QString& index_path, const QString& path, const QByteArray& table)
{
    if (!QFileInfo(index_path).isFile())
        throw Error(
            QStringLiteral("%1의 머리에 있는 구조 색인 %2이(가) 없어 새 행에 맞게 다시 만들 수 없습니다")
                .arg(path, index_path));
    return CdxIndex::read(index_path).rebuilt(table);
}

// The new version of a peer's table: table, memo and structural index.
struct PeerImage {
    QString path;
    DbfFile::Image image;
    QString index_path;
    QByteArray index;
};

PeerImage peer_image(const QString& path, const QList<QList<Value>>& rows)
{
    PeerImage p;
    p.path = path;
    p.image = DbfFile::image_like(path, rows);
    p.index_path = structural_index_of(path, p.image.table);
    if (!p.index_path.isEmpty()) {
        // An index that does not describe the rows written would lead the peer to other rows.
        p.index = rebuilt_structural_index(p.index_path, path, p.image.table);
    }
    return p;
}

// Writes the new version ready beside the table, then moves it into place: memo, table,
// index. A failure before the first move leaves everything as it was.
void place_peer_image(const PeerImage& p, const std::function<void(const QString&)>& fault)
{
    const QFileInfo fi(p.path);
    const QString dir = fi.path();
    const QString staging = staging_of(p.path);
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        throw Error(QStringLiteral("새 파일을 만들 폴더를 만들 수 없습니다: ") + staging);
    QStringList order;
    try {
        if (fault) fault(QStringLiteral("copy"));
        if (!p.image.memo_path.isEmpty()) {
            const QString memo = QFileInfo(p.image.memo_path).fileName();
            write_synced(QDir(staging).filePath(memo), p.image.memo);
            order << memo;
        }
        write_synced(QDir(staging).filePath(fi.fileName()), p.image.table);
        order << fi.fileName();
        if (!p.index_path.isEmpty()) {
            const QString index = QFileInfo(p.index_path).fileName();
            write_synced(QDir(staging).filePath(index), p.index);
            order << index;
        }
        write_synced(QDir(staging).filePath(kReady), order.join(QLatin1Char('\n')).toUtf8());
        sync_folder(staging);
        if (fault) fault(QStringLiteral("place"));
    } catch (...) {
        QDir(staging).removeRecursively();
        throw;
    }
    // Ready: from here on the set goes into place, by this transfer or by the next one.
    for (const QString& name : order) {
        move_into_place(QDir(staging).filePath(name), QDir(dir).filePath(name));
        if (fault) fault(QStringLiteral("moved ") + name);
    }
    sync_folder(dir);
    QDir(staging).removeRecursively();
    for (const QString& name : order) share_with_group(QDir(dir).filePath(name));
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

bool settle_dbf_replacement(const QString& path_in)
{
    const QString path = find_path_ci(path_in);
    const QFileInfo fi(path);
    const QString dir = fi.path();
    bool settled = false;
    const QString staging = staging_of(path);
    if (QFileInfo(staging).isDir()) {
        settled = true;
        QFile ready(QDir(staging).filePath(kReady));
        if (ready.open(QIODevice::ReadOnly)) {
            const QStringList order =
                QString::fromUtf8(ready.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ready.close();
            for (const QString& name : order) {
                const QString staged = QDir(staging).filePath(name);
                if (QFileInfo::exists(staged)) move_into_place(staged, QDir(dir).filePath(name));
            }
            sync_folder(dir);
        }
        QDir(staging).removeRecursively();
    }
    // What earlier versions of this program left: the table and its memo moved aside, and
    // the folders their copies were made in.
    const QString base = fi.path() + QLatin1Char('/') + fi.completeBaseName();
    QStringList companions{path};
    for (const char* ext : {".fpt", ".FPT", ".dbt", ".DBT"}) companions << base + QLatin1String(ext);
    for (const QString& c : companions) {
        const QString aside = c + QStringLiteral(".kvqc-old");
        if (!QFileInfo::exists(aside)) continue;
        settled = true;
        if (QFileInfo::exists(c))
            QFile::remove(aside);
        else
            move_into_place(aside, c);
    }
    static const QRegularExpression copies(QStringLiteral("^\\.(.+)\\.kvqc-\\d+$"));
    for (const QString& e : QDir(dir).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = copies.match(e);
        if (!m.hasMatch() || m.captured(1).compare(fi.fileName(), Qt::CaseInsensitive) != 0) continue;
        QDir(QDir(dir).filePath(e)).removeRecursively();
        settled = true;
    }
    return settled;
}

void replace_dbf_file(const QString& path_in, const QList<QList<Value>>& rows,
                      const std::function<void(const QString&)>& fault)
{
    const QString path = find_path_ci(path_in);
    settle_dbf_replacement(path);
    place_peer_image(peer_image(path, rows), fault);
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
        // A transfer that was cut short finishes or goes back first, so a table moved aside
        // by it is there again.
        try {
            settle_dbf_replacement(t.path);
        } catch (const Error& e) {
            result.refused = QStringLiteral(
                                 "중단된 동하중용 배합 파일 전송을 마무리하지 못해 아무것도 쓰지 "
                                 "않았습니다: ") +
                             e.message();
            return result;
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
                row << (pos > 0 ? for_field(f, work.get(pos)) : Value());
            }
            rows << row;
        }
        filled << rows;
    }
    // Both files' new versions, before either is written: a text a file cannot hold (its code
    // page, its width) refuses the whole transfer.
    QList<PeerImage> images;
    for (int i = 0; i < targets.size(); ++i) {
        try {
            images << peer_image(targets[i].path, filled[i]);
        } catch (const Error& e) {
            result.refused = QStringLiteral("%1에 쓸 수 없어 아무것도 쓰지 않았습니다: %2")
                                 .arg(targets[i].windows, e.message());
            return result;
        }
    }

    const bool look = QFileInfo::exists(QDir(s.program_folder()).filePath(QStringLiteral("chk.txt")));
    for (int i = 0; i < targets.size(); ++i) {
        const Target& t = targets[i];
        try {
            if (look && i == targets.size() - 1 && hooks.show_file)
                hooks.show_file(t.path, t.file.fields, filled[i]);
            place_peer_image(images[i], hooks.fault);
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
