#pragma once
// A written workbook as a lab prints it: converted to PDF by the spreadsheet program
// (LibreOffice Calc, headless; Debian's libreoffice-calc-nogui, which scripts/deps installs),
// so that a test counts and reads the pages the lab would file.
//
// Each conversion runs one soffice with a profile of its own in the test's folder: tests
// running side by side never share a profile (soffice refuses a profile in use).
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include "pdf_text.h"

namespace kv::test {

inline QString soffice_program() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// Skips the test, saying why, where the spreadsheet program is not installed.
#define KV_SKIP_WITHOUT_SOFFICE()                                                                      \
    do {                                                                                               \
        if (::kv::test::soffice_program().isEmpty())                                                   \
            GTEST_SKIP() << "soffice is not installed (scripts/deps installs libreoffice-calc-nogui)"; \
    } while (0)

// The PDF of `workbook`, written into `folder`; empty (and the test failed) when soffice
// could not convert it.
inline QString office_pdf(const QString& workbook, const QString& folder)
{
    const QString profile = QDir(folder).absoluteFilePath(QStringLiteral("soffice-profile"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice_program(),
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
             QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
             QStringLiteral("pdf"), QStringLiteral("--outdir"), QDir(folder).absolutePath(), workbook});
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        ADD_FAILURE() << "soffice could not convert " << workbook.toStdString() << ": "
                      << p.readAll().toStdString();
        return {};
    }
    const QString pdf =
        QDir(folder).absoluteFilePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".pdf"));
    if (!QFileInfo::exists(pdf)) {
        ADD_FAILURE() << "soffice wrote no PDF of " << workbook.toStdString() << ": "
                      << p.readAll().toStdString();
        return {};
    }
    return pdf;
}

// The size of the first page of a PDF in points (pdfinfo's "Page size"), {0, 0} when unknown.
inline QSizeF pdf_page_size(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000)) return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("Page size:"))) continue;
        const QStringList parts = line.mid(10).simplified().split(QLatin1Char(' '));
        if (parts.size() >= 3) return {parts[0].toDouble(), parts[2].toDouble()};
    }
    return {};
}

// The pages of `workbook` as the spreadsheet program prints it (kept as `look` in the look
// folder), after checking that they are A4, `landscape` or portrait; none when it could not
// be converted.
inline QStringList office_a4_pages(const QString& workbook, const QString& folder, const QString& look,
                                   bool landscape = false)
{
    const QString pdf = office_pdf(workbook, folder);
    if (pdf.isEmpty()) return {};
    keep_pdf(pdf, QStringLiteral("design"), look);
    const QSizeF page = pdf_page_size(pdf);
    EXPECT_NEAR(page.width(), landscape ? 842 : 595, 1) << look.toStdString();
    EXPECT_NEAR(page.height(), landscape ? 595 : 842, 1) << look.toStdString();
    return pdf_pages(pdf);
}

}  // namespace kv::test
