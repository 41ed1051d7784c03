#pragma once
// Reading back what a test printed, and keeping pictures to look at.
//
// pdf_text() is the text of a PDF as pdftotext lays it out (pages separated by form feeds).
// A PDF that cannot be read, or that holds no extractable text, fails the test: a printed
// page whose text is gone is a broken page, not a missing tool.
//
// Pictures are kept only when a look folder is asked for: KV_LOOK_DIR names it, and each
// test writes under a subfolder of its own. Without it nothing is written outside the
// test's temporary folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kv::test {

inline QString pdf_text(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    if (text.trimmed().isEmpty()) ADD_FAILURE() << pdf.toStdString() << " has no extractable text";
    return text;
}

// The look folder's subfolder `sub`, made on demand; empty when no look folder is asked for.
// The pages of a PDF's text, in order (none when it cannot be read).
inline QStringList pdf_pages(const QString& pdf)
{
    QStringList pages = pdf_text(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

inline QString look_folder(const QString& sub)
{
    const QString root = qEnvironmentVariable("KV_LOOK_DIR");
    if (root.isEmpty()) return {};
    const QString dir = QDir(root).filePath(sub);
    QDir().mkpath(dir);
    return dir;
}

// Keeps a picture as `sub`/`name`.png in the look folder, if there is one.
inline void keep_picture(const QImage& picture, const QString& sub, const QString& name)
{
    const QString dir = look_folder(sub);
    if (!dir.isEmpty()) picture.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

inline void keep_screen(QWidget* w, const QString& sub, const QString& name)
{
    if (w && !look_folder(sub).isEmpty()) keep_picture(w->grab().toImage(), sub, name);
}

// Keeps a printed PDF and its pages as pictures (`name`-print-N.png) in the look folder.
inline void keep_pdf(const QString& pdf, const QString& sub, const QString& name)
{
    const QString dir = look_folder(sub);
    if (dir.isEmpty()) return;
    const QString kept = QDir(dir).filePath(name + QStringLiteral(".pdf"));
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                       QDir(dir).filePath(name + QStringLiteral("-print"))});
}

// Compares a printed page text with its golden file under the source tree; with
// KV_UPDATE_GOLDEN set the golden file is written from `text` first.
inline void expect_golden(const QString& text, const QString& golden)
{
    if (qEnvironmentVariableIsSet("KV_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).path());
        QFile f(golden);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << golden.toStdString();
        f.write(text.toUtf8());
    }
    QFile f(golden);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << golden.toStdString();
    EXPECT_EQ(text, QString::fromUtf8(f.readAll())) << "page text of " << golden.toStdString();
}

// The first line of `text` that holds `caption` (empty when none does): a caption and its
// figure printed side by side stand on one line of the page's text.
inline QString line_of(const QString& text, const QString& caption)
{
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(caption)) return line.simplified();
    return {};
}

}  // namespace kv::test
