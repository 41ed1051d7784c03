/*
 * Reads a DBF file for an import and lets it through only whole or with the user's consent.
 * open_for_import calls read_for_import, which puts the reader's doubts to accept_read_warnings. A
 * failed read and a declined question both come back as an empty result, the user having been told
 * or asked already, so a caller need not report either again.
 */
#include "shell/outside_files.h"

#include <QDir>

#include "shell/messages.h"
#include "table/table.h"

namespace kv {

bool accept_read_warnings(const QString& path, int records, const QStringList& warnings)
{
    if (warnings.isEmpty()) return true;
    QStringList lines;
    const int shown = 8;
    // At most eight warnings are listed and the rest are counted: 11 warnings give eight lines and
    // a ninth for the other 3.
    for (int i = 0; i < warnings.size() && i < shown; ++i) lines << QStringLiteral("- ") + warnings[i];
    if (warnings.size() > shown) lines << QStringLiteral("- 그 밖에 %1건").arg(warnings.size() - shown);
    return messages().ask(QStringLiteral("%1 파일이 온전하지 않습니다.\r%2\r레코드 %3개를 읽었습니다.\r\r"
                                         "읽은 자료만 가져올까요?")
                              .arg(QDir::toNativeSeparators(path), lines.join(u'\r'))
                              .arg(records),
                          QStringLiteral("파일 확인"), Answer::No);
}

std::optional<DbfFile> read_for_import(const QString& path)
{
    DbfFile file;
    try {
        file = DbfFile::read(path);
    } catch (const Error& e) {
        messages().warn(QStringLiteral("%1 파일을 읽을 수 없어 가져오지 않았습니다.\r%2")
                            .arg(QDir::toNativeSeparators(path), e.message()),
                        QStringLiteral("파일 확인"));
        return std::nullopt;
    }
    if (!accept_read_warnings(file.path, file.count(), file.doubts)) return std::nullopt;
    return file;
}

std::unique_ptr<Cursor> open_for_import(const QString& path, const QString& alias)
{
    std::optional<DbfFile> file = read_for_import(path);
    if (!file) return nullptr;
    return dbf_cursor(std::move(*file), alias);
}

}  // namespace kv
