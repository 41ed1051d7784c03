#include "screens/design/design_workbook.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "base/error.h"
#include "calc/design/wc_ab.h"
#include "sheet/workbook.h"
#include "shell/shell.h"

namespace kv {

QString design_template_path(const QString& file)
{
    return QDir(QDir(shell().program_folder()).absoluteFilePath(QStringLiteral("excel"))).filePath(file);
}

QString fresh_workbook_copy(const QString& file, const QString& docuno)
{
    const QString source = design_template_path(file);
    if (!QFileInfo::exists(source)) throw Error(QStringLiteral("엑셀 양식 파일이 없습니다: ") + source);
    const QDir folder(QFileInfo(source).dir().filePath(QStringLiteral("출력")));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw Error(QStringLiteral("엑셀 파일을 만들 폴더를 만들 수 없습니다: ") + folder.path());
    QString name = QFileInfo(file).completeBaseName();
    const QString number = QString(docuno).remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    if (!number.isEmpty()) name += QLatin1Char(' ') + number;
    const QString target = folder.filePath(name + QStringLiteral(".xlsx"));
    // Copied beside the target first, so an earlier copy is replaced only by a whole one.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(source, part)) throw Error(QStringLiteral("엑셀 파일을 만들 수 없습니다: ") + target);
    QFile(part).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                               QFile::ReadOther);
    QFile::remove(target);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        throw Error(QStringLiteral("엑셀 파일을 만들 수 없습니다: ") + target);
    }
    return target;
}

std::function<void(const QString&)>& open_design_workbook()
{
    static std::function<void(const QString&)> f = [](const QString& path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return f;
}

void make_wc_ab_template(const QString& path)
{
    Workbook w = Workbook::create(path, {QStringLiteral("sheet1")});
    const QString s = QStringLiteral("sheet1");
    for (int col = 1; col <= 52; ++col) w.set_column_width(s, col, 4.5);
    auto cap = [&](const QString& cell, const QString& text, int style = 1) {
        w.set(s, cell, text);
        w.set_style(s, cell, style);
    };
    auto frame = [&](const QString& cell) { w.set_style(s, cell, 2); };
    cap(QStringLiteral("H1"), QStringLiteral("물 - 시 멘 트 비 결 정"), 4);
    cap(QStringLiteral("A32"), QStringLiteral("사용 재료"), 3);
    cap(QStringLiteral("E33"), QStringLiteral("밀도 C1"));
    cap(QStringLiteral("L33"), QStringLiteral("S1"));
    cap(QStringLiteral("R33"), QStringLiteral("G1"));
    cap(QStringLiteral("X33"), QStringLiteral("C2"));
    cap(QStringLiteral("E34"), QStringLiteral("조립율"));
    cap(QStringLiteral("L34"), QStringLiteral("S"));
    cap(QStringLiteral("R34"), QStringLiteral("G"));
    for (const char* c : {"I33", "O33", "U33", "AA33", "O34", "U34"}) frame(QString::fromLatin1(c));
    cap(QStringLiteral("A102"), QStringLiteral("배치별 W/C"), 3);
    cap(QStringLiteral("A124"), QStringLiteral("W/C (%)"), 3);
    for (int b = 1; b <= design::kPage2Batches; ++b) {
        cap(QStringLiteral("A%1").arg(102 + b), QStringLiteral("%1 배치").arg(b), 0);
        frame(QStringLiteral("C%1").arg(102 + b));
        cap(QStringLiteral("D%1").arg(123 + 2 * b), QStringLiteral("%1 배치").arg(b), 0);
        frame(QStringLiteral("G%1").arg(123 + 2 * b));
        const int first = design::wc_ab_load_row(b);
        cap(QStringLiteral("T%1").arg(first - 1), QStringLiteral("%1 배치 28일 압축하중 (kN)").arg(b), 3);
        for (int n = 1; n <= design::kPage2Batches; ++n) {
            cap(QStringLiteral("X%1").arg(first + n - 1), QStringLiteral("No%1").arg(n), 0);
            frame(QStringLiteral("Z%1").arg(first + n - 1));
        }
    }
    cap(QStringLiteral("AQ149"), QStringLiteral("공시체 지름 (mm)"));
    frame(QStringLiteral("AW149"));
    w.save();
}

}  // namespace kv
