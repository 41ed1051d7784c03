#pragma once
// The batch's progress on screen: a progress dialog with the running line and the table of
// computed specifications, and the log shown in a text window after a failed run.
#include <QPointer>
#include <QString>
#include <QStringList>

#include "shell/mixdesign/mix_engine.h"

class QProgressDialog;
class QWidget;

namespace kv {

class DialogMixProgress : public MixProgress {
public:
    explicit DialogMixProgress(QWidget* parent = nullptr);
    ~DialogMixProgress() override;
    void start(int rows) override;
    void step(const BatchStep& s, const QString& line) override;
    void finish() override;
    void show_log(const QString& path) override;

private:
    QWidget* parent_;
    QPointer<QProgressDialog> dialog_;
    QStringList done_;  // the progress table, one text per computed specification
};

// Shows a log file (code page 949, LF CR line ends) read-only until the user closes it.
void show_log_window(const QString& path, QWidget* parent = nullptr);

}  // namespace kv
