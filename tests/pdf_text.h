#pragma once
// The text of a PDF file, one entry per page, as poppler's pdftotext lays it out. The tool
// is always installed with the tests; a file it cannot read gives no pages.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kv::test {

inline QStringList pdf_pages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace kv::test
