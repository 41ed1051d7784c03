#include "shell/mixdesign/mix_progress_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QVBoxLayout>

#include "base/cp949.h"

namespace kv {

DialogMixProgress::DialogMixProgress(QWidget* parent) : parent_(parent) {}

DialogMixProgress::~DialogMixProgress() { delete dialog_; }

void DialogMixProgress::start(int rows)
{
    delete dialog_;
    done_.clear();
    dialog_ = new QProgressDialog(parent_);
    dialog_->setWindowTitle(QStringLiteral("시방배합계산"));
    dialog_->setCancelButton(nullptr);
    dialog_->setRange(0, rows);
    dialog_->setMinimumDuration(0);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->show();
}

void DialogMixProgress::step(const BatchStep& s, const QString& line)
{
    if (!dialog_) return;
    if (s.computed) done_ << s.row_text;
    // The running line, then the last specifications computed, a column at a time.
    const QStringList tail = done_.mid(std::max<qsizetype>(0, done_.size() - 13));
    dialog_->setLabelText(line + "\n\n" + tail.join('\n'));
    dialog_->setValue(s.index + 1);
    QCoreApplication::processEvents();
}

void DialogMixProgress::finish()
{
    if (dialog_) dialog_->hide();
}

void DialogMixProgress::show_log(const QString& path) { show_log_window(path, parent_); }

void show_log_window(const QString& path, QWidget* parent)
{
    QFile f(path);
    QString text;
    if (f.open(QIODevice::ReadOnly)) text = from_cp949(f.readAll()).replace("\n\r", "\n");
    QDialog d(parent);
    d.setWindowTitle(QFileInfo(path).fileName());
    auto* edit = new QPlainTextEdit(text, &d);
    edit->setReadOnly(true);
    edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(edit);
    d.resize(900, 500);
    d.exec();
}

}  // namespace kv
