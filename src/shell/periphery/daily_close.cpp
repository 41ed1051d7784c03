/*
 * Asks a question with fixed-width options, packs and unpacks zip archives, and carries out the
 * daily close, which uses both the question and the zip library. yesno goes to an installed asker
 * if there is one, otherwise to a modal ChoiceBox. Finsh closes the screens and tables, then
 * archives, then ends the run through end_run, which the error form's button uses too. The asker
 * is one shared object for the whole process, so whoever replaces it should put the old one back.
 */
#include "shell/periphery/daily_close.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "base/cp949.h"
#include "base/paths.h"
#include "sheet/zip_library.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The run ends as after the menu's exit: screens first, then the tables.
void end_run()
{
    Shell& s = shell();
    if (auto* w = qobject_cast<MainWindow*>(s.main_window.data())) {
        w->exit_from_menu();
        return;
    }
    // Without a main window the same order is kept here. exit(0) only tells the event loop to stop
    // and returns, so the caller's remaining lines still run.
    s.close_screens();
    s.close_all();
    QCoreApplication::exit(0);
}

ChoiceAsker& asker()
{
    static ChoiceAsker a;
    return a;
}

}  // namespace

ErrorCheckForm::ErrorCheckForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("errchk"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* v = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    v->addWidget(List1);
    v->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] {
        close();
        end_run();
    });
}

QStringList yesno_options(const QString& text)
{
    const QStringList head = text.split(QLatin1Char(','));
    if (head.size() < 3) return {};
    bool ok1 = false, ok2 = false;
    const int count = head[0].trimmed().toInt(&ok1);
    const int width = head[1].trimmed().toInt(&ok2);
    if (!ok1 || !ok2 || count <= 0 || width <= 0) return {};
    // Taken from the second comma on as one piece, so commas inside the options survive.
    QString rest = text.section(QLatin1Char(','), 2);
    QStringList out;
    for (int i = 0; i < count; ++i) {
        // The width counts code page 949 bytes, not characters. In "3,8,☞아니요☞  예  ☞재작업" each
        // option fills 8: the mark takes 2, each Hangul syllable 2, each space 1. The text is then
        // advanced by the characters cut, and anything after the last counted option is ignored.
        const QString opt = cp949_cut(rest, width);
        if (opt.isEmpty()) return {};
        out << opt;
        rest = rest.mid(opt.size());
    }
    return out;
}

ChoiceBox::ChoiceBox(const QString& question, const QString& options, int first, QWidget* parent)
    : QDialog(parent), options_(yesno_options(options))
{
    setWindowTitle(QStringLiteral("확인"));
    auto* v = new QVBoxLayout(this);
    auto* q = new QLabel(question.trimmed(), this);
    q->setStyleSheet(QStringLiteral("color:#c00000;font-weight:bold"));
    q->setAlignment(Qt::AlignCenter);
    v->addWidget(q);
    auto* row = new QHBoxLayout;
    v->addLayout(row);
    for (int i = 0; i < options_.size(); ++i) {
        auto* b = new QPushButton(options_[i].trimmed(), this);
        // An auto-default button would take Enter as its own click when it has the focus; Enter
        // has to choose the highlighted option instead.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i + 1); });
        row->addWidget(b);
        buttons_ << b;
    }
    // A start option outside 1 to the number of options falls back to the first.
    current_ = first >= 1 && first <= int(options_.size()) ? first : 1;
    show_current();
}

void ChoiceBox::show_current()
{
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setStyleSheet(i + 1 == current_ ? QStringLiteral("background:#1c3f94;color:white")
                                                     : QStringLiteral("background:white;color:black"));
}

void ChoiceBox::move(int step)
{
    if (options_.isEmpty()) return;
    const int n = int(options_.size());
    // Works from 0 and adds n because % keeps the sign in C++. With three options, left from 1
    // gives (-1 % 3 + 3) % 3 + 1 = 3, and right from 3 gives 1.
    current_ = ((current_ - 1 + step) % n + n) % n + 1;
    show_current();
}

void ChoiceBox::choose(int n)
{
    // The answer is stored before accept() ends the modal loop, as yesno reads it right after
    // exec(). A box closed without a choice keeps the initial 0, the same as Esc.
    answer_ = n;
    accept();
}

void ChoiceBox::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
        case Qt::Key_Left:
            move(-1);
            return;
        case Qt::Key_Right:
            move(+1);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(current_);
            return;
        case Qt::Key_Escape:
            answer_ = 0;
            reject();
            return;
        default:
            QApplication::beep();
            return;
    }
}

ChoiceAsker set_choice_asker(ChoiceAsker a)
{
    // Hands back the previous asker so that a test can restore it.
    ChoiceAsker old = std::move(asker());
    asker() = std::move(a);
    return old;
}

int yesno(const QString& question, const QString& options, int first)
{
    if (asker()) return asker()(question, options, first);
    ChoiceBox box(question, options, first, has_shell() ? shell().main_window.data() : nullptr);
    box.exec();
    return box.answer();
}

int zipfiles(const QString& zip_file, const QString& folder, const QString& password)
{
    const ZipLibrary& zl = zip_library();
    if (!zl.loaded()) return -1;
    int err = 0;
    zip_t* z = zl.zip_open(QFile::encodeName(zip_file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return -1;
    int packed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& f : files) {
        // This only describes the file; libzip reads its contents in zip_close, so the files must
        // stay in place until then.
        zip_source_t* src = zl.zip_source_file(z, QFile::encodeName(f.absoluteFilePath()).constData(), 0, -1);
        if (!src) continue;
        const zip_int64_t at = zl.zip_file_add(z, f.fileName().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        if (at < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it
            // must be freed here. The file is left out and not counted.
            zl.zip_source_free(src);
            continue;
        }
        if (!password.isEmpty())
            zl.zip_file_set_encryption(z, zip_uint64_t(at), ZIP_EM_AES_256, password.toUtf8().constData());
        ++packed;
    }
    if (zl.zip_close(z) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded. After a
        // successful one the handle is gone and must not be touched.
        zl.zip_discard(z);
        return -1;
    }
    return packed;
}

int unzipfiles(const QString& zip_file, const QString& folder, const QString& password)
{
    const ZipLibrary& zl = zip_library();
    if (!zl.loaded()) return -1;
    int err = 0;
    zip_t* z = zl.zip_open(QFile::encodeName(zip_file).constData(), ZIP_RDONLY, &err);
    if (!z) return -1;
    if (!password.isEmpty()) zl.zip_set_default_password(z, password.toUtf8().constData());
    const QDir target(folder);
    const QString root = QDir::cleanPath(target.absolutePath());
    const zip_int64_t n = zl.zip_get_num_entries(z, 0);
    // Every name is checked before anything is written.
    QStringList names;
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(zl.zip_get_name(z, zip_uint64_t(i), 0));
        // The name is resolved against the folder and must stay below it. For /a/b, "../b2/x"
        // becomes /a/b2/x, which begins with /a/b but not with /a/b/; hence the added slash in the
        // comparison.
        const QString dest = QDir::cleanPath(target.absoluteFilePath(name));
        if (QDir::isAbsolutePath(name) || name.contains(QLatin1Char('\\')) ||
            !dest.startsWith(root + QLatin1Char('/'))) {
            zl.zip_discard(z);
            return -1;
        }
        names << name;
    }
    int unpacked = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString name = names[int(i)];
        const QString dest = QDir::cleanPath(target.absoluteFilePath(name));
        // A trailing slash marks a folder entry: it is created but not counted.
        if (name.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(dest);
            continue;
        }
        QDir().mkpath(QFileInfo(dest).absolutePath());
        zip_file_t* f = zl.zip_fopen_index(z, zip_uint64_t(i), 0);
        if (!f) continue;
        QSaveFile out(dest);
        bool ok = out.open(QIODevice::WriteOnly);
        char buf[65536];
        zip_int64_t got = 0;
        while (ok && (got = zl.zip_fread(f, buf, sizeof buf)) > 0) ok = out.write(buf, got) == got;
        zl.zip_fclose(f);
        // A read ends with 0 at the end of the data and below 0 on an error. Only a complete copy
        // is committed; otherwise QSaveFile drops its temporary file and an existing target keeps
        // its contents.
        if (ok && got == 0 && out.commit()) ++unpacked;
    }
    zl.zip_discard(z);
    return unpacked;
}

int Finsh(Shell& s)
{
    const int c_chk = yesno(QStringLiteral("  오늘자료를 마감하시겠읍니까   ?  "),
                            QStringLiteral("3,8,☞아니요☞  예  ☞재작업"), 1);
    // Only the third option returns to work. The first option and Esc (0) skip the archive but
    // still reach end_run.
    if (c_chk == 3) return c_chk;
    QLabel note(QStringLiteral("금일 자료 정리중  .....\n잠시만 기다리세요."));
    note.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    note.setFrameStyle(QFrame::Box);
    note.setMargin(16);
    note.show();
    // Paints the note now, since the work below keeps the event loop from running. Leaving out
    // user input keeps clicks and keys from reaching a screen in the meantime.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (c_chk == 2) {
        // Every table is closed first, so what screens held is committed before it is packed.
        s.close_screens();
        s.close_all();
        const QString program = s.program_folder();
        const QString archive = QDir(program).filePath(QStringLiteral("qcdbf.zip"));
        QFile::remove(archive);
        const ZipLibrary& zl = zip_library();
        int err = 0;
        // A zip library that is not loaded gives a null archive and so ends in the same warning as
        // one that cannot be opened.
        zip_t* z = zl.loaded()
                       ? zl.zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err)
                       : nullptr;
        bool ok = z != nullptr;
        // SKDBF is named separately because the listing takes only files directly in a folder. The
        // name given here also becomes the entry's folder in the archive.
        for (const char* sub : {"GDBF", "KDBF", "KDBF/SKDBF", "MDBF", "SDBF"}) {
            if (!ok) break;
            const QString dir = find_path_ci(QDir(program).filePath(QString::fromLatin1(sub)));
            for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files, QDir::Name)) {
                zip_source_t* src =
                    zl.zip_source_file(z, QFile::encodeName(f.absoluteFilePath()).constData(), 0, -1);
                const QString name = QString::fromLatin1(sub) + QLatin1Char('/') + f.fileName();
                // Unlike zipfiles, one file that cannot be added fails the whole archive.
                if (!src || zl.zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
                    if (src) zl.zip_source_free(src);
                    ok = false;
                    break;
                }
            }
        }
        // zip_close is tried only when every file went in. A failure on either path discards the
        // archive, so no partly filled one is written.
        if (z && (!ok || zl.zip_close(z) != 0)) {
            zl.zip_discard(z);
            ok = false;
        }
        // A failed archive is said, never passed over: the day's data are then not packed.
        if (!ok) messages().warn(QStringLiteral("금일 자료를 압축하지 못했습니다: ") + archive);
    }
    end_run();
    return c_chk;
}

}  // namespace kv
